#include "ct_calculator.h"
#include "ct_data_change.h"
#include "fake_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DataChange : public ::testing::Test {
protected:
    void SetUp() override { CtDataChangeReactorMgr::destroy(); }
    void TearDown() override { CtDataChangeReactorMgr::destroy(); }
    CtDataChangeReactorMgr* mgr() { return CtDataChangeReactorMgr::instance(); }
    std::vector<std::string> calls;
};

// A listener that records its calls and may run an action from inside the notification.
struct Listener : CtPriceHistoryChangeReactor, CtDatabaseChangeReactor {
    Listener(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}
    void eodPriceHistoryChanged() override { record("eod"); }
    void intradayPriceHistoryChanged() override { record("intraday"); }
    void databaseChanged() override { record("db"); }
    void record(const char* what)
    {
        calls.push_back(name + ":" + what);
        if (onCall)
            onCall();
    }
    std::vector<std::string>& calls;
    std::string name;
    std::function<void()> onCall;
};

typedef std::vector<std::string> Calls;

} // namespace

TEST_F(DataChange, DatabaseListenersAreToldInOrderOfRegistration)
{
    Listener a(calls, "a"), b(calls, "b"), never(calls, "never");
    mgr()->addDatabaseChangeReactor(&a);
    mgr()->addDatabaseChangeReactor(&b);
    mgr()->addDatabaseChangeReactor(&a); // duplicates are not checked for
    mgr()->remDatabaseChangeReactor(&never);
    mgr()->notifyDatabaseChange();
    EXPECT_EQ(calls, (Calls{"a:db", "b:db", "a:db"}));

    calls.clear();
    mgr()->remDatabaseChangeReactor(&a); // first occurrence only
    mgr()->notifyDatabaseChange();
    EXPECT_EQ(calls, (Calls{"b:db", "a:db"}));
}

TEST_F(DataChange, PriceListenersOfOneSecurityAreToldInOrderAndOthersNot)
{
    Listener first(calls, "first"), second(calls, "second"), elsewhere(calls, "elsewhere");
    mgr()->addPriceHistoryChangeReactor(0x10001, &first);
    mgr()->addPriceHistoryChangeReactor(0x10001, &second);
    mgr()->addPriceHistoryChangeReactor(0x10002, &elsewhere);
    mgr()->notifyEodDataChange(0x10001);
    mgr()->notifyIntraDayDataChange(0x10001);
    EXPECT_EQ(calls, (Calls{"first:eod", "second:eod", "first:intraday", "second:intraday"}));
}

TEST_F(DataChange, RemovingTheLastListenerOfAnIdSilencesIt)
{
    Listener only(calls, "only");
    mgr()->remPriceHistoryChangeReactor(0x10001, &only); // no list yet: nothing happens
    mgr()->addPriceHistoryChangeReactor(0x10001, &only);
    mgr()->remPriceHistoryChangeReactor(0x10001, &only);
    mgr()->notifyEodDataChange(0x10001);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DataChange, ListenersMayAddAndRemoveListenersWhileBeingTold)
{
    Listener closing(calls, "closing"), victim(calls, "victim"), late(calls, "late"), last(calls, "last");
    // The first closes its own window and the next one's; a third registers a newcomer.
    closing.onCall = [&] {
        mgr()->remPriceHistoryChangeReactor(7, &closing);
        mgr()->remPriceHistoryChangeReactor(7, &victim);
    };
    last.onCall = [&] { mgr()->addPriceHistoryChangeReactor(7, &late); };
    mgr()->addPriceHistoryChangeReactor(7, &closing);
    mgr()->addPriceHistoryChangeReactor(7, &victim);
    mgr()->addPriceHistoryChangeReactor(7, &last);

    mgr()->notifyEodDataChange(7);
    EXPECT_EQ(calls, (Calls{"closing:eod", "last:eod"}));

    calls.clear();
    last.onCall = nullptr;
    mgr()->notifyEodDataChange(7);
    EXPECT_EQ(calls, (Calls{"last:eod", "late:eod"}));
}

TEST_F(DataChange, DatabaseListenerMayRemoveItselfWhileBeingTold)
{
    Listener selector(calls, "selector"), other(calls, "other");
    selector.onCall = [&] { mgr()->remDatabaseChangeReactor(&selector); };
    mgr()->addDatabaseChangeReactor(&selector);
    mgr()->addDatabaseChangeReactor(&other);
    mgr()->notifyDatabaseChange();
    mgr()->notifyDatabaseChange();
    EXPECT_EQ(calls, (Calls{"selector:db", "other:db", "other:db"}));
}

TEST_F(DataChange, ListenersSeeReloadedPricesBecauseTheCacheGoesFirst)
{
    CtObjectSmartPtr<tvlfake::Database> db(new tvlfake::Database);
    CtObjectSmartPtr<tvlfake::Security> security(new tvlfake::Security(0x20001, tvlfake::makeDaily(5)));
    CtObjectSmartPtr<CtCalculator> calc(new CtCalculator(security, Ct::eDaily, db));
    ASSERT_EQ(calc->prices()->numBars(), 5u);

    // The writer stores a longer history and announces it; the chart asks from the listener.
    security->replaceHistory(tvlfake::makeDaily(8));
    Listener chart(calls, "chart");
    unsigned barsSeen = 0;
    chart.onCall = [&] { barsSeen = calc->prices()->numBars(); };
    mgr()->addPriceHistoryChangeReactor(0x20001, &chart);
    mgr()->notifyEodDataChange(0x20001);
    EXPECT_EQ(barsSeen, 8u);
    EXPECT_EQ(security->loads, 2);
    mgr()->remPriceHistoryChangeReactor(0x20001, &chart);
}

TEST_F(DataChange, NotificationWithoutListenersStillEmptiesTheCache)
{
    CtObjectSmartPtr<tvlfake::Database> db(new tvlfake::Database);
    CtObjectSmartPtr<tvlfake::Security> security(new tvlfake::Security(0x20002, tvlfake::makeDaily(5)));
    CtObjectSmartPtr<CtCalculator> calc(new CtCalculator(security, Ct::eDaily, db));
    calc->prices();
    mgr()->notifyEodDataChange(0x20002);
    calc->prices();
    EXPECT_EQ(security->loads, 2);
}

TEST_F(DataChange, DestroyLeavesANewEmptyManager)
{
    Listener a(calls, "a");
    mgr()->addDatabaseChangeReactor(&a);
    CtDataChangeReactorMgr::destroy();
    mgr()->notifyDatabaseChange();
    EXPECT_TRUE(calls.empty());
}
