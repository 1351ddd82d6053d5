// Two programs on one history database: stores and reads of a child process and of the test
// take turns through SQLite's locks, and a read that fails says so instead of answering
// "no data".
#include "ct_errors.h"
#include "tvldb_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

using namespace tvldbtest;

namespace {

constexpr int64 kFirstDay = 20000;
constexpr unsigned kBarsPerBlock = 5;

// Store k writes days kFirstDay + 10k .. + 4: which stores a history holds can be read back.
CtPriceHistory* block(int k)
{
    return makeHistory(Ct::eSpot, kBarsPerBlock, kFirstDay + 10 * k);
}

// The stores a history holds; false when it holds part of a store (a store is all or nothing).
bool wholeBlocks(const CtPriceHistory* h, std::set<int>& blocks)
{
    std::map<int, unsigned> bars;
    for (unsigned i = 0; i < h->numBars(); ++i) {
        const int64 day = h->timestamp()[i] / dayMs(1) - kFirstDay;
        if (day < 0 || day % 10 >= kBarsPerBlock)
            return false;
        ++bars[static_cast<int>(day / 10)];
    }
    blocks.clear();
    for (const auto& [k, n] : bars) {
        if (n != kBarsPerBlock)
            return false;
        blocks.insert(k);
    }
    return true;
}

struct Outcome {
    int stores = 0;
    int failedStores = 0;
    int badReads = 0; ///< reads that answered success without whole stores, or an error with data
    int failedReads = 0;
    std::set<int> stored;
};

// What either program does: store its blocks one by one, reading the history and the
// categories after each store.
Outcome storeAndRead(CtDatabase* db, int first, int count)
{
    Outcome o;
    CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
    CtObjectSmartPtr<CtSecurity> sec(cat ? cat->getSecurity("IBM") : nullptr);
    if (!sec) {
        o.badReads = 1000;
        return o;
    }
    for (int k = first; k < first + count; ++k) {
        CtObjectSmartPtr<CtPriceHistory> h(block(k));
        ++o.stores;
        if (sec->storePriceHistory(h) == 0)
            o.stored.insert(k);
        else
            ++o.failedStores;

        CtPriceHistory* raw = nullptr;
        const int rc = sec->readPriceHistory(Ct::eDaily, 0, 0, raw);
        CtObjectSmartPtr<CtPriceHistory> back(raw);
        std::set<int> seen;
        if (rc != 0) {
            ++o.failedReads;
            o.badReads += back ? 1 : 0;
        } else if (!back || !wholeBlocks(back, seen) || !seen.count(0)) {
            ++o.badReads;
        }
        Corv_vector<CtObjectSmartPtr<CtCategory>> categories;
        const int listed = db->getCategories(categories);
        if (listed != 0)
            o.badReads += categories.empty() ? 0 : 1;
        else if (categories.size() != 1)
            ++o.badReads;
    }
    return o;
}

} // namespace

class TvldbTwoPrograms : public TvldbTest {
protected:
    void SetUp() override
    {
        CtObjectSmartPtr<CtDatabase> db = open("shared.tvldb");
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
        CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
        ASSERT_EQ(cat->addSecurity("IBM", "IBM"), 0);
        CtObjectSmartPtr<CtSecurity> sec(cat->getSecurity("IBM"));
        CtObjectSmartPtr<CtPriceHistory> h(block(0));
        ASSERT_EQ(sec->storePriceHistory(h), 0);
    }

    std::set<int> finalBlocks()
    {
        CtObjectSmartPtr<CtDatabase> db = open("shared.tvldb");
        CtObjectSmartPtr<CtSecurity> sec(CtObjectSmartPtr<CtCategory>(db->getCategory("US.NYSE.STOCK"))->getSecurity("IBM"));
        CtObjectSmartPtr<CtPriceHistory> back(sec->getPriceHistory(Ct::eDaily, 0, 0));
        std::set<int> blocks;
        EXPECT_TRUE(back && wholeBlocks(back, blocks));
        return blocks;
    }
};

TEST_F(TvldbTwoPrograms, StoresAndReadsOfTwoProcessesTakeTurns)
{
    constexpr int kStores = 40;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    // The test's own connection is closed before the fork: a connection must not cross it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        Outcome o;
        {
            CtObjectSmartPtr<CtDatabase> db = open("shared.tvldb");
            if (db)
                o = storeAndRead(db, 1, kStores);
            else
                o.badReads = 1000;
        }
        int report[4] = {o.stores, o.failedStores, o.badReads, o.failedReads};
        bool ok = write(pipeFds[1], report, sizeof report) == static_cast<ssize_t>(sizeof report);
        for (int k : o.stored)
            ok = ok && write(pipeFds[1], &k, sizeof k) == static_cast<ssize_t>(sizeof k);
        close(pipeFds[1]);
        _exit(ok ? 0 : 1);
    }
    close(pipeFds[1]);
    Outcome mine;
    {
        CtObjectSmartPtr<CtDatabase> db = open("shared.tvldb");
        ASSERT_TRUE(db);
        mine = storeAndRead(db, 1000, kStores);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int report[4] = {};
    ASSERT_EQ(read(pipeFds[0], report, sizeof report), static_cast<ssize_t>(sizeof report));
    Outcome theirs{report[0], report[1], report[2], report[3], {}};
    int k = 0;
    while (read(pipeFds[0], &k, sizeof k) == static_cast<ssize_t>(sizeof k))
        theirs.stored.insert(k);
    close(pipeFds[0]);

    for (const Outcome* o : {&mine, &theirs}) {
        SCOPED_TRACE(o == &mine ? "the test" : "the child");
        EXPECT_EQ(o->stores, kStores);
        EXPECT_EQ(o->badReads, 0);
        // The busy timeout lets the two take turns: nothing had to fail.
        EXPECT_EQ(o->failedStores, 0);
        EXPECT_EQ(o->failedReads, 0);
    }
    std::set<int> expected{0};
    expected.insert(mine.stored.begin(), mine.stored.end());
    expected.insert(theirs.stored.begin(), theirs.stored.end());
    EXPECT_EQ(finalBlocks(), expected);
}

TEST_F(TvldbTwoPrograms, ALockIsWaitedForAndOneHeldPastTheTimeoutFailsTheRead)
{
    CtObjectSmartPtr<CtDatabase> db = open("shared.tvldb");
    CtObjectSmartPtr<CtSecurity> sec(CtObjectSmartPtr<CtCategory>(db->getCategory("US.NYSE.STOCK"))->getSecurity("IBM"));
    RawDb other(file("shared.tvldb"), true);

    // Another program commits a moment after the store starts: the store waits for it.
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE;"), SQLITE_OK);
    std::thread commitLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.exec("COMMIT;");
    });
    CtObjectSmartPtr<CtPriceHistory> h(block(1));
    EXPECT_EQ(sec->storePriceHistory(h), 0);
    commitLater.join();

    // Held past the timeout: the read fails with SQLite's busy code, not as an empty history.
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE;"), SQLITE_OK);
    CtPriceHistory* raw = nullptr;
    EXPECT_EQ(sec->readPriceHistory(Ct::eDaily, 0, 0, raw), -SQLITE_BUSY);
    EXPECT_EQ(raw, nullptr);
    ASSERT_EQ(other.exec("ROLLBACK;"), SQLITE_OK);

    // Opening while the other program commits waits too, instead of calling the file no database.
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE;"), SQLITE_OK);
    std::thread endLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.exec("COMMIT;");
    });
    int err = -1;
    CtObjectSmartPtr<CtDatabase> second = open("shared.tvldb", &err);
    endLater.join();
    EXPECT_TRUE(second);
    EXPECT_EQ(err, 0);

    ASSERT_EQ(sec->readPriceHistory(Ct::eDaily, 0, 0, raw), 0);
    CtObjectSmartPtr<CtPriceHistory> back(raw);
    std::set<int> blocks;
    ASSERT_TRUE(back && wholeBlocks(back, blocks));
    EXPECT_EQ(blocks, (std::set<int>{0, 1}));
}

// Reads of a damaged table fail with SQLite's code. Before, such a file listed no categories,
// no securities and no bars, with success codes, as if it were empty.
TEST_F(TvldbTwoPrograms, ReadsOfADamagedTableFailInsteadOfListingNothing)
{
    {
        CtObjectSmartPtr<CtDatabase> db = open("shared.tvldb");
        CtObjectSmartPtr<CtSecurity> sec(CtObjectSmartPtr<CtCategory>(db->getCategory("US.NYSE.STOCK"))->getSecurity("IBM"));
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 3000, 1000));
        ASSERT_EQ(sec->storePriceHistory(h), 0);
    }
    const std::string pristine = file("pristine.tvldb");
    std::filesystem::copy_file(file("shared.tvldb"), pristine);

    struct Case {
        const char* table;
        std::function<int(CtDatabase*)> read;
    } cases[] = {
        {"security_category",
         [](CtDatabase* db) {
             Corv_vector<CtObjectSmartPtr<CtCategory>> list;
             const int rc = db->getCategories(list);
             return list.empty() ? rc : 0;
         }},
        {"security_list_for_STOCK_NYSE_US",
         [](CtDatabase* db) {
             CtObjectSmartPtr<CtCategory> cat(db->getCategoryById(1));
             Corv_vector<CtObjectSmartPtr<CtSecurity>> list;
             const int rc = cat ? cat->getSecurities(list) : 0;
             return list.empty() ? rc : 0;
         }},
        {"price_hist_of_IBM_STOCK_NYSE_US",
         [](CtDatabase* db) {
             CtObjectSmartPtr<CtSecurity> sec(db->getSecurityById((1u << 16) | 1u));
             CtPriceHistory* raw = nullptr;
             const int rc = sec ? sec->readPriceHistory(Ct::eDaily, 0, 0, raw) : 0;
             CtObjectSmartPtr<CtPriceHistory> back(raw);
             CtQuote q{};
             return back ? 0 : (sec && sec->getQuote(0, q) == rc ? rc : 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        std::filesystem::copy_file(pristine, file("shared.tvldb"), std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> roots;
        int pageSize = 0;
        {
            RawDb raw(file("shared.tvldb"));
            roots = raw.column(std::string("SELECT rootpage FROM sqlite_master WHERE tbl_name = '") + c.table + "';");
            pageSize = std::stoi(raw.value("PRAGMA page_size;"));
        }
        ASSERT_FALSE(roots.empty());
        {
            // The table's pages and those of its indexes become garbage.
            std::fstream f(file("shared.tvldb"), std::ios::in | std::ios::out | std::ios::binary);
            const std::string garbage(static_cast<std::size_t>(pageSize), '\xff');
            for (const std::string& root : roots) {
                f.seekp(static_cast<std::streamoff>(std::stoll(root) - 1) * pageSize);
                f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
            }
        }
        CtObjectSmartPtr<CtDatabase> db = open("shared.tvldb");
        ASSERT_TRUE(db);
        EXPECT_EQ(c.read(db), -SQLITE_CORRUPT);
    }
}
