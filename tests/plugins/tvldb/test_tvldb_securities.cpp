// Securities and their price tables: store, read, replace, delete, reopen, and the ways a
// store can fail without losing what is stored.
#include "ct_data_change.h"
#include "ct_errors.h"
#include "tvldb_test_support.h"

#include <sys/resource.h>

#include <csignal>
#include <functional>

using namespace tvldbtest;

namespace {

// The callback runs inside the notification, so what it reads is the state at the moment of the
// announcement. It is tested first because calling an empty std::function throws.
struct HistoryListener : CtPriceHistoryChangeReactor {
    std::function<void()> onChange;
    int calls = 0;
    void eodPriceHistoryChanged() override
    {
        ++calls;
        if (onChange)
            onChange();
    }
    void intradayPriceHistoryChanged() override {}
};

// A null history gives an empty vector, the same result as a history without bars. A caller that
// must tell the two apart has to test the pointer itself.
std::vector<int64> timestamps(const CtPriceHistory* h)
{
    if (!h)
        return {};
    return std::vector<int64>(h->timestamp(), h->timestamp() + h->numBars());
}

// A file-size limit for the scope: writes past it fail the way a full disk does.
class ScopedFileSizeLimit {
public:
    // SIGXFSZ ends the process by default, so it is ignored before the limit drops; a write past
    // the limit then returns an error that SQLite can report. Only the soft limit is lowered,
    // because an unprivileged process may raise that again up to the hard one. The limit holds for
    // the whole process, including other files written during the scope.
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // The limit is lifted before the handler comes back. In the other order a write in between
    // could still raise the signal and end the test program.
    ~ScopedFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

} // namespace

class TvldbSecurities : public TvldbTest {
protected:
    // Opens the database on first use and adds the category if it is missing, so a test can call
    // this repeatedly for one name. A test that prepares the file through RawDb does so before the
    // first call or while the connection stays open. Failures use EXPECT because ASSERT returns
    // without a value and does not compile in a function that returns one.
    CtObjectSmartPtr<CtCategory> category(const char* name)
    {
        if (!db)
            db = open("sec.tvldb");
        CtObjectSmartPtr<CtCategory> cat(db->getCategory(name));
        if (!cat) {
            EXPECT_EQ(db->addCategory(name), 0);
            cat = db->getCategory(name);
        }
        return cat;
    }
    // The ticker must be new in its category: a second call with the same one fails the check on
    // addSecurity. To fetch a security that is already there, tests use category() and then
    // getSecurity. Tickers are taken as UTF-8, which the non-ASCII cases need.
    CtObjectSmartPtr<CtSecurity> security(const char* cat, const char* ticker, const char* name = "")
    {
        CtObjectSmartPtr<CtCategory> c = category(cat);
        EXPECT_EQ(c->addSecurity(wxString::FromUTF8(ticker), wxString::FromUTF8(name)), 0);
        return CtObjectSmartPtr<CtSecurity>(c->getSecurity(wxString::FromUTF8(ticker)));
    }
    CtObjectSmartPtr<CtDatabase> db;
};

TEST_F(TvldbSecurities, EachSecurityTypeStoresAndReadsBackItsColumnsAcrossReopening)
{
    // The column counts are the timestamp plus what the type stores: five price and volume columns
    // make 6, open interest makes 7 for the option, and a fund has just its nav, which makes 2.
    // The fund's table name carries no exchange.
    struct Case {
        const char* category;
        const char* ticker;
        Ct::CtSecurityType type;
        const char* table;
        int columns;
    } cases[] = {
        {"US.NYSE.STOCK", "IBM", Ct::eSpot, "price_hist_of_IBM_STOCK_NYSE_US", 6},
        {"US.CBOE.EQCA", "IBM C100", Ct::eOption, "price_hist_of_IBM C100_EQCA_CBOE_US", 7},
        {"US.MF", "VFIAX", Ct::eFund, "price_hist_of_VFIAX_MF_US", 2},
    };
    unsigned ids[3];
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        CtObjectSmartPtr<CtSecurity> sec = security(c.category, c.ticker, "Long name");
        ASSERT_TRUE(sec) << c.ticker;
        ids[i] = sec->getId();
        // The upper 16 bits of the id are the category and the lower 16 the row in that category's
        // own list table. Each list numbers its rows from 1, so all three securities have 1 in the
        // lower half and differ in the upper one.
        EXPECT_EQ(ids[i] >> 16, sec->getCategory()->getId());
        EXPECT_EQ(ids[i] & 0xFFFF, 1u);
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(c.type, 30));
        ASSERT_EQ(sec->storePriceHistory(h), 0);
        EXPECT_EQ(RawDb(file("sec.tvldb")).value(std::string("SELECT count(*) FROM pragma_table_info('") + c.table +
                                                 "');"),
                  std::to_string(c.columns));
    }
    // Closing and reopening makes the second loop read from the file. The ids noted before must
    // still lead to the same securities.
    db.reset();
    db = open("sec.tvldb");
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        CtObjectSmartPtr<CtSecurity> sec(db->getSecurityById(ids[i]));
        ASSERT_TRUE(sec) << c.ticker;
        EXPECT_EQ(sec->getTicker(), wxString::FromUTF8(c.ticker));
        EXPECT_EQ(sec->getName(), "Long name");
        // makeHistory is called with the same arguments as in the first loop, so it serves as the
        // expected result. The exact comparison of doubles holds because SQLite stores a REAL as
        // an 8-byte IEEE number.
        CtObjectSmartPtr<CtPriceHistory> expected(makeHistory(c.type, 30));
        CtObjectSmartPtr<CtPriceHistory> back(sec->getPriceHistory(Ct::eDaily, 0, 0));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->getSecurityType(), c.type);
        EXPECT_EQ(back->getPeriod(), Ct::eDaily);
        ASSERT_EQ(back->numBars(), 30u);
        for (unsigned b = 0; b < 30; ++b) {
            // Both quotes start zeroed, so a field that getQuote does not fill for a type is
            // compared as zero and not as leftover memory.
            CtQuote want{}, got{};
            expected->getQuote(b, want);
            back->getQuote(b, got);
            EXPECT_EQ(got.timestamp, want.timestamp);
            EXPECT_EQ(got.open, want.open);
            EXPECT_EQ(got.high, want.high);
            EXPECT_EQ(got.low, want.low);
            EXPECT_EQ(got.close, want.close);
            EXPECT_EQ(got.volume, want.volume);
            EXPECT_EQ(got.openInterest, want.openInterest);
            EXPECT_EQ(got.nav, want.nav);
        }
    }
}

TEST_F(TvldbSecurities, RangesQuotesReplaceAndDelete)
{
    CtObjectSmartPtr<CtSecurity> sec = security("US.NYSE.STOCK", "IBM");
    EXPECT_EQ(sec->getPriceHistory(Ct::eDaily, 0, 0), nullptr); // no price table yet
    CtQuote q{};
    // Without a price table the history is null and the quote returns a negative code; neither
    // call creates the table.
    EXPECT_LT(sec->getQuote(0, q), 0);
    CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 10, 100)); // days 100..109
    ASSERT_EQ(sec->storePriceHistory(h), 0);

    // Both ends of the range are included: 102 to 105 gives four bars.
    CtObjectSmartPtr<CtPriceHistory> part(sec->getPriceHistory(Ct::eDaily, dayMs(102), dayMs(105)));
    EXPECT_EQ(timestamps(part), (std::vector<int64>{dayMs(102), dayMs(103), dayMs(104), dayMs(105)}));
    CtObjectSmartPtr<CtPriceHistory> same(sec->getPriceHistory(Ct::eDaily, dayMs(103), dayMs(103)));
    EXPECT_EQ(same->numBars(), 10u); // from == to means everything
    CtObjectSmartPtr<CtPriceHistory> reversed(sec->getPriceHistory(Ct::eDaily, dayMs(105), dayMs(102)));
    EXPECT_EQ(reversed->numBars(), 10u);
    // A table with no rows in the range gives a history of zero bars, whereas a security without a
    // table gives null. Callers have to handle both.
    CtObjectSmartPtr<CtPriceHistory> empty(sec->getPriceHistory(Ct::eDaily, dayMs(500), dayMs(600)));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->numBars(), 0u);

    EXPECT_EQ(sec->getQuote(0, q), 0);
    EXPECT_EQ(q.timestamp, dayMs(109));
    EXPECT_EQ(q.securityType, Ct::eSpot);
    EXPECT_EQ(sec->getQuote(dayMs(104), q), 0);
    EXPECT_EQ(q.close, 115.0);
    // The marker value shows whether a failed lookup writes to the quote. One millisecond past a
    // stored time finds nothing: the match is exact, and the nearest bar is not offered instead.
    q.close = -1;
    EXPECT_EQ(sec->getQuote(dayMs(104) + 1, q), eUnknownError);
    EXPECT_EQ(q.close, -1); // untouched

    // Storing the same timestamps again replaces the rows.
    CtObjectSmartPtr<CtPriceHistory> again(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    again->resize(2);
    // Day 104 exists and day 110 does not, so one row is replaced and one added: 10 bars become
    // 11.
    again->timestamp()[0] = dayMs(104);
    again->timestamp()[1] = dayMs(110);
    for (unsigned i = 0; i < 2; ++i)
        again->open()[i] = again->high()[i] = again->low()[i] = again->close()[i] = again->volume()[i] = 7;
    ASSERT_EQ(sec->storePriceHistory(again), 0);
    EXPECT_EQ(sec->getQuote(dayMs(104), q), 0);
    EXPECT_EQ(q.close, 7);
    CtObjectSmartPtr<CtPriceHistory> all(sec->getPriceHistory(Ct::eDaily, 0, 0));
    EXPECT_EQ(all->numBars(), 11u);

    // Here equal ends mean that single day, unlike getPriceHistory, where they mean everything.
    // The second call removes days 108, 109 and 110, so 11 bars less 1 and less 3 leave 7.
    EXPECT_EQ(sec->deleteQuotes(dayMs(104), dayMs(104)), 0);
    EXPECT_EQ(sec->deleteQuotes(dayMs(108), dayMs(200)), 0);
    all = sec->getPriceHistory(Ct::eDaily, 0, 0);
    EXPECT_EQ(timestamps(all),
              (std::vector<int64>{dayMs(100), dayMs(101), dayMs(102), dayMs(103), dayMs(105), dayMs(106), dayMs(107)}));
}

TEST_F(TvldbSecurities, LongerPeriodsAreGroupedFromTheDailyBars)
{
    CtObjectSmartPtr<CtSecurity> sec = security("US.NYSE.STOCK", "IBM");
    // 2001-01-29 (Monday, day 11351) to 2001-02-09: two weeks over two months.
    CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 12, 11351));
    ASSERT_EQ(sec->storePriceHistory(h), 0);
    CtObjectSmartPtr<CtPriceHistory> monthly(sec->getPriceHistory(Ct::eMonthly, 0, 0));
    ASSERT_TRUE(monthly);
    EXPECT_EQ(monthly->getPeriod(), Ct::eMonthly);
    // A grouped bar carries the first day of its period, even where no daily bar lies on it: the
    // January bar is stamped 1 January although its first day of data is the 29th. The 12 days
    // split into 3 in January and 9 in February.
    EXPECT_EQ(timestamps(monthly), (std::vector<int64>{dayMs(11323), dayMs(11354)})); // 1 Jan, 1 Feb
    // A request for minutes is answered with the daily bars, not refused. A caller must read
    // getPeriod to learn what it received.
    CtObjectSmartPtr<CtPriceHistory> intraday(sec->getPriceHistory(Ct::eMinute, 0, 0));
    EXPECT_EQ(intraday->getPeriod(), Ct::eDaily);
    EXPECT_EQ(intraday->numBars(), 12u);
}

TEST_F(TvldbSecurities, StoreRefusesEmptyAndMismatchedHistories)
{
    CtObjectSmartPtr<CtSecurity> stock = security("US.NYSE.STOCK", "IBM");
    CtObjectSmartPtr<CtPriceHistory> none(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    // An empty history and a null pointer share one error code, while a history of the wrong
    // security type has another. The count below shows that none of the refusals left a price
    // table behind.
    EXPECT_EQ(stock->storePriceHistory(none), eInvalidInputObject);
    EXPECT_EQ(stock->storePriceHistory(nullptr), eInvalidInputObject);
    CtObjectSmartPtr<CtPriceHistory> fund(makeHistory(Ct::eFund, 3));
    EXPECT_EQ(stock->storePriceHistory(fund), eInvalidObject);
    EXPECT_EQ(RawDb(file("sec.tvldb")).value("SELECT count(*) FROM sqlite_master WHERE name LIKE 'price%';"), "0");
}

TEST_F(TvldbSecurities, SecurityLookupsAndDuplicateTickers)
{
    CtObjectSmartPtr<CtCategory> cat = category("US.NYSE.STOCK");
    Corv_vector<CtObjectSmartPtr<CtSecurity>> list;
    // A category whose list table does not exist yet counts as an empty list, not as an error.
    EXPECT_EQ(cat->getSecurities(list), 0); // no list table yet
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(cat->getSecurity("IBM"), nullptr);
    EXPECT_EQ(cat->getSecurityById(1), nullptr);

    ASSERT_EQ(cat->addSecurity("MSFT", "Microsoft"), 0);
    ASSERT_EQ(cat->addSecurity("IBM", "IBM Corp"), 0);
    // An exact repeat is stopped by the UNIQUE constraint on the ticker, and SQLite's code comes
    // back negated. A ticker that differs only in case gets eObjectWithSameNameAlreadyExists
    // instead, as a later test shows. The name checked below confirms that the refused call did
    // not overwrite the stored one.
    EXPECT_EQ(cat->addSecurity("IBM", "Other"), -SQLITE_CONSTRAINT);
    ASSERT_EQ(cat->getSecurities(list), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getTicker(), "IBM"); // ticker order
    EXPECT_EQ(list[0]->getName(), "IBM Corp");
    EXPECT_EQ(list[1]->getTicker(), "MSFT");
    const unsigned ibm = list[0]->getId();
    // The row number follows the order of adding, not the order of the list: this security is
    // listed first by ticker but was added second, hence 2 in the lower half.
    EXPECT_EQ(ibm, (cat->getId() << 16) | 2u);
    CtObjectSmartPtr<CtSecurity> byId(cat->getSecurityById(ibm));
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->getTicker(), "IBM");
    EXPECT_EQ(cat->getSecurityById(3), nullptr);
    EXPECT_EQ(db->getSecurityById((77u << 16) | 1u), nullptr); // no such category
    EXPECT_EQ(RawDb(file("sec.tvldb")).value("SELECT count(*) FROM security_list_for_STOCK_NYSE_US;"), "2");
}

TEST_F(TvldbSecurities, HostileTickersCreateExactlyTheIntendedTables)
{
    // Tickers become part of quoted table names and also travel as values, so these contain a
    // double quote, a single quote with a whole statement, a semicolon and mixed case. Each one is
    // used as the security's name too.
    const char* tickers[] = {"A\"B", "X'); DROP TABLE security_category; --", "semi;colon", "MiXeD"};
    for (const char* t : tickers) {
        CtObjectSmartPtr<CtSecurity> sec = security("US.NYSE.STOCK", t, t);
        ASSERT_TRUE(sec) << t;
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 2));
        ASSERT_EQ(sec->storePriceHistory(h), 0) << t;
        // The range 0 to 0 does not mean everything when deleting: the call succeeds, and the
        // table checked at the end still has its two rows.
        EXPECT_EQ(sec->deleteQuotes(0, 0), 0);
        EXPECT_EQ(sec->getName(), wxString::FromUTF8(t));
    }
    RawDb raw(file("sec.tvldb"));
    // The exact list shows that no extra table appeared and that security_category is still there.
    // The order is by byte value, capitals before small letters. SQLite makes sqlite_sequence
    // itself for the AUTOINCREMENT columns.
    EXPECT_EQ(raw.tables(), (std::vector<std::string>{"price_hist_of_A\"B_STOCK_NYSE_US",
                                                      "price_hist_of_MiXeD_STOCK_NYSE_US",
                                                      "price_hist_of_X'); DROP TABLE security_category; --_STOCK_NYSE_US",
                                                      "price_hist_of_semi;colon_STOCK_NYSE_US",
                                                      "security_category", "security_list_for_STOCK_NYSE_US",
                                                      "sqlite_sequence"}));
    EXPECT_EQ(raw.value("SELECT count(*) FROM \"price_hist_of_MiXeD_STOCK_NYSE_US\";"), "2");
}

TEST_F(TvldbSecurities, TickerWhosePriceTableFoldsOntoAnothersIsRefused)
{
    ASSERT_TRUE(security("US.NYSE.STOCK", "IBM"));
    // The exchange itself contains underscores, the character that also joins the parts of a table
    // name. Different pairs of ticker and exchange can therefore spell the same price table.
    ASSERT_TRUE(security("US.X_STOCK_NYSE.STOCK", "A"));
    CtObjectSmartPtr<CtCategory> nyse = category("US.NYSE.STOCK");
    EXPECT_EQ(nyse->addSecurity("ibm", ""), eObjectWithSameNameAlreadyExists); // case only
    // price_hist_of_A_STOCK_X_STOCK_NYSE_US either way.
    EXPECT_EQ(nyse->addSecurity("A_STOCK_X", ""), eObjectWithSameNameAlreadyExists);
    // The two refused tickers left no row in the list, and the call after this shows that the
    // category still accepts others.
    EXPECT_EQ(RawDb(file("sec.tvldb")).value("SELECT count(*) FROM security_list_for_STOCK_NYSE_US;"), "1");
    EXPECT_EQ(nyse->addSecurity("MSFT", ""), 0);
}

TEST_F(TvldbSecurities, PriceTableClashesAreFoundInEveryCategoryAndInListsOfEarlierBuilds)
{
    ASSERT_TRUE(security("US.NYSE.STOCK", "IBM"));
    ASSERT_TRUE(security("US.MF", "VFIAX"));            // price_hist_of_VFIAX_MF_US
    ASSERT_TRUE(security("US.X_STOCK_NYSE.STOCK", "A")); // price_hist_of_A_STOCK_X_STOCK_NYSE_US
    ASSERT_TRUE(security("US.NYSE.STOCK", "\xc3\xa9"));  // é
    {
        // Lists written by an earlier build or another tool have no index of their own.
        RawDb raw(file("sec.tvldb"), true);
        // Without this index the list looks like one that another program wrote. IF EXISTS lets
        // the statement pass even if the index was never made, and the query after it confirms the
        // state that the cases start from.
        ASSERT_EQ(raw.exec("DROP INDEX IF EXISTS \"ticker_nocase_of_security_list_for_MF_MF_US\";"), SQLITE_OK);
        ASSERT_EQ(raw.value("SELECT count(*) FROM sqlite_master WHERE name = "
                            "'ticker_nocase_of_security_list_for_MF_MF_US';"),
                  "0");
    }
    struct Case {
        const char* category;
        const char* ticker;
        int expected;
    } cases[] = {
        {"US.NYSE.STOCK", "iBm", eObjectWithSameNameAlreadyExists},
        {"US.OTHER.MF", "vfiax", eObjectWithSameNameAlreadyExists}, // a fund's table has no exchange
        {"US.NYSE.STOCK", "A_STOCK_X", eObjectWithSameNameAlreadyExists},
        {"US.X.STOCK", "a_stock_nyse_stock_x", 0},                  // price_hist_of_..._STOCK_X_US
        {"US.NYSE.STOCK", "\xc3\x89", 0},                           // É: SQLite folds ASCII letters only
        {"US.OTHER.MF", "VFIAXX", 0},
    };
    // The cases run in order on one database, so an accepted ticker is part of what the following
    // ones are checked against.
    for (const Case& c : cases) {
        CtObjectSmartPtr<CtCategory> cat = category(c.category);
        ASSERT_TRUE(cat) << c.category;
        EXPECT_EQ(cat->addSecurity(wxString::FromUTF8(c.ticker), ""), c.expected) << c.category << " " << c.ticker;
    }
    // Every price table the added securities name is a table of its own in SQLite.
    RawDb raw(file("sec.tvldb"));
    // The three are the first security and the two accented letters; the tickers refused in this
    // category added nothing. In the other fund category only VFIAXX went in.
    EXPECT_EQ(raw.value("SELECT count(*) FROM security_list_for_STOCK_NYSE_US;"), "3");
    EXPECT_EQ(raw.value("SELECT count(*) FROM security_list_for_MF_OTHER_US;"), "1");
    // The index dropped earlier is back: the calls in the loop rebuilt it on a list that lacked
    // it.
    EXPECT_EQ(raw.value("SELECT count(*) FROM sqlite_master WHERE name = "
                        "'ticker_nocase_of_security_list_for_MF_MF_US';"),
              "1");
    // The two letters differ only in case, but SQLite folds ASCII letters alone in table names, so
    // both securities can store prices.
    for (const char* t : {"\xc3\xa9", "\xc3\x89"}) {
        CtObjectSmartPtr<CtSecurity> sec(category("US.NYSE.STOCK")->getSecurity(wxString::FromUTF8(t)));
        ASSERT_TRUE(sec) << t;
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 2));
        EXPECT_EQ(sec->storePriceHistory(h), 0) << t;
    }
    EXPECT_EQ(raw.value("SELECT count(*) FROM \"price_hist_of_\xc3\xa9_STOCK_NYSE_US\";"), "2");
}

TEST_F(TvldbSecurities, StatementOverTheSizeLimitIsRefusedWholly)
{
    // Names travel as values until they become part of a table name: a list table whose
    // CREATE would not fit is refused, not cut.
    const wxString exchange(wxUniChar('E'), 5100);
    // The category is added directly, not through the helper, because its name is built as a
    // wxString and addCategory is itself part of the check: the long name is accepted here as a
    // plain value.
    db = open("sec.tvldb");
    ASSERT_EQ(db->addCategory("US." + exchange + ".STOCK"), 0);
    CtObjectSmartPtr<CtCategory> wide(db->getCategory("US." + exchange + ".STOCK"));
    ASSERT_TRUE(wide);
    // The first security of a category needs its list table, and that CREATE is the statement that
    // grows too long. The error is SQLite's own code negated. The list then reads as empty, since
    // the table was not made.
    EXPECT_EQ(wide->addSecurity("IBM", ""), -SQLITE_TOOBIG);
    Corv_vector<CtObjectSmartPtr<CtSecurity>> list;
    EXPECT_EQ(wide->getSecurities(list), 0);
    EXPECT_TRUE(list.empty());

    // The same for a price table, at the first store.
    CtObjectSmartPtr<CtCategory> cat = category("US.NYSE.STOCK");
    const wxString ticker(wxUniChar('Y'), 5100);
    // The long ticker is accepted because the list table already has a name of normal length and
    // the ticker is just a value in it. The trouble starts when it must become part of a price
    // table's name.
    ASSERT_EQ(cat->addSecurity(ticker, "long"), 0);
    CtObjectSmartPtr<CtSecurity> big(cat->getSecurity(ticker));
    ASSERT_TRUE(big);
    CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 2));
    EXPECT_EQ(big->storePriceHistory(h), -SQLITE_TOOBIG);
    EXPECT_EQ(big->getPriceHistory(Ct::eDaily, 0, 0), nullptr);
    // Neither kind of table exists under a shortened name, which a cut statement could have
    // produced.
    EXPECT_EQ(RawDb(file("sec.tvldb")).value("SELECT count(*) FROM sqlite_master WHERE name LIKE 'price%' OR "
                                             "name LIKE 'security_list_for_STOCK_EEE%';"),
              "0");
}

TEST_F(TvldbSecurities, SecurityIdBeyondSixteenBitsIsRefused)
{
    ASSERT_TRUE(security("US.NYSE.STOCK", "FIRST"));
    {
        RawDb raw(file("sec.tvldb"), true);
        // AUTOINCREMENT continues from the number in sqlite_sequence, so the next row would be
        // 65536, one more than the lower half of an id can hold. The entry exists because the
        // first security has already been inserted.
        ASSERT_EQ(raw.exec("UPDATE sqlite_sequence SET seq = 65535 WHERE name = 'security_list_for_STOCK_NYSE_US';"),
                  SQLITE_OK);
    }
    CtObjectSmartPtr<CtCategory> cat = category("US.NYSE.STOCK");
    // Had the row been kept, its number would spill into the category half: (1 << 16) | 65536 is
    // just 65536, category 1 with security 0. The checks below confirm that no row stays behind
    // after the refusal.
    EXPECT_EQ(cat->addSecurity("ALIAS", ""), eDataOutOfRange);
    EXPECT_EQ(cat->getSecurity("ALIAS"), nullptr);
    EXPECT_EQ(RawDb(file("sec.tvldb")).value("SELECT count(*) FROM security_list_for_STOCK_NYSE_US;"), "1");
}

TEST_F(TvldbSecurities, StoreAndDeleteAnnounceAfterTheRowsChanged)
{
    CtObjectSmartPtr<CtSecurity> sec = security("US.NYSE.STOCK", "IBM");
    HistoryListener listener;
    std::vector<unsigned> seen;
    // The callback reads through the same security that is being changed, which shows that reading
    // is allowed during an announcement and that the rows have already changed by then.
    listener.onChange = [&] {
        CtObjectSmartPtr<CtPriceHistory> h(sec->getPriceHistory(Ct::eDaily, 0, 0));
        seen.push_back(h ? h->numBars() : 0);
    };
    CtDataChangeReactorMgr::instance()->addPriceHistoryChangeReactor(sec->getId(), &listener);
    CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 5, 100));
    EXPECT_EQ(sec->storePriceHistory(h), 0);
    EXPECT_EQ(sec->deleteQuotes(dayMs(100), dayMs(102)), 0);
    // The manager was given a pointer to a local object, so it must be removed before the listener
    // goes out of scope.
    CtDataChangeReactorMgr::instance()->remPriceHistoryChangeReactor(sec->getId(), &listener);
    // One announcement for each call: 5 bars after the store, then 2, because deleting days 100 to
    // 102 leaves 103 and 104.
    EXPECT_EQ(seen, (std::vector<unsigned>{5, 2}));
}

TEST_F(TvldbSecurities, StoreInsideCallersTransactionLeavesItsEndsToTheCaller)
{
    CtObjectSmartPtr<CtSecurity> sec = security("US.NYSE.STOCK", "IBM");
    CtObjectSmartPtr<CtPriceHistory> first(makeHistory(Ct::eSpot, 3, 100));
    ASSERT_EQ(sec->storePriceHistory(first), 0);
    const int id = db->beginTransaction();
    CtObjectSmartPtr<CtPriceHistory> more(makeHistory(Ct::eSpot, 3, 200));
    ASSERT_EQ(sec->storePriceHistory(more), 0);
    EXPECT_TRUE(db->isInTransaction());
    // RawDb is a connection of its own and sees committed rows only. It finds 3 while the
    // transaction is open; a store that committed by itself would show 6 here, and the rollback
    // could no longer take the new rows back.
    EXPECT_EQ(RawDb(file("sec.tvldb")).value("SELECT count(*) FROM price_hist_of_IBM_STOCK_NYSE_US;"), "3");
    EXPECT_EQ(db->rollbackTransaction(id), 0);
    CtObjectSmartPtr<CtPriceHistory> back(sec->getPriceHistory(Ct::eDaily, 0, 0));
    EXPECT_EQ(back->numBars(), 3u);
}

TEST_F(TvldbSecurities, FullDiskFailsTheStoreAndLosesNothing)
{
    CtObjectSmartPtr<CtSecurity> sec = security("US.NYSE.STOCK", "IBM");
    CtObjectSmartPtr<CtPriceHistory> kept(makeHistory(Ct::eSpot, 50, 100));
    ASSERT_EQ(sec->storePriceHistory(kept), 0);
    // The size is taken after the first store, so the limit below leaves 8192 bytes of growth over
    // a file that already holds the rows to be kept.
    const auto size = std::filesystem::file_size(file("sec.tvldb"));
    for (bool callerTransaction : {false, true}) {
        SCOPED_TRACE(callerTransaction ? "inside the caller's transaction" : "own transaction");
        // 200000 rows of six columns take more than a megabyte even at one byte a column, far
        // beyond the room left. The last day is 200999, around the year 2520, so the times are
        // still in the accepted range and the failure comes from the write.
        CtObjectSmartPtr<CtPriceHistory> big(makeHistory(Ct::eSpot, 200000, 1000));
        {
            ScopedFileSizeLimit full(size + 8192);
            // The transaction begins and ends while the limit is in force, so the caller's commit
            // also runs without room. The scope closes before the reads that follow.
            const int id = callerTransaction ? db->beginTransaction() : 0;
            EXPECT_NE(sec->storePriceHistory(big), 0);
            if (callerTransaction)
                db->commitTransaction(id); // nothing of the failed store is left to commit
        }
        // No transaction may stay open after the failure, whether the store or the caller began
        // it. Otherwise later changes would join it without being committed.
        EXPECT_FALSE(db->isInTransaction());
        CtObjectSmartPtr<CtPriceHistory> back(sec->getPriceHistory(Ct::eDaily, 0, 0));
        ASSERT_TRUE(back);
        EXPECT_EQ(timestamps(back), timestamps(kept));
    }
    // The database still works once there is room again.
    db.reset();
    db = open("sec.tvldb");
    // The security is looked up and not added, since it is already in the file and the security()
    // helper expects a new ticker.
    CtObjectSmartPtr<CtSecurity> again(category("US.NYSE.STOCK")->getSecurity("IBM"));
    CtObjectSmartPtr<CtPriceHistory> back(again->getPriceHistory(Ct::eDaily, 0, 0));
    EXPECT_EQ(timestamps(back), timestamps(kept));
    CtObjectSmartPtr<CtPriceHistory> small(makeHistory(Ct::eSpot, 5, 300));
    EXPECT_EQ(again->storePriceHistory(small), 0);
}

TEST_F(TvldbSecurities, CreatedSchemaTextIsTheFileFormat)
{
    CtObjectSmartPtr<CtSecurity> stock = security("US.NYSE.STOCK", "IBM");
    CtObjectSmartPtr<CtSecurity> future = security("US.CME.EQFU", "ES");
    CtObjectSmartPtr<CtSecurity> option = security("US.CBOE.EQPA", "P1");
    CtObjectSmartPtr<CtSecurity> fund = security("US.MF", "VF");
    for (CtSecurity* s : {stock.get(), future.get(), option.get(), fund.get()}) {
        // The type of the history has to match the asset class of the category, as a store with
        // another type is refused.
        const auto type = static_cast<Ct::CtSecurityType>(s->getCategory()->getAssetClass()->securityType);
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(type, 1));
        ASSERT_EQ(s->storePriceHistory(h), 0);
    }
    ASSERT_EQ(db->setClientData("k", "v", 1), 0);
    RawDb raw(file("sec.tvldb"));
    // SQLite keeps the text of a CREATE statement as it was given, so spaces, quotes and column
    // order all count in the comparison. The shared beginning of a list table ends with a comma
    // because futures and options put their own columns before the last one.
    const std::string list = "(security_id INTEGER NOT NULL UNIQUE PRIMARY KEY AUTOINCREMENT,category_id INTEGER "
                             "NOT NULL,ticker TEXT UNIQUE,security_name TEXT,";
    const std::string spot = "open FLOAT, high FLOAT, low FLOAT, close FLOAT, volume FLOAT";
    struct Case {
        const char* name;
        std::string sql;
    } cases[] = {
        {"security_category",
         "CREATE TABLE security_category(category_id INTEGER NOT NULL UNIQUE PRIMARY KEY AUTOINCREMENT,security_type "
         "TEXT,country TEXT,exchange TEXT,update_timestamp INTEGER)"},
        {"client_data", "CREATE TABLE client_data(key  TEXT NOT NULL UNIQUE, data BLOB)"},
        {"category_id_of_security_category",
         "CREATE UNIQUE INDEX category_id_of_security_category ON security_category(category_id)"},
        {"security_list_for_STOCK_NYSE_US",
         "CREATE TABLE \"security_list_for_STOCK_NYSE_US\"" + list + "last_update_time_stamp INTEGER)"},
        {"security_list_for_EQFU_CME_US",
         "CREATE TABLE \"security_list_for_EQFU_CME_US\"" + list + "expiry_date INTEGER,last_update_time_stamp INTEGER)"},
        {"security_list_for_EQPA_CBOE_US", "CREATE TABLE \"security_list_for_EQPA_CBOE_US\"" + list +
                                                "expiry_date INTEGER,strike_price FLOAT,last_update_time_stamp INTEGER)"},
        {"security_list_for_MF_MF_US",
         "CREATE TABLE \"security_list_for_MF_MF_US\"" + list + "last_update_time_stamp INTEGER)"},
        {"security_id_of_security_list_for_STOCK_NYSE_US",
         "CREATE UNIQUE INDEX \"security_id_of_security_list_for_STOCK_NYSE_US\" ON "
         "\"security_list_for_STOCK_NYSE_US\"(security_id)"},
        {"price_hist_of_IBM_STOCK_NYSE_US",
         "CREATE TABLE \"price_hist_of_IBM_STOCK_NYSE_US\"(timestamp INTEGER NOT NULL UNIQUE," + spot + ")"},
        {"price_hist_of_ES_EQFU_CME_US", "CREATE TABLE \"price_hist_of_ES_EQFU_CME_US\"(timestamp INTEGER NOT NULL "
                                         "UNIQUE," + spot + ",open_interest FLOAT)"},
        {"price_hist_of_P1_EQPA_CBOE_US", "CREATE TABLE \"price_hist_of_P1_EQPA_CBOE_US\"(timestamp INTEGER NOT NULL "
                                          "UNIQUE," + spot + ",open_interest FLOAT)"},
        {"price_hist_of_VF_MF_US", "CREATE TABLE \"price_hist_of_VF_MF_US\"(timestamp INTEGER NOT NULL UNIQUE,nav FLOAT)"},
    };
    // Futures add an expiry date to the list table, options add a strike price as well, and both
    // have open interest in the price table. A fund has MF twice in its list table's name but once
    // in its price table's name.
    for (const Case& c : cases)
        EXPECT_EQ(raw.schema(c.name), c.sql) << c.name;
}

TEST_F(TvldbSecurities, FileMadeElsewhereByTheSameRulesOpens)
{
    {
        RawDb raw(file("sec.tvldb"), true);
        // The names are written without quotes and there are no separate indexes, unlike in a file
        // the program creates. The security has row number 4, so the id used below is (1 << 16) |
        // 4, or 65540.
        ASSERT_EQ(raw.exec(
                      "CREATE TABLE security_category(category_id INTEGER NOT NULL UNIQUE PRIMARY KEY AUTOINCREMENT,"
                      "security_type TEXT,country TEXT,exchange TEXT,update_timestamp INTEGER);"
                      "INSERT INTO security_category VALUES(1, 'MF', 'US', 'MF', 99);"
                      "CREATE TABLE security_list_for_MF_MF_US(security_id INTEGER NOT NULL UNIQUE PRIMARY KEY "
                      "AUTOINCREMENT,category_id INTEGER NOT NULL,ticker TEXT UNIQUE,security_name TEXT,"
                      "last_update_time_stamp INTEGER);"
                      "INSERT INTO security_list_for_MF_MF_US VALUES(4, 1, 'VF', 'Fund', NULL);"
                      "CREATE TABLE price_hist_of_VF_MF_US(timestamp INTEGER NOT NULL UNIQUE,nav FLOAT);"
                      "INSERT INTO price_hist_of_VF_MF_US VALUES(86400000, 12.5);"
                      "INSERT INTO price_hist_of_VF_MF_US VALUES(172800000, 13.5);"),
                  SQLITE_OK);
    }
    db = open("sec.tvldb");
    ASSERT_TRUE(db);
    CtObjectSmartPtr<CtSecurity> sec(db->getSecurityById((1u << 16) | 4u));
    ASSERT_TRUE(sec);
    // The type and the exchange are both MF in the row, and the category name shows them once.
    EXPECT_EQ(sec->getCategory()->getName(), "US.MF");
    EXPECT_EQ(sec->getCategory()->getUpdateTimestamp(), 99);
    CtQuote q{};
    ASSERT_EQ(sec->getQuote(0, q), 0);
    // The two stored times are days 1 and 2, so the latest quote is the second row.
    EXPECT_EQ(q.nav, 13.5);
    // Days 3 and 4 are new, so the store adds to the existing table instead of replacing rows: 2
    // and 2 make 4.
    CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eFund, 2, 3));
    EXPECT_EQ(sec->storePriceHistory(h), 0);
    CtObjectSmartPtr<CtPriceHistory> back(sec->getPriceHistory(Ct::eDaily, 0, 0));
    EXPECT_EQ(back->numBars(), 4u);
}

// Ids travel as category << 16 | security: a file made elsewhere may number rows past 16 bits,
// and such a row must not be listed under an id that opens another security.
TEST_F(TvldbSecurities, RowsNumberedPastSixteenBitsInAFileMadeElsewhereAreNotListed)
{
    {
        RawDb raw(file("sec.tvldb"), true);
        // Category 65537 is 0x10001; shifted left by 16 in 32 bits it loses its top bit and
        // becomes category 1. Its row 1 would then have the id of row 1 in the first category.
        // Security 65538 is 0x10002 and would turn into row 2 of category 1, which does not exist.
        ASSERT_EQ(raw.exec(
                      "CREATE TABLE security_category(category_id INTEGER NOT NULL UNIQUE PRIMARY KEY AUTOINCREMENT,"
                      "security_type TEXT,country TEXT,exchange TEXT,update_timestamp INTEGER);"
                      "INSERT INTO security_category VALUES(1, 'STOCK', 'US', 'NYSE', NULL);"
                      "INSERT INTO security_category VALUES(65537, 'STOCK', 'US', 'NASDAQ', NULL);"
                      "CREATE TABLE security_list_for_STOCK_NYSE_US(security_id INTEGER NOT NULL UNIQUE PRIMARY KEY "
                      "AUTOINCREMENT,category_id INTEGER NOT NULL,ticker TEXT UNIQUE,security_name TEXT,"
                      "last_update_time_stamp INTEGER);"
                      "INSERT INTO security_list_for_STOCK_NYSE_US VALUES(1, 1, 'IBM', 'IBM', NULL);"
                      "INSERT INTO security_list_for_STOCK_NYSE_US VALUES(65538, 1, 'KO', 'Coca-Cola', NULL);"
                      "CREATE TABLE security_list_for_STOCK_NASDAQ_US(security_id INTEGER NOT NULL UNIQUE PRIMARY KEY "
                      "AUTOINCREMENT,category_id INTEGER NOT NULL,ticker TEXT UNIQUE,security_name TEXT,"
                      "last_update_time_stamp INTEGER);"
                      "INSERT INTO security_list_for_STOCK_NASDAQ_US VALUES(1, 65537, 'MSFT', 'Microsoft', NULL);"),
                  SQLITE_OK);
    }
    db = open("sec.tvldb");
    ASSERT_TRUE(db);
    Corv_vector<CtObjectSmartPtr<CtCategory>> categories;
    db->getCategories(categories);
    std::vector<std::string> listed;
    for (const auto& category : categories) {
        Corv_vector<CtObjectSmartPtr<CtSecurity>> securities;
        category->getSecurities(securities);
        for (const auto& security : securities) {
            listed.push_back(security->getTicker().ToStdString());
            // What the symbol selector hands to New Chart opens the row it listed.
            CtObjectSmartPtr<CtSecurity> opened(db->getSecurityById(security->getId()));
            ASSERT_TRUE(opened) << security->getTicker();
            EXPECT_EQ(opened->getTicker(), security->getTicker());
        }
    }
    // One security remains: the row numbered 65538 is skipped within a valid category, and the
    // whole second category is skipped although its own row number is small.
    EXPECT_EQ(listed, std::vector<std::string>{"IBM"});
    // The skipped rows cannot be reached by name either, so lists and lookups agree on what
    // exists.
    EXPECT_EQ(db->getCategory("US.NASDAQ.STOCK"), nullptr);
    CtObjectSmartPtr<CtCategory> nyse(db->getCategory("US.NYSE.STOCK"));
    ASSERT_TRUE(nyse);
    EXPECT_EQ(nyse->getSecurity("KO"), nullptr);
}
