// Categories of the history database: names, lookups, refusals and notification.
#include "ct_asset_class.h"
#include "ct_data_change.h"
#include "ct_errors.h"
#include "tvldb_test_support.h"

using namespace tvldbtest;

namespace {

// Counts notifications and runs an optional hook inside them, so a test can look at the database
// at the very moment of the announcement.
struct DatabaseListener : CtDatabaseChangeReactor {
    std::function<void()> onChange;
    int calls = 0;
    void databaseChanged() override
    {
        ++calls;
        // Calling an empty std::function throws, so a listener without a hook just counts.
        if (onChange)
            onChange();
    }
};

} // namespace

class TvldbCategories : public TvldbTest {
protected:
    void SetUp() override { db = open("cat.tvldb"); }
    CtObjectSmartPtr<CtDatabase> db;
};

TEST_F(TvldbCategories, NewFileListsNothingAndCreatesTheCategoryTable)
{
    Corv_vector<CtObjectSmartPtr<CtCategory>> list;
    EXPECT_EQ(db->getCategories(list), 0);
    EXPECT_TRUE(list.empty());
    // SQLite makes sqlite_sequence itself along with the first AUTOINCREMENT table. Its presence
    // shows that category ids come from such a column, so the id of a deleted row is not handed
    // out again.
    EXPECT_EQ(RawDb(file("cat.tvldb")).tables(), (std::vector<std::string>{"security_category", "sqlite_sequence"}));
    EXPECT_EQ(db->getCategoryById(1), nullptr);
    EXPECT_EQ(db->getCategory("US.NYSE.STOCK"), nullptr);
}

TEST_F(TvldbCategories, NamesRoundTripWithTheirStoredParts)
{
    // One name as passed to addCategory, the name the category then shows, and the parts its row
    // stores. The shown name can be shorter than the added one.
    struct Case {
        const char* added;
        const char* shown;
        const char* country;
        const char* exchange;
        const char* code;
        int type;
    } cases[] = {
        {"US.NYSE.STOCK", "US.NYSE.STOCK", "US", "NYSE", "STOCK", Ct::eSpot},
        {"US.MF", "US.MF", "US", "MF", "MF", Ct::eFund},             // two parts: exchange doubles as code
        {"DE.XETRA.EQCA.extra", "DE.XETRA.EQCA", "DE", "XETRA", "EQCA", Ct::eOption},
        {"UK.LIFFE.FUND", "UK.FUND", "UK", "LIFFE", "FUND", Ct::eFund}, // funds show two parts
    };
    for (const Case& c : cases) {
        ASSERT_EQ(db->addCategory(c.added), 0) << c.added;
        // The lookup takes the name as it was added, so "DE.XETRA.EQCA.extra" must find the
        // category although the fourth part is not stored, and "UK.LIFFE.FUND" although it shows
        // as "UK.FUND".
        CtObjectSmartPtr<CtCategory> cat(db->getCategory(c.added));
        ASSERT_TRUE(cat) << c.added;
        EXPECT_EQ(cat->getName(), c.shown);
        EXPECT_EQ(cat->getAssetClass()->code, c.code);
        EXPECT_EQ(cat->getAssetClass()->securityType, c.type);
        CtObjectSmartPtr<CtCategory> byId(db->getCategoryById(cat->getId()));
        ASSERT_TRUE(byId);
        EXPECT_EQ(byId->getName(), c.shown);
    }
    RawDb raw(file("cat.tvldb"));
    // The raw row keeps what the shown name leaves out: LIFFE is stored for "UK.FUND", and "US.MF"
    // holds MF as both exchange and code. The ifnull is needed because || with a NULL operand
    // gives NULL for the whole row.
    EXPECT_EQ(raw.column("SELECT country || '|' || exchange || '|' || security_type || '|' || "
                         "ifnull(update_timestamp, 'NULL') FROM security_category ORDER BY category_id;"),
              (std::vector<std::string>{"US|NYSE|STOCK|NULL", "US|MF|MF|NULL", "DE|XETRA|EQCA|NULL",
                                        "UK|LIFFE|FUND|NULL"}));
    Corv_vector<CtObjectSmartPtr<CtCategory>> list;
    EXPECT_EQ(db->getCategories(list), 0);
    ASSERT_EQ(list.size(), 4u);
    // Ids start at 1 and the list follows them, which here is also the order of insertion.
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(list[i]->getId(), i + 1);
    // The fund category is found by the two-part name it shows.
    CtObjectSmartPtr<CtCategory> fund(db->getCategory("US.MF"));
    ASSERT_TRUE(fund);
    EXPECT_EQ(fund->getId(), 2u);
}

// A name needs at least two parts, none of the leading ones empty, and a known code. The code is
// matched with case: "US.NYSE.stock" is refused here, while a lower-case country or exchange gets
// as far as the check for equal tables in the next test.
TEST_F(TvldbCategories, MalformedNamesAndUnknownCodesAreRefusedAndInsertNothing)
{
    for (const char* name : {"US", "US.", ".NYSE.STOCK", "US..STOCK", "", "US.NYSE.stock", "US.NYSE.BOGUS",
                             "US.BOGUS"})
        EXPECT_EQ(db->addCategory(name), eInvalidInput) << name;
    EXPECT_EQ(db->getCategory("US"), nullptr);
    // Refused before the file is touched at all.
    EXPECT_TRUE(RawDb(file("cat.tvldb")).tables().empty());
}

TEST_F(TvldbCategories, NameThatFoldsOntoAnotherCategorysTablesIsRefused)
{
    // A category's list table is named from code, exchange and country in that order.
    // "US.nyse.STOCK" would get security_list_for_STOCK_nyse_US, which to SQLite is the table of
    // "US.NYSE.STOCK".
    ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
    // SQLite takes table names without case, and "_" joins the parts of a name.
    for (const char* name : {"US.NYSE.STOCK", "us.nyse.STOCK", "US.nyse.STOCK"})
        EXPECT_EQ(db->addCategory(name), eObjectWithSameNameAlreadyExists) << name;
    // security_list_for_STOCK_A_B_US either way.
    ASSERT_EQ(db->addCategory("US.A_B.STOCK"), 0);
    // The exchange A_B with country US and the exchange A with country B_US both join to A_B_US,
    // so two different names would share one table.
    EXPECT_EQ(db->addCategory("B_US.A.STOCK"), eObjectWithSameNameAlreadyExists);
    EXPECT_EQ(RawDb(file("cat.tvldb")).value("SELECT count(*) FROM security_category;"), "2");
    // A refusal leaves the database usable: a name with a table of its own still goes in
    // afterwards.
    EXPECT_EQ(db->addCategory("US.NASDAQ.STOCK"), 0);
}

TEST_F(TvldbCategories, HostileNamesAreDataNotStatementText)
{
    // Dots alone separate the parts, so quotes, semicolons, spaces and dashes belong to the
    // exchange or country and end up inside a table name, where they must be quoted as an
    // identifier.
    const char* names[] = {"US.NY\"SE.STOCK", "US.NY'SE; DROP TABLE security_category; --.STOCK", "U\"S.a--b.MF"};
    for (const char* name : names)
        ASSERT_EQ(db->addCategory(wxString::FromUTF8(name)), 0) << name;
    for (const char* name : names) {
        CtObjectSmartPtr<CtCategory> cat(db->getCategory(wxString::FromUTF8(name)));
        ASSERT_TRUE(cat) << name;
        // The first security makes the category's list table, which is where the name gets into a
        // CREATE TABLE statement. The symbol and title carry quotes as well, to cover the inserted
        // values.
        EXPECT_EQ(cat->addSecurity("T'X", "a \"name\""), 0);
    }
    RawDb raw(file("cat.tvldb"));
    // The expected names are in byte order, so the double quote sorts before the single one. That
    // security_category is still there shows that the DROP TABLE text was not run.
    EXPECT_EQ(raw.tables(), (std::vector<std::string>{"security_category",
                                                      "security_list_for_MF_a--b_U\"S",
                                                      "security_list_for_STOCK_NY\"SE_US",
                                                      "security_list_for_STOCK_NY'SE; DROP TABLE security_category; --_US",
                                                      "sqlite_sequence"}));
}

TEST_F(TvldbCategories, IdBeyondSixteenBitsIsRefusedAndLeavesNoRow)
{
    ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
    {
        RawDb raw(file("cat.tvldb"), true);
        // SQLite gives an AUTOINCREMENT row one more than the stored seq when no higher id exists.
        // With 65534 here the next category gets 65535, or 0xFFFF, the last id allowed, and the
        // one after it would get 65536.
        ASSERT_EQ(raw.exec("UPDATE sqlite_sequence SET seq = 65534 WHERE name = 'security_category';"), SQLITE_OK);
    }
    ASSERT_EQ(db->addCategory("US.NASDAQ.STOCK"), 0);
    CtObjectSmartPtr<CtCategory> last(db->getCategory("US.NASDAQ.STOCK"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getId(), 0xFFFFu);
    EXPECT_EQ(db->addCategory("US.AMEX.STOCK"), eDataOutOfRange);
    EXPECT_EQ(db->getCategory("US.AMEX.STOCK"), nullptr);
    RawDb raw(file("cat.tvldb"));
    EXPECT_EQ(raw.value("SELECT count(*) FROM security_category;"), "2");
    // The counter is back at 65535 and not left at 65536, so the refused insertion was undone
    // together with its counter step.
    EXPECT_EQ(raw.value("SELECT seq FROM sqlite_sequence WHERE name = 'security_category';"), "65535");
}

TEST_F(TvldbCategories, UpdateTimestampIsKeptPerCategory)
{
    ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
    ASSERT_EQ(db->addCategory("US.NASDAQ.STOCK"), 0);
    CtObjectSmartPtr<CtCategory> a(db->getCategory("US.NYSE.STOCK"));
    CtObjectSmartPtr<CtCategory> b(db->getCategory("US.NASDAQ.STOCK"));
    // A category that was never updated has NULL in its row, and the getter turns that into 0.
    EXPECT_EQ(a->getUpdateTimestamp(), 0);
    // The value does not fit 32 bits, so a narrower type anywhere on the way to the file and back
    // would show up here.
    EXPECT_EQ(a->setUpdateTimestamp(1234567890123LL), 0);
    EXPECT_EQ(a->getUpdateTimestamp(), 1234567890123LL);
    EXPECT_EQ(b->getUpdateTimestamp(), 0);
    CtObjectSmartPtr<CtCategory> again(db->getCategoryById(a->getId()));
    EXPECT_EQ(again->getUpdateTimestamp(), 1234567890123LL);
}

TEST_F(TvldbCategories, NewCategoryIsAnnouncedBeforeItsRowExists)
{
    DatabaseListener listener;
    std::vector<std::string> rowsSeen;
    listener.onChange = [&] {
        // The hook opens a second connection, which sees committed data only. The answer "0", and
        // not an error, also shows that the category table is already committed when the
        // announcement comes.
        rowsSeen.push_back(RawDb(file("cat.tvldb")).value("SELECT count(*) FROM security_category;"));
    };
    CtDataChangeReactorMgr::instance()->addDatabaseChangeReactor(&listener);
    EXPECT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
    EXPECT_EQ(db->addCategory("US"), eInvalidInput); // refused before any insertion: no announcement
    // The manager was given the address of a local object, so the listener has to be taken out
    // before the test returns. Doing it ahead of the checks keeps that independent of their
    // outcome.
    CtDataChangeReactorMgr::instance()->remDatabaseChangeReactor(&listener);
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(rowsSeen, std::vector<std::string>{"0"});
}
