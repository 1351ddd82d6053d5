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
#include <wx/settings.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace {

using tvltest::DialogDriver;
using tvltest::HttpAnswer;
using tvltest::LoopbackHttpServer;
using tvltest::queryValue;

// Two sound daily rows, newest first, as the server's answer to a good symbol. The newest date, 15
// March 2012, is what makes a follow-up request begin at 16 March, so a change to these dates has
// to be carried over to the expected query strings.
const char* const kCsv = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                         "2012-03-15,180.1,182.0,179.5,181.2,1200000,181.2\n"
                         "2012-03-14,178.0,180.5,177.9,180.0,1100000,180.0\n";

// What the progress dialog showed when the run ended.
struct RunResult {
    // Stays false when no progress dialog was shown modally during the run; the counts and rows
    // then keep their empty defaults, so tests check this flag beside them.
    bool modalAtEnd = false, closable = false;
    unsigned successful = 0, errors = 0, remaining = 0;
    // Column 0 and column 1 of the details list, in display order: the symbol, or the category
    // name for a category that could not be used, and the message.
    std::vector<std::pair<wxString, wxString>> rows;
};

// Each test gets an empty history database, an emptied symbol list folder and its own loopback
// server, which the downloader finds through an environment variable. A test sets the server's
// answers and writes its lists first, then builds the dialog, which makes its pages from the list
// files, ticks rows and calls start(). That call returns after the run has ended, so the database
// and the recorded requests can be read directly.
class DownloadDialogTest : public dlgtest::DialogTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the database and the application it prepares are used
        // by the lines below.
        dlgtest::DialogTest::SetUp();
        db = historyDatabase({});
        ASSERT_TRUE(db);
        cache = CtSymbolList::cacheFolder();
        // Lists left by an earlier test would show up as extra pages. With the folder gone, a test
        // that writes no list gets the shipped ones instead.
        wxFileName::Rmdir(cache, wxPATH_RMDIR_RECURSIVE);
        ::setenv(CtYahooRequest::kBaseUrlEnv, server.baseUrl().c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv(CtYahooRequest::kBaseUrlEnv);
        // The variable is cleared before the base teardown so that no later test is pointed at
        // this server's port.
        dlgtest::DialogTest::TearDown();
    }
    // Writes one list file named after the category, with a line of symbol, tab and name for each
    // security. The stream is a temporary, so the file is closed and complete when the statement
    // ends, before a dialog reads it.
    void writeList(const char* category, const std::string& text)
    {
        wxFileName::Mkdir(cache, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::ofstream(wxFileName(cache, category, "txt").GetFullPath().utf8_string()) << text;
    }
    /// Ticks the rows of page whose symbols are listed.
    static void tick(DlgYahooDataDownload& dlg, std::size_t page, std::initializer_list<const char*> symbols)
    {
        // The page is selected before its rows are looked up, because the panel has to be loaded
        // for findSymbol() to find anything. A failed assertion here leaves only this helper; the
        // calling test goes on.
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
        // The handler must be registered before Start is pressed: the press does not return until
        // the run is over, and the run ends in a modal dialog that somebody has to close.
        DialogDriver driver;
        driver.expect([&](wxDialog& shown) {
            auto* progress = dynamic_cast<CtDownloadProgress*>(&shown);
            if (!progress)
                return false;
            // Everything is copied out while the dialog is still open, as the caller sees the
            // result only after OK has closed it.
            result.modalAtEnd = true;
            result.successful = progress->counts().successful();
            result.errors = progress->counts().errors();
            result.remaining = progress->counts().remaining();
            result.closable = progress->FindWindow(wxID_OK) && progress->FindWindow(wxID_OK)->IsEnabled();
            wxListCtrl* rows = progress->getDetailsList();
            for (long i = 0; rows && i < rows->GetItemCount(); ++i)
                result.rows.emplace_back(rows->GetItemText(i, 0), rows->GetItemText(i, 1));
            shots(*progress, "download_progress_end.png");
            tvltest::press(shown, wxID_OK);
            return true;
        });
        tvltest::press(dlg, startId(dlg));
        // Checked after each run: once the dialog has been closed, the download must not count as
        // running and no transfer may be left over.
        EXPECT_FALSE(dlg.isRunning());
        EXPECT_EQ(dlg.runningTransfers(), 0u);
        return result;
    }
    static int startId(DlgYahooDataDownload& dlg)
    {
        // The button is found by its label, mnemonic ampersand included, among the direct children
        // of the dialog. If the label changes, the failure is recorded here and wxID_ANY is
        // returned.
        for (wxWindow* w : dlg.GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(w); b && b->GetLabel() == "Start &Download")
                return b->GetId();
        ADD_FAILURE() << "no Start button";
        return wxID_ANY;
    }
    void shots(wxWindow& w, const char* name)
    {
        // Off unless a test sets takeShots, so that the many runs through start() do not each
        // write the same image file.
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
        // A missing category, security or history gives 0 just like an empty history. Each step is
        // guarded by the one before, so tests can ask for a ticker that was never stored.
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
        // The mark is seven bytes long: the six characters of the word and its terminating zero.
        // The explicit length in the std::string constructor keeps that zero, which a plain C
        // string conversion would drop, and the comparison would then fail.
        const bool yes = rc == 0 && value && length == 7 && std::string(value, 7) == std::string("Yahoo!\0", 7);
        if (value)
            CorvFree(value);
        // The answer is worked out before the buffer is freed, and the buffer is freed whether or
        // not it matched.
        return yes;
    }

    LoopbackHttpServer server;
    CtDatabase* db = nullptr;
    wxString cache;
    bool takeShots = false;
};

// One good table, one web page sent with status 200 and one 404 give one success and two errors.
// The same dialog then runs again with its ticks still set, which shows that the start date of a
// request is taken from the stored bars.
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
    // The suffix belongs to the service's symbol only: VOD.L is requested, but the security is
    // stored as VOD in its category.
    EXPECT_EQ(bars("UK.LSE.STOCK", "VOD"), 2u);
    CtObjectSmartPtr<CtCategory> lse(db->getCategory("UK.LSE.STOCK"));
    EXPECT_FALSE(lse->getSecurity("BP"));
    EXPECT_FALSE(lse->getSecurity("ZZZ"));
    EXPECT_TRUE(marked());
    // With nothing stored the request starts at 2 January 1970. The month in a counts from zero
    // while the day in b counts from one, hence a=0 and b=2.
    for (const std::string& r : server.requests())
        if (queryValue(r, "s") == "VOD.L")
            EXPECT_NE(r.find("&a=0&b=2&c=1970&"), std::string::npos) << r;

    // The second run asks for the days after the last stored bar (15 March 2012) only.
    const std::size_t before = server.requestCount();
    // The server sends the same table again, so this run also shows that bars already stored are
    // not doubled: the count stays at 2.
    const RunResult second = start(dlg);
    EXPECT_EQ(second.successful + second.errors, 3u);
    const auto all = server.requests();
    ASSERT_EQ(all.size(), before + 3);
    bool asked = false;
    // Only requests from index before onwards belong to the second run. March is month 2 when
    // counted from zero, so the day after 15 March reads a=2, b=16, c=2012.
    for (std::size_t i = before; i < all.size(); ++i)
        if (queryValue(all[i], "s") == "VOD.L") {
            asked = true;
            EXPECT_NE(all[i].find("&a=2&b=16&c=2012&"), std::string::npos) << all[i];
        }
    // Without this check the loop would also pass if the symbol had not been requested at all.
    EXPECT_TRUE(asked);
    EXPECT_EQ(bars("UK.LSE.STOCK", "VOD"), 2u);
    dlg.Hide();
}

// A daily row of the service's table: date, open, high, low, close, volume, adjusted close.
std::string csvRow(const CtCalendarDate& d, double open, double high, double low, double close, double volume)
{
    // The adjusted close repeats the close. %g keeps six significant digits, so a volume of a
    // million would be written as 1e+06; the rows built here stay well below that.
    return wxString::Format("%04d-%02d-%02d,%g,%g,%g,%g,%g,%g\n", d.year, d.month, d.day, open, high, low, close,
                            volume, close)
        .ToStdString();
}

const char* const kHeader = "Date,Open,High,Low,Close,Volume,Adj Close\n";

// The header and n sound rows, newest first, for the days from 2 January 2012 on.
std::string csvOf(int n)
{
    std::string text = kHeader;
    const int64 first = CtUtils::daysFromCivil(2012, 1, 2);
    // Counting down puts the newest row first. For n = 2 the rows are 2012-01-03 with close 102
    // and volume 1001, then 2012-01-02 with close 101 and volume 1000. High and low always enclose
    // open and close, so each row is sound.
    for (int i = n - 1; i >= 0; --i)
        text += csvRow(CtUtils::civilFromDays(first + i), 100 + i, 103 + i, 99 + i, 101 + i, 1000 + i);
    return text;
}

std::string gzipOf(const std::string& text)
{
    wxMemoryOutputStream out;
    {
        // The stream must be closed before the buffer is read: Close() writes out what the
        // compressor still holds and the gzip trailer. Without it the bytes would be a cut-off
        // stream.
        wxZlibOutputStream zip(out, -1, wxZLIB_GZIP);
        zip.Write(text.data(), text.size());
        zip.Close();
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string utf16Of(const std::string& ascii, bool bigEndian, bool mark)
{
    // Widens each character to two bytes by adding a zero, which is right for ASCII only. "D"
    // becomes 44 00 in little-endian order and 00 44 in big-endian order. With mark set, the byte
    // order mark comes first; without it a reader has to tell the order from the zeros.
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

// The bars of a security as "date close volume", oldest first.
std::vector<std::string> storedBars(CtDatabase* db, const char* category, const std::string& ticker)
{
    std::vector<std::string> bars;
    CtObjectSmartPtr<CtCategory> c(db->getCategory(category));
    CtObjectSmartPtr<CtSecurity> s(c ? c->getSecurity(ticker) : nullptr);
    CtObjectSmartPtr<CtPriceHistory> h(s ? s->getPriceHistory(Ct::eDaily, 0, 0) : nullptr);
    // The order is the one the history has, without sorting, so comparing with an expected list
    // checks the order as well. If the category, security or history is missing, the result is
    // empty.
    for (unsigned i = 0; h && i < h->numBars(); ++i) {
        const CtCalendarDate d = CtUtils::civilFromDays(CtUtils::barDayNumber(h->timestamp()[i]));
        bars.push_back(wxString::Format("%04d-%02d-%02d %g %g", d.year, d.month, d.day, h->close()[i],
                                        h->volume()[i])
                           .ToStdString());
    }
    return bars;
}

// Sends one kind of answer per symbol through a single run and checks three things for each: the
// details row, the bars stored afterwards and its share in the counts. Two older bars per security
// show whether a bad answer damages what was already there.
TEST_F(DownloadDialogTest, AnswersThatAreNoSoundPriceTableStoreNothingWrongAndLoseNothing)
{
    const char* const ok = "Successfully downloaded price history.";
    const char* const noData = "ERROR: The answer holds no price data.";
    const char* const failed = "ERROR: Failed to download price history.";
    const std::string two = csvOf(2); // 2012-01-03 and 2012-01-02
    const std::vector<std::string> twoBars = {"2012-01-02 101 1000", "2012-01-03 102 1001"};
    // The date limit depends on the day of the run, so TOMORROW builds its rows from today's
    // number: a bar dated one day ahead is stored, one dated two days ahead is reported as a bad
    // line.
    const CtCalendarDate today = CtYahooRequest::localToday();
    const int64 todayNumber = CtUtils::daysFromCivil(today.year, today.month, today.day);
    std::string garbled = kHeader;
    {
        // Rows 6 to 11 of 40 do not read: the parser gives up before the last 29.
        const std::string rows = csvOf(40).substr(std::strlen(kHeader));
        std::size_t at = 0;
        for (int row = 1; row <= 40; ++row) {
            const std::size_t end = rows.find('\n', at) + 1;
            garbled += row >= 6 && row <= 11 ? "garbage,row\n" : rows.substr(at, end - at);
            at = end;
        }
    }
    // Compressed whole and then halved for GZIPCUT: the beginning is valid gzip, but the stream
    // breaks off, and the rows that could be unpacked must not be stored.
    const std::string forty = gzipOf(csvOf(40));
    struct Case {
        // Serves as the requested symbol, the ticker in the database and the key of the details
        // row, so it must be unique within the table.
        const char* symbol;
        tvltest::HttpAnswer answer;
        // A text beginning with "ERROR" also makes the case count as an error in the totals below.
        // HEADER has none, so an answer without rows counts as a success.
        std::string row;                   ///< what the details row says
        // These must be in date order and later than the two earlier bars, since they are appended
        // to those for the comparison.
        std::vector<std::string> added;    ///< bars the database holds afterwards beside the earlier two
    } cases[] = {
        {"HTML", {200, "<html><body>Internal error</body></html>", "text/html", {}}, noData, {}},
        {"JSON", {200, R"({"chart":{"error":{"code":"Not Found","description":"No data"}}})", "application/json", {}},
         noData, {}},
        {"NOTFOUND", {200, "Not Found", "text/plain", {}}, noData, {}},
        {"NULS", {200, std::string(1000, '\0'), "text/csv", {}}, noData, {}},
        {"NULTAIL", {200, two + std::string(3, '\0') + csvRow({2012, 1, 4}, 1, 2, 1, 1, 1), "text/csv", {}}, noData, {}},
        {"OTHERCOLS", {200, "Date,Close,Open,High,Low,Volume\n2012-01-02,101,100,103,99,1000\n", "text/csv", {}},
         noData, {}},
        {"UTFLE", {200, utf16Of(two, false, true), "text/csv", {}}, ok, twoBars},
        {"UTFBE", {200, utf16Of(two, true, false), "text/csv", {}}, ok, twoBars},
        {"UTFODD", {200, utf16Of(two, false, true) + "x", "text/csv", {}}, noData, {}},
        {"GARBLED", {200, garbled, "text/csv", {}},
         "ERROR: Too many bad lines in the answer; nothing was stored. Bad lines: 7, 8, 9, 10, 11, 12.", {}},
        {"CUT", {200, two + "2012-03-08,182.50,184.50,180.50,18", "text/csv", {}}, std::string(ok) + " Bad lines: 4.",
         twoBars},
        {"CUTWHOLE", {200, two + "2012-03-08,182.50,184.50,180.50,183,1800", "text/csv", {}}, ok,
         {"2012-01-02 101 1000", "2012-01-03 102 1001", "2012-03-08 183 1800"}},
        {"GZIP", {200, gzipOf(two), "text/csv", {{"Content-Encoding", "gzip"}}}, ok, twoBars},
        {"GZIPCUT", {200, forty.substr(0, forty.size() / 2), "text/csv", {{"Content-Encoding", "gzip"}}}, failed, {}},
        {"GZIPFAKE", {200, two, "text/csv", {{"Content-Encoding", "gzip"}}}, failed, {}},
        {"ENCODED", {200, two, "text/csv", {{"Content-Encoding", "br"}}}, failed, {}},
        {"OPENHIGH", {200, two + "2012-03-13,500,182,178,1,100,1\n", "text/csv", {}}, std::string(ok) + " Bad lines: 4.",
         twoBars},
        {"CLOSELOW", {200, two + csvRow({2012, 3, 13}, 180, 182, 178, 177, 100), "text/csv", {}},
         std::string(ok) + " Bad lines: 4.", twoBars},
        {"NEGVOL", {200, two + csvRow({2012, 3, 12}, 180, 182, 178, 181, -100), "text/csv", {}},
         std::string(ok) + " Bad lines: 4.", twoBars},
        {"FUTURE",
         {200, std::string(kHeader) + csvRow({2031, 6, 2}, 180, 182, 178, 181, 100) + two.substr(std::strlen(kHeader)),
          "text/csv", {}},
         std::string(ok) + " Bad lines: 2.", twoBars},
        {"TOMORROW",
         {200,
          std::string(kHeader) + csvRow(CtUtils::civilFromDays(todayNumber + 2), 1, 1, 1, 1, 1) +
              csvRow(CtUtils::civilFromDays(todayNumber + 1), 5, 5, 5, 5, 5),
          "text/csv", {}},
         std::string(ok) + " Bad lines: 2.",
         {wxString::Format("%04d-%02d-%02d 5 5", CtUtils::civilFromDays(todayNumber + 1).year,
                           CtUtils::civilFromDays(todayNumber + 1).month, CtUtils::civilFromDays(todayNumber + 1).day)
              .ToStdString()}},
        {"ONLYBAD", {200, std::string(kHeader) + csvRow({2031, 6, 2}, 1, 1, 1, 1, 1), "text/csv", {}},
         std::string(noData) + " Bad lines: 2.", {}},
        {"HEADER", {200, kHeader, "text/csv", {}}, "No new data downloaded, may be data is up-to-date.", {}},
    };
    std::map<std::string, tvltest::HttpAnswer> answers;
    std::string list;
    for (const Case& c : cases) {
        answers[c.symbol] = c.answer;
        list += std::string(c.symbol) + "\t" + c.symbol + " Inc\n";
    }
    // The handler holds its own copy of the table and so does not depend on the local map. It
    // looks symbols up with find(), since operator[] cannot be used on the constant copy.
    server.setFallback([answers](const std::string& target) {
        const auto it = answers.find(queryValue(target, "s"));
        return it == answers.end() ? HttpAnswer{404, "", "text/plain", {}} : it->second;
    });

    // Every security holds two bars from before; none of them may be lost.
    ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
    CtObjectSmartPtr<CtCategory> nyse(db->getCategory("US.NYSE.STOCK"));
    const std::vector<std::string> earlier = {"2011-12-01 50 10", "2011-12-02 51 11"};
    for (const Case& c : cases) {
        ASSERT_EQ(nyse->addSecurity(c.symbol, "earlier"), 0);
        CtObjectSmartPtr<CtSecurity> s(nyse->getSecurity(c.symbol));
        CtObjectSmartPtr<CtPriceHistory> h(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
        // Day 1 gives price 50 and volume 10, day 2 gives 51 and 11, matching the strings in
        // earlier. All four prices are equal, so high and low cannot contradict open and close.
        for (int d : {1, 2}) {
            CtQuote q{};
            q.securityType = Ct::eSpot;
            q.timestamp = CtUtils::dailyTimestamp(2011, 12, d);
            q.open = q.high = q.low = q.close = 49 + d;
            q.volume = 9 + d;
            h->insertOrReplaceQuote(q);
        }
        ASSERT_EQ(s->storePriceHistory(h.get()), 0);
        // Reads the bars back before the run, so that a later mismatch points to the download and
        // not to this preparation.
        ASSERT_EQ(storedBars(db, "US.NYSE.STOCK", c.symbol), earlier);
    }

    writeList("US.NYSE.STOCK", list);
    DlgYahooDataDownload dlg;
    dlg.Show();
    for (const Case& c : cases)
        tick(dlg, 0, {c.symbol});
    const RunResult r = start(dlg);
    ASSERT_TRUE(r.modalAtEnd);
    EXPECT_EQ(r.remaining, 0u);
    std::map<std::string, std::string> rows;
    for (const auto& [symbol, text] : r.rows)
        rows[symbol.ToStdString()] = text.ToStdString();
    unsigned successes = 0;
    for (const Case& c : cases) {
        // Everything that does not begin with "ERROR" is a success, including rows that list bad
        // lines. For this table that makes 11 successes and 12 errors out of 23.
        successes += c.row.rfind("ERROR", 0) != 0;
        // A symbol without a details row yields an empty string from the map and fails the
        // comparison.
        EXPECT_EQ(rows[c.symbol], c.row) << c.symbol;
        std::vector<std::string> expected = earlier;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(storedBars(db, "US.NYSE.STOCK", c.symbol), expected) << c.symbol;
    }
    EXPECT_EQ(r.successful, successes);
    EXPECT_EQ(r.errors, std::size(cases) - successes);
    dlg.Hide();
}

TEST_F(DownloadDialogTest, RefusedConnectionStillEndsTheRun)
{
    // Replaces the address set in SetUp with a loopback port on which nothing listens, so the
    // connection itself fails and no HTTP status ever arrives. It has to be set before the run;
    // TearDown clears it as usual.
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
    // A run that was not cancelled marks the database even when it stored nothing.
    EXPECT_EQ(dlg.storedHistories(), 0u);
    EXPECT_TRUE(marked());
    dlg.Hide();
}

// Three usable file names give three pages, but only one of them names a category that can be
// filled. The other two must each cost one error, however many symbols are ticked on them.
TEST_F(DownloadDialogTest, EveryListHasAPageAndACategoryThatCannotBeUsedGivesOneRow)
{
    server.setFallback([](const std::string& target) {
        if (queryValue(target, "s") == "IBM")
            return HttpAnswer{200, kCsv, "text/csv", {}};
        return HttpAnswer{404, "<html>not found</html>", "text/html", {}};
    });
    // The category has to exist before the run, as the list that differs only in case is meant to
    // collide with it.
    ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
    writeList("US.NYSE.STOCK", "KO\tCoca-Cola\nIBM\tInternational Business Machines\n");
    // Folds onto US.NYSE.STOCK in the database, which therefore refuses to add it.
    writeList("US.nyse.STOCK", "GE\tGeneral Electric\nF\tFord\nT\tAT&T\n");
    // No country of the table: a page, but never a category.
    writeList("XX.BAD.NAME", "SAP\tSAP\nBMW\tBMW\n");
    // This name does not have the form of a category, so the file gets no page; the count below
    // stays at 3.
    writeList("notes", "NOTE\tNot a list\n");
    DlgYahooDataDownload dlg;
    dlg.Show();
    ASSERT_EQ(dlg.getBook()->GetPageCount(), 3u);
    EXPECT_EQ(dlg.getBook()->GetPageText(0), "US.NYSE.STOCK");
    EXPECT_EQ(dlg.getBook()->GetPageText(1), "US.nyse.STOCK");
    EXPECT_EQ(dlg.getBook()->GetPageText(2), "XX.BAD.NAME");
    // Rows are ordered by symbol whatever the file's order.
    dlg.getBook()->SetSelection(0);
    EXPECT_EQ(dlg.getPanel(0)->getList()->GetItemText(0), "IBM");
    EXPECT_EQ(dlg.getPanel(0)->getList()->GetItemText(1), "KO");
    tick(dlg, 0, {"IBM"});
    // A row added later takes its place; the ticks stay with their rows.
    EXPECT_EQ(dlg.getPanel(0)->addRow("AAPL", "Apple"), 0);
    EXPECT_FALSE(dlg.getPanel(0)->getList()->IsItemChecked(0));
    EXPECT_TRUE(dlg.getPanel(0)->getList()->IsItemChecked(1));
    EXPECT_EQ(dlg.getPanel(0)->getList()->GetItemText(1), "IBM");
    tick(dlg, 1, {"GE", "F", "T"});
    tick(dlg, 2, {"SAP", "BMW"});

    const RunResult r = start(dlg);
    EXPECT_TRUE(r.modalAtEnd);
    // One row per category that cannot be used, counted once; its symbols leave the run.
    std::string rows;
    // Joined into one string so that the comparison covers the order and the number of rows as
    // well as their texts.
    for (const auto& [symbol, message] : r.rows)
        rows += (symbol + ": " + message + "\n").utf8_string();
    EXPECT_EQ(rows, "IBM: Successfully downloaded price history.\n"
                    "US.nyse.STOCK: Error while adding category\n"
                    "XX.BAD.NAME: Not a valid category name\n");
    EXPECT_EQ(r.successful, 1u);
    // Five symbols were ticked on the two unusable pages, yet the errors are 2, one per category,
    // and remaining still comes down to 0.
    EXPECT_EQ(r.errors, 2u);
    EXPECT_EQ(r.remaining, 0u);
    EXPECT_TRUE(r.closable);
    // Symbols of an unusable category must be dropped before any transfer, so the server may have
    // seen no symbol but IBM.
    for (const std::string& request : server.requests())
        EXPECT_EQ(queryValue(request, "s"), "IBM") << request;
    EXPECT_EQ(bars("US.NYSE.STOCK", "IBM"), 2u);
    EXPECT_FALSE(CtObjectSmartPtr<CtCategory>(db->getCategory("US.nyse.STOCK")));
    EXPECT_FALSE(CtObjectSmartPtr<CtCategory>(db->getCategory("XX.BAD.NAME")));
    EXPECT_TRUE(marked());
    dlg.Hide();
}

TEST_F(DownloadDialogTest, PageListIsOneColumnOfNamesWithItsOwnBestSize)
{
    writeList("US.NYSE.STOCK", "IBM\tInternational Business Machines\n");
    // A name much wider than the list, to show that the best size stays 160 by 100 whatever the
    // names are. It also sorts before US.NYSE.STOCK, which is therefore item 1.
    writeList("US.A-VERY-LONG-NAME-OF-AN-EXCHANGE.STOCK", "X\tX\n");
    DlgYahooDataDownload dlg;
    dlg.Show();
    wxeListViewForBook* pages = dlg.getBook()->getPageList();
    ASSERT_TRUE(pages);
    EXPECT_EQ(static_cast<wxWindow*>(dlg.getBook()->GetListView()), static_cast<wxWindow*>(pages));
    EXPECT_EQ(pages->GetBestSize(), wxSize(160, 100));
    EXPECT_TRUE(pages->HasFlag(wxLC_SINGLE_SEL));
    ASSERT_EQ(pages->GetColumnCount(), 1);
    wxListItem column;
    // GetColumn() fills in just the fields named in the mask; without it the text would stay
    // empty.
    column.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(pages->GetColumn(0, column));
    EXPECT_EQ(column.GetText(), "Pages");
    ASSERT_EQ(pages->GetItemCount(), 2);
    EXPECT_EQ(pages->GetItemText(1), "US.NYSE.STOCK");
    // Choosing a name in the list turns the book to its page.
    dlg.getBook()->SetSelection(0);
    // Goes through the list and not through the book, so it checks that the list's selection event
    // reaches the book and that the page is loaded when turned to.
    pages->Select(1);
    EXPECT_EQ(dlg.getBook()->GetSelection(), 1);
    EXPECT_TRUE(dlg.getPanel(1)->isLoaded());
    tvltest::settleForShot();
    EXPECT_TRUE(dlgtest::saveScreenshot(dlg, "download_dialog_pages.png"));
    dlg.Hide();
}

// Eight symbols are started in small batches against a slow server, and a timer presses Cancel
// after the first result. What had started must be finished and stored, the rest must never be
// requested, and the database must stay unmarked.
TEST_F(DownloadDialogTest, CancelImportsWhatStartedAndStartsNothingNew)
{
    server.setFallback([](const std::string&) {
        // The delay keeps transfers running long enough for the timer to cancel while symbols are
        // still waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        return HttpAnswer{200, kCsv, "text/csv", {}};
    });
    writeList("US.NYSE.STOCK", "A\tA\nB\tB\nC\tC\nD\tD\nE\tE\nF\tF\nG\tG\nH\tH\n");
    // Yes to a yes/no question confirms the cancel; other message boxes get OK.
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
    // The press on Start below blocks until the run ends, so the cancel has to come from an event
    // handled in the meantime. The dialog pointer is null until the progress dialog exists, and
    // ticks before the first counted result do nothing.
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        CtDownloadProgress* p = dlg.getProgress();
        if (cancelled || !p || p->counts().done() == 0)
            return;
        // Set before the click is sent, so that a tick arriving while the click is being handled
        // does not cancel a second time.
        cancelled = true;
        // Read before the click, so that any transfer started afterwards shows up as a difference
        // below.
        requestsAtCancel = dlg.startedTransfers();
        wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
        p->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
    });
    watcher.Start(10);
    DialogDriver driver;
    bool modal = false;
    // Accepts whatever dialog turns up and notes whether it was the progress dialog. A cancelled
    // run must close without showing that one modally.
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
    // Fewer than the eight ticked symbols, which proves that the cancel came before everything had
    // been started.
    EXPECT_LT(requests, 8u);
    CtObjectSmartPtr<CtCategory> nyse(db->getCategory("US.NYSE.STOCK"));
    ASSERT_TRUE(nyse);
    Corv_vector<CtObjectSmartPtr<CtSecurity>> stored;
    nyse->getSecurities(stored);
    // One stored security per request: no answer that was already under way was thrown away.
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
    // Page index 2 is used below and needs at least three lists.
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
    // Both selected rows show selected: more than one row's area in the selection colour.
    const wxImage shot = dlgtest::screenshot(dlg, "download_dialog.png");
    const wxRect rows = tvltest::placeInShot(list, &dlg);
    wxRect item;
    ASSERT_TRUE(list->GetItemRect(0, item));
    // A single highlighted row can cover at most its own area, so one and a half times that area
    // is reached only when two rows are drawn as selected. The margin of half a row leaves room
    // for the text.
    EXPECT_GT(tvltest::pixelsOfColour(shot, rows, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 8),
              3 * item.width * item.height / 2);
    tvltest::press(dlg, wxID_OK);
    // Starts at a value that is no page index, so a key that was not written is noticed.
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
    // Created with new because it is released through Destroy() at the end. While it is shown its
    // owner is disabled, and hiding it must enable the owner again.
    auto* p = new CtDownloadProgress(&owner);
    p->Show();
    EXPECT_FALSE(owner.IsEnabled());
    p->setRemaining(10);
    for (int i = 0; i < 3; ++i)
        p->incrementSuccess();
    p->incrementError();
    EXPECT_EQ(p->getTotal(), 10u);
    // 10 set, 3 successes and 1 error leave 6, while the total stays at 10.
    EXPECT_EQ(p->counts().remaining(), 6u);
    const int height = p->GetClientSize().GetHeight();
    p->toggleDetails();
    EXPECT_TRUE(p->detailsShown());
    EXPECT_EQ(p->GetClientSize().GetHeight(), 2 * height);
    p->toggleDetails();
    EXPECT_EQ(p->GetClientSize().GetHeight(), height);
    p->toggleDetails();
    // Opening a second time must give twice the original height again; doubling whatever height is
    // current would let the dialog grow with each round.
    EXPECT_EQ(p->GetClientSize().GetHeight(), 2 * height);
    p->addDetailRow("IBM", "Successfully downloaded price history.");

    // Shown modally at the end, it keeps its counts and rows; No to the question keeps it open.
    setMessageBoxHook([](const wxString&, const wxString&, long) { return wxNO; });
    // Cancel is pressed while the dialog runs modally. The hook answers No, so the dialog must
    // still be modal after the press and must not count as cancelled.
    const int rc = dlgtest::runModal(*p, [&](wxDialog& d) {
        EXPECT_EQ(p->counts().successful(), 3u);
        EXPECT_EQ(p->getDetailsList()->GetItemCount(), 1);
        tvltest::press(d, wxID_CANCEL);
        EXPECT_TRUE(d.IsModal());
    });
    EXPECT_EQ(rc, -1);
    EXPECT_FALSE(p->isCancelled());
    // Hidden first, so that the owner can be seen to be enabled again before the dialog is
    // destroyed.
    p->Show(false);
    EXPECT_TRUE(owner.IsEnabled());
    p->Destroy();
}

TEST_F(DownloadDialogTest, TheCategorySecurityAndProgressDialogsShowTheirTextsWhole)
{
    wxDialog owner(nullptr, wxID_ANY, "owner");
    owner.Show();
    // Lets pending layout and paint events run for several rounds before measuring, since texts
    // measured too early could look clipped. On a failure the first clipped text is named.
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
    // The label is checked with a category name and with the closing text, which differ in length.
    p->setCategoryLabel("US.NASDAQ.STOCK");
    expectWhole(*p, "progress_category");
    p->setCategoryLabel("All processing completed.");
    p->toggleDetails();
    // Real messages of different lengths, so that the column widths are tested with what a run
    // writes.
    for (const char* message : {"Successfully downloaded price history.", "ERROR: Failed to download price history.",
                                "No new data downloaded, may be data is up-to-date."})
        p->addDetailRow("IBM", message);
    expectWhole(*p, "progress_completed");
    wxListCtrl* list = p->getDetailsList();
    // If the two columns together were wider than the client area, the end of the messages would
    // be out of view until the user scrolled sideways.
    EXPECT_LE(list->GetColumnWidth(0) + list->GetColumnWidth(1), list->GetClientSize().GetWidth())
        << "the columns in view";
    p->Show(false);
    p->Destroy();
}

} // namespace
