// The real msformat module, loaded through its entry, reading folders built from bytes.
#include "ct_api.h"
#include "ct_asset_class.h"
#include "ct_plugin_loader.h"
#include "ms_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;
using namespace msfixture;

namespace {

// Key under which provider() finds the plug-in in the repository. The first test also compares it
// with the id the provider reports, so it has to match the module's own id exactly.
const char* const kProviderId = "com.Corvanta.Tavelor.msformat";

// Shares one loaded module across the suite through the static loader, while every test gets a new
// fixture object and so its own tmp. Folders are written there as bytes and opened through the
// provider, the way a host would do it. The name registry inside the module outlives single tests,
// so ids given out in one test stay taken in the next.
class MsPlugin : public ::testing::Test {
protected:
    // Loads once for the suite, since ids and registration belong to the module and not to a test.
    // The return code 0 is success.
    static void SetUpTestSuite()
    {
        loader = std::make_unique<CtPluginLoader>();
        ASSERT_EQ(loader->loadPlugin(TVL_PLUGIN_DIR "/msformat.tvlx"), 0);
    }
    // Resetting here puts the unload at the end of the suite, ahead of the destruction of static
    // objects at process exit.
    static void TearDownTestSuite() { loader.reset(); }  // unloads through the entry (reason 2)

    // Looks the provider up on each call instead of keeping a pointer, because
    // RegistersItsProviderUntilUnloaded unloads and reloads the module in the middle of the suite.
    const CtDataProvider* provider() const { return CtDataProviderRepository::instance()->getObj(CtAtom(kProviderId)); }

    /// A folder of that name in the temp dir.
    fs::path folder(const std::string& name)
    {
        fs::path p = tmp.path() / name;
        fs::create_directories(p);
        return p;
    }

    /// Opens a folder; the code lands in err.
    CtObjectSmartPtr<CtDatabase> open(const fs::path& p, int& err)
    {
        // Starts from a value that is neither success nor an expected code, so an open that leaves
        // err untouched can't pass for 0.
        err = -1;
        return CtObjectSmartPtr<CtDatabase>(provider()->openDatabase(wxString(p.string()), nullptr, &err));
    }
    // Uses EXPECT because a fatal ASSERT needs a function returning void. A failed open therefore
    // still returns, with a null pointer, and callers check db with ASSERT_TRUE before they use
    // it.
    CtObjectSmartPtr<CtDatabase> openOk(const fs::path& p)
    {
        int err;
        auto db = open(p, err);
        EXPECT_EQ(err, 0);
        EXPECT_TRUE(db);
        return db;
    }
    // A folder opens as a database with exactly one category. When there is none, the count is
    // reported and a null pointer comes back, so front() is not called on an empty vector.
    static CtObjectSmartPtr<CtCategory> onlyCategory(CtDatabase* db)
    {
        Corv_vector<CtObjectSmartPtr<CtCategory>> cats;
        EXPECT_EQ(db->getCategories(cats), 0);
        EXPECT_EQ(cats.size(), 1u);
        return cats.empty() ? CtObjectSmartPtr<CtCategory>() : cats.front();
    }
    // Copies the list into a std::vector of smart pointers, which keep the securities referenced.
    // Without a category the list stays empty.
    static std::vector<CtObjectSmartPtr<CtSecurity>> securities(CtDatabase* db)
    {
        Corv_vector<CtObjectSmartPtr<CtSecurity>> secs;
        if (auto cat = onlyCategory(db))
            cat->getSecurities(secs);
        return {secs.begin(), secs.end()};
    }
    // Accepts a null security and answers with a null history, so a ticker that wasn't found shows
    // up as a failed check on the history and not as a crash. Zero for both ends of the range asks
    // for the whole history: three stored bars come back as three.
    static CtObjectSmartPtr<CtPriceHistory> daily(CtSecurity* s)
    {
        const int64 zero = 0;
        return CtObjectSmartPtr<CtPriceHistory>(s ? s->getPriceHistory(Ct::eDaily, zero, zero) : nullptr);
    }
    // Like daily(), but for a chosen period and without the null check: the security must exist.
    static CtObjectSmartPtr<CtPriceHistory> history(CtSecurity* s, Ct::CtPeriod p)
    {
        const int64 zero = 0;
        return CtObjectSmartPtr<CtPriceHistory>(s->getPriceHistory(p, zero, zero));
    }

    /// 65535 new tickers and a folder name need more ids than 16 bits hold: that folder and
    /// every later one with a new name fail with 40.
    bool openingPastTheLastIdFails()
    {
        // T0 to T65534 and the folder name MANY make 65536 different names. The tickers are
        // unlikely to meet names used by other tests, so nearly all of them need a new id.
        std::vector<Entry> many;
        many.reserve(65535);
        for (unsigned i = 0; i < 65535; ++i)
            many.push_back({"T" + std::to_string(i), "", 300 + i});
        const fs::path dir = folder("MANY");
        writeFile(dir / "XMASTER", xmaster(many));
        int err = 0;
        auto db = open(dir, err);
        const fs::path small = folder("SMALL");
        // One entry would open without trouble in a fresh process. Its failure shows that ids used
        // up by the failed open of MANY are not given back.
        writeFile(small / "EMASTER", emaster({{"NEW", "", 1}}));
        int err2 = 0;
        auto db2 = open(small, err2);
        // Reports through a bool and not through expectations, because it runs in the child
        // process of a death test, where the exit code carries the result to the parent.
        return !db && err == eDataOutOfRange && !db2 && err2 == eDataOutOfRange;
    }

    // Dates are stored as numbers built from (year - 1900) * 10000 + month * 100 + day, so 950130
    // is 30 January 1995. The other fields follow as time, open, high, low, close, volume and one
    // last field. The prices are exact in binary, which lets the tests compare with EXPECT_EQ and
    // no tolerance.
    static std::vector<Bar> threeBars()
    {
        return {{950130, 0, 10, 12, 9, 11, 1000, 5},
                {950131, 0, 11, 13, 10, 12.5f, 2000, 6},
                {950201, 0, 12.5f, 14, 12, 13.25f, 3000, 7}};
    }

    tvltest::TempDir tmp;
    static std::unique_ptr<CtPluginLoader> loader;
};

std::unique_ptr<CtPluginLoader> MsPlugin::loader;

} // namespace

TEST_F(MsPlugin, RegistersItsProviderUntilUnloaded)
{
    const CtDataProvider* p = provider();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p->getId()), kProviderId);
    EXPECT_EQ(p->getName(), "MetaStock Format");
    EXPECT_EQ(p->getLocationType(), 2);
    EXPECT_FALSE(p->hasExtraParam());
    EXPECT_EQ(p->editExtraParam(nullptr, nullptr), 0);

    // Unloading removes the provider; loading again brings it back.
    loader->unloadAll();
    EXPECT_EQ(provider(), nullptr);
    // The reload is an ASSERT because tests that run after this one use the same loader and need
    // the module in place.
    ASSERT_EQ(loader->loadPlugin(TVL_PLUGIN_DIR "/msformat.tvlx"), 0);
    EXPECT_NE(provider(), nullptr);
}

TEST_F(MsPlugin, EMasterFolderListsItsSecuritiesWithExactPrices)
{
    const fs::path dir = folder("STOCKS");
    // Entry 2 gets no F2.DAT. A security is listed from the index alone, and a missing data file
    // shows only when its history is asked for.
    writeFile(dir / "EMASTER", emaster({{"ABC", "Abc Corp", 1}, {"PAD  ", "Padded", 2}}));
    writeFile(dir / "F1.DAT", dataFile(threeBars()));

    auto db = openOk(dir);
    ASSERT_TRUE(db);
    EXPECT_EQ(std::wstring(db->getLocation()), wxString(dir.string()).ToStdWstring());
    EXPECT_EQ(unsigned(db->getProviderId()), unsigned(provider()->getId()));
    EXPECT_TRUE(db->isReadOnly());

    auto cat = onlyCategory(db);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->getName(), "STOCKS");
    // Compares addresses: lookup by name and lookup by id must give the very object that
    // getCategories() returned, not an equal copy.
    EXPECT_EQ(db->getCategory("STOCKS"), cat.get());
    EXPECT_EQ(db->getCategory("OTHER"), nullptr);
    EXPECT_EQ(db->getCategoryById(cat->getId()), cat.get());
    ASSERT_NE(cat->getAssetClass(), nullptr);
    EXPECT_TRUE(cat->getAssetClass()->code.empty());

    const auto secs = securities(db);
    ASSERT_EQ(secs.size(), 2u);
    CtSecurity* abc = cat->getSecurity("ABC");
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->getName(), "Abc Corp");
    EXPECT_EQ(abc->getCategory(), cat.get());
    // A security id holds its category's id above the low 16 bits, which are left for the security
    // itself. Category 3 with security 5 would be 3 * 65536 + 5 = 196613, and shifting right by 16
    // gives 3 again.
    EXPECT_EQ(abc->getId() >> 16, cat->getId());
    EXPECT_EQ(db->getSecurityById(abc->getId()), abc);
    EXPECT_EQ(cat->getSecurityById(abc->getId()), abc);
    ASSERT_NE(cat->getSecurity("PAD  "), nullptr);  // EMASTER keeps trailing spaces
    EXPECT_EQ(cat->getSecurity("PAD"), nullptr);
    EXPECT_EQ(cat->getSecurity("NEVER-SEEN"), nullptr);

    auto h = daily(abc);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->getSecurityType(), Ct::eSpot);
    EXPECT_EQ(h->getPeriod(), Ct::eDaily);
    ASSERT_EQ(h->numBars(), 3u);
    const int64 day = 86400000;
    // Stamps are milliseconds, with one day being 86400000. The three dates run over a month end,
    // so reading the day number without the month would break the one-day step from 31 January to
    // 1 February.
    EXPECT_EQ(h->timestamp()[0], CtUtils::daysFromCivil(1995, 1, 30) * day);
    EXPECT_EQ(h->timestamp()[1], CtUtils::daysFromCivil(1995, 1, 31) * day);
    EXPECT_EQ(h->timestamp()[2], CtUtils::daysFromCivil(1995, 2, 1) * day);
    // The second bar has a different value in each price field (11, 13, 10, 12.5), so two swapped
    // fields can't go unnoticed.
    EXPECT_EQ(h->open()[1], 11.0);
    EXPECT_EQ(h->high()[1], 13.0);
    EXPECT_EQ(h->low()[1], 10.0);
    EXPECT_EQ(h->close()[2], 13.25);
    EXPECT_EQ(h->volume()[2], 3000.0);

    // The security with no data file gives no history.
    EXPECT_FALSE(daily(cat->getSecurity("PAD  ")));
}

TEST_F(MsPlugin, WritesAreRefused)
{
    const fs::path dir = folder("RO");
    writeFile(dir / "EMASTER", emaster({{"ABC", "Abc", 1}}));
    writeFile(dir / "F1.DAT", dataFile(threeBars()));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    CtSecurity* s = onlyCategory(db)->getSecurity("ABC");
    ASSERT_NE(s, nullptr);
    auto h = daily(s);
    ASSERT_TRUE(h);
    // The range covers every possible bar. Had the delete worked, the history read again below
    // would be empty instead of holding three bars.
    const int64 from = 0, to = INT64_MAX;
    EXPECT_EQ(s->storePriceHistory(h.get()), eNotImplemented);
    EXPECT_EQ(s->deleteQuotes(from, to), eNotImplemented);
    CtQuote q;
    EXPECT_EQ(s->getQuote(from, q), eNotImplemented);
    EXPECT_EQ(daily(s)->numBars(), 3u);  // nothing was deleted
}

// The oldest index format is read alone here. Its tickers are found without trailing spaces,
// unlike those of EMASTER, where PAD with and without its spaces are two different tickers.
TEST_F(MsPlugin, MasterFolderTrimsTickersAndNames)
{
    const fs::path dir = folder("OLD");
    writeFile(dir / "MASTER", master({{"XYZ", "Xyz Inc", 1}}));
    writeFile(dir / "F1.DAT", dataFile(threeBars()));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    EXPECT_EQ(onlyCategory(db)->getName(), "OLD");
    CtSecurity* s = onlyCategory(db)->getSecurity("XYZ");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getName(), "Xyz Inc");
    EXPECT_EQ(daily(s)->numBars(), 3u);
}

TEST_F(MsPlugin, XMasterEntryWinsOverEMasterAndReadsWideFileNumbers)
{
    const fs::path dir = folder("BOTH");
    // DUP and ONE both name file 1 here, and DUP appears again in XMASTER with file 256. The
    // merged list has 3 + 2 - 1 = 4 securities, and DUP must follow its XMASTER entry for the name
    // as well as for the data.
    writeFile(dir / "EMASTER", emaster({{"DUP", "From emaster", 1}, {"ONE", "One", 1}, {"TOP", "Top", 255}}));
    writeFile(dir / "XMASTER", xmaster({{"DUP", "From xmaster", 256}, {"X", "Only x", 300}}));
    // Puts the file's number into the close (and the high, to keep the bar consistent), so the
    // close that comes back tells which file was opened.
    auto bars = [](float close) { return dataFile({{950131, 0, 1, close, 1, close, 1}}); };
    writeFile(dir / "F1.DAT", bars(1));
    writeFile(dir / "F255.DAT", bars(255));
    // Numbers up to 255 live in .DAT files and those from 256 on in .MWD files, so 255 and 256
    // test both sides of the border.
    writeFile(dir / "F256.MWD", bars(256));
    writeFile(dir / "F256.DAT", bars(-1));  // never the file of number 256
    writeFile(dir / "F300.MWD", bars(300));

    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto cat = onlyCategory(db);
    EXPECT_EQ(securities(db).size(), 4u);
    CtSecurity* dup = cat->getSecurity("DUP");
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->getName(), "From xmaster");
    // If the EMASTER entry won, DUP would close at 1; if the wrong extension were chosen, at -1.
    const std::pair<const char*, double> closes[] = {{"DUP", 256}, {"ONE", 1}, {"TOP", 255}, {"X", 300}};
    for (const auto& [ticker, close] : closes) {
        auto h = daily(cat->getSecurity(ticker));
        ASSERT_TRUE(h) << ticker;
        ASSERT_EQ(h->numBars(), 1u) << ticker;
        EXPECT_EQ(h->close()[0], close) << ticker;
    }
}

TEST_F(MsPlugin, XMasterAloneNamesTheFolder)
{
    const fs::path dir = folder("XONLY");
    // No F300.MWD is written: the security is listed all the same, and the category takes the
    // folder's name without any other index file present.
    writeFile(dir / "XMASTER", xmaster({{"X", "Only x", 300}}));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    EXPECT_EQ(onlyCategory(db)->getName(), "XONLY");
    EXPECT_EQ(securities(db).size(), 1u);
}

// On a file system that tells upper from lower case, these names are found only if the reader
// compares them without regard to case. F2.dat mixes both within one name, which trying just an
// all-upper and an all-lower spelling would miss.
TEST_F(MsPlugin, FileNamesInAnyCase)
{
    const fs::path dir = folder("lower");
    writeFile(dir / "emaster", emaster({{"ABC", "Abc", 1}, {"DEF", "Def", 2}}));
    writeFile(dir / "xmaster", xmaster({{"X", "x", 700}}));
    writeFile(dir / "f1.dat", dataFile(threeBars()));
    writeFile(dir / "F2.dat", dataFile(threeBars()));
    writeFile(dir / "f700.mwd", dataFile(threeBars()));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto cat = onlyCategory(db);
    for (const char* t : {"ABC", "DEF", "X"}) {
        auto h = daily(cat->getSecurity(t));
        ASSERT_TRUE(h) << t;
        EXPECT_EQ(h->numBars(), 3u) << t;
    }
}

TEST_F(MsPlugin, TextIsReadAsWindows1252)
{
    const fs::path dir = folder("TEXT");
    // Byte 0x80 is what tells Windows-1252 from Latin-1: it is the euro sign U+20AC in the first
    // and a control character in the second. 0xDC and 0xE9 are the same letters in both.
    writeFile(dir / "EMASTER", emaster({{"M\xDCN", "Caf\xE9 \x80 S.A.", 1}}));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    CtSecurity* s = onlyCategory(db)->getSecurity(wxString(L"M\u00DCN"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getName(), wxString(L"Caf\u00E9 \u20AC S.A."));
}

// The number of bars is the smaller of the count in the header and the records really there. With
// nine records, a header count of 10 gives 9 bars, 0 gives none and 4 gives the first 4.
TEST_F(MsPlugin, HeaderCountsAgainstRecordsPresent)
{
    const fs::path dir = folder("COUNTS");
    writeFile(dir / "EMASTER", emaster({{"MORE", "", 1}, {"ZERO", "", 2}, {"LESS", "", 3}}));
    std::vector<Bar> nine;
    // Dates run from 1050101 to 1050109, which is 1 to 9 January 2005: the year part goes past 99
    // for years from 2000 on. The close equals the bar's position, so the ninth bar must close at
    // 9.
    for (int i = 1; i <= 9; ++i)
        nine.push_back({float(1050100 + i), 0, 1, 2, 1, float(i), 10});
    writeFile(dir / "F1.DAT", dataFile(nine, kSevenFields, 10));
    writeFile(dir / "F2.DAT", dataFile(nine, kSevenFields, 0));
    writeFile(dir / "F3.DAT", dataFile(nine, kSevenFields, 4));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto cat = onlyCategory(db);
    auto more = daily(cat->getSecurity("MORE"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->numBars(), 9u);
    EXPECT_EQ(more->close()[8], 9.0);
    auto zero = daily(cat->getSecurity("ZERO"));
    ASSERT_TRUE(zero);  // an empty history, not none
    EXPECT_EQ(zero->numBars(), 0u);
    EXPECT_EQ(daily(cat->getSecurity("LESS"))->numBars(), 4u);
}

// A history can't be finer than what the file stores. Weekly data asked for daily bars gives null,
// and so does monthly data asked for weekly ones. A coarser request is not aggregated, so a caller
// has to look at getPeriod() to learn what it received.
TEST_F(MsPlugin, PeriodsShorterThanTheNativeOneGiveNothing)
{
    const fs::path dir = folder("PERIODS");
    writeFile(dir / "EMASTER", emaster({{"WK", "", 1, 'W'}, {"MO", "", 2, 'M'}, {"DY", "", 3, 'D'}}));
    for (const char* f : {"F1.DAT", "F2.DAT", "F3.DAT"})
        writeFile(dir / f, dataFile(threeBars()));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto cat = onlyCategory(db);
    EXPECT_FALSE(daily(cat->getSecurity("WK")));
    auto wk = history(cat->getSecurity("WK"), Ct::eWeekly);
    ASSERT_TRUE(wk);
    EXPECT_EQ(wk->getPeriod(), Ct::eWeekly);
    EXPECT_FALSE(history(cat->getSecurity("MO"), Ct::eWeekly));
    // A longer period than the native one gives the native bars.
    auto dy = history(cat->getSecurity("DY"), Ct::eMonthly);
    ASSERT_TRUE(dy);
    EXPECT_EQ(dy->getPeriod(), Ct::eDaily);
    EXPECT_EQ(dy->numBars(), 3u);
}

TEST_F(MsPlugin, FieldCountsOfIndexEntriesChooseTheRecordLayout)
{
    const fs::path dir = folder("LAYOUTS");
    const Bar bar{950131, 0, 10, 12, 9, 11, 5000, 70};
    // Pairs the field count written to the index with the fields really present in the records.
    // The last column is the open to expect: records of five fields have none, so the open reads
    // as the close, 11. A count of 0 reads as the standard seven fields.
    struct Case {
        const char* ticker;
        unsigned count;
        unsigned mask;
        double open;
    } cases[] = {
        {"F0", 0, kSevenFields, 10},
        {"F5", 5, kDate | kHigh | kLow | kClose | kVolume, 11},
        {"F6", 6, kDate | kHigh | kLow | kClose | kVolume | kOpen, 10},
        {"F7", 7, kSevenFields, 10},
        {"F8", 8, kSevenFields | kTime, 10},
    };
    std::vector<Entry> entries;
    unsigned n = 1;
    for (const Case& c : cases) {
        entries.push_back({c.ticker, "", n, 'D', c.count});
        // Two equal bars are stored and the second is checked, because its place depends on the
        // record size: at 4 bytes a field it lies 20 bytes after the first in F5 and 32 in F8. A
        // wrong size would leave the first bar right and spoil the second.
        writeFile(dir / ("F" + std::to_string(n) + ".DAT"), dataFile({bar, bar}, c.mask));
        ++n;
    }
    entries.push_back({"BAD", "", n, 'D', 3});
    // The data file itself is a good one with seven fields, so only the count of 3 in the index
    // can be the reason for refusing the security.
    writeFile(dir / ("F" + std::to_string(n) + ".DAT"), dataFile({bar, bar}, kSevenFields));
    writeFile(dir / "MASTER", master(entries));

    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto cat = onlyCategory(db);
    for (const Case& c : cases) {
        auto h = daily(cat->getSecurity(c.ticker));
        ASSERT_TRUE(h) << c.ticker;
        ASSERT_EQ(h->numBars(), 2u) << c.ticker;
        EXPECT_EQ(h->timestamp()[1], CtUtils::dailyTimestamp(1995, 1, 31)) << c.ticker;
        EXPECT_EQ(h->open()[1], c.open) << c.ticker;
        EXPECT_EQ(h->high()[1], 12.0) << c.ticker;
        EXPECT_EQ(h->low()[1], 9.0) << c.ticker;
        EXPECT_EQ(h->close()[1], 11.0) << c.ticker;
        EXPECT_EQ(h->volume()[1], 5000.0) << c.ticker;
    }
    // A count no layout has fails the security rather than giving garbage bars.
    EXPECT_FALSE(daily(cat->getSecurity("BAD")));
}

TEST_F(MsPlugin, OddLayoutBytesOfSevenFieldHistoriesReadTheStandardLayout)
{
    const fs::path dir = folder("ODDLAYOUT");
    // EM3 claims 3 fields and still has to read as a standard file, whereas the MASTER entry SHORT
    // below, with the same count, is refused.
    writeFile(dir / "EMASTER", emaster({{"EM", "", 1, 'D', 7, 0xFD}, {"EM3", "", 2, 'D', 3, 0x07}}));
    writeFile(dir / "XMASTER", xmaster({{"XM", "", 300, 'D', 0, 0x03}}));
    writeFile(dir / "F1.DAT", dataFile(threeBars()));
    writeFile(dir / "F2.DAT", dataFile(threeBars()));
    writeFile(dir / "F300.MWD", dataFile(threeBars()));
    const fs::path old = folder("ODDMASTER");
    // MA and SHORT carry the same odd byte and differ in the field count, so it is the count, 7
    // against 3, that decides between reading and refusing.
    writeFile(old / "MASTER", master({{"MA", "", 1, 'D', 7, 0, 0xE7}, {"SHORT", "", 2, 'D', 3, 0, 0xE7}}));
    writeFile(old / "F1.DAT", dataFile(threeBars()));
    writeFile(old / "F2.DAT", dataFile(threeBars()));

    auto db = openOk(dir), dbOld = openOk(old);
    ASSERT_TRUE(db && dbOld);
    // These plain pointers come through a temporary category pointer, so db and dbOld have to stay
    // in scope while the loop uses them.
    for (CtSecurity* s : {onlyCategory(db)->getSecurity("EM"), onlyCategory(db)->getSecurity("EM3"),
                          onlyCategory(db)->getSecurity("XM"), onlyCategory(dbOld)->getSecurity("MA")}) {
        ASSERT_TRUE(s);
        auto h = daily(s);
        ASSERT_TRUE(h) << s->getTicker();
        ASSERT_EQ(h->numBars(), 3u) << s->getTicker();
        EXPECT_EQ(h->timestamp()[2], CtUtils::dailyTimestamp(1995, 2, 1)) << s->getTicker();
        // The open of 12.5 differs from the close of 13.25, which shows that the open came from
        // its own field and was not filled in from the close as with five fields.
        EXPECT_EQ(h->open()[2], 12.5) << s->getTicker();
        EXPECT_EQ(h->close()[2], 13.25) << s->getTicker();
        EXPECT_EQ(h->volume()[2], 3000.0) << s->getTicker();
    }
    // Records of 12 bytes are no 7-field layout: still refused, never read as garbage.
    EXPECT_FALSE(daily(onlyCategory(dbOld)->getSecurity("SHORT")));
}

TEST_F(MsPlugin, EntriesWithoutATickerAreListedUnderTheirDataFile)
{
    const fs::path dir = folder("NOTICKER");
    // Two entries without a ticker, and one ticker that already has the first made-up name.
    writeFile(dir / "EMASTER", emaster({{"", "First", 1}, {"", "Second", 2}, {"F3", "Real", 4}, {"", "Third", 3}}));
    // An entry of XMASTER gets its name in the same way, from the wide number: 300 becomes F300.
    writeFile(dir / "XMASTER", xmaster({{"", "Wide", 300}}));
    for (const char* f : {"F1.DAT", "F2.DAT", "F3.DAT", "F4.DAT", "F300.MWD"})
        writeFile(dir / f, dataFile(threeBars()));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto cat = onlyCategory(db);
    // File number 3 would be listed as F3, but a real ticker F3 already exists for file 4. The
    // made-up name then takes the extension too and becomes F3.DAT, while the real ticker keeps
    // its own. No entry is dropped: 4 + 1 = 5 securities.
    struct Case {
        const char* ticker;
        const char* name;
    } cases[] = {{"F1", "First"}, {"F2", "Second"}, {"F3", "Real"}, {"F3.DAT", "Third"}, {"F300", "Wide"}};
    EXPECT_EQ(securities(db).size(), std::size(cases));
    for (const Case& c : cases) {
        CtSecurity* s = cat->getSecurity(c.ticker);
        ASSERT_TRUE(s) << c.ticker;
        EXPECT_EQ(s->getName(), c.name);
        EXPECT_EQ(cat->getSecurityById(s->getId()), s);
        auto h = daily(s);
        ASSERT_TRUE(h) << c.ticker;
        EXPECT_EQ(h->numBars(), 3u);
    }
}

TEST_F(MsPlugin, IntradayBarsCarryTheirTimeOfDay)
{
    const fs::path dir = folder("INTRA");
    writeFile(dir / "EMASTER", emaster({{"MIN", "", 1, 'I', 8, 0xFF}, {"NOTIME", "", 2, 'I'}}));
    // Times are numbers of the form hours * 10000 + minutes * 100 + seconds, so 93000 is 9:30:00.
    // The third record has hour 25 and is left out, which makes two bars of three records.
    writeFile(dir / "F1.DAT", dataFile({{1050131, 93000, 1, 2, 1, 1.5f, 10, 0},
                                        {1050131, 93100, 1.5f, 2, 1, 1.75f, 20, 0},
                                        {1050131, 250000, 1, 1, 1, 1, 1, 0}},  // no time of day
                                       0xFF));
    writeFile(dir / "F2.DAT", dataFile(threeBars()));
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto cat = onlyCategory(db);
    auto h = daily(cat->getSecurity("MIN"));
    ASSERT_TRUE(h);
    // Daily is longer than the native period, so the request gives the minute bars as they are.
    EXPECT_EQ(h->getPeriod(), Ct::eMinute);
    ASSERT_EQ(h->numBars(), 2u);
    const int64 day = CtUtils::dailyTimestamp(2005, 1, 31);
    // 9:30 is 34200 seconds, so the stamp lies 34200000 ms after that of the day.
    EXPECT_EQ(h->timestamp()[0], day + (9 * 3600 + 30 * 60) * 1000);
    EXPECT_EQ(h->timestamp()[1], day + (9 * 3600 + 31 * 60) * 1000);
    EXPECT_EQ(h->close()[1], 1.75);
    // Minute bars without a time field would all share their day's stamp: refused.
    EXPECT_FALSE(daily(cat->getSecurity("NOTIME")));
    EXPECT_FALSE(history(cat->getSecurity("NOTIME"), Ct::eMinute));
}

TEST_F(MsPlugin, BadDatesSkipTheirBarsAndTinyExponentsReadZero)
{
    const fs::path dir = folder("ODD");
    writeFile(dir / "EMASTER", emaster({{"ODD", "", 1}}));
    // Bars whose date can't be used are left out one by one, and the good ones before and after
    // them stay. Of these five records the first and the last remain.
    Bytes data = dataFile({{950130, 0, 1, 2, 1, 1, 100},
                           {950132, 0, 1, 2, 1, 1, 100},  // 32 January
                           {950000, 0, 1, 2, 1, 1, 100},  // month 0
                           {10000101, 0, 1, 2, 1, 1, 100},  // year 1000: outside the years taken
                           {950131, 0, 3, 4, 2, 3, 100}});
    // Records are 28 bytes and the header takes up one of them, so the fifth bar begins at 28 * 5.
    // Date, open, high, low and close fill the next 20 bytes, and the exponent is the fourth byte
    // of the volume: offset 163. A number this small must read as 0, and the bar still counts.
    data[28 * 5 + 20 + 3] = 1;  // the last bar's volume: exponent byte 1
    writeFile(dir / "F1.DAT", data);
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto h = daily(onlyCategory(db)->getSecurity("ODD"));
    ASSERT_TRUE(h);
    ASSERT_EQ(h->numBars(), 2u);
    EXPECT_EQ(h->timestamp()[0], CtUtils::dailyTimestamp(1995, 1, 30));
    EXPECT_EQ(h->timestamp()[1], CtUtils::dailyTimestamp(1995, 1, 31));
    EXPECT_EQ(h->close()[1], 3.0);
    EXPECT_EQ(h->volume()[1], 0.0);
}

TEST_F(MsPlugin, DaylightSavingZonesKeepTheStampConvention)
{
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        // The zone is set before the folder is opened and holds until the end of the pass, so the
        // plug-in and the expected stamps below are worked out under the same rules.
        tvltest::ScopedTimeZone tz(zone);
        const fs::path dir = folder(std::string("DST-") + (zone[0] == 'E' ? "B" : "NY"));
        writeFile(dir / "EMASTER", emaster({{"D", "", 1}}));
        // Across the spring change of both zones (Berlin 27 March 2005, New York 3 April 2005)
        // and in summer and winter.
        std::vector<Bar> bars;
        // The days before, on and after each spring change are the ones where a stamp could slip
        // to a neighbouring date. 30 October 2005 is the autumn change in both zones. 27 March is
        // stored as 1050327.
        const CtCalendarDate dates[] = {{2005, 1, 31}, {2005, 3, 26}, {2005, 3, 27}, {2005, 3, 28}, {2005, 4, 2},
                                        {2005, 4, 3},  {2005, 4, 4},  {2005, 7, 15}, {2005, 10, 30}};
        for (const auto& d : dates)
            bars.push_back({float((d.year - 1900) * 10000 + d.month * 100 + d.day), 0, 1, 1, 1, 1, 1});
        writeFile(dir / "F1.DAT", dataFile(bars));
        auto db = openOk(dir);
        ASSERT_TRUE(db);
        auto h = daily(onlyCategory(db)->getSecurity("D"));
        ASSERT_TRUE(h);
        ASSERT_EQ(h->numBars(), std::size(dates));
        for (std::size_t i = 0; i < std::size(dates); ++i) {
            EXPECT_EQ(h->timestamp()[i], CtUtils::dailyTimestamp(dates[i])) << zone << " " << i;
            // The way back matters as well: a stamp moved by an hour could still look plausible
            // but fall on the day before when turned into a date.
            EXPECT_EQ(CtUtils::barDate(h->timestamp()[i]), dates[i]) << zone << " " << i;
        }
        // Outside daylight saving the stamp is 00:00 UTC of the date.
        EXPECT_EQ(h->timestamp()[0], CtUtils::daysFromCivil(2005, 1, 31) * 86400000) << zone;
    }
}

// Two kinds of failure are kept apart: no index file to be found, which covers a missing folder
// and an empty path, and an index file that is there but can't be used.
TEST_F(MsPlugin, FoldersThatCannotBeReadFailWithAnError)
{
    int err;
    EXPECT_FALSE(open(folder("EMPTY"), err));
    EXPECT_EQ(err, eRequiredFilesNotFound);
    EXPECT_FALSE(open(tmp.path() / "does-not-exist", err));
    EXPECT_EQ(err, eRequiredFilesNotFound);
    EXPECT_FALSE(open(fs::path(), err));
    EXPECT_EQ(err, eRequiredFilesNotFound);

    // Each folder holds a single index file with one defect: too short, no entries, a count of
    // zero with an entry present, the last byte missing, or a negative count. None of them may
    // open as an empty database.
    struct Case {
        const char* name;
        const char* file;
        Bytes bytes;
    } cases[] = {
        {"SHORT", "EMASTER", Bytes(100, 0x41)},
        {"NOENTRY", "EMASTER", emaster({}, 0)},
        {"COUNT0", "XMASTER", xmaster({{"A", "a", 300}}, 0)},
        {"CUT", "MASTER", [] { Bytes b = master({{"A", "a", 1}}); b.pop_back(); return b; }()},
        {"NEGATIVE", "MASTER", master({{"A", "a", 1}}, -1)},
    };
    for (Case& c : cases) {
        const fs::path dir = folder(c.name);
        writeFile(dir / c.file, c.bytes);
        EXPECT_FALSE(open(dir, err)) << c.name;
        EXPECT_EQ(err, eUnknownError) << c.name;
    }
}

TEST_F(MsPlugin, TruncatedAndGarbageDataFilesGiveNoBadBars)
{
    const fs::path dir = folder("GARBAGE");
    writeFile(dir / "EMASTER", emaster({{"SHORT", "", 1}, {"CUT", "", 2}, {"NOISE", "", 3}, {"EMPTY", "", 4}}));
    writeFile(dir / "F1.DAT", Bytes(20, 0));  // header cut short
    Bytes cut = dataFile(threeBars());
    // Header and three bars take 4 * 28 = 112 bytes. With 107 left only three whole records
    // remain, the header and two bars, and the broken last one is dropped.
    cut.resize(cut.size() - 5);
    writeFile(dir / "F2.DAT", cut);
    Bytes noise(28 * 200);
    // A fixed start value makes the noise the same on every run, so a failure here can be
    // repeated.
    unsigned x = 2463534242u;
    for (auto& b : noise) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<unsigned char>(x);
    }
    writeFile(dir / "F3.DAT", noise);
    writeFile(dir / "F4.DAT", Bytes());
    auto db = openOk(dir);
    ASSERT_TRUE(db);
    auto cat = onlyCategory(db);
    // A file too short for its header gives null, which differs from a whole header announcing
    // zero records: that one gives an empty history.
    EXPECT_FALSE(daily(cat->getSecurity("SHORT")));
    EXPECT_FALSE(daily(cat->getSecurity("EMPTY")));
    auto h = daily(cat->getSecurity("CUT"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->numBars(), 2u);
    auto n = daily(cat->getSecurity("NOISE"));
    ASSERT_TRUE(n);
    // How many noise records pass as bars is left open. What counts is that each bar let through
    // has a real calendar date.
    for (unsigned i = 0; i < n->numBars(); ++i) {
        const CtCalendarDate d = CtUtils::barDate(n->timestamp()[i]);
        EXPECT_TRUE(CtUtils::isValidDate(d.year, d.month, d.day)) << i;
    }
}

TEST_F(MsPlugin, TheSameFolderKeepsItsIdsAcrossOpens)
{
    const fs::path dir = folder("TWICE");
    writeFile(dir / "EMASTER", emaster({{"A", "", 1}, {"B", "", 2}}));
    auto first = openOk(dir);
    auto second = openOk(dir);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(onlyCategory(first)->getId(), onlyCategory(second)->getId());
    EXPECT_EQ(onlyCategory(first)->getSecurity("B")->getId(), onlyCategory(second)->getSecurity("B")->getId());
    // Both databases are still open, so different addresses mean different objects: the ids are
    // shared between opens, the objects are not.
    EXPECT_NE(onlyCategory(first)->getSecurity("B"), onlyCategory(second)->getSecurity("B"));
}

TEST_F(MsPlugin, ASecurityOutlivesItsDatabase)
{
    const fs::path dir = folder("HELD");
    writeFile(dir / "EMASTER", emaster({{"A", "", 1}}));
    writeFile(dir / "F1.DAT", dataFile(threeBars()));
    CtObjectSmartPtr<CtSecurity> held;
    {
        auto db = openOk(dir);
        ASSERT_TRUE(db);
        // The smart pointer takes its own reference before db goes out of scope at the end of the
        // block, and from then on it alone has to keep the security usable.
        held = onlyCategory(db)->getSecurity("A");
    }
    ASSERT_TRUE(held);
    ASSERT_NE(held->getCategory(), nullptr);
    EXPECT_EQ(held->getCategory()->getName(), "HELD");
    // F1.DAT is read only now, after the database was let go, so the security must still be able
    // to find its folder.
    EXPECT_EQ(daily(held)->numBars(), 3u);
}

TEST_F(MsPlugin, NamesBeyondSixteenBitIdsFailTheOpen)
{
    // The name registry lives for the process: exhaust it in a child so the other tests keep theirs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the child runs the test program afresh for this one test, so it
    // loads the module itself and starts with an empty registry. Exit code 0 means that both opens
    // failed with the expected error.
    EXPECT_EXIT(std::exit(openingPastTheLastIdFails() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
