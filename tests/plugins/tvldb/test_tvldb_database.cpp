// The history database file, its connection, transactions and client data, through the
// data interfaces of the real plug-in.
#include "corv_alloc.h"
#include "ct_errors.h"
#include "tvldb_test_support.h"

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

using namespace tvldbtest;

namespace {

// Root ignores file modes; dropping the override capability for the scope lets a test
// see a read-only file the way a user does (a no-op for an ordinary user).
class ScopedNoDacOverride {
public:
    // Saves the thread's capability sets, then clears two bits in a copy. If either system call
    // fails, active stays false and the destructor changes nothing.
    ScopedNoDacOverride()
    {
        header.version = _LINUX_CAPABILITY_VERSION_3;
        // Process id 0 means the calling thread, so other threads keep their capabilities.
        header.pid = 0;
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        // Version 3 of the interface splits each set into two 32-bit words, hence the arrays of
        // two. Both capabilities dropped here have numbers below 32 and so lie in the first word.
        __user_cap_data_struct dropped[2];
        std::memcpy(dropped, saved, sizeof saved);
        // The permitted set is left as it is. That is what allows the destructor to raise the
        // effective bits again.
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active = syscall(SYS_capset, &header, dropped) == 0;
    }
    ~ScopedNoDacOverride()
    {
        if (active)
            syscall(SYS_capset, &header, saved);
    }

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool active = false;
};

} // namespace

class TvldbDatabase : public TvldbTest {};

TEST_F(TvldbDatabase, ProviderNamesItselfAndOpensOneFile)
{
    EXPECT_EQ(unsigned(provider()->getId()), unsigned(CtAtom("com.Corvanta.Tavelor.tvldb")));
    EXPECT_EQ(provider()->getName(), "Tavelor History Database");
    EXPECT_EQ(provider()->getLocationType(), 1);
    EXPECT_EQ(provider()->editExtraParam(nullptr, nullptr), 0);
}

TEST_F(TvldbDatabase, MissingFileIsCreatedAsAnEmptyWritableDatabase)
{
    // Starts at -1 so that the 0 expected below proves that a successful open writes the error
    // output.
    int err = -1;
    CtObjectSmartPtr<CtDatabase> db = open("new.tvldb", &err);
    ASSERT_TRUE(db);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(std::filesystem::exists(file("new.tvldb")));
    EXPECT_EQ(wxString(db->getLocation()), wxString::FromUTF8(file("new.tvldb")));
    EXPECT_EQ(unsigned(db->getProviderId()), unsigned(provider()->getId()));
    EXPECT_FALSE(db->isReadOnly());
    EXPECT_FALSE(db->isInTransaction());
    Corv_vector<CtObjectSmartPtr<CtCategory>> categories;
    EXPECT_EQ(db->getCategories(categories), 0);
    EXPECT_TRUE(categories.empty());
}

TEST_F(TvldbDatabase, FileThatIsNoDatabaseOrNoFileFailsWith33)
{
    {
        std::ofstream(file("text.tvldb")) << "Date,Open,High,Low,Close\n2001-01-02,1,2,3,4\nand a lot more text......\n";
    }
    // Taken before the failed open, to show afterwards that the attempt neither truncated the file
    // nor added a database header to it.
    const auto before = std::filesystem::file_size(file("text.tvldb"));
    std::filesystem::create_directory(file("folder.tvldb"));
    // Three ways to fail: content that is no database, a directory, and a path whose parent
    // folders are missing. SQLite creates a missing file but not the folders above it.
    for (const char* name : {"text.tvldb", "folder.tvldb", "no/such/dir.tvldb"}) {
        // Starts at 0, the success value, so the open must really set the error.
        int err = 0;
        EXPECT_FALSE(open(name, &err)) << name;
        EXPECT_EQ(err, eFailedToOpenDatabase) << name;
    }
    EXPECT_EQ(std::filesystem::file_size(file("text.tvldb")), before); // untouched
    // The error output is optional; with a null pointer the null result alone reports the failure.
    EXPECT_EQ(provider()->openDatabase("", nullptr, nullptr), nullptr);
}

TEST_F(TvldbDatabase, PathThatStartsLikeAUriStaysAPath)
{
    const auto cwd = std::filesystem::current_path();
    // The name has to begin with "file:" to look like a URI, which an absolute path cannot do, so
    // the test goes into the temporary folder for the open.
    std::filesystem::current_path(dir.path());
    int err = -1;
    CtObjectSmartPtr<CtDatabase> db(provider()->openDatabase("file:plain.tvldb?mode=ro", nullptr, &err));
    // Restored before the first assertion, because a failing ASSERT returns from the test at once
    // and would leave later tests in this folder.
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->isReadOnly());
    // Read as a URI, the text would mean a read-only open of plain.tvldb. As a path, the whole of
    // it, query part included, is the file's name.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "file:plain.tvldb?mode=ro"));
}

TEST_F(TvldbDatabase, ReadOnlyFileOpensReadOnlyAndRefusesWritesLosingNothing)
{
    {
        // The block releases the objects of this first connection, so the file is filled and
        // closed before its mode changes.
        CtObjectSmartPtr<CtDatabase> db = open("ro.tvldb");
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
        CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
        ASSERT_EQ(cat->addSecurity("IBM", "IBM Corp"), 0);
        CtObjectSmartPtr<CtSecurity> sec(cat->getSecurity("IBM"));
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, 10));
        ASSERT_EQ(sec->storePriceHistory(h), 0);
        ASSERT_EQ(db->setClientData("k", "abc", 3), 0);
    }
    std::filesystem::permissions(file("ro.tvldb"), std::filesystem::perms::owner_read);
    // Declared after the setup and alive to the end of the test, so the reopening and all the
    // refused writes run without the override. The fixture's folder outlives it and is cleaned up
    // with the capabilities back in place.
    ScopedNoDacOverride asUser;
    int err = -1;
    CtObjectSmartPtr<CtDatabase> db = open("ro.tvldb", &err);
    ASSERT_TRUE(db);
    // Falling back to read-only is no error: the code stays 0, and isReadOnly is how a caller
    // finds out.
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(db->isReadOnly());
    CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
    ASSERT_TRUE(cat);
    CtObjectSmartPtr<CtSecurity> sec(cat->getSecurity("IBM"));
    ASSERT_TRUE(sec);
    CtObjectSmartPtr<CtPriceHistory> more(makeHistory(Ct::eSpot, 20, 14005));
    EXPECT_NE(sec->storePriceHistory(more), 0);
    EXPECT_NE(sec->deleteQuotes(0, dayMs(20000)), 0);
    EXPECT_NE(db->addCategory("US.NASDAQ.STOCK"), 0);
    EXPECT_NE(cat->addSecurity("MSFT", "Microsoft"), 0);
    EXPECT_NE(db->setClientData("k", "xyz", 3), 0);
    // The refused writes must not leave a transaction of their own open, or later calls would be
    // taken as nested in it.
    EXPECT_FALSE(db->isInTransaction());

    CtObjectSmartPtr<CtPriceHistory> back(sec->getPriceHistory(Ct::eDaily, 0, 0));
    ASSERT_TRUE(back);
    // Still the 10 bars of the first store: neither the 20 new ones nor the deletion had any
    // effect.
    EXPECT_EQ(back->numBars(), 10u);
    char* data = nullptr;
    unsigned len = 0;
    ASSERT_EQ(db->getClientData("k", &data, &len), 0);
    EXPECT_EQ(std::string(data, len), "abc");
    // getClientData hands out a buffer the caller owns, to be released with CorvFree.
    CorvFree(data);
}

TEST_F(TvldbDatabase, ClientDataRules)
{
    CtObjectSmartPtr<CtDatabase> db = open("cd.tvldb");
    char* data = nullptr;
    // An arbitrary value that must survive: a read that finds nothing leaves the length output
    // alone.
    unsigned len = 7;
    // Before any write: absent, and the read does not create the table.
    EXPECT_EQ(db->getClientData("last", &data, &len), eUnknownError);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(len, 7u);
    EXPECT_EQ(RawDb(file("cd.tvldb")).value("SELECT count(*) FROM sqlite_master WHERE name = 'client_data';"), "0");

    EXPECT_EQ(db->setClientData("last", "first", 5), 0);
    const char second[] = {'s', 0, 'c', 'o', 'n', 'd'}; // binary, with a zero byte inside
    // Writing to an existing key replaces its value, so the table still has one row afterwards.
    // The size is passed explicitly because the array has no terminator.
    EXPECT_EQ(db->setClientData("last", second, sizeof second), 0);
    EXPECT_EQ(RawDb(file("cd.tvldb")).value("SELECT count(*) FROM client_data;"), "1");
    ASSERT_EQ(db->getClientData("last", &data, &len), 0);
    // Both strings are built with a length. The zero byte is the second of the six, so a
    // comparison as C strings would stop after "s".
    EXPECT_EQ(std::string(data, len), std::string(second, sizeof second));
    CorvFree(data);

    // Cleared after the free, so that a pointer left over from the last read cannot pass for a new
    // result.
    data = nullptr;
    EXPECT_EQ(db->getClientData("last", &data, nullptr), 0); // length output is optional
    EXPECT_NE(data, nullptr);
    CorvFree(data);

    // A value of no bytes reads as absent; keys are values, never statement text.
    EXPECT_EQ(db->setClientData("empty", "", 0), 0);
    data = nullptr;
    EXPECT_EQ(db->getClientData("empty", &data, &len), eUnknownError);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(db->setClientData("x'); DROP TABLE client_data; --", "v", 1), 0);
    EXPECT_EQ(db->getClientData("x'); DROP TABLE client_data; --", &data, &len), 0);
    CorvFree(data);
    // The rows are "last", "empty" and the key with the quote. The value of no bytes is therefore
    // stored although it reads as absent, and the DROP TABLE text did nothing.
    EXPECT_EQ(RawDb(file("cd.tvldb")).value("SELECT count(*) FROM client_data;"), "3");
}

TEST_F(TvldbDatabase, TransactionIdsAndCommitWithoutTransaction)
{
    CtObjectSmartPtr<CtDatabase> a = open("a.tvldb");
    CtObjectSmartPtr<CtDatabase> b = open("b.tvldb");
    EXPECT_EQ(a->commitTransaction(0), eNoActiveTransaction);
    EXPECT_EQ(a->rollbackTransaction(12345), eNoActiveTransaction);
    // Ids grow by one per begin over the whole process, across databases.
    const int first = a->beginTransaction();
    EXPECT_GT(first, 0);
    EXPECT_EQ(b->beginTransaction(), first + 1);
    EXPECT_EQ(a->beginTransaction(), first + 2);
    EXPECT_TRUE(a->isInTransaction());
    EXPECT_EQ(a->commitTransaction(999), 0); // the id is not examined
    // Database a has two levels open, and a commit ends the innermost one whatever id it is given.
    // The next commit ends the outer level.
    EXPECT_TRUE(a->isInTransaction());
    EXPECT_EQ(a->commitTransaction(0), 0);
    EXPECT_FALSE(a->isInTransaction());
    EXPECT_EQ(b->rollbackTransaction(first + 1), 0);
    // The same id that was just rolled back: b's stack is empty now, so the call is refused.
    EXPECT_EQ(b->commitTransaction(first + 1), eNoActiveTransaction);
}

// What another connection sees tells where SQLite's own transaction begins and ends.
class TvldbNesting : public TvldbTest {
protected:
    void SetUp() override
    {
        db = open("nest.tvldb");
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
        CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
        ASSERT_EQ(cat->addSecurity("A", ""), 0);
        ASSERT_EQ(cat->addSecurity("B", ""), 0);
        a = cat->getSecurity("A");
        b = cat->getSecurity("B");
    }
    // Counts rows through a fresh connection, which sees committed work only, and gives "ERROR" if
    // the table does not exist. The name goes into the statement as it is, so callers supply the
    // double quotes.
    std::string committed(const char* table)
    {
        return RawDb(file("nest.tvldb")).value(std::string("SELECT count(*) FROM ") + table + ";");
    }
    // Stores n bars from the same default start. Repeated stores do not add up: 1 bar and then 3
    // leaves 3 rows, not 4.
    int store(CtSecurity* s, unsigned n)
    {
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(Ct::eSpot, n));
        return s->storePriceHistory(h);
    }
    // Reads through the fixture's own connection, so unlike committed() it also sees work still
    // inside an open transaction. No history at all counts as 0.
    unsigned bars(CtSecurity* s)
    {
        CtObjectSmartPtr<CtPriceHistory> h(s->getPriceHistory(Ct::eDaily, 0, 0));
        return h ? h->numBars() : 0;
    }
    // Declared before the securities, so it is destroyed after them and they let go of their
    // references first.
    CtObjectSmartPtr<CtDatabase> db;
    CtObjectSmartPtr<CtSecurity> a, b;
};

TEST_F(TvldbNesting, OnlyTheOutermostCommitMakesWorkVisible)
{
    ASSERT_EQ(store(a, 1), 0); // creates the price table, committed by the store itself
    ASSERT_EQ(store(b, 1), 0);
    db->beginTransaction();
    ASSERT_EQ(store(a, 3), 0); // inside the caller's transaction: no commit of its own
    db->beginTransaction();
    ASSERT_EQ(store(b, 4), 0);
    // Ends the inner level only. The counts seen from outside stay at 1 and 1 until the outer
    // commit below turns them into 3 and 4 together.
    EXPECT_EQ(db->commitTransaction(0), 0);
    EXPECT_EQ(committed("\"price_hist_of_A_STOCK_NYSE_US\""), "1");
    EXPECT_EQ(committed("\"price_hist_of_B_STOCK_NYSE_US\""), "1");
    EXPECT_EQ(db->commitTransaction(0), 0);
    EXPECT_EQ(committed("\"price_hist_of_A_STOCK_NYSE_US\""), "3");
    EXPECT_EQ(committed("\"price_hist_of_B_STOCK_NYSE_US\""), "4");
}

TEST_F(TvldbNesting, InnerRollbackUndoesOnlyTheInnerWork)
{
    db->beginTransaction();
    ASSERT_EQ(store(a, 3), 0);
    db->beginTransaction();
    ASSERT_EQ(store(b, 4), 0);
    EXPECT_EQ(bars(b), 4u);
    // Takes back b's 4 bars with the table made for them, while a's 3 bars from the outer level
    // stay pending and are committed further down.
    EXPECT_EQ(db->rollbackTransaction(0), 0);
    EXPECT_EQ(bars(b), 0u);
    EXPECT_EQ(bars(a), 3u);
    EXPECT_EQ(db->commitTransaction(0), 0);
    EXPECT_FALSE(db->isInTransaction());
    EXPECT_EQ(committed("\"price_hist_of_A_STOCK_NYSE_US\""), "3");
    EXPECT_EQ(committed("\"price_hist_of_B_STOCK_NYSE_US\""), "ERROR"); // its table went with the work
}

TEST_F(TvldbNesting, OutermostRollbackUndoesEverything)
{
    ASSERT_EQ(store(a, 2), 0);
    db->beginTransaction();
    ASSERT_EQ(store(a, 5), 0);
    db->beginTransaction();
    db->beginTransaction();
    EXPECT_EQ(db->commitTransaction(0), 0);
    EXPECT_EQ(db->commitTransaction(0), 0);
    // Both inner levels were committed, but that only merged them into the outermost one. Rolling
    // it back drops the 5 bars and brings back the 2 committed before it began.
    EXPECT_EQ(db->rollbackTransaction(0), 0);
    EXPECT_EQ(bars(a), 2u);
    EXPECT_EQ(committed("\"price_hist_of_A_STOCK_NYSE_US\""), "2");
}

TEST_F(TvldbNesting, TablesMadeInARolledBackTransactionAreMadeAgain)
{
    CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
    ASSERT_EQ(db->addCategory("US.NASDAQ.STOCK"), 0);
    // Fetched before the transaction begins, so the same object lives through the rollback and is
    // used again after it.
    CtObjectSmartPtr<CtCategory> other(db->getCategory("US.NASDAQ.STOCK"));
    db->beginTransaction();
    ASSERT_EQ(store(b, 4), 0);                     // makes b's price table
    ASSERT_EQ(other->addSecurity("Q", ""), 0);     // makes the category's list table
    EXPECT_EQ(db->rollbackTransaction(0), 0);      // ... and both go again
    EXPECT_EQ(committed("\"price_hist_of_B_STOCK_NYSE_US\""), "ERROR");

    // The same objects make them again instead of failing on a table they remember.
    EXPECT_EQ(store(b, 2), 0);
    EXPECT_EQ(committed("\"price_hist_of_B_STOCK_NYSE_US\""), "2");
    EXPECT_EQ(other->addSecurity("R", ""), 0);
    CtObjectSmartPtr<CtSecurity> r(other->getSecurity("R"));
    EXPECT_TRUE(r);
}

// A reader of another connection keeps its shared lock, so the writer's commit is refused
// as busy: the write must fail, end SQLite's transaction and keep what was stored before.
TEST_F(TvldbNesting, BusyCommitFailsAndEndsTheTransaction)
{
    ASSERT_EQ(store(a, 2), 0);
    CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file("nest.tvldb").c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* held = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT timestamp FROM \"price_hist_of_A_STOCK_NYSE_US\";", -1, &held, nullptr),
              SQLITE_OK);
    // Stepped to the first of two rows and left there on purpose. Run to the end, the statement
    // would give up its shared lock and the writer's commit would go through.
    ASSERT_EQ(sqlite3_step(held), SQLITE_ROW);

    EXPECT_NE(store(a, 7), 0) << "the store's own COMMIT";
    EXPECT_FALSE(db->isInTransaction());
    EXPECT_NE(cat->addSecurity("C", ""), 0) << "a release that acts as the commit";
    EXPECT_FALSE(db->isInTransaction());

    // The statement goes first: sqlite3_close_v2 puts off the real close while a statement is
    // left, and the lock would stay with it.
    sqlite3_finalize(held);
    sqlite3_close_v2(reader);
    EXPECT_EQ(committed("\"price_hist_of_A_STOCK_NYSE_US\""), "2");
    // Nothing was left open behind an empty stack: the next writes commit on their own.
    EXPECT_EQ(store(a, 3), 0);
    EXPECT_EQ(committed("\"price_hist_of_A_STOCK_NYSE_US\""), "3");
    EXPECT_EQ(cat->addSecurity("C", ""), 0);
}

TEST_F(TvldbDatabase, EntryIgnoresUnknownReasons)
{
    // With RTLD_NOLOAD this finds the module only if it is already loaded, so the test talks to
    // the very instance that registered the provider.
    void* module = dlopen(TVL_PLUGIN_DIR "/tvldb.tvlx", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(module, nullptr);
    auto entry = reinterpret_cast<bool (*)(int)>(dlsym(module, "tvlxMain"));
    ASSERT_NE(entry, nullptr);
    const CtDataProvider* before = provider();
    EXPECT_TRUE(entry(3));
    EXPECT_TRUE(entry(0));
    // The same provider object as before: an unknown reason neither registers a new one nor takes
    // the old one away.
    EXPECT_EQ(provider(), before);
    // Returns only the reference taken by the dlopen above; the plug-in stays loaded for the
    // fixture.
    dlclose(module);
}
