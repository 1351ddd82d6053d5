// The download dialog against a loopback quote server: what a run stores, counts and asks for,
// a refused connection, a cancel in the middle, and the progress dialog itself.
#include "../../dialogs/dialog_fixture.h"
#include "../../gui/program_driver.h"
#include "ct_symbol_list.h"
#include "ct_utils.h"
#include "ct_yahoo_download_thread.h"
#include "ct_yahoo_request.h"
#include "dlg_category.h"
#include "dlg_security.h"
#include "dlg_yahoo_data_download.h"
#include "loopback_http.h"
#include "panel_symbol_selection.h"
#include "screenshot.h"
#include "wx_config_ex.h"
#include "wx_dlg_progress.h"
#include "wxe_listbook.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/listctrl.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

using tvltest::DialogDriver;
using tvltest::HttpAnswer;
using tvltest::LoopbackHttpServer;
using tvltest::queryValue;

const char* const kCsv = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                         "2012-03-15,180.1,182.0,179.5,181.2,1200000,181.2\n"
                         "2012-03-14,178.0,180.5,177.9,180.0,1100000,180.0\n";

// What the progress dialog showed when the run ended.
struct RunResult {
    bool modalAtEnd = false;
    unsigned successful = 0, errors = 0, remaining = 0;
    std::vector<std::pair<wxString, wxString>> rows;
};

class DownloadDialogTest : public dlgtest::DialogTest {
protected:
    void SetUp() override
    {
        dlgtest::DialogTest::SetUp();
        db = historyDatabase({});
        ASSERT_TRUE(db);
        cache = CtSymbolList::cacheFolder();
        wxFileName::Rmdir(cache, wxPATH_RMDIR_RECURSIVE);
        ::setenv(CtYahooRequest::kBaseUrlEnv, server.baseUrl().c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv(CtYahooRequest::kBaseUrlEnv);
        dlgtest::DialogTest::TearDown();
    }
    void writeList(const char* category, const std::string& text)
    {
        wxFileName::Mkdir(cache, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::ofstream(wxFileName(cache, category, "txt").GetFullPath().utf8_string()) << text;
    }
    /// Ticks the rows of page whose symbols are listed.
    static void tick(DlgYahooDataDownload& dlg, std::size_t page, std::initializer_list<const char*> symbols)
    {
        dlg.getBook()->SetSelection(page);
        PanelSymbolSelection* panel = dlg.getPanel(page);
        ASSERT_TRUE(panel);
        for (const char* s : symbols) {
            const long row = panel->findSymbol(s);
            ASSERT_GE(row, 0) << s;
            panel->getList()->CheckItem(row, true);
        }
    }
    /// Presses Start and answers the progress dialog's OK at the end of the run.
    RunResult start(DlgYahooDataDownload& dlg)
    {
        RunResult result;
        DialogDriver driver;
        driver.expect([&](wxDialog& shown) {
            auto* progress = dynamic_cast<CtDownloadProgress*>(&shown);
            if (!progress)
                return false;
            result.modalAtEnd = true;
            result.successful = progress->counts().successful();
            result.errors = progress->counts().errors();
            result.remaining = progress->counts().remaining();
            wxListCtrl* rows = progress->getDetailsList();
            for (long i = 0; rows && i < rows->GetItemCount(); ++i)
                result.rows.emplace_back(rows->GetItemText(i, 0), rows->GetItemText(i, 1));
            shots(*progress, "download_progress_end.png");
            tvltest::press(shown, wxID_OK);
            return true;
        });
        tvltest::press(dlg, startId(dlg));
        EXPECT_FALSE(dlg.isRunning());
        EXPECT_EQ(dlg.runningTransfers(), 0u);
        return result;
    }
    static int startId(DlgYahooDataDownload& dlg)
    {
        for (wxWindow* w : dlg.GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(w); b && b->GetLabel() == "Start &Download")
                return b->GetId();
        ADD_FAILURE() << "no Start button";
        return wxID_ANY;
    }
    void shots(wxWindow& w, const char* name)
    {
        if (!takeShots)
            return;
        // The details are what a user opens to see what happened.
        if (auto* p = dynamic_cast<CtDownloadProgress*>(&w); p && !p->detailsShown())
            p->toggleDetails();
        tvltest::settleForShot();
        EXPECT_TRUE(dlgtest::saveScreenshot(w, name));
    }
    unsigned bars(const char* category, const char* ticker)
    {
        CtObjectSmartPtr<CtCategory> c(db->getCategory(category));
        CtObjectSmartPtr<CtSecurity> s(c ? c->getSecurity(ticker) : nullptr);
        CtObjectSmartPtr<CtPriceHistory> h(s ? s->getPriceHistory(Ct::eDaily, 0, 0) : nullptr);
        return h ? h->numBars() : 0;
    }
    bool marked()
    {
        char* value = nullptr;
        unsigned length = 0;
        const int rc = db->getClientData("DOWNLOADER", &value, &length);
        const bool yes = rc == 0 && value && length == 7 && std::string(value, 7) == std::string("Yahoo!\0", 7);
        if (value)
            CorvFree(value);
        return yes;
    }

    LoopbackHttpServer server;
    CtDatabase* db = nullptr;
    wxString cache;
    bool takeShots = false;
};

TEST_F(DownloadDialogTest, RunStoresTheGoodAnswerOnlyAndTheNextRunAsksForNewerBars)
{
    server.setFallback([](const std::string& target) {
        const std::string symbol = queryValue(target, "s");
        if (symbol == "VOD.L")
            return HttpAnswer{200, kCsv, "text/csv", {}};
        if (symbol == "BP.L")
            return HttpAnswer{200, "<html>\n<body>Quotes are not offered here.</body>\n</html>\n", "text/html", {}};
        return HttpAnswer{404, "<html>not found</html>", "text/html", {}};
    });
    writeList("UK.LSE.STOCK", "VOD.L\tVodafone Group\nBP.L\tBP\nZZZ.L\tGone Ltd\n");
    DlgYahooDataDownload dlg;
    dlg.Show();
    ASSERT_EQ(dlg.getBook()->GetPageCount(), 1u);
    tick(dlg, 0, {"VOD.L", "BP.L", "ZZZ.L"});
    takeShots = true;
    const RunResult first = start(dlg);
    takeShots = false;
    EXPECT_TRUE(first.modalAtEnd);
    EXPECT_EQ(first.successful, 1u);
    EXPECT_EQ(first.errors, 2u);
    EXPECT_EQ(first.remaining, 0u);
    std::map<wxString, wxString> rows(first.rows.begin(), first.rows.end());
    EXPECT_EQ(rows["VOD.L"], "Successfully downloaded price history.");
    EXPECT_EQ(rows["BP.L"], "ERROR: The answer holds no price data.");
    EXPECT_EQ(rows["ZZZ.L"], "ERROR: Failed to download price history.");
    EXPECT_EQ(bars("UK.LSE.STOCK", "VOD"), 2u);
    CtObjectSmartPtr<CtCategory> lse(db->getCategory("UK.LSE.STOCK"));
    EXPECT_FALSE(lse->getSecurity("BP"));
    EXPECT_FALSE(lse->getSecurity("ZZZ"));
    EXPECT_TRUE(marked());
    for (const std::string& r : server.requests())
        if (queryValue(r, "s") == "VOD.L")
            EXPECT_NE(r.find("&a=0&b=2&c=1970&"), std::string::npos) << r;

    // The second run asks for the days after the last stored bar (15 March 2012) only.
    const std::size_t before = server.requestCount();
    const RunResult second = start(dlg);
    EXPECT_EQ(second.successful + second.errors, 3u);
    const auto all = server.requests();
    ASSERT_EQ(all.size(), before + 3);
    bool asked = false;
    for (std::size_t i = before; i < all.size(); ++i)
        if (queryValue(all[i], "s") == "VOD.L") {
            asked = true;
            EXPECT_NE(all[i].find("&a=2&b=16&c=2012&"), std::string::npos) << all[i];
        }
    EXPECT_TRUE(asked);
    EXPECT_EQ(bars("UK.LSE.STOCK", "VOD"), 2u);
    dlg.Hide();
}

TEST_F(DownloadDialogTest, RefusedConnectionStillEndsTheRun)
{
    const std::string refused = "http://127.0.0.1:" + std::to_string(tvltest::unusedLoopbackPort());
    ::setenv(CtYahooRequest::kBaseUrlEnv, refused.c_str(), 1);
    writeList("US.NYSE.STOCK", "IBM\tInternational Business Machines\nKO\tCoca-Cola\n");
    DlgYahooDataDownload dlg;
    dlg.Show();
    tick(dlg, 0, {"IBM", "KO"});
    const RunResult r = start(dlg);
    EXPECT_TRUE(r.modalAtEnd);
    EXPECT_EQ(r.errors, 2u);
    EXPECT_EQ(r.remaining, 0u);
    EXPECT_FALSE(marked());
    dlg.Hide();
}

TEST_F(DownloadDialogTest, CancelImportsWhatStartedAndStartsNothingNew)
{
    server.setFallback([](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        return HttpAnswer{200, kCsv, "text/csv", {}};
    });
    writeList("US.NYSE.STOCK", "A\tA\nB\tB\nC\tC\nD\tD\nE\tE\nF\tF\nG\tG\nH\tH\n");
    setMessageBoxHook([](const wxString&, const wxString&, long style) { return (style & wxYES_NO) ? wxYES : wxOK; });
    DlgYahooDataDownload dlg;
    dlg.setCpuCount(1); // batches of 2, waiting while more than 1 runs
    dlg.Show();
    dlg.getBook()->SetSelection(0);
    for (long i = 0; i < dlg.getPanel(0)->getList()->GetItemCount(); ++i)
        dlg.getPanel(0)->getList()->CheckItem(i, true);

    // Cancel once the first answer is counted.
    std::size_t requestsAtCancel = 0;
    bool cancelled = false;
    wxTimer watcher;
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CtDownloadProgress* p = dlg.getProgress();
        if (cancelled || !p || p->counts().done() == 0)
            return;
        cancelled = true;
        requestsAtCancel = dlg.startedTransfers();
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        p->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
    });
    watcher.Start(10);
    DialogDriver driver;
    bool modal = false;
    driver.expect([&](wxDialog& shown) {
        modal = dynamic_cast<CtDownloadProgress*>(&shown) != nullptr;
        return modal;
    });
    tvltest::press(dlg, startId(dlg));
    watcher.Stop();
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(modal);
    EXPECT_FALSE(dlg.isRunning());
    // Everything that started was answered and stored; nothing started after the cancel.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::size_t requests = server.requestCount();
    EXPECT_EQ(requests, requestsAtCancel);
    EXPECT_EQ(dlg.startedTransfers(), requestsAtCancel);
    EXPECT_LT(requests, 8u);
    CtObjectSmartPtr<CtCategory> nyse(db->getCategory("US.NYSE.STOCK"));
    ASSERT_TRUE(nyse);
    Corv_vector<CtObjectSmartPtr<CtSecurity>> stored;
    nyse->getSecurities(stored);
    EXPECT_EQ(stored.size(), requests);
    EXPECT_FALSE(marked());
    dlg.Hide();
}

TEST_F(DownloadDialogTest, PagesComeFromTheSeedsAndTheLastPageIsRemembered)
{
    DlgYahooDataDownload dlg;
    dlg.Show();
    // A first run on a clean folder copies the shipped lists, one page per list.
    const wxArrayString seeds = CtSymbolList::listFiles(CtSymbolList::seedFolder());
    ASSERT_GE(seeds.size(), 3u);
    ASSERT_EQ(dlg.getBook()->GetPageCount(), seeds.size());
    EXPECT_EQ(dlg.getBook()->GetPageText(0), wxFileName(seeds[0]).GetName());
    dlg.getBook()->SetSelection(2);
    PanelSymbolSelection* third = dlg.getPanel(2);
    ASSERT_TRUE(third->isLoaded());
    EXPECT_GT(third->getList()->GetItemCount(), 0);

    // Ticking one of two selected rows ticks both.
    wxListCtrl* list = third->getList();
    list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->CheckItem(1, true);
    EXPECT_TRUE(list->IsItemChecked(0));
    EXPECT_TRUE(list->IsItemChecked(1));
    EXPECT_FALSE(list->IsItemChecked(2));

    tvltest::settleForShot();
    EXPECT_TRUE(dlgtest::saveScreenshot(dlg, "download_dialog.png"));
    tvltest::press(dlg, wxID_OK);
    long stored = -1;
    app->getConfig().Read(DlgYahooDataDownload::kLastPageKey, &stored);
    EXPECT_EQ(stored, 2);
    dlg.Hide();

    DlgYahooDataDownload again;
    again.Show();
    EXPECT_EQ(again.getBook()->GetSelection(), 2);
    again.Hide();

    // A stored page past the last one is ignored.
    app->getConfig().Write(DlgYahooDataDownload::kLastPageKey, 999L);
    DlgYahooDataDownload third2;
    third2.Show();
    EXPECT_LT(third2.getBook()->GetSelection(), int(seeds.size()));
    third2.Hide();
}

TEST_F(DownloadDialogTest, ProgressDialogCountsOnceAndItsDetailsDoubleItsHeight)
{
    wxDialog owner(nullptr, wxID_ANY, "owner");
    owner.Show();
    auto* p = new CtDownloadProgress(&owner);
    p->Show();
    EXPECT_FALSE(owner.IsEnabled());
    p->setRemaining(10);
    for (int i = 0; i < 3; ++i)
        p->incrementSuccess();
    p->incrementError();
    EXPECT_EQ(p->getTotal(), 10u);
    EXPECT_EQ(p->counts().remaining(), 6u);
    const int height = p->GetClientSize().GetHeight();
    p->toggleDetails();
    EXPECT_TRUE(p->detailsShown());
    EXPECT_EQ(p->GetClientSize().GetHeight(), 2 * height);
    p->toggleDetails();
    EXPECT_EQ(p->GetClientSize().GetHeight(), height);
    p->toggleDetails();
    EXPECT_EQ(p->GetClientSize().GetHeight(), 2 * height);
    p->addDetailRow("IBM", "Successfully downloaded price history.");

    // Shown modally at the end, it keeps its counts and rows; No to the question keeps it open.
    setMessageBoxHook([](const wxString&, const wxString&, long) { return wxNO; });
    const int rc = dlgtest::runModal(*p, [&](wxDialog& d) {
        EXPECT_EQ(p->counts().successful(), 3u);
        EXPECT_EQ(p->getDetailsList()->GetItemCount(), 1);
        tvltest::press(d, wxID_CANCEL);
        EXPECT_TRUE(d.IsModal());
    });
    EXPECT_EQ(rc, -1);
    EXPECT_FALSE(p->isCancelled());
    p->Show(false);
    EXPECT_TRUE(owner.IsEnabled());
    p->Destroy();
}

TEST_F(DownloadDialogTest, TheCategorySecurityAndProgressDialogsShowTheirTextsWhole)
{
    wxDialog owner(nullptr, wxID_ANY, "owner");
    owner.Show();
    auto expectWhole = [](wxWindow& dlg, const char* name) {
        for (int i = 0; i < 5; ++i)
            tvltest::settle(2);
        const std::vector<std::string> clipped = tvltest::clippedTexts(&dlg);
        EXPECT_TRUE(clipped.empty()) << name << ": " << (clipped.empty() ? "" : clipped.front());
        EXPECT_TRUE(dlgtest::saveScreenshot(dlg, wxString(name) + ".png"));
    };
    {
        DlgCategory category(&owner);
        category.Show();
        expectWhole(category, "category_detail");
    }
    {
        DlgSecurity security(&owner);
        security.Show();
        expectWhole(security, "add_security");
    }
    auto* p = new CtDownloadProgress(&owner);
    p->Show();
    p->setCategoryLabel("US.NASDAQ.STOCK");
    expectWhole(*p, "progress_category");
    p->setCategoryLabel("All processing completed.");
    p->toggleDetails();
    for (const char* message : {"Successfully downloaded price history.", "ERROR: Failed to download price history.",
                                "No new data downloaded, may be data is up-to-date."})
        p->addDetailRow("IBM", message);
    expectWhole(*p, "progress_completed");
    wxListCtrl* list = p->getDetailsList();
    EXPECT_LE(list->GetColumnWidth(0) + list->GetColumnWidth(1), list->GetClientSize().GetWidth())
        << "the columns in view";
    p->Show(false);
    p->Destroy();
}

} // namespace
