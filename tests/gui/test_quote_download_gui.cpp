// The running program fetching quotes as a user would: Data -> Download -> From Yahoo! with the
// real quote plug-in, a category and a symbol added through its dialogs, a run against a
// loopback quote server with the progress dialog, and a chart of the new security.
#include "app_fixture.h"
#include "chart_pictures.h"
#include "ct_chart.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_calculator.h"
#include "ct_data_interfaces.h"
#include "ct_message_box.h"
#include "ct_symbol_selector_dlg.h"
#include "loopback_http.h"
#include "program_driver.h"
#include "program_session.h"
#include "screenshot.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"
#include "wxe_standard_paths.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using tvltest::command;
using tvltest::DialogDriver;
using tvltest::findChild;
using tvltest::HttpAnswer;
using tvltest::press;
using tvltest::queryValue;
using tvltest::settle;

// A year of weekday bars ending 30 December 2026, newest first as the service sends them.
std::string quoteCsv(double base)
{
    std::string csv = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    // The start, 30 December 2026, is a Wednesday, so the first row is written at once and the
    // rows then run back in time.
    wxDateTime day(30, wxDateTime::Dec, 2026);
    // The loop header steps only the day; i rises at the bottom, once a row is written. A Saturday
    // or Sunday therefore moves the date without using up a count, and the result has exactly 260
    // rows, the number the test later expects in the database and the chart.
    for (int i = 0; i < 260; day -= wxDateSpan::Day()) {
        if (day.GetWeekDay() == wxDateTime::Sat || day.GetWeekDay() == wxDateTime::Sun)
            continue;
        // A slow wave on a slight downward slope. With base 120 the lowest possible middle is
        // about 120 - 8 - 7.8 = 104, so prices stay well above zero.
        const double mid = base + 8 * std::sin(i / 11.0) - i * 0.03;
        // The offset cycles through -0.7, 0 and +0.7, which gives a rising, a flat and a falling
        // bar in turn. For base 120 and i = 0 the open is 119.30 and the close 120.70; the high is
        // then 121.80 and the low 118.40, so the range encloses the body.
        const double open = mid + ((i % 3) - 1) * 0.7, close = mid - ((i % 3) - 1) * 0.7;
        // The last column repeats the close, so a reader that prefers the adjusted price gets the
        // same value.
        csv += wxString::Format("%s,%.2f,%.2f,%.2f,%.2f,%d,%.2f\n", day.FormatISODate(), open,
                                std::max(open, close) + 1.1, std::min(open, close) - 0.9, close,
                                200000 + (i * 7919) % 90000, close)
                   .utf8_string();
        ++i;
    }
    return csv;
}

// The button of that label within window, or null.
wxButton* buttonLabelled(wxWindow* window, const wxString& label)
{
    // GetLabel keeps the mnemonic mark, so callers must pass the ampersand too, as in "Add
    // &category". The window itself is tested before its children, depth first, and the first
    // match wins.
    if (auto* b = dynamic_cast<wxButton*>(window); b && b->GetLabel() == label)
        return b;
    for (wxWindow* child : window->GetChildren())
        if (wxButton* found = buttonLabelled(child, label))
            return found;
    return nullptr;
}

// The event is processed on the spot: when the handler opens a modal dialog, click returns only
// after that dialog has closed. Any step for it must be queued with the driver beforehand. A null
// button is recorded as a failure and ends only this helper, not the caller.
void click(wxButton* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(event);
}

// Appends matches in the order of the child lists and doesn't clear out first. Callers rely on
// that order when they tell two fields of the same type apart by index.
template <class T>
void collect(wxWindow* window, std::vector<T*>& out)
{
    if (auto* found = dynamic_cast<T*>(window))
        out.push_back(found);
    for (wxWindow* child : window->GetChildren())
        collect(child, out);
}

int pageNamed(wxListbook* book, const wxString& name)
{
    for (std::size_t i = 0; i < book->GetPageCount(); ++i)
        if (book->GetPageText(i) == name)
            return int(i);
    return wxNOT_FOUND;
}

// Brings the page to the front and ticks the row whose text is the symbol. Ticks on other pages
// stay, so calls add up to one download run. A failed check leaves only this helper.
void tick(wxListbook* book, const wxString& page, const wxString& symbol)
{
    const int index = pageNamed(book, page);
    ASSERT_NE(index, wxNOT_FOUND) << page;
    book->SetSelection(std::size_t(index));
    settle(2);
    auto* list = findChild<wxListCtrl>(book->GetPage(std::size_t(index)));
    ASSERT_NE(list, nullptr);
    const long row = list->FindItem(-1, symbol);
    ASSERT_GE(row, 0) << symbol;
    list->CheckItem(row, true);
}

// Walks category, security and daily history, passing null down as soon as one is missing. The
// result 0 therefore means that any of the three is absent or that the history is empty.
unsigned storedBars(CtDatabase* db, const char* category, const char* ticker)
{
    CtObjectSmartPtr<CtCategory> c(db->getCategory(category));
    CtObjectSmartPtr<CtSecurity> s(c ? c->getSecurity(ticker) : nullptr);
    CtObjectSmartPtr<CtPriceHistory> h(s ? s->getPriceHistory(Ct::eDaily, 0, 0) : nullptr);
    return h ? h->numBars() : 0;
}

} // namespace

// The dialogs nest: the download dialog is scripted from its own modal loop, and that script
// queues steps for the category, security and progress dialogs. What the steps see goes into
// locals of the test, which are checked once the menu command has returned.
TEST(ProgramDownload, DataDownloadAddsACategoryAndASymbolFetchesAndTheNewSecurityCharts)
{
    tvltest::LoopbackHttpServer server;
    const std::string sap = quoteCsv(120), ibm = quoteCsv(150);
    // The answer depends only on the s parameter of the request. KO is ticked later but has no
    // entry here, so it gets the 404 that the failed row of the progress list needs.
    server.setFallback([&](const std::string& target) {
        const std::string symbol = queryValue(target, "s");
        if (symbol == "SAP.F")
            return HttpAnswer{200, sap, "text/csv", {}};
        if (symbol == "IBM")
            return HttpAnswer{200, ibm, "text/csv", {}};
        return HttpAnswer{404, "<html>not found</html>", "text/html", {}};
    });
    ::setenv("TAVELOR_QUOTE_URL", server.baseUrl().c_str(), 1);

    // Created after the environment variable is set, so the address is in place however early the
    // program reads it.
    tvltest::ScopedCtApp app;
    std::vector<wxString> boxes;
    // Answers boxes without showing them, so none can block the run, and keeps their text. The
    // test later demands that the download raised no box at all.
    setMessageBoxHook([&](const wxString& text, const wxString&, long style) {
        boxes.push_back(text);
        return (style & wxYES_NO) ? wxYES : wxOK;
    });
    DialogDriver driver;
    auto* frame = tvltest::startFirstTime(app, driver, wxSize(1280, 860));
    ASSERT_NE(frame, nullptr);
    CtDatabase* db = app->currentDatabase();
    ASSERT_NE(db, nullptr);
    settle();
    const wxString shots = TVL_BINARY_DIR "/screenshots";
    // The full flag creates missing parents and accepts a folder that is already there.
    wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);

    // Data -> Download holds the plug-in's downloader.
    wxMenuBar* bar = frame->GetMenuBar();
    const int downloadId = bar->FindMenuItem("&Data", "From Yahoo!");
    ASSERT_NE(downloadId, wxNOT_FOUND);
    // One downloader, carrying the id of the menu item: the command sent below is thus known to
    // reach the plug-in.
    const std::vector<int> ids = frame->downloaderIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0], downloadId);

    wxFileName cache = wxFileName::DirName(wxeStandardPaths().GetUserDataDir());
    for (const char* part : {"quotefetch_store", "cache", "yahoo_index"})
        cache.AppendDir(part);
    // The extension is passed apart from the name, because the name has dots of its own. The file
    // is DE.FRA.STOCK.txt.
    const wxString newList = wxFileName(cache.GetPath(), "DE.FRA.STOCK", "txt").GetFullPath();
    // Without this check, lists left by an earlier start could pass for copies made by this one.
    ASSERT_FALSE(wxDir::Exists(cache.GetPath())) << "a first start has no lists of its own";

    // Everything in the download dialog runs from inside its modal loop.
    bool scripted = false;
    std::vector<std::pair<wxString, wxString>> rows;
    wxString endCategoryLine;
    // A step returns false for a dialog that isn't the one it was written for, here told by its
    // title.
    driver.expect([&](wxDialog& dlg) {
        if (dlg.GetTitle() != "Yahoo! Data download")
            return false;
        // The script is deferred because the step must return before the dialog can work on as it
        // does for a user. By then the step's parameter is out of scope, hence the copied pointer.
        dlg.CallAfter([&, d = &dlg] {
            scripted = true;
            auto* book = findChild<wxListbook>(d);
            ASSERT_NE(book, nullptr);
            // One page per list shipped in the program's data folder, each copied unchanged
            // into the empty user folder.
            wxArrayString shipped;
            // The pattern wants three parts before the extension, as in US.NYSE.STOCK.txt. Without
            // the directory flag, subfolders aren't searched.
            wxDir::GetAllFiles(TVL_BINARY_DIR "/data/quotefetch", &shipped, "??.*.*.txt", wxDIR_FILES);
            // A directory listing has no fixed order, and the loop below compares page i with file
            // i.
            shipped.Sort();
            ASSERT_EQ(book->GetPageCount(), shipped.size());
            for (std::size_t i = 0; i < shipped.size(); ++i) {
                const wxFileName seed(shipped[i]);
                EXPECT_EQ(book->GetPageText(i), seed.GetName());
                wxString original, copy;
                wxFFile(seed.GetFullPath()).ReadAll(&original);
                wxFFile(wxFileName(cache.GetPath(), seed.GetFullName()).GetFullPath()).ReadAll(&copy);
                // Two unreadable files would compare equal as empty strings, so the original must
                // have content.
                EXPECT_FALSE(original.empty()) << seed.GetFullName();
                EXPECT_EQ(copy, original) << seed.GetFullName();
            }
            // The loop above compares the folder with itself, so to speak, and would accept a
            // short set of lists. These names pin down what has to be there.
            for (const char* exchange : {"US.NYSE.STOCK", "US.NASDAQ.STOCK", "UK.LSE.STOCK", "DE.XETRA.STOCK"})
                EXPECT_NE(pageNamed(book, exchange), wxNOT_FOUND) << exchange;
            d->SetSize(760, 640);
            tvltest::settleForShot();
            EXPECT_TRUE(tvltest::saveWindowShot(d, shots + "/program_download_dialog.png"));

            // Add category: Germany, exchange FRA, stocks.
            const std::size_t pages = book->GetPageCount();
            // Queued before the click, which doesn't return until the dialog is answered. GERMANY,
            // FRA and Stock together make the page name DE.FRA.STOCK.
            driver.expect([&](wxDialog& c) {
                if (c.GetTitle() != "Category Detail")
                    return false;
                std::vector<wxChoice*> choices;
                collect(&c, choices);
                EXPECT_EQ(choices.size(), 2u);
                // The check above can't stop the step, since a fatal assertion doesn't compile in
                // a function that returns bool. The size is tested again before indexing.
                if (choices.size() == 2) {
                    choices[0]->SetStringSelection("GERMANY");
                    choices[1]->SetStringSelection("Stock");
                }
                if (auto* exchange = findChild<wxTextCtrl>(&c))
                    exchange->SetValue("FRA");
                press(c, wxID_OK);
                return true;
            });
            click(buttonLabelled(book->GetCurrentPage(), "Add &category"));
            ASSERT_TRUE(driver.idle());
            ASSERT_EQ(book->GetPageCount(), pages + 1);
            // The new page must also be the selected one: the next click looks for its button on
            // the current page.
            EXPECT_EQ(book->GetPageText(book->GetSelection()), "DE.FRA.STOCK");
            // The list is on disk while the download dialog is still open, not only after its OK.
            EXPECT_TRUE(wxFileName::FileExists(newList));

            // Add security to the new category's page.
            driver.expect([&](wxDialog& s) {
                if (s.GetTitle() != "Add Security")
                    return false;
                // The first field takes the symbol, the second the name. They end up in the list
                // file as one line, separated by a tab.
                std::vector<wxTextCtrl*> fields;
                collect(&s, fields);
                EXPECT_EQ(fields.size(), 2u);
                if (fields.size() == 2) {
                    fields[0]->SetValue("SAP.F");
                    fields[1]->SetValue("SAP SE");
                }
                press(s, wxID_OK);
                return true;
            });
            click(buttonLabelled(book->GetCurrentPage(), "&Add security"));
            ASSERT_TRUE(driver.idle());
            wxString written;
            wxFFile(newList).ReadAll(&written);
            EXPECT_EQ(written, "SAP.F\tSAP SE\n");

            // Two symbols the server knows and one it doesn't, spread over two pages, so the run
            // crosses from one category to the next.
            tick(book, "DE.FRA.STOCK", "SAP.F");
            tick(book, "US.NYSE.STOCK", "IBM");
            tick(book, "US.NYSE.STOCK", "KO");

            // Start: the progress dialog counts the run and is shown modally at its end.
            driver.expect([&](wxDialog& p) {
                if (p.GetTitle() != "Progress Status")
                    return false;
                click(buttonLabelled(&p, "Show &Details"));
                std::vector<wxListCtrl*> lists;
                collect(&p, lists);
                EXPECT_EQ(lists.size(), 1u);
                // Column 0 holds the symbol and column 1 its result. The emptiness test guards
                // lists[0], as the count check before it doesn't stop the step.
                for (long i = 0; !lists.empty() && i < lists[0]->GetItemCount(); ++i)
                    rows.emplace_back(lists[0]->GetItemText(i, 0), lists[0]->GetItemText(i, 1));
                std::vector<wxStaticText*> texts;
                collect(&p, texts);
                // If no label matches, endCategoryLine stays empty and the comparison after the
                // run fails.
                for (wxStaticText* t : texts)
                    if (t->GetLabel() == "All processing completed.")
                        endCategoryLine = t->GetLabel();
                p.SetSize(620, 480);
                tvltest::settleForShot();
                EXPECT_TRUE(tvltest::saveWindowShot(&p, shots + "/program_download_progress.png"));
                // With the run over there is nothing left to cancel; OK closes the dialog.
                EXPECT_FALSE(p.FindWindow(wxID_CANCEL)->IsEnabled());
                press(p, wxID_OK);
                return true;
            });
            // Returns when the run is done and the progress dialog answered, so the download
            // dialog can be closed right after.
            click(buttonLabelled(d, "Start &Download"));
            EXPECT_TRUE(driver.idle());
            press(*d, wxID_OK);
        });
        return true;
    });
    command(frame, downloadId);
    // Tells a dialog that didn't appear from one whose checks passed.
    ASSERT_TRUE(scripted);
    EXPECT_TRUE(driver.idle());
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? wxString() : boxes[0]);

    // SAP came first (DE before US), then IBM and KO; only the two answers were stored.
    std::map<wxString, wxString> outcome(rows.begin(), rows.end());
    // Counted on the vector, because the map would hide a symbol listed twice. A symbol missing
    // from the map reads as an empty string and fails its comparison.
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(outcome["SAP.F"], "Successfully downloaded price history.");
    EXPECT_EQ(outcome["IBM"], "Successfully downloaded price history.");
    EXPECT_EQ(outcome["KO"], "ERROR: Failed to download price history.");
    EXPECT_EQ(endCategoryLine, "All processing completed.");
    const auto requests = server.requests();
    // One request for each ticked symbol; the refused one isn't tried again.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(queryValue(requests[0], "s"), "SAP.F");
    // Requested as SAP.F but stored as SAP: the exchange suffix is dropped. All 260 rows of the
    // answer must arrive.
    EXPECT_EQ(storedBars(db, "DE.FRA.STOCK", "SAP"), 260u);
    EXPECT_EQ(storedBars(db, "US.NYSE.STOCK", "IBM"), 260u);
    {
        // Released here: after shutdown the code of the database plug-in is gone.
        CtObjectSmartPtr<CtCategory> nyse(db->getCategory("US.NYSE.STOCK"));
        // The category exists because IBM was stored in it, so the null security below means KO
        // was left out, not that its category is missing.
        ASSERT_TRUE(nyse);
        CtObjectSmartPtr<CtSecurity> ko(nyse->getSecurity("KO"));
        EXPECT_FALSE(ko);
    }

    // New Chart: the new security is offered under its category and charts.
    driver.expect([&](wxDialog& dlg) {
        auto* selector = dynamic_cast<CtSymbolSelectorDlg*>(&dlg);
        if (!selector)
            return false;
        wxChoice* choice = selector->getCategoryChoice();
        EXPECT_TRUE(choice->SetStringSelection("DE.FRA.STOCK"));
        // Setting the selection from code sends no event, so the event is sent by hand. The list
        // shows the new category's securities only once the handler has run.
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        chosen.SetInt(choice->GetSelection());
        choice->GetEventHandler()->ProcessEvent(chosen);
        const long row = selector->getList()->FindItem(-1, "SAP");
        EXPECT_GE(row, 0);
        if (row >= 0)
            selector->selectRow(row);
        press(dlg, wxID_OK);
        return true;
    });
    command(frame, wxID_NEW);
    settle(20);
    WndChartFrame* chartFrame = activeChartFrame(frame);
    ASSERT_NE(chartFrame, nullptr);
    EXPECT_TRUE(chartFrame->GetTitle().Contains("SAP")) << chartFrame->GetTitle();
    CtChart* chart = chartFrame->getChart();
    ASSERT_NE(chart, nullptr);
    // Counts the bars the chart itself works with, where storedBars asked the database.
    const CtPriceHistory* shown = chart->getCalc()->prices(Ct::eDaily);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->numBars(), 260u);
    const wxImage shot = tvltest::windowShot(frame, shots + "/program_download_chart.png");
    // The downloaded bars stand in the chart as candles.
    EXPECT_GT(tvltest::candleBodyPixels(shot, tvltest::zoneInShot(chartFrame, frame, 0)), 200);

    tvltest::quitProgram(*app);
    app->shutDown();
    // The hook refers to the local boxes, so it is removed before the test returns.
    setMessageBoxHook(nullptr);
    ::unsetenv("TAVELOR_QUOTE_URL");
}
