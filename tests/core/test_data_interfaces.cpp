#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_errors.h"
#include "fake_data.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class ProviderRepository : public ::testing::Test {
protected:
    void SetUp() override { CtDataProviderRepository::destroy(); }
    void TearDown() override { CtDataProviderRepository::destroy(); }
    CtDataProviderRepository* repo() { return CtDataProviderRepository::instance(); }
};

std::vector<unsigned> ids(const Corv_vector<CtAtom>& atoms)
{
    return std::vector<unsigned>(atoms.begin(), atoms.end());
}

struct BareView : CtView {
    int createWindow() override { return eNoError; }
};

} // namespace

TEST_F(ProviderRepository, SecondProviderOfAnIdReplacesAndReleasesTheFirst)
{
    tvlfake::Deaths deaths;
    auto* first = new tvlfake::Provider("repo-same", &deaths);
    auto* second = new tvlfake::Provider("repo-same", &deaths);
    EXPECT_EQ(repo()->addObj(first), eNoError);
    EXPECT_EQ(repo()->addObj(second), eNoError);

    EXPECT_EQ(repo()->getObj(CtAtom("repo-same")), second);
    EXPECT_EQ(deaths.count, 1); // the first was held only by the repository
    EXPECT_EQ(ids(repo()->getObjNames()), std::vector<unsigned>{CtAtom("repo-same")});
}

TEST_F(ProviderRepository, RefusesNullAndAnswersNullForUnknownIds)
{
    EXPECT_EQ(repo()->addObj(nullptr), eInvalidObject);
    EXPECT_EQ(repo()->delObj(nullptr), eInvalidObject);
    EXPECT_EQ(repo()->getObj(CtAtom()), nullptr);
    EXPECT_EQ(repo()->getObj(CtAtom("repo-never-registered")), nullptr);
    EXPECT_TRUE(repo()->getObjNames().empty());
}

TEST_F(ProviderRepository, ListsIdsInTheOrderTheirNamesWereFirstInterned)
{
    const CtAtom zeta("repo-order-zeta");
    const CtAtom alpha("repo-order-alpha");
    CtObjectSmartPtr<tvlfake::Provider> a(new tvlfake::Provider("repo-order-alpha"));
    CtObjectSmartPtr<tvlfake::Provider> z(new tvlfake::Provider("repo-order-zeta"));
    repo()->addObj(a);
    repo()->addObj(z);
    EXPECT_EQ(ids(repo()->getObjNames()), (std::vector<unsigned>{zeta, alpha}));
}

TEST_F(ProviderRepository, DelObjRemovesOnlyTheProviderItWasGiven)
{
    tvlfake::Deaths deaths;
    // The plug-in side keeps its own reference, as tvlxMain does.
    CtObjectSmartPtr<tvlfake::Provider> registered(new tvlfake::Provider("repo-del", &deaths));
    CtObjectSmartPtr<tvlfake::Provider> stranger(new tvlfake::Provider("repo-del", &deaths));
    CtObjectSmartPtr<tvlfake::Provider> other(new tvlfake::Provider("repo-del-other", &deaths));
    repo()->addObj(registered);

    // Same id, another object (a plug-in whose provider was replaced): the entry stays.
    EXPECT_EQ(repo()->delObj(stranger), eNoError);
    EXPECT_EQ(repo()->getObj(CtAtom("repo-del")), registered.get());
    // Not registered at all: nothing changes.
    EXPECT_EQ(repo()->delObj(other), eNoError);
    EXPECT_EQ(repo()->getObjNames().size(), 1u);

    EXPECT_EQ(repo()->delObj(registered), eNoError);
    EXPECT_EQ(repo()->getObj(CtAtom("repo-del")), nullptr);
    EXPECT_EQ(registered->numRefs(), 1u);
    EXPECT_EQ(deaths.count, 0);
}

TEST_F(ProviderRepository, DestroyReleasesEveryProvider)
{
    tvlfake::Deaths deaths;
    repo()->addObj(new tvlfake::Provider("repo-destroy-1", &deaths));
    repo()->addObj(new tvlfake::Provider("repo-destroy-2", &deaths));
    CtDataProviderRepository::destroy();
    EXPECT_EQ(deaths.count, 2);
    EXPECT_TRUE(repo()->getObjNames().empty());
}

TEST(DataInterfaceDefaults, DatabaseWithoutWriteOverridesIsReadOnlyAndAcceptsNoOps)
{
    CtObjectSmartPtr<tvlfake::Database> db(new tvlfake::Database);
    EXPECT_TRUE(db->isReadOnly());
    EXPECT_FALSE(db->isInTransaction());
    EXPECT_EQ(db->addCategory("US.NYSE.STOCK"), eNoError);
    EXPECT_EQ(db->setClientData("key", "abc", 3), eNoError);
    char* data = nullptr;
    unsigned length = 0;
    EXPECT_EQ(db->getClientData("key", &data, &length), eNoError);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0u);
    const int tx = db->beginTransaction();
    EXPECT_EQ(tx, 0);
    EXPECT_EQ(db->commitTransaction(tx), eNoError);
    EXPECT_EQ(db->rollbackTransaction(tx), eNoError);
}

TEST(DataInterfaceDefaults, CategoryAcceptsWritesAndWasNeverUpdated)
{
    CtObjectSmartPtr<tvlfake::Category> category(new tvlfake::Category);
    EXPECT_EQ(category->addSecurity("IBM", "International Business Machines"), eNoError);
    EXPECT_EQ(category->setUpdateTimestamp(12345), eNoError);
    EXPECT_EQ(category->getUpdateTimestamp(), std::numeric_limits<int64>::max());
}

TEST(DataInterfaceDefaults, SecurityWithoutWriteOverridesAnswersNotImplemented)
{
    CtObjectSmartPtr<tvlfake::Security> security(new tvlfake::Security(0x10001, nullptr));
    CtQuote quote{};
    quote.close = 7.0;
    const int64 latest = 0;
    EXPECT_EQ(security->getQuote(latest, quote), eNotImplemented);
    EXPECT_EQ(quote.close, 7.0);
    CtObjectSmartPtr<CtPriceHistory> history(tvlfake::makeDaily(3));
    EXPECT_EQ(security->storePriceHistory(history), eNotImplemented);
    EXPECT_EQ(security->deleteQuotes(latest, latest), eNotImplemented);
}

TEST(DataInterfaceDefaults, ViewWithoutWindowRefusesEveryWindowOperation)
{
    CtObjectSmartPtr<BareView> view(new BareView);
    EXPECT_FALSE(view->isValid());
    EXPECT_EQ(view->setTitle("Chart"), eWindowDoesNotExists);
    EXPECT_EQ(view->activate(), eWindowDoesNotExists);
    EXPECT_EQ(view->showWindow(true), eWindowDoesNotExists);
    EXPECT_EQ(view->closeWindow(), eWindowDoesNotExists);
}
