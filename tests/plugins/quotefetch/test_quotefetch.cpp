// The download plug-in's plain parts: request addresses, tickers, batches, list lines,
// progress arithmetic, and the import of one answer into a real history database.
#include "ct_download_schedule.h"
#include "ct_progress_counts.h"
#include "ct_symbol_list.h"
#include "ct_utils.h"
#include "ct_yahoo_data_downloader.h"
#include "ct_yahoo_download_thread.h"
#include "ct_yahoo_request.h"
#include "test_support.h"
#include "tvldb_fixture.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <fstream>
#include <random>

namespace {

using CtYahooRequest::buildRequestUrl;

TEST(YahooRequest, AddressStartsTheDayAfterTheLastStoredBar)
{
    const CtCalendarDate today{2026, 12, 31};
    // The query holds the first day in a, b and c and today in d, e and f, with months counted
    // from 0. A last bar of 14 March 2012 gives a=2 and b=15. The day after must carry over month
    // and year: 31 December 2012 becomes 1 January 2013, and 29 February 2016 becomes 1 March.
    // Characters such as & and = in a symbol are escaped, or they would end the s field early.
    struct Case {
        const char* symbol;
        CtCalendarDate last; // {0,0,0}: nothing stored
        const char* query;
    } cases[] = {
        {"VOD.L", {2012, 3, 14}, "s=VOD.L&a=2&b=15&c=2012&d=11&e=31&f=2026&g=d&ignore=.csv"},
        {"^DJI", {0, 0, 0}, "s=%5EDJI&a=0&b=2&c=1970&d=11&e=31&f=2026&g=d&ignore=.csv"},
        {"IBM", {2012, 12, 31}, "s=IBM&a=0&b=1&c=2013&d=11&e=31&f=2026&g=d&ignore=.csv"},
        {"MSFT", {2012, 7, 1}, "s=MSFT&a=6&b=2&c=2012&d=11&e=31&f=2026&g=d&ignore=.csv"},
        {"A&B=C", {2016, 2, 29}, "s=A%26B%3DC&a=2&b=1&c=2016&d=11&e=31&f=2026&g=d&ignore=.csv"},
    };
    // Stamps depend on the local zone during daylight saving, as for 1 July 2012, but the address
    // must come out the same in each zone.
    for (const char* tz : {"UTC", "Europe/Berlin", "America/New_York"}) {
        tvltest::ScopedTimeZone zone(tz);
        for (const Case& c : cases) {
            // Must be computed while the zone is set. A stamp of 0 stands for nothing stored, and
            // one day after it is 2 January 1970, the start expected for ^DJI.
            const int64 last = c.last.year ? CtUtils::dailyTimestamp(c.last) : 0;
            EXPECT_EQ(buildRequestUrl("http://127.0.0.1:1", c.symbol, last, today),
                      wxString("http://127.0.0.1:1/table.csv?") + c.query)
                << c.symbol << " in " << tz;
        }
    }
}

TEST(YahooRequest, TickerIsTheSymbolBeforeItsFirstDot)
{
    // The cut is at the first dot, so BRK.B.X gives BRK, and a leading caret stays. A symbol that
    // begins with a dot leaves an empty ticker.
    const std::pair<const char*, const char*> cases[] = {
        {"VOD.L", "VOD"}, {"^DJI", "^DJI"}, {"BRK.B.X", "BRK"}, {"IBM", "IBM"}, {".X", ""}};
    for (const auto& [symbol, ticker] : cases)
        EXPECT_EQ(CtYahooRequest::tickerOf(symbol), ticker) << symbol;
}

TEST(DownloadScheduler, BatchSizesFollowTheProcessorCount)
{
    // Columns are processors, waiting threshold and batch size. The threshold equals the processor
    // count, with 0 taken as 1. The batch is half as large again, 4 + 2 = 6 for four processors,
    // but 2 for a single one.
    const std::tuple<int, unsigned, unsigned> cases[] = {{0, 1, 2}, {1, 1, 2}, {2, 2, 3}, {4, 4, 6}, {8, 8, 12}};
    for (const auto& [cpus, n, b] : cases) {
        const CtDownloadScheduler s(cpus);
        EXPECT_EQ(s.waitThreshold(), n) << cpus;
        EXPECT_EQ(s.batchSize(), b) << cpus;
        EXPECT_EQ(s.ceiling(), n + b) << cpus;
    }
    // Four processors, 20 symbols: 6 start, then no batch until at most 4 run.
    const CtDownloadScheduler s(4);
    EXPECT_EQ(s.nextBatch(20), 6u);
    // A batch is never larger than the number of symbols left.
    EXPECT_EQ(s.nextBatch(2), 2u);
    EXPECT_TRUE(s.mustWait(5));
    EXPECT_FALSE(s.mustWait(4));
}

TEST(DownloadScheduler, ARunNeverExceedsTheCeiling)
{
    // The dialog's loop, with transfers ending in a random order.
    std::mt19937 random(7);
    for (int cpus : {1, 2, 4, 8}) {
        const CtDownloadScheduler s(cpus);
        std::size_t left = 100, runningNow = 0, peak = 0;
        while (left > 0) {
            // A new batch starts only when the threshold or fewer are running, so the peak is at
            // most threshold plus batch: 4 + 6 = 10 for four processors.
            const unsigned batch = s.nextBatch(left);
            runningNow += batch;
            left -= batch;
            peak = std::max(peak, runningNow);
            // Ends between one and all of the running transfers at a time. The loop is entered
            // only above the threshold, which is at least 1, so the modulo is never by zero and
            // the count can't drop below zero.
            while (s.mustWait(runningNow))
                runningNow -= 1 + random() % runningNow;
        }
        EXPECT_LE(peak, s.ceiling()) << cpus;
    }
}

TEST(DownloadScheduler, CategoriesRunInNameOrderAndClashingTickersAreFound)
{
    CtSymbolsByCategory symbols;
    symbols["US.NYSE.STOCK"] = {{"IBM", "International Business Machines"}};
    symbols["DE.XETRA.STOCK"] = {{"SAP.DE", "SAP"}};
    // The container sorts by name: DE comes first although US was put in before it.
    EXPECT_EQ(symbols.begin()->first, "DE.XETRA.STOCK");
    CtTickerClash clash;
    EXPECT_FALSE(findTickerClash(symbols, clash));
    // VOD.L and VOD.DE would both be VOD in one category; in two categories they are fine.
    symbols["UK.LSE.STOCK"] = {{"VOD.DE", "Vodafone (Xetra)"}, {"VOD.L", "Vodafone"}};
    // VOD now exists in the US category too, but tickers need to be unique only within a category,
    // so the clash reported must still be the one in UK.LSE.STOCK.
    symbols["US.NYSE.STOCK"].push_back({"VOD", "Vodafone ADR"});
    ASSERT_TRUE(findTickerClash(symbols, clash));
    EXPECT_EQ(clash.category, "UK.LSE.STOCK");
    EXPECT_EQ(clash.first, "VOD.DE");
    EXPECT_EQ(clash.second, "VOD.L");
    EXPECT_EQ(clash.ticker, "VOD");
}

TEST(SymbolList, LinesGiveSymbolAndTrimmedName)
{
    // The symbol runs up to the first space or tab, and the rest, trimmed, is the name. A line
    // that begins with white space is no row. Control characters are dropped from both parts, and
    // a symbol with no letter or digit is refused. The literal with \x01 is written in two pieces
    // because a B right after it would be read as part of the hex number.
    struct Case {
        std::string line;
        bool row;
        const char* symbol;
        const char* name;
    } cases[] = {
        {"IBM   International Business Machines  ", true, "IBM", "International Business Machines"},
        {"MSFT", true, "MSFT", ""},
        {"", false, "", ""},
        {"   X", false, "", ""},
        {"\tX", false, "", ""},
        {"VOD.L\tVodafone Group\r", true, "VOD.L", "Vodafone Group"},
        {"AAPL\r", true, "AAPL", ""},
        {"^GSPC\tS&P 500", true, "^GSPC", "S&P 500"},
        {"A\x01" "B\tName\x07 here", true, "AB", "Name here"},
        {"---\tNo letters", false, "", ""},
        {"^\tOnly a caret", false, "", ""},
    };
    for (const Case& c : cases) {
        CtSymbolRecord r;
        ASSERT_EQ(CtSymbolList::parseLine(c.line, r), c.row) << c.line;
        // For a refused line only the result is checked, since the record then has no meaning.
        if (c.row) {
            EXPECT_EQ(r.symbol, c.symbol) << c.line;
            EXPECT_EQ(r.fullName, c.name) << c.line;
        }
    }
    const auto rows = CtSymbolList::parseText("IBM\tI.B.M.\n\nMSFT\tMicrosoft\r\n   X\nSAP.DE");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].fullName, "Microsoft");
    EXPECT_EQ(rows[2].symbol, "SAP.DE");

    // Lone CR line ends, alone and mixed with the others.
    for (const std::string text : {"IBM\tI.B.M.\rMSFT\tMicrosoft\r\rSAP.DE\r", "IBM\tI.B.M.\r\nMSFT\tMicrosoft\n\rSAP.DE"}) {
        // Two line ends in a row, \r\r or \n\r, enclose an empty line that gives no row, so both
        // texts hold three symbols.
        const auto split = CtSymbolList::parseText(text);
        ASSERT_EQ(split.size(), 3u) << text;
        EXPECT_EQ(split[0].fullName, "I.B.M.");
        EXPECT_EQ(split[1].symbol, "MSFT");
        EXPECT_EQ(split[2].symbol, "SAP.DE");
    }
}

TEST(SymbolList, NamesSymbolsAndCategoriesAreValidated)
{
    // A name may begin with an underscore but not with a hyphen, and has neither spaces nor
    // letters outside ASCII.
    const std::pair<const char*, bool> exchanges[] = {
        {"NYSE", true}, {"-NYSE", false}, {"NY SE", false}, {"_A.B-C", true}, {"", false}, {"L\xc3\xa9", false}};
    for (const auto& [text, ok] : exchanges)
        EXPECT_EQ(CtSymbolList::isValidName(wxString::FromUTF8(text)), ok) << text;
    // One caret may lead, but something must follow it.
    const std::pair<const char*, bool> symbols[] = {
        {"^GSPC", true}, {"VOD.L", true}, {"^", false}, {"^^X", false}, {"BRK B", false}, {".X", false}};
    for (const auto& [text, ok] : symbols)
        EXPECT_EQ(CtSymbolList::isValidSymbol(text), ok) << text;
    // The country is the part before the first dot and the type the part after the last, so the
    // exchange in between may contain dots itself: US.NY.SE.STOCK is fine. The exchange follows
    // the rule for names above, country and type must be known ones, and lower case is refused.
    const std::pair<const char*, bool> categories[] = {
        {"US.NYSE.STOCK", true},   {"UK.LSE.STOCK", true},  {"DE.XETRA.STOCK", true}, {"US.INDEX.INDEX", true},
        {"US.NY.SE.STOCK", true},  {"XX.NYSE.STOCK", false}, {"US.NYSE.BOGUS", false}, {"US..STOCK", false},
        {"US.-NYSE.STOCK", false}, {"USA.NYSE.STOCK", false}, {"US.NYSE", false},      {"us.nyse.stock", false}};
    for (const auto& [text, ok] : categories)
        EXPECT_EQ(CtSymbolList::isValidCategoryName(text), ok) << text;
}

TEST(SymbolList, FilesAreAppendedSeededAndCapped)
{
    tvltest::TempDir dir;
    const wxString folder = wxString::FromUTF8(dir.file("cache/yahoo_index"));
    const wxString list = wxFileName(folder, "US.NYSE.STOCK", "txt").GetFullPath();
    // The folder is created; a last line without its "\n" is completed first.
    ASSERT_TRUE(CtSymbolList::appendSymbol(list, "IBM", "International Business Machines"));
    { std::ofstream(list.utf8_string(), std::ios::app) << "KO\tCoca-Cola"; }
    ASSERT_TRUE(CtSymbolList::appendSymbol(list, "^GSPC", "S&P 500"));
    std::ifstream in(list.utf8_string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "IBM\tInternational Business Machines\nKO\tCoca-Cola\n^GSPC\tS&P 500\n");
    EXPECT_EQ(CtSymbolList::readFile(list).size(), 3u);

    // Seeding copies every list file into an empty cache, and never over a filled one.
    const wxString seeds = wxString::FromUTF8(dir.file("seeds"));
    const wxString fresh = wxString::FromUTF8(dir.file("fresh/a/b"));
    wxFileName::Mkdir(seeds, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Three of the four files have the three-part name of a list, and notes.txt must not turn up
    // in the cache. XX.BAD.NAME.txt does, although XX is not a known country: seeding does not
    // check that a category is valid.
    for (const char* name : {"DE.XETRA.STOCK.txt", "UK.LSE.STOCK.txt", "XX.BAD.NAME.txt", "notes.txt"})
        std::ofstream((seeds + "/" + name).utf8_string()) << "SAP.DE\tSAP\n";
    EXPECT_TRUE(CtSymbolList::seed(fresh, seeds));
    const wxArrayString copied = CtSymbolList::listFiles(fresh);
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_EQ(copied[0], "DE.XETRA.STOCK.txt");
    EXPECT_EQ(copied[2], "XX.BAD.NAME.txt");
    // The folder already holds US.NYSE.STOCK.txt from above, so nothing is copied and the count
    // stays at one.
    EXPECT_FALSE(CtSymbolList::seed(folder, seeds));
    EXPECT_EQ(CtSymbolList::listFiles(folder).size(), 1u);

    // A file past the cap gives an empty page instead of a stalled dialog.
    const std::string big = dir.file("big.txt");
    {
        std::ofstream out(big);
        const std::string line = "ABC\tSome name\n";
        // The condition allows one more line when exactly the cap has been written, so the file
        // always ends up larger than the cap. The block around the stream closes it before the
        // file is read.
        for (unsigned long long n = 0; n <= CtSymbolList::kMaxFileBytes; n += line.size())
            out << line;
    }
    EXPECT_TRUE(CtSymbolList::readFile(wxString::FromUTF8(big)).empty());
}

TEST(Progress, SecondsAreShownAsHoursMinutesSeconds)
{
    // Hours are not wrapped into days, so 360000 seconds show as 100 hours. The largest 32-bit
    // value is kept for an unknown time, which leaves 4294967294 as the last one shown as a
    // number.
    const std::pair<unsigned, const char*> cases[] = {
        {0, "0:00:00"}, {59, "0:00:59"}, {3725, "1:02:05"}, {360000, "100:00:00"}, {4294967294u, "1193046:28:14"}};
    for (const auto& [s, text] : cases)
        EXPECT_EQ(formatSeconds(s), text) << s;
    EXPECT_EQ(formatSeconds(4294967295u), "Unknown");
}

TEST(Progress, CountsAndEstimates)
{
    CtProgressCounts c;
    c.setRemaining(10);
    for (int i = 0; i < 3; ++i)
        c.addSuccess();
    c.addError();
    EXPECT_EQ(c.done(), 4u);
    EXPECT_EQ(c.all(), 10u);
    EXPECT_EQ(c.remaining(), 6u);

    // Arguments are all, done and elapsed seconds. Two of four done in 30 seconds gives 30 * 4 / 2
    // = 60 for the whole run, of which 30 remain.
    const auto t = CtProgressCounts::times(4, 2, 30);
    EXPECT_EQ(formatSeconds(t.estimated), "0:01:00");
    EXPECT_EQ(formatSeconds(t.remaining), "0:00:30");
    // With nothing done there is no rate to go by, and the estimate is 0 instead of a division by
    // zero.
    EXPECT_EQ(CtProgressCounts::times(4, 0, 30).estimated, 0u);
    // Large counts neither overflow the product nor wrap below zero.
    EXPECT_EQ(CtProgressCounts::times(4000000000u, 2000000000u, 4000).estimated, 8000u);
    EXPECT_EQ(CtProgressCounts::times(3, 3, 10).remaining, 0u);

    // More outcomes than announced never wrap the remaining count.
    CtProgressCounts over;
    over.setRemaining(1);
    over.addSuccess();
    over.addError();
    EXPECT_EQ(over.remaining(), 0u);
    // The total grows to the two outcomes counted, although only one was announced, so done is
    // never more than all.
    EXPECT_EQ(over.all(), 2u);
    EXPECT_LT(over.elapsedSeconds(), 5u);
}

TEST(DownloaderMark, OnlyEmptyOrYahooWithOrWithoutItsZeroIsAccepted)
{
    // The length decides, not the first zero byte: Yahoo! counts with 6 bytes or with 7 including
    // its zero, but not with 8. A seventh byte other than zero is refused as well. Null is
    // accepted like an empty text.
    const std::tuple<const char*, unsigned, bool> cases[] = {
        {nullptr, 0, true},     {"", 0, true},         {"Yahoo!", 7, true},   {"Yahoo!", 6, true},
        {"Yahoo!x", 7, false},  {"Yahoo", 5, false},   {"Yahoo!\0\0", 8, false}, {"Other", 5, false},
    };
    for (const auto& [value, length, ok] : cases)
        EXPECT_EQ(CtYahooDataDownloader::acceptsMark(value, length), ok) << (value ? value : "null") << length;
}

// Answers imported into a real history database.
class YahooImport : public tvltest::TvldbFixture {
protected:
    // Gives each test a new database with one stock category. The helpers below work on the member
    // category, so a test can point it at another one and use them unchanged.
    void SetUp() override
    {
        db = open("hist.tvldb");
        ASSERT_TRUE(db);
        ASSERT_EQ(db->addCategory("UK.LSE.STOCK"), 0);
        category = db->getCategory("UK.LSE.STOCK");
        ASSERT_TRUE(category);
    }
    // Adds plc to the symbol to form the listed name, so a test can tell a name passed in from one
    // made out of the ticker.
    CtImportOutcome import(const char* symbol, long code, const std::string& body)
    {
        return CtYahooImport::importAnswer(category.get(), symbol, wxString(symbol) + " plc", code, body.data(),
                                           body.size());
    }
    // Returns 0 both for a missing security and for one without history. Tests that must tell them
    // apart look at the list of securities instead.
    unsigned bars(const char* ticker)
    {
        CtObjectSmartPtr<CtSecurity> s(category->getSecurity(ticker));
        if (!s)
            return 0;
        CtObjectSmartPtr<CtPriceHistory> h(s->getPriceHistory(Ct::eDaily, 0, 0));
        return h ? h->numBars() : 0;
    }

    CtObjectSmartPtr<CtDatabase> db;
    CtObjectSmartPtr<CtCategory> category;
};

// Rows run from the newest to the oldest day.
const char* const kCsv = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                         "2012-03-15,180.1,182.0,179.5,181.2,1200000,181.2\n"
                         "2012-03-14,178.0,180.5,177.9,180.0,1100000,180.0\n";

TEST_F(YahooImport, AnswerIsStoredUnderTheTickerWithTheListedName)
{
    const CtImportOutcome ok = import("VOD.L", 200, kCsv);
    EXPECT_TRUE(ok.success);
    EXPECT_TRUE(ok.stored);
    EXPECT_STREQ(ok.message, "Successfully downloaded price history.");
    EXPECT_EQ(bars("VOD"), 2u);
    CtObjectSmartPtr<CtSecurity> s(category->getSecurity("VOD"));
    EXPECT_EQ(s->getName(), "VOD.L plc");
    // The latest bar is 15 March, though it comes first in the answer. The full symbol VOD.L is
    // passed in and has to be cut to VOD to find the security.
    EXPECT_EQ(CtYahooImport::lastStoredTime(category.get(), "VOD.L"), CtUtils::dailyTimestamp(2012, 3, 15));
    // An unknown symbol gives 0, the value that makes buildRequestUrl() ask for everything from
    // 1970 on.
    EXPECT_EQ(CtYahooImport::lastStoredTime(category.get(), "BP.L"), 0);
}

TEST_F(YahooImport, FailedOrUnreadableAnswersAreErrorsAndChangeNothing)
{
    // The first case has a perfectly good body, so the 404 alone must be enough to refuse it. The
    // third has code 200 and must be refused for its content.
    const std::tuple<const char*, long, std::string, const char*> cases[] = {
        {"A.L", 404, kCsv, "ERROR: Failed to download price history."},
        {"B.L", 0, "", "ERROR: Failed to download price history."},
        {"C.L", 200, "<html><body>Sorry, the page is not here.</body>\n</html>\n<p>x</p>\n",
         "ERROR: The answer holds no price data."},
    };
    for (const auto& [symbol, code, body, message] : cases) {
        const CtImportOutcome r = import(symbol, code, body);
        EXPECT_FALSE(r.success) << symbol;
        EXPECT_STREQ(r.message, message) << symbol;
    }
    Corv_vector<CtObjectSmartPtr<CtSecurity>> securities;
    category->getSecurities(securities);
    // Not even an empty security may remain, so the content has to be judged before one is
    // created.
    EXPECT_TRUE(securities.empty());
}

TEST_F(YahooImport, HeaderOnlyAnswerIsUpToDate)
{
    // The header line is what separates this answer from the HTML page above: no rows after a
    // known header is a success with nothing stored.
    const CtImportOutcome r = import("BP.L", 200, "Date,Open,High,Low,Close,Volume,Adj Close\n");
    EXPECT_TRUE(r.success);
    EXPECT_FALSE(r.stored);
    EXPECT_STREQ(r.message, "No new data downloaded, may be data is up-to-date.");
}

TEST_F(YahooImport, ARefusedStoreIsReportedAsAnError)
{
    // A future category's securities take no spot history.
    ASSERT_EQ(db->addCategory("US.CME.EQFU"), 0);
    // Replaces the stock category from SetUp(), so import() now goes to the future category. The
    // answer is the same good one as before, which leaves the store as the only step that can
    // fail.
    category = db->getCategory("US.CME.EQFU");
    ASSERT_TRUE(category);
    const CtImportOutcome r = import("ES", 200, kCsv);
    EXPECT_FALSE(r.success);
    EXPECT_STREQ(r.message, "ERROR: Failed to store price history.");
}

} // namespace
