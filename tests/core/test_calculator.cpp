/*
 * Checks how CtCalculator fetches, derives and caches the price bars and indicator outputs of one
 * security. Calculators with the same database and security id share a cache, which lasts as long
 * as one of them lives; an end-of-day change notice or discard makes the next request load again.
 * The tests see this from outside, by comparing data pointers and by counting loads in the fake
 * security and calculations in the fake indicator. Each test takes its own security id, so it
 * cannot be served by another test's cache.
 */
#include "corv_alloc.h"
#include "ct_calculator.h"
#include "ct_data_change.h"
#include "ct_errors.h"
#include "ct_series_id.h"
#include "fake_data.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace {

using tvlfake::Indicator;

// One database and a security of a given id in it; a chart holds a calculator of it.
struct Fixture {
    // With bars at 0 the security has no history object, which is not the same as a history
    // without bars; a test for the latter puts an empty one in with replaceHistory.
    explicit Fixture(unsigned id, unsigned bars = 10)
        : db(new tvlfake::Database),
          security(new tvlfake::Security(id, bars ? tvlfake::makeDaily(bars) : nullptr))
    {
    }
    CtObjectSmartPtr<CtCalculator> calculator(Ct::CtPeriod period = Ct::eDaily)
    {
        return CtObjectSmartPtr<CtCalculator>(new CtCalculator(security, period, db));
    }
    CtObjectSmartPtr<tvlfake::Database> db;
    CtObjectSmartPtr<tvlfake::Security> security;
};

CtSeriesId outputOf(CtIndicator* indicator, int index)
{
    return CtSeriesId(eIndicatorOutput, indicator, index, 0.0);
}

CtSeriesId priceKind(int kind)
{
    return CtSeriesId(kind, nullptr, -1, 0.0);
}

class Calculator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter and the flag are static and outlive a test, so counts have to start from
        // zero here and a failure ordered by one test must not hit the next.
        Indicator::calculations = 0;
        Indicator::failNext = false;
    }
};

} // namespace

TEST_F(Calculator, TwoChartsOfOneSecurityLoadDailyOnceAndDeriveWeeklyOnce)
{
    Fixture f(0x30001);
    // The history database hands out a new security object for every lookup.
    CtObjectSmartPtr<tvlfake::Security> again(new tvlfake::Security(0x30001, tvlfake::makeDaily(10)));
    CtObjectSmartPtr<CtCalculator> first = f.calculator(Ct::eWeekly);
    CtObjectSmartPtr<CtCalculator> second(new CtCalculator(again, Ct::eWeekly, f.db));

    const CtPriceHistory* weekly = first->prices();
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->numBars(), 2u);
    // The weekly bars are derived from the ten daily ones. Equal pointers show one shared result,
    // where equal bar counts could also come from two copies.
    EXPECT_EQ(second->prices(), weekly);
    EXPECT_EQ(second->prices(Ct::eDaily), first->prices(Ct::eDaily));
    EXPECT_EQ(f.security->loads + again->loads, 1);
}

TEST_F(Calculator, CacheLivesWhileOneCalculatorOfTheSecurityLives)
{
    Fixture f(0x30002);
    CtObjectSmartPtr<CtCalculator> first = f.calculator();
    CtObjectSmartPtr<CtCalculator> copy(new CtCalculator(*first));
    first->prices();
    // copy still holds the cache, so its request below needs no load. Once copy is gone too the
    // cache goes with it, and a new calculator starts over with a second load.
    first.reset();
    copy->prices();
    EXPECT_EQ(f.security->loads, 1);

    copy.reset();
    CtObjectSmartPtr<CtCalculator> later = f.calculator();
    later->prices();
    EXPECT_EQ(f.security->loads, 2);
}

TEST_F(Calculator, ChangeNotificationMakesTheNextCallReloadAndRecompute)
{
    Fixture f(0x30003);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    CtObjectSmartPtr<Indicator> sma(new Indicator("CALC_RELOAD"));
    CtSeries before;
    ASSERT_EQ(calc->getDataSeries(outputOf(sma, 1), before), eNoError);
    // Output 1 is the input price times the indicator's real parameter, here 1.0 * 2.0. In the new
    // history the prices start at 101, so the same place gives 202.0.
    EXPECT_EQ(before.data[0], 2.0);

    f.security->replaceHistory(tvlfake::makeDaily(12, 100.0));
    CtDataChangeReactorMgr::instance()->notifyEodDataChange(0x30003);

    EXPECT_EQ(calc->prices()->numBars(), 12u);
    EXPECT_EQ(f.security->loads, 2);
    CtSeries after;
    ASSERT_EQ(calc->getDataSeries(outputOf(sma, 1), after), eNoError);
    EXPECT_EQ(after.last, 11u);
    EXPECT_EQ(after.data[0], 202.0);
    EXPECT_EQ(Indicator::calculations, 2);
}

TEST_F(Calculator, IntradayDiscardKeepsDailyAndEodDiscardKeepsIntraday)
{
    Fixture f(0x30004);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    calc->prices();
    // Both discards are static and go by security id alone, so no calculator is needed to call
    // them, and one that exists stays usable.
    CtCalculator::discardIntradayCache(0x30004);
    calc->prices();
    EXPECT_EQ(f.security->loads, 1);
    CtCalculator::discardEodCache(0x30004);
    calc->prices();
    EXPECT_EQ(f.security->loads, 2);
}

TEST_F(Calculator, PeriodBelowADayIsNullAndTheNullIsRemembered)
{
    Fixture f(0x30005);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator(Ct::eMinute);
    EXPECT_EQ(calc->prices(), nullptr);
    // Daily bars cannot be split into minutes, so the answer is null. It is kept like another
    // result, and the second call does not try again.
    EXPECT_EQ(calc->prices(), nullptr);
    EXPECT_EQ(f.security->loads, 1); // the daily history it was derived from, once
}

TEST_F(Calculator, PriceKindsAreViewsIntoTheCachedColumns)
{
    Fixture f(0x30006, 4);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    const CtPriceHistory* h = calc->prices();
    const struct {
        int kind;
        const double* column;
    } cases[] = {
        {eOpen, h->open()},     {eHigh, h->high()},     {eLow, h->low()},
        {eClose, h->close()},   {eVolume, h->volume()}, {eOpenInterest, nullptr}, // a spot history has none
    };
    for (const auto& c : cases) {
        CtSeries s;
        // Open interest succeeds with the range 0 to 3 but a null data pointer, so a caller must
        // test data as well as the error code and the range before reading.
        EXPECT_EQ(calc->getDataSeries(priceKind(c.kind), s), eNoError) << c.kind;
        EXPECT_EQ(s.first, 0u);
        EXPECT_EQ(s.last, 3u);
        EXPECT_EQ(s.offset, 0u);
        EXPECT_EQ(s.data, c.column) << c.kind;
    }
}

TEST_F(Calculator, IdsThatNameNoSeriesGive41AndLeaveTheSeriesAlone)
{
    Fixture f(0x30007);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    CtObjectSmartPtr<Indicator> ind(new Indicator("CALC_BADIDS"));
    // The fake indicator's valid output indexes are 0 and 1, so 2 and -1 are the nearest wrong
    // ones on either side.
    const CtSeriesId ids[] = {
        priceKind(0x300),                           // two bits
        priceKind(0x10000),                         // beyond the kinds
        CtSeriesId(eConstant, nullptr, -1, 2.5),    // constants are the drawables' business
        outputOf(nullptr, 0),                       // no indicator
        outputOf(ind, 2),                           // beyond its two outputs
        outputOf(ind, -1),
    };
    for (const CtSeriesId& id : ids) {
        CtSeries s;
        EXPECT_EQ(calc->getDataSeries(id, s), eInvalidSeriesId) << id.kind << " " << id.outputIndex;
        EXPECT_TRUE(s.isEmpty());
    }
}

TEST_F(Calculator, MissingOrEmptyHistoryGivesAnErrorInsteadOfARange)
{
    CtObjectSmartPtr<Indicator> ind(new Indicator("CALC_EMPTY"));
    Fixture missing(0x30008, 0);
    Fixture empty(0x30009, 0);
    // A history object with no bars. Its last bar would be 0 - 1, which wraps round to a huge
    // number in an unsigned index, so it must be refused before a range is formed.
    empty.security->replaceHistory(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    for (Fixture* f : {&missing, &empty}) {
        CtObjectSmartPtr<CtCalculator> calc = f->calculator();
        CtSeries s;
        EXPECT_EQ(calc->getDataSeries(priceKind(eClose), s), eInvalidPriceHistory);
        EXPECT_EQ(calc->getDataSeries(outputOf(ind, 0), s), eInvalidPriceHistory);
        EXPECT_TRUE(s.isEmpty());
    }
    EXPECT_EQ(Indicator::calculations, 0);

    CtObjectSmartPtr<CtCalculator> none(new CtCalculator(nullptr, Ct::eDaily, nullptr));
    CtSeries s;
    EXPECT_EQ(none->prices(), nullptr);
    EXPECT_EQ(none->getDataSeries(priceKind(eClose), s), eInvalidInput);
}

TEST_F(Calculator, IndicatorOutputsCarryTheirFirstBarAndOffset)
{
    Fixture f(0x3000A, 10);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    CtObjectSmartPtr<Indicator> ind(new Indicator("CALC_VALUES"));
    CtSeries sum, scaled;
    ASSERT_EQ(calc->getDataSeries(outputOf(ind, 0), sum), eNoError);
    ASSERT_EQ(calc->getDataSeries(outputOf(ind, 1), scaled), eNoError);
    EXPECT_EQ(sum.first, 2u);
    // Bar b is at data[b - offset], because bars before the first valid one take no space. The sum
    // spans three bars, so it starts at bar 2: data[0] is 1 + 2 + 3 = 6, and bar 9 is at data[7]
    // with 8 + 9 + 10 = 27.
    EXPECT_EQ(sum.offset, 2u);
    EXPECT_EQ(sum.last, 9u);
    EXPECT_EQ(sum.data[2 - sum.offset], 1.0 + 2.0 + 3.0);
    EXPECT_EQ(sum.data[9 - sum.offset], 8.0 + 9.0 + 10.0);
    EXPECT_EQ(scaled.data[9], 20.0);
    // One calculation fills both outputs; the request for the second finds it cached.
    EXPECT_EQ(Indicator::calculations, 1);
}

TEST_F(Calculator, EqualParametersShareOneOutputAndAnyDifferenceGetsItsOwn)
{
    struct Case {
        const char* what;
        std::function<Indicator*()> make;
        bool shares;
    };
    const Case cases[] = {
        {"same name and values", [] { return new Indicator("CALC_SHARE"); }, true},
        {"integer parameter", [] { auto* i = new Indicator("CALC_SHARE"); i->setOptParam(0, tvlfake::intValue(4)); return i; }, false},
        {"real parameter", [] { auto* i = new Indicator("CALC_SHARE"); i->setOptParam(1, tvlfake::realValue(2.5)); return i; }, false},
        {"input kinds", [] { return new Indicator("CALC_SHARE", {eOpen}); }, false},
        {"name", [] { return new Indicator("CALC_SHARE_OTHER"); }, false},
    };
    for (const Case& c : cases) {
        // A new fixture for each case: the previous calculator is gone by then and its cache with
        // it, so an earlier result cannot hide a missing calculation.
        Fixture f(0x3000B);
        CtObjectSmartPtr<CtCalculator> calc = f.calculator();
        CtObjectSmartPtr<Indicator> chart1(new Indicator("CALC_SHARE"));
        CtObjectSmartPtr<Indicator> chart2(c.make());
        Indicator::calculations = 0;
        CtSeries s1, s2;
        ASSERT_EQ(calc->getDataSeries(outputOf(chart1, 1), s1), eNoError) << c.what;
        ASSERT_EQ(calc->getDataSeries(outputOf(chart2, 1), s2), eNoError) << c.what;
        // Equal pointers mean one shared buffer. The charts hold two separate indicator objects,
        // so sharing goes by name, inputs and parameters and not by object.
        EXPECT_EQ(s1.data == s2.data, c.shares) << c.what;
        EXPECT_EQ(Indicator::calculations, c.shares ? 1 : 2) << c.what;
    }
}

TEST_F(Calculator, ChangingTheChartsIndicatorLaterDoesNotAlterTheCachedKey)
{
    Fixture f(0x3000C);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    CtObjectSmartPtr<Indicator> ind(new Indicator("CALC_KEY"));
    CtSeries before, after, back;
    calc->getDataSeries(outputOf(ind, 1), before);
    // Changes the very object the first request was made with. If the cache key only pointed to
    // it, the stored key would change along, and this request would find the result made for 2.0.
    ind->setOptParam(1, tvlfake::realValue(3.0));
    calc->getDataSeries(outputOf(ind, 1), after);
    EXPECT_EQ(after.data[0], 3.0);
    ind->setOptParam(1, tvlfake::realValue(2.0));
    calc->getDataSeries(outputOf(ind, 1), back);
    EXPECT_EQ(back.data, before.data);
    EXPECT_EQ(Indicator::calculations, 2);
}

TEST_F(Calculator, FailedCalculationGivesEmptyRangesAndIsNotRepeated)
{
    Fixture f(0x3000D);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    CtObjectSmartPtr<Indicator> ind(new Indicator("CALC_FAIL"));
    Indicator::failNext = true;
    // The failure is kept for both outputs: asking for 0, 1 and 0 again makes a single attempt.
    // The call still returns eNoError, so it is the empty range that tells the caller there are no
    // values.
    for (int output : {0, 1, 0}) {
        CtSeries s;
        EXPECT_EQ(calc->getDataSeries(outputOf(ind, output), s), eNoError);
        EXPECT_TRUE(s.isEmpty());
        // With last below first, a loop over the range ends before its first pass and does not
        // touch the null data.
        EXPECT_LT(s.last, s.first);
        EXPECT_EQ(s.data, nullptr);
    }
    EXPECT_EQ(Indicator::calculations, 1);
}

TEST_F(Calculator, InputColumnTheHistoryLacksIsNeverHandedToTheIndicator)
{
    Fixture f(0x3000E);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    CtObjectSmartPtr<Indicator> ind(new Indicator("CALC_OI", {eOpenInterest}));
    CtSeries s;
    // The spot history has no open interest column. An indicator would be given a null input, so
    // it is not run, and the caller gets the same empty result as after a failed calculation.
    EXPECT_EQ(calc->getDataSeries(outputOf(ind, 0), s), eNoError);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(Indicator::calculations, 0);
}

TEST_F(Calculator, TwoDatabasesWithEqualSecurityIdsNeverShareBars)
{
    Fixture a(0x3000F, 5);
    Fixture b(0x3000F, 7);
    CtObjectSmartPtr<CtCalculator> calcA = a.calculator();
    CtObjectSmartPtr<CtCalculator> calcB = b.calculator();
    // The bar counts 5 and 7 tell the two databases apart, so a cache that went by the id alone
    // would show here.
    ASSERT_EQ(calcA->prices()->numBars(), 5u);
    EXPECT_EQ(calcB->prices()->numBars(), 7u);
    EXPECT_EQ(a.security->loads, 1);
    EXPECT_EQ(b.security->loads, 1);

    // A change in one database reloads; the id alone cannot say which, so both go.
    CtDataChangeReactorMgr::instance()->notifyEodDataChange(0x3000F);
    EXPECT_EQ(calcA->prices()->numBars(), 5u);
    EXPECT_EQ(calcB->prices()->numBars(), 7u);
}

TEST_F(Calculator, KeyedSeriesAreStoredPerKeyAndReplaced)
{
    Fixture f(0x30010);
    CtObjectSmartPtr<CtCalculator> calc = f.calculator();
    // The addresses of the two ints serve as keys; their equal values play no part.
    int keyA = 0, keyB = 0;
    CtSeries s;
    EXPECT_EQ(calc->getDataSeries(&keyA, s), eInvalidSeriesId);

    auto buffer = [](double v) {
        // The calculator takes over a buffer it accepts and frees it later, so the buffer must
        // come from CorvMalloc, the partner of CorvFree.
        double* d = static_cast<double*>(CorvMalloc(4 * sizeof(double)));
        std::fill(d, d + 4, v);
        return d;
    };
    double* first = buffer(1.0);
    EXPECT_EQ(calc->setDataSeries(&keyA, CtSeries{0, 3, 0, first}), eNoError);
    // Storing the buffer already held must not free it.
    EXPECT_EQ(calc->setDataSeries(&keyA, CtSeries{1, 3, 0, first}), eNoError);
    // Replacing the series frees the buffer in first, which must not be read from here on.
    EXPECT_EQ(calc->setDataSeries(&keyA, CtSeries{0, 3, 0, buffer(2.0)}), eNoError);
    EXPECT_EQ(calc->setDataSeries(&keyB, CtSeries{0, 3, 0, buffer(3.0)}), eNoError);
    ASSERT_EQ(calc->getDataSeries(&keyA, s), eNoError);
    EXPECT_EQ(s.data[3], 2.0);
    ASSERT_EQ(calc->getDataSeries(&keyB, s), eNoError);
    EXPECT_EQ(s.data[3], 3.0);

    CtObjectSmartPtr<CtCalculator> none(new CtCalculator(nullptr, Ct::eDaily, nullptr));
    double* mine = buffer(4.0);
    EXPECT_EQ(none->setDataSeries(&keyA, CtSeries{0, 3, 0, mine}), eInvalidInput);
    EXPECT_EQ(none->getDataSeries(&keyA, s), eInvalidInput);
    CorvFree(mine); // refused, so still ours
}

// A load that fails (another program holds the file's lock, the file is damaged) is no
// empty history: it is not kept until a change notice that another program never sends.
TEST_F(Calculator, FailedLoadIsRetriedInsteadOfCachedAsNoData)
{
    constexpr int kBusy = -5;
    for (bool byNotification : {true, false}) {
        SCOPED_TRACE(byNotification ? "after a change notice" : "after the retry interval");
        Fixture f(0x10001);
        CtObjectSmartPtr<CtCalculator> calc = f.calculator(Ct::eWeekly);
        f.security->failWith = kBusy;
        EXPECT_EQ(calc->prices(Ct::eDaily), nullptr);
        // The weekly bars need the daily ones, whose failed load a moment ago is reused. The error
        // of that load also shows under the weekly period, so the caller learns why there are no
        // bars.
        EXPECT_EQ(calc->prices(), nullptr);
        EXPECT_EQ(calc->loadError(Ct::eWeekly), kBusy);
        CtSeries s{};
        EXPECT_EQ(calc->getDataSeries(priceKind(eClose), s), kBusy);
        // Answered from the cache for a moment: one layout asks many times and waits once.
        EXPECT_EQ(f.security->loads, 1);

        f.security->failWith = eNoError;
        // A discard drops the remembered failure at once. Without one the failure expires after
        // loadRetryInterval; the extra 50 ms keep the request clear of the boundary.
        if (byNotification)
            CtCalculator::discardEodCache(0x10001);
        else
            std::this_thread::sleep_for(CtCalculator::loadRetryInterval + std::chrono::milliseconds(50));
        const CtPriceHistory* weekly = calc->prices();
        ASSERT_NE(weekly, nullptr);
        EXPECT_EQ(weekly->getPeriod(), Ct::eWeekly);
        EXPECT_EQ(weekly->numBars(), 2u);
        EXPECT_EQ(calc->loadError(Ct::eWeekly), eNoError);
        EXPECT_EQ(calc->getDataSeries(priceKind(eClose), s), eNoError);
        EXPECT_EQ(f.security->loads, 2);
    }
}
