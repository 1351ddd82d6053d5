// The editing behind the price-history editor, against a real history database file: which
// rows go, what Save deletes and stores, splits, and failures that must lose no edit.
#include "ct_data_change.h"
#include "ct_errors.h"
#include "ct_history_edit_model.h"
#include "ct_utils.h"
#include "../plugins/tvldb/tvldb_test_support.h"

#include <functional>

using namespace tvldbtest;

namespace {

// Drives CtHistoryEditModel against a database file on disk and compares what the model reports
// with what the file holds. The fixture stores one security with five bars on days 100 to 104 and
// one security without bars; a test edits through a model, calls save() and reads the file back
// through stored(). Rows count from the newest bar, so with five bars row r is bar 4 - r. Two
// helpers serve the harder cases: Listener lets a test read the file at the moment a change is
// announced, and raw() installs triggers that make a save fail.
std::vector<int64> stamps(const CtPriceHistory* h)
{
    return h ? std::vector<int64>(h->timestamp(), h->timestamp() + h->numBars()) : std::vector<int64>();
}

CtQuote quoteOf(int64 ts, double price, double volume = 10)
{
    // The braces zero the members not set below. One price serves for open, high, low and close,
    // so a test can recognise its own bar by its close alone.
    CtQuote q{};
    q.securityType = Ct::eSpot;
    q.timestamp = ts;
    q.open = q.high = q.low = q.close = price;
    q.volume = volume;
    return q;
}

// onChange has to be set before the listener is registered, because calling an empty std::function
// throws. Intraday changes are ignored, as the tests edit daily bars.
struct Listener : CtPriceHistoryChangeReactor {
    std::function<void()> onChange;
    void eodPriceHistoryChanged() override { onChange(); }
    void intradayPriceHistoryChanged() override {}
};

class HistoryEditModel : public TvldbTest {
protected:
    // DeleteReAddAndSave also calls this by hand at the start of each case, so it has to build
    // everything from a folder in which edit.tvldb does not exist.
    void SetUp() override
    {
        db = open("edit.tvldb");
        ASSERT_TRUE(db);
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
        CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
        ASSERT_EQ(cat->addSecurity("IBM", "International"), 0);
        ASSERT_EQ(cat->addSecurity("NEW", "No bars yet"), 0);
        security = cat->getSecurity("IBM");
        emptySecurity = cat->getSecurity("NEW");
        CtObjectSmartPtr<CtPriceHistory> bars(makeHistory(Ct::eSpot, 5, 100));
        ASSERT_EQ(security->storePriceHistory(bars), 0);
    }
    std::vector<int64> stored() const
    {
        CtObjectSmartPtr<CtPriceHistory> h(security->getPriceHistory(Ct::eDaily, 0, 0));
        return stamps(h.get());
    }
    // A separate connection to the same file, past the model and its database object, so that a
    // trigger can be added or dropped while a model holds edits.
    RawDb raw() const { return RawDb(file("edit.tvldb"), true); }

    CtObjectSmartPtr<CtDatabase> db;
    CtObjectSmartPtr<CtSecurity> security;
    CtObjectSmartPtr<CtSecurity> emptySecurity;
};

} // namespace

TEST_F(HistoryEditModel, RowsShowTheNewestBarFirst)
{
    CtHistoryEditModel model(db, security->getId());
    ASSERT_EQ(model.numRows(), 5u);
    CtQuote q{};
    ASSERT_TRUE(model.getRowQuote(0, q));
    EXPECT_EQ(q.timestamp, dayMs(104));
    ASSERT_TRUE(model.getRowQuote(4, q));
    EXPECT_EQ(q.timestamp, dayMs(100));
    EXPECT_FALSE(model.getRowQuote(5, q));
    EXPECT_FALSE(model.getRowQuote(-1, q));
    EXPECT_FALSE(model.isModified());
    EXPECT_EQ(model.editedHistory(), nullptr) << "no copy before the first change";
}

TEST_F(HistoryEditModel, DeleteReAddAndSave)
{
    const struct Case {
        const char* what;
        std::vector<long> deleteRows;
        std::vector<int64> reAddDays;
        std::vector<int64> deletedDays; // remembered for Save
        std::vector<int64> storedDays;  // in the file after Save
        unsigned deletedRows;
    } cases[] = {
        {"rows 0 and 2: the newest and the third newest", {0, 2}, {}, {102, 104}, {100, 101, 103}, 2},
        {"a date added again is no longer deleted", {0, 2}, {104}, {102}, {100, 101, 103, 104}, 2},
        {"rows in any order, twice, past the end", {4, 1, 4, 7, -1}, {}, {100, 103}, {101, 102, 104}, 2},
        {"every row", {0, 1, 2, 3, 4}, {}, {100, 101, 102, 103, 104}, {}, 5},
        {"only a new date", {}, {106}, {}, {100, 101, 102, 103, 104, 106}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs the five original bars. The database and both securities are released
        // before the file is removed, so that nothing still holds the old file when SetUp()
        // creates the new one.
        db.reset();
        security.reset();
        emptySecurity.reset();
        std::filesystem::remove(file("edit.tvldb"));
        SetUp();
        CtHistoryEditModel model(db, security->getId());
        // The result counts the bars that went, not the rows asked for: {4, 1, 4, 7, -1} gives 2,
        // since row 4 counts once and rows 7 and -1 do not exist. Rows 4 and 1 are days 100 and
        // 103.
        EXPECT_EQ(model.deleteRows(c.deleteRows), c.deletedRows);
        for (int64 day : c.reAddDays)
            EXPECT_GE(model.addQuote(quoteOf(dayMs(day), 77)), 0);
        std::vector<int64> deleted;
        for (int64 day : c.deletedDays)
            deleted.push_back(dayMs(day));
        EXPECT_EQ(model.getDeletedDates(), deleted);
        EXPECT_EQ(stored().size(), 5u) << "nothing reaches the file before Save";

        // Each announcement comes once its rows are gone: a deleted date is never seen again.
        Listener listener;
        std::vector<std::vector<int64>> seen;
        listener.onChange = [&] { seen.push_back(stored()); };
        CtDataChangeReactorMgr::instance()->addPriceHistoryChangeReactor(security->getId(), &listener);
        EXPECT_EQ(model.save(), eNoError);
        CtDataChangeReactorMgr::instance()->remPriceHistoryChangeReactor(security->getId(), &listener);
        ASSERT_FALSE(seen.empty());
        // The dates go in ascending order, one announcement after another. With 102 and 104
        // deleted, the first announcement must no longer find 102, and the second must find
        // neither. A listener that reloads on the announcement would otherwise bring a deleted bar
        // back.
        for (std::size_t i = 0; i < seen.size() && i < deleted.size(); ++i)
            for (std::size_t k = 0; k <= i; ++k)
                EXPECT_EQ(std::count(seen[i].begin(), seen[i].end(), deleted[k]), 0) << "announcement " << i;

        std::vector<int64> expected;
        for (int64 day : c.storedDays)
            expected.push_back(dayMs(day));
        EXPECT_EQ(stored(), expected);
        EXPECT_EQ(seen.back(), expected);
        EXPECT_FALSE(model.isModified());
    }
}

TEST_F(HistoryEditModel, AddPlacesTheBarAtItsDateAndReplacesAnExistingOne)
{
    CtHistoryEditModel model(db, security->getId());
    // Bars are on days 100..104; a gap-free new date after them is the newest row.
    EXPECT_EQ(model.addQuote(quoteOf(dayMs(106), 5)), 0);
    EXPECT_EQ(model.addQuote(quoteOf(dayMs(105), 5)), 1) << "between the newest two";
    EXPECT_EQ(model.numRows(), 7u);
    // The same date again, even stamped in another zone (an hour off), replaces its bar.
    EXPECT_EQ(model.addQuote(quoteOf(dayMs(102) - 3600000, 9)), 4);
    EXPECT_EQ(model.numRows(), 7u);
    CtQuote q{};
    ASSERT_TRUE(model.getRowQuote(4, q));
    EXPECT_EQ(q.timestamp, dayMs(102));
    EXPECT_EQ(q.close, 9);
    EXPECT_TRUE(model.modifyQuote(4, quoteOf(0, 3)));
    ASSERT_TRUE(model.getRowQuote(4, q));
    EXPECT_EQ(q.timestamp, dayMs(102)) << "Modify keeps the bar's date";
    EXPECT_EQ(q.close, 3);
    EXPECT_FALSE(model.modifyQuote(7, quoteOf(0, 3)));
    EXPECT_TRUE(model.isModified());
    EXPECT_EQ(model.save(), eNoError);
    EXPECT_EQ(stored().size(), 7u);
}

TEST_F(HistoryEditModel, TwoForOneSplitHalvesEarlierPricesAndDoublesTheirVolumes)
{
    CtHistoryEditModel model(db, security->getId());
    // Day 103 is bar 3 of five, hence row 4 - 3 = 1. Bars 0 to 2 lie before the split and get half
    // the price and twice the volume; the split day's own bar is already at the new price and
    // stays.
    EXPECT_EQ(model.applySplit(dayMs(103), 2, 1), 1) << "the row of the split day's bar";
    ASSERT_EQ(model.save(), eNoError);
    CtObjectSmartPtr<CtPriceHistory> before(makeHistory(Ct::eSpot, 5, 100));
    CtObjectSmartPtr<CtPriceHistory> after(security->getPriceHistory(Ct::eDaily, 0, 0));
    for (unsigned i = 0; i < 5; ++i) {
        const double factor = i < 3 ? 0.5 : 1;
        EXPECT_DOUBLE_EQ(after->close()[i], before->close()[i] * factor) << i;
        EXPECT_DOUBLE_EQ(after->low()[i], before->low()[i] * factor) << i;
        EXPECT_DOUBLE_EQ(after->volume()[i], before->volume()[i] / factor) << i;
    }
    // Ratios that are no split change nothing.
    CtHistoryEditModel again(db, security->getId());
    for (auto [newShares, oldShares] : {std::pair{1, 1}, {0, 1}, {2, 0}, {-2, 1}})
        EXPECT_EQ(again.applySplit(dayMs(103), newShares, oldShares), -1);
    EXPECT_FALSE(again.isModified());
}

TEST_F(HistoryEditModel, FailedDeleteOrStoreKeepsTheEditsForAnotherSave)
{
    const char* const table = "price_hist_of_IBM_STOCK_NYSE_US";
    for (const char* op : {"DELETE", "INSERT"}) {
        SCOPED_TRACE(op);
        CtHistoryEditModel model(db, security->getId());
        ASSERT_EQ(model.deleteRows({model.rowOfDate(dayMs(104))}), 1u);
        model.addQuote(quoteOf(dayMs(200), 42));
        // The trigger makes SQLite abort the statement, once for the delete and once for the
        // insert. Whichever half of save() is refused, the model must stay modified and a second
        // save() must reach the same final file.
        ASSERT_EQ(raw().exec(std::string("CREATE TRIGGER refuse BEFORE ") + op + " ON " + table +
                             " BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
                  SQLITE_OK);
        EXPECT_NE(model.save(), eNoError);
        EXPECT_TRUE(model.isModified()) << "Save stays available";
        EXPECT_EQ(stamps(model.shownHistory()).back(), dayMs(200)) << "the edits stay";
        ASSERT_EQ(raw().exec("DROP TRIGGER refuse;"), SQLITE_OK);
        EXPECT_EQ(model.save(), eNoError);
        EXPECT_FALSE(model.isModified());
        const std::vector<int64> after = stored();
        EXPECT_EQ(after.back(), dayMs(200));
        EXPECT_EQ(std::count(after.begin(), after.end(), dayMs(104)), 0);
        // The next round deletes day 104 again and expects a count of 1, so the bar has to be back
        // in the file.
        model.addQuote(quoteOf(dayMs(104), 1)); // back for the next round
        EXPECT_EQ(model.save(), eNoError);
    }
}

TEST_F(HistoryEditModel, UnknownSecurityAndSecurityWithoutBars)
{
    // An id without a security leaves a model that can be called like any other: edits report -1
    // or 0, and save() succeeds because there is nothing to write.
    CtHistoryEditModel none(db, 0xFFFF0000u);
    EXPECT_EQ(none.getSecurity(), nullptr);
    EXPECT_TRUE(none.isReadOnly());
    EXPECT_EQ(none.numRows(), 0u);
    EXPECT_EQ(none.addQuote(quoteOf(dayMs(1), 1)), -1);
    EXPECT_EQ(none.deleteRows({0}), 0u);
    EXPECT_EQ(none.applySplit(dayMs(1), 2, 1), -1);
    EXPECT_EQ(none.save(), eNoError);
    CtHistoryEditModel noDatabase(nullptr, 1);
    EXPECT_EQ(noDatabase.numRows(), 0u);

    CtHistoryEditModel empty(db, emptySecurity->getId());
    EXPECT_FALSE(empty.isReadOnly());
    EXPECT_EQ(empty.shownHistory(), nullptr);
    EXPECT_EQ(empty.deleteRows({0}), 0u);
    EXPECT_EQ(empty.applySplit(dayMs(1), 2, 1), -1);
    EXPECT_EQ(empty.rowOfDate(dayMs(1)), -1);
    EXPECT_EQ(empty.addQuote(quoteOf(dayMs(300), 4)), 0) << "Add makes the first bar";
    EXPECT_EQ(empty.save(), eNoError);
    CtObjectSmartPtr<CtPriceHistory> back(emptySecurity->getPriceHistory(Ct::eDaily, 0, 0));
    EXPECT_EQ(stamps(back.get()), std::vector<int64>{dayMs(300)});
}
