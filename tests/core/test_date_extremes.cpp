// Times at the ends of int64 (as a damaged or foreign file may hold them) go through the date
// helpers and period grouping without overflowing; the sanitizer build turns any signed
// overflow into a failure.
#include "ct_price_history.h"
#include "ct_utils.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

constexpr int64 kMin = std::numeric_limits<int64>::min();
constexpr int64 kMax = std::numeric_limits<int64>::max();

const int64 kExtremes[] = {kMin, kMin + 1, -(int64{1} << 62), (int64{1} << 62), kMax - 1, kMax};

int64 day(int y, int m, int d)
{
    return CtUtils::daysFromCivil(y, m, d) * 86400000LL;
}

} // namespace

TEST(DateExtremes, HelpersTakeEveryInt64)
{
    const Ct::CtPeriod periods[] = {Ct::eMinute, Ct::eDaily, Ct::eWeekly, Ct::eMonthly, Ct::eQuarterly, Ct::eYearly};
    for (const char* zone : {"UTC", "America/New_York"}) {
        tvltest::ScopedTimeZone tz(zone);
        for (int64 ms : kExtremes) {
            SCOPED_TRACE(testing::Message() << zone << " " << ms);
            EXPECT_FALSE(CtUtils::isWithinHandledYears(ms));
            // The day of the nearest midnight, which for the last milliseconds lies beyond int64.
            const __int128 fromMidnight = static_cast<__int128>(ms) - static_cast<__int128>(CtUtils::barDayNumber(ms)) * 86400000;
            EXPECT_TRUE(fromMidnight >= -43200000 && fromMidnight < 43200000);
            const CtCalendarDate d = CtUtils::barDate(ms);
            EXPECT_TRUE(d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31);
            EXPECT_EQ(d.year > 0, ms > 0);
            // Outside the years handled a time is its own key.
            for (Ct::CtPeriod p : periods)
                EXPECT_EQ(CtUtils::alignDate(ms, p), ms) << p;
        }
    }
}

TEST(DateExtremes, HandledYearsEndAtTheNearestMidnight)
{
    const int64 half = 43200000LL;
    struct Case {
        int64 ms;
        bool handled;
    } cases[] = {
        {day(1800, 1, 1), true},          {day(1800, 1, 1) - half, true}, {day(1800, 1, 1) - half - 1, false},
        {day(2999, 12, 31), true},        {day(2999, 12, 31) + half - 1, true},
        {day(2999, 12, 31) + half, false}, {day(1970, 1, 1), true},       {day(2024, 2, 29), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CtUtils::isWithinHandledYears(c.ms), c.handled) << c.ms;
    // Inside, grouping is unchanged at both ends.
    EXPECT_EQ(CtUtils::alignDate(day(1800, 3, 5), Ct::eYearly), day(1800, 1, 1));
    EXPECT_EQ(CtUtils::alignDate(day(2999, 12, 31), Ct::eMonthly), day(2999, 12, 1));
    EXPECT_EQ(CtUtils::alignDate(day(1800, 1, 2), Ct::eWeekly), day(1799, 12, 29)); // the Sunday before
}

TEST(DateExtremes, TransformOfAHistoryAtTheEndsGroupsEachExtremeAlone)
{
    for (Ct::CtPeriod p : {Ct::eWeekly, Ct::eMonthly, Ct::eQuarterly, Ct::eYearly}) {
        std::unique_ptr<CtPriceHistory> h(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
        const int64 times[] = {kMin, -(int64{1} << 62), day(2020, 1, 6), day(2020, 1, 7), (int64{1} << 62), kMax};
        h->resize(6);
        for (unsigned i = 0; i < 6; ++i) {
            h->timestamp()[i] = times[i];
            h->open()[i] = h->high()[i] = h->low()[i] = h->close()[i] = i + 1.0;
            h->volume()[i] = 10;
        }
        std::unique_ptr<CtPriceHistory> grouped(h->transform(p));
        ASSERT_TRUE(grouped) << p;
        ASSERT_EQ(grouped->numBars(), 5u) << p; // the two days of 2020 share a period
        EXPECT_EQ(grouped->timestamp()[0], kMin);
        EXPECT_EQ(grouped->timestamp()[4], kMax);
        EXPECT_EQ(grouped->volume()[2], 20.0);
    }
}
