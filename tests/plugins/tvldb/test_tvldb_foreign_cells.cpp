// Files written by other tools: cells of any type in the price tables, category and list rows
// with missing parts, and the tickers that can never name a price table.
#include "ct_errors.h"
#include "ct_utils.h"
#include "tvldb_test_support.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdint>
#include <limits>
#include <variant>

using namespace tvldbtest;

namespace {

/// Collects the warnings logged while it lives.
class CapturedLog : public wxLog {
public:
    // SetActiveTarget returns the target it replaces, and the destructor puts that one back. Two
    // objects of this class must therefore end in the reverse order of their creation, or a target
    // that no longer exists becomes active again.
    CapturedLog() { previous = wxLog::SetActiveTarget(this); }
    ~CapturedLog() override { wxLog::SetActiveTarget(previous); }
    std::vector<std::string> warnings;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        // Messages of other levels are dropped, so the size of the vector counts warnings alone
        // and an info or debug message cannot upset the counts that the tests compare.
        if (level == wxLOG_Warning)
            warnings.push_back(msg.utf8_string());
    }

private:
    wxLog* previous = nullptr;
};

struct Null {};
struct Blob {};
using Cell = std::variant<Null, int64, double, std::string, Blob>;

// Parameter numbers start at 1, as SQLite counts them. SQLITE_TRANSIENT makes SQLite take its own
// copy of text and bytes at once, so the cell need not outlive the call. The last branch is
// reached by Blob alone, because the four tests before it cover the other alternatives.
void bind(sqlite3_stmt* stmt, int index, const Cell& cell)
{
    if (std::holds_alternative<Null>(cell))
        sqlite3_bind_null(stmt, index);
    else if (const auto* i = std::get_if<int64>(&cell))
        sqlite3_bind_int64(stmt, index, *i);
    else if (const auto* d = std::get_if<double>(&cell))
        sqlite3_bind_double(stmt, index, *d);
    else if (const auto* s = std::get_if<std::string>(&cell))
        sqlite3_bind_text(stmt, index, s->c_str(), -1, SQLITE_TRANSIENT);
    else
        sqlite3_bind_blob(stmt, index, "\x01\x02", 2, SQLITE_TRANSIENT);
}

// Gives the time of a civil date in milliseconds. The LL factor makes the product 64 bits wide:
// 10957 days already come to about 9.5e11, far more than 32 bits hold.
int64 dayOf(int y, int m, int d)
{
    return CtUtils::daysFromCivil(y, m, d) * 86400000LL;
}

const double kInf = std::numeric_limits<double>::infinity();

} // namespace

// The fixture leaves one category with one security and no price table, so a test can write that
// table by hand or let the first store create it. Members are destroyed in reverse order of
// declaration, so the security and category handles go before the database.
class TvldbForeignCells : public TvldbTest {
protected:
    void SetUp() override
    {
        db = open("foreign.tvldb");
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
        cat = db->getCategory("US.NYSE.STOCK");
        ASSERT_EQ(cat->addSecurity("IBM", "IBM"), 0);
        sec = cat->getSecurity("IBM");
        ASSERT_TRUE(sec);
    }
    CtObjectSmartPtr<CtDatabase> db;
    CtObjectSmartPtr<CtCategory> cat;
    CtObjectSmartPtr<CtSecurity> sec;
};

TEST_F(TvldbForeignCells, RowsWithoutAValidTimeOrFinitePricesAreLeftOutAndCounted)
{
    // Day 18000 is 14 April 2019, so the three kept bars on d and the two days after it share one
    // year. The yearly count at the end relies on that.
    const int64 d = dayMs(18000);
    // Of these 22 rows 5 are kept and 17 left out. A kept row must hold its time as int64, because
    // std::get below throws on another alternative. The time with half a millisecond stays a REAL
    // and the date stays text: SQLite converts a value for an INTEGER column only when nothing is
    // lost.
    struct Row {
        Cell timestamp, open, high, low, close, volume;
        bool kept;
    } rows[] = {
        {d, 1.0, 2.0, 0.5, 1.5, 100.0, true},
        {d + dayMs(1), int64{3}, int64{4}, int64{2}, int64{3}, int64{10}, true}, // integers are numbers
        {d + dayMs(2), 1.0, 2.0, 0.5, 1.5, Null{}, true},                        // no volume reads 0
        {d + dayMs(3), Null{}, 2.0, 0.5, 1.5, 100.0, false},
        {d + dayMs(4), 1.0, 2.0, 0.5, std::string("abc"), 100.0, false},
        {d + dayMs(5), 1.0, kInf, 0.5, 1.5, 100.0, false}, // 1e400 in SQL text
        {d + dayMs(6), 1.0, 2.0, -kInf, 1.5, 100.0, false},
        {d + dayMs(7), 1.0, 2.0, 0.5, 1.5, std::string("n/a"), false},
        {d + dayMs(8), 1.0, 2.0, Blob{}, 1.5, 100.0, false},
        {Null{}, 1.0, 2.0, 0.5, 1.5, 100.0, false},                   // was read as 1970
        {std::string("2020-01-01"), 1.0, 2.0, 0.5, 1.5, 100.0, false}, // was read as 2020 ms, the latest bar
        {static_cast<double>(d + dayMs(9)) + 0.5, 1.0, 2.0, 0.5, 1.5, 100.0, false},
        {Blob{}, 1.0, 2.0, 0.5, 1.5, 100.0, false},
        // Times outside the years the program handles.
        {std::numeric_limits<int64>::min(), 1.0, 2.0, 0.5, 1.5, 100.0, false},
        {std::numeric_limits<int64>::max(), 1.0, 2.0, 0.5, 1.5, 100.0, false},
        {int64{1} << 62, 1.0, 2.0, 0.5, 1.5, 100.0, false},
        {-(int64{1} << 62), 1.0, 2.0, 0.5, 1.5, 100.0, false},
        {dayOf(1799, 12, 31), 1.0, 2.0, 0.5, 1.5, 100.0, false},
        {dayOf(1800, 1, 1), 1.0, 2.0, 0.5, 1.5, 100.0, true},
        {dayOf(2999, 12, 31), 1.0, 2.0, 0.5, 1.5, 100.0, true},
        {dayOf(3000, 1, 1), 1.0, 2.0, 0.5, 1.5, 100.0, false},
        // A table made without the unique timestamp may repeat one: a history has one bar a time.
        {d, 1.0, 2.0, 0.5, 1.5, 100.0, false},
    };
    std::vector<int64> kept;
    unsigned leftOut = 0;
    {
        // Written as another tool would: its own table, without the program's constraints.
        RawDb raw(file("foreign.tvldb"), true);
        ASSERT_EQ(raw.exec("CREATE TABLE price_hist_of_IBM_STOCK_NYSE_US(timestamp INTEGER, open FLOAT, high FLOAT, "
                           "low FLOAT, close FLOAT, volume FLOAT);"),
                  SQLITE_OK);
        // The rows go in through bound parameters, so that infinities, blobs and the extremes of
        // int64 arrive exactly as given. The table must exist before the prepare, which looks its
        // name up.
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(file("foreign.tvldb").c_str(), &handle), SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(handle, "INSERT INTO price_hist_of_IBM_STOCK_NYSE_US VALUES(?, ?, ?, ?, ?, ?);",
                                     -1, &insert, nullptr),
                  SQLITE_OK);
        for (const Row& r : rows) {
            const Cell* cells[] = {&r.timestamp, &r.open, &r.high, &r.low, &r.close, &r.volume};
            // All six parameters are bound again for every row, because sqlite3_reset readies the
            // statement for another run but keeps the old bindings.
            for (int c = 0; c < 6; ++c)
                bind(insert, c + 1, *cells[c]);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
            if (r.kept)
                kept.push_back(std::get<int64>(r.timestamp));
            else
                ++leftOut;
        }
        // The statement goes first: sqlite3_close returns SQLITE_BUSY and leaves the connection
        // open while a statement is still outstanding.
        sqlite3_finalize(insert);
        sqlite3_close(handle);
    }
    // The rows above are not in time order, but the history is expected in ascending time. Sorted,
    // the kept times are 1800, d, d + 1 day, d + 2 days and 2999, which puts the bar with the NULL
    // volume at index 3.
    std::sort(kept.begin(), kept.end());

    CapturedLog log;
    CtObjectSmartPtr<CtPriceHistory> h(sec->getPriceHistory(Ct::eDaily, 0, 0));
    ASSERT_TRUE(h);
    EXPECT_EQ(std::vector<int64>(h->timestamp(), h->timestamp() + h->numBars()), kept);
    for (unsigned i = 0; i < h->numBars(); ++i) {
        EXPECT_TRUE(std::isfinite(h->open()[i]) && std::isfinite(h->high()[i]) && std::isfinite(h->low()[i]) &&
                    std::isfinite(h->close()[i]) && std::isfinite(h->volume()[i]));
    }
    EXPECT_EQ(h->volume()[3], 0.0) << "the bar without a volume";
    const std::string told = std::to_string(leftOut) + " rows of the price history of IBM (US.NYSE.STOCK) were left out";
    // One read gives one warning with the total, not one for each row. rfind with position 0 can
    // match only at the start, so the opening words, here "17 rows of the price history", are
    // fixed and the rest of the message is free.
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(log.warnings[0].rfind(told, 0), 0u) << log.warnings[0];

    // The latest bar is the latest valid one, not the text that sorts after every number.
    CtQuote q{};
    // Time 0 asks for the latest bar. SQLite sorts NULL first, then numbers, text and blobs, so a
    // plain descending order would meet the blob, the date text and the int64 maximum before the
    // bar of 2999.
    ASSERT_EQ(sec->getQuote(0, q), 0);
    EXPECT_EQ(q.timestamp, dayOf(2999, 12, 31));
    EXPECT_EQ(sec->getQuote(d + dayMs(3), q), eUnknownError); // a left-out row is no bar

    // Read again, the same rows are not reported again; a changed count is.
    CtObjectSmartPtr<CtPriceHistory> again(sec->getPriceHistory(Ct::eDaily, 0, 0));
    EXPECT_EQ(log.warnings.size(), 1u);
    // Exactly one row has a NULL time, so the count falls from 17 to 16 and the next read has
    // something new to report.
    ASSERT_EQ(RawDb(file("foreign.tvldb"), true).exec("DELETE FROM price_hist_of_IBM_STOCK_NYSE_US WHERE timestamp IS NULL;"),
              SQLITE_OK);
    again = sec->getPriceHistory(Ct::eDaily, 0, 0);
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_EQ(log.warnings[1].rfind(std::to_string(leftOut - 1) + " rows", 0), 0u) << log.warnings[1];

    // Longer periods are grouped from the valid bars only.
    CtObjectSmartPtr<CtPriceHistory> yearly(sec->getPriceHistory(Ct::eYearly, 0, 0));
    ASSERT_TRUE(yearly);
    EXPECT_EQ(yearly->numBars(), 3u); // 1800, 2019, 2999
}

TEST_F(TvldbForeignCells, StoreRefusesBarsThatCouldNotBeReadBack)
{
    // The good bars lie on days 18000 to 18002, the spoiled histories on 19000 to 19002. A bar
    // written from a refused history would add a row instead of replacing one, and the final count
    // of 3 would show it.
    CtObjectSmartPtr<CtPriceHistory> good(makeHistory(Ct::eSpot, 3, 18000));
    ASSERT_EQ(sec->storePriceHistory(good), 0);
    struct Case {
        const char* what;
        std::function<void(CtPriceHistory&)> spoil;
    } cases[] = {
        {"NaN close (SQLite would keep NULL)", [](CtPriceHistory& h) { h.close()[1] = std::nan(""); }},
        {"infinite volume", [](CtPriceHistory& h) { h.volume()[0] = kInf; }},
        {"time in year 3000", [](CtPriceHistory& h) { h.timestamp()[2] = dayOf(3000, 1, 1); }},
        {"time at the end of int64", [](CtPriceHistory& h) { h.timestamp()[2] = std::numeric_limits<int64>::max(); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new history, so the refusal comes from the one value just
        // spoiled and not from an earlier case.
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 3, 19000));
        c.spoil(*h);
        EXPECT_EQ(sec->storePriceHistory(h), eInvalidData) << c.what;
    }
    EXPECT_EQ(RawDb(file("foreign.tvldb")).value("SELECT count(*) FROM price_hist_of_IBM_STOCK_NYSE_US;"), "3");
}

TEST_F(TvldbForeignCells, CategoryRowsWithoutPartsAndRowsWithoutTickersAreNotListed)
{
    ASSERT_EQ(cat->addSecurity("MSFT", "Microsoft"), 0);
    {
        RawDb raw(file("foreign.tvldb"), true);
        // Each of the three category rows lacks a different part of the name: type, country or
        // exchange.
        ASSERT_EQ(raw.exec("INSERT INTO security_category VALUES(2, NULL, 'US', 'AMEX', NULL);"
                           "INSERT INTO security_category VALUES(3, 'STOCK', NULL, 'AMEX', NULL);"
                           "INSERT INTO security_category VALUES(4, 'STOCK', 'US', NULL, NULL);"
                           "INSERT INTO security_list_for_STOCK_NYSE_US VALUES(10, 1, NULL, 'no ticker', NULL);"
                           "INSERT INTO security_list_for_STOCK_NYSE_US VALUES(11, 1, '', 'empty ticker', NULL);"),
                  SQLITE_OK);
    }
    Corv_vector<CtObjectSmartPtr<CtCategory>> categories;
    ASSERT_EQ(db->getCategories(categories), 0);
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0]->getName(), "US.NYSE.STOCK");
    for (unsigned id : {2u, 3u, 4u})
        EXPECT_EQ(db->getCategoryById(id), nullptr) << id;

    Corv_vector<CtObjectSmartPtr<CtSecurity>> securities;
    ASSERT_EQ(cat->getSecurities(securities), 0);
    std::vector<wxString> tickers;
    for (const auto& s : securities)
        tickers.push_back(s->getTicker());
    EXPECT_EQ(tickers, (std::vector<wxString>{"IBM", "MSFT"}));
    // An id holds the category in its upper 16 bits and the row below them, so (1 << 16) | 10 is
    // 65546. Rows left out of the list must not open by id either, nor by the empty ticker,
    // although a row with that ticker exists.
    for (unsigned id : {10u, 11u})
        EXPECT_EQ(db->getSecurityById((1u << 16) | id), nullptr) << id;
    EXPECT_EQ(cat->getSecurity(""), nullptr);
}

TEST_F(TvldbForeignCells, TickersThatCanNameNoPriceTableAreRefusedWhenAdded)
{
    // The string is put together from pieces because a literal converted from a char pointer would
    // end at the NUL. The length check makes sure that the following call does not test plain "A"
    // by mistake.
    const wxString withNul(wxString("A") + wxUniChar(0) + "B");
    ASSERT_EQ(withNul.length(), 3u);
    EXPECT_EQ(cat->addSecurity(withNul, "nul"), eInvalidInput);
    EXPECT_EQ(cat->addSecurity(wxString(wxUniChar(0)), "nul"), eInvalidInput);
    EXPECT_EQ(cat->addSecurity("", "empty"), eInvalidInput);
    EXPECT_EQ(RawDb(file("foreign.tvldb")).value("SELECT count(*) FROM security_list_for_STOCK_NYSE_US;"), "1");
    // This also shows that the three-character ticker was not stored cut down to "A", which would
    // make this one a duplicate.
    EXPECT_EQ(cat->addSecurity("A", "plain"), 0);
}
