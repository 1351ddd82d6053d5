/*
 * Covers the price history from its date helpers up to its operations: grouping bars into longer
 * periods, adjusting for splits, editing quotes, resizing and copying. Most tests build a small
 * daily history from literal bars, run one operation and compare columns with values worked out by
 * hand. Daily stamps depend on the time zone in force, so tests that switch zones do so before
 * they build any stamp. The split tests also mix the different forms in which one calendar date
 * can arrive.
 */
#include "ct_errors.h"
#include "ct_price_history.h"
#include "ct_utils.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The result depends on the current time zone, so a value computed before a zone switch must not
// be compared with one computed after it.
int64 day(int y, int m, int d) { return CtUtils::dailyTimestamp(y, m, d); }

struct Bar {
    int64 ts;
    double open, high, low, close, volume;
};

// Builds a history with the spot columns only. The bars are taken in the order given, without
// sorting, which the test of disordered histories relies on.
CtPriceHistory makeSpot(const std::vector<Bar>& bars, Ct::CtPeriod period = Ct::eDaily)
{
    CtPriceHistory h(Ct::eSpot, period);
    // Must come before the loop: the column pointers are fetched from the history and have room
    // for the bars only after the resize.
    h.resize(static_cast<unsigned>(bars.size()));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        h.timestamp()[i] = bars[i].ts;
        h.open()[i] = bars[i].open;
        h.high()[i] = bars[i].high;
        h.low()[i] = bars[i].low;
        h.close()[i] = bars[i].close;
        h.volume()[i] = bars[i].volume;
    }
    return h;
}

CtQuote spotQuote(int64 ts, double o, double h, double l, double c, double v)
{
    // Zeroes the members not set below, such as nav and openInterest, so no test reads an
    // undefined value.
    CtQuote q{};
    q.securityType = Ct::eSpot;
    q.timestamp = ts;
    q.open = o;
    q.high = h;
    q.low = l;
    q.close = c;
    q.volume = v;
    return q;
}

CtCalendarDate dateOf(int64 ms) { return CtUtils::barDate(ms); }

} // namespace

// Local midnight in Berlin on 1 July is 22:00 UTC on 30 June. Adding the standard offset of one
// hour, not the summer offset of two, gives 23:00 UTC. In January both offsets are the same and
// the stamp falls on UTC midnight.
TEST(PriceHistory, DailyStampIsUtcMidnightOutsideDaylightSaving)
{
    EXPECT_EQ(day(2024, 1, 1), 1704067200000LL);
    EXPECT_EQ(day(2024, 2, 1), 1706745600000LL);
    tvltest::ScopedTimeZone tz("Europe/Berlin");
    EXPECT_EQ(day(2024, 1, 15), 1705276800000LL);
    // In summer the stamp is local midnight plus the standard offset: 23:00 UTC the day before.
    EXPECT_EQ(day(2024, 7, 1), 1719788400000LL);
}

// Rounding to the nearest midnight absorbs the hour that summer time shifts a stamp: 23:00 goes
// one hour up and 04:00 goes four hours down, both to 1 July. Cutting off the time of day would
// turn the first into 30 June.
TEST(PriceHistory, BarDateIsNearestUtcMidnight)
{
    struct Case {
        int64 ms;
        CtCalendarDate date;
    } cases[] = {
        {1719788400000LL, {2024, 7, 1}},                 // 23:00Z the evening before
        {1719792000000LL + 4 * 3600000LL, {2024, 7, 1}}, // 04:00Z
        {0, {1970, 1, 1}},
        {-86400000LL, {1969, 12, 31}},
        {951782400000LL, {2000, 2, 29}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CtUtils::barDate(c.ms), c.date) << c.ms;
}

TEST(PriceHistory, DateValidation)
{
    // Years from 1800 to 2999 are accepted, so 1799 and 3000 fail on the year alone. 1900 has no
    // 29 February because a century is a leap year only when divisible by 400, as 2000 is.
    struct Case {
        int y, m, d;
        bool ok;
    } cases[] = {
        {2024, 2, 29, true},  {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {2024, 13, 1, false}, {2024, 0, 1, false},  {2024, 1, 32, false}, {2024, 4, 31, false},
        {2024, 4, 30, true},  {1799, 1, 1, false},  {3000, 1, 1, false},  {5, 1, 2, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CtUtils::isValidDate(c.y, c.m, c.d), c.ok) << c.y << "-" << c.m << "-" << c.d;
        // An invalid date gives 0. In UTC, 1 January 1970 has that same stamp, so callers that
        // must tell the two apart need isValidDate().
        if (!c.ok)
            EXPECT_EQ(CtUtils::dailyTimestamp(c.y, c.m, c.d), 0);
    }
}

TEST(PriceHistory, AlignDateKeys)
{
    struct Case {
        CtCalendarDate bar;
        Ct::CtPeriod period;
        CtCalendarDate key;
    } cases[] = {
        {{2024, 1, 8}, Ct::eWeekly, {2024, 1, 7}},  // Monday -> Sunday before
        {{2024, 1, 13}, Ct::eWeekly, {2024, 1, 7}}, // Saturday ends the week
        {{2024, 1, 14}, Ct::eWeekly, {2024, 1, 14}}, // Sunday starts one
        {{2024, 3, 1}, Ct::eWeekly, {2024, 2, 25}},
        {{2024, 1, 31}, Ct::eMonthly, {2024, 1, 1}},
        {{2024, 2, 29}, Ct::eMonthly, {2024, 2, 1}},
        {{2024, 3, 31}, Ct::eQuarterly, {2024, 1, 1}},
        {{2024, 5, 15}, Ct::eQuarterly, {2024, 4, 1}},
        {{2024, 12, 31}, Ct::eQuarterly, {2024, 10, 1}},
        {{2024, 8, 20}, Ct::eYearly, {2024, 1, 1}},
    };
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York"}) {
        tvltest::ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            // Both sides go through the zone's own stamps. In Berlin 20 August is stamped 23:00
            // UTC of the 19th, but its yearly key, 1 January, is stamped 00:00 UTC, so going back
            // a whole number of days from the bar would miss the key by an hour.
            const int64 key = CtUtils::alignDate(CtUtils::dailyTimestamp(c.bar), c.period);
            EXPECT_EQ(key, CtUtils::dailyTimestamp(c.key))
                << zone << " " << c.bar.year << "-" << c.bar.month << "-" << c.bar.day;
        }
    }
    // Daily and intraday periods never move a moment.
    const int64 t = 1704110400123LL;
    EXPECT_EQ(CtUtils::alignDate(t, Ct::eDaily), t);
    EXPECT_EQ(CtUtils::alignDate(t, Ct::eMinute), t);
    // A weekly key keeps the bar's time of day.
    EXPECT_EQ(CtUtils::alignDate(day(2024, 1, 10) + 3600000, Ct::eWeekly), day(2024, 1, 7) + 3600000);
}

TEST(PriceHistory, TransformWeekly)
{
    // Monday to Friday of one week and the Monday of the next.
    CtPriceHistory h = makeSpot({
        {day(2024, 1, 8), 10, 12, 9, 11, 100},
        {day(2024, 1, 9), 11, 15, 10, 14, 200},
        {day(2024, 1, 10), 14, 14, 8, 9, 300},
        {day(2024, 1, 11), 9, 10, 8.5, 10, 400},
        {day(2024, 1, 12), 10, 13, 9.5, 12, 500},
        {day(2024, 1, 15), 12, 13, 11, 12.5, 600},
    });
    // For a longer period transform() returns a new history that the caller owns, hence the
    // unique_ptr.
    std::unique_ptr<CtPriceHistory> w(h.transform(Ct::eWeekly));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getPeriod(), Ct::eWeekly);
    EXPECT_EQ(w->getSecurityType(), Ct::eSpot);
    ASSERT_EQ(w->numBars(), 2u);
    // The bar carries the key of its week, Sunday 7 January, and not the stamp of its first
    // trading day, the 8th.
    EXPECT_EQ(w->timestamp()[0], day(2024, 1, 7));
    EXPECT_EQ(w->timestamp()[1], day(2024, 1, 14));
    // Open comes from Monday, high 15 from Tuesday, low 8 from Wednesday and close from Friday;
    // the volume is 100 + 200 + 300 + 400 + 500 = 1500.
    EXPECT_EQ(w->open()[0], 10);
    EXPECT_EQ(w->high()[0], 15);
    EXPECT_EQ(w->low()[0], 8);
    EXPECT_EQ(w->close()[0], 12);
    EXPECT_EQ(w->volume()[0], 1500);
    EXPECT_EQ(w->close()[1], 12.5);
    EXPECT_EQ(w->volume()[1], 600);
    // A column that the security type lacks is null, not filled with zeros, so callers must test
    // the pointer before they index it.
    EXPECT_EQ(w->openInterest(), nullptr);
    EXPECT_EQ(w->nav(), nullptr);
}

TEST(PriceHistory, TransformMonthly)
{
    CtPriceHistory h = makeSpot({
        {day(2024, 1, 30), 10, 11, 9, 10.5, 1},
        {day(2024, 1, 31), 10.5, 12, 10, 11, 2},
        {day(2024, 2, 1), 11, 11.5, 7, 8, 3},
        {day(2024, 2, 2), 8, 9, 7.5, 8.5, 4},
    });
    std::unique_ptr<CtPriceHistory> m(h.transform(Ct::eMonthly));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->numBars(), 2u);
    EXPECT_EQ(m->timestamp()[0], 1704067200000LL); // 2024-01-01 00:00:00 GMT
    EXPECT_EQ(m->timestamp()[1], 1706745600000LL); // 2024-02-01 00:00:00 GMT
    EXPECT_EQ(m->open()[1], 11);
    EXPECT_EQ(m->low()[1], 7);
    EXPECT_EQ(m->close()[1], 8.5);
    // The bars of 30 and 31 January add up to 1 + 2 = 3. The monthly stamp is the first of the
    // month even though the history has no bar on that day.
    EXPECT_EQ(m->volume()[0], 3);
}

TEST(PriceHistory, TransformGroupsByCalendarDateInDaylightSavingZones)
{
    // The stamp of 1 July sits on 30 June in UTC; it must still open the July bar.
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        // Has to stand before makeSpot(), as day() uses the zone in force when it builds the
        // stamps.
        tvltest::ScopedTimeZone tz(zone);
        CtPriceHistory h = makeSpot({
            {day(2024, 6, 28), 10, 11, 9, 10, 1},
            {day(2024, 7, 1), 20, 21, 19, 20, 2},
            {day(2024, 7, 2), 21, 22, 20, 21, 3},
        });
        std::unique_ptr<CtPriceHistory> m(h.transform(Ct::eMonthly));
        ASSERT_TRUE(m);
        // Grouping by the raw UTC date would put the 1 July bar into June. June would then hold
        // two bars, and July would open at 21 with volume 3 instead of 20 and 5.
        ASSERT_EQ(m->numBars(), 2u) << zone;
        EXPECT_EQ(dateOf(m->timestamp()[1]), (CtCalendarDate{2024, 7, 1})) << zone;
        EXPECT_EQ(m->open()[1], 20) << zone;
        EXPECT_EQ(m->volume()[1], 5) << zone;
        std::unique_ptr<CtPriceHistory> q(h.transform(Ct::eQuarterly));
        ASSERT_EQ(q->numBars(), 2u) << zone;
        EXPECT_EQ(dateOf(q->timestamp()[1]), (CtCalendarDate{2024, 7, 1})) << zone;
    }
    // A week across the spring change (Sunday 31 March 2024 in Berlin) stays one week.
    tvltest::ScopedTimeZone tz("Europe/Berlin");
    CtPriceHistory h = makeSpot({
        {day(2024, 3, 28), 1, 1, 1, 1, 1},
        {day(2024, 3, 29), 1, 1, 1, 1, 1},
        {day(2024, 4, 1), 2, 2, 2, 2, 1},
        {day(2024, 4, 2), 2, 2, 2, 2, 1},
    });
    std::unique_ptr<CtPriceHistory> w(h.transform(Ct::eWeekly));
    // The stamp of Monday 1 April is 23:00 UTC on Sunday 31 March. It still belongs to the week
    // that starts on that Sunday, together with 2 April, while 28 and 29 March fall in the week of
    // the 24th.
    ASSERT_EQ(w->numBars(), 2u);
    EXPECT_EQ(dateOf(w->timestamp()[0]), (CtCalendarDate{2024, 3, 24}));
    EXPECT_EQ(dateOf(w->timestamp()[1]), (CtCalendarDate{2024, 3, 31}));
    EXPECT_EQ(w->volume()[1], 2);
}

TEST(PriceHistory, TransformSpecialTargets)
{
    CtPriceHistory h = makeSpot({{day(2024, 1, 8), 1, 2, 1, 2, 1}, {day(2024, 1, 9), 1, 2, 1, 2, 1}});
    // When the target is the period it already has, transform() returns the history itself and no
    // copy. Such a result must not be put into a unique_ptr, which would delete an object that is
    // owned elsewhere.
    EXPECT_EQ(h.transform(Ct::eDaily), &h);
    // Daily bars cannot be split into minutes, so a finer target gives null, and so does a history
    // without bars. Callers have to check the result before using it.
    EXPECT_EQ(h.transform(Ct::eMinute), nullptr);
    CtPriceHistory empty(Ct::eSpot, Ct::eDaily);
    EXPECT_EQ(empty.transform(Ct::eWeekly), nullptr);

    // A daily target of an intraday history groups nothing.
    CtPriceHistory intraday = makeSpot({{day(2024, 1, 8), 1, 2, 1, 2, 1},
                                        {day(2024, 1, 8) + 60000, 1, 2, 1, 2, 1}},
                                       Ct::eMinute);
    std::unique_ptr<CtPriceHistory> d(intraday.transform(Ct::eDaily));
    ASSERT_TRUE(d);
    // Two bars one minute apart on the same day stay two bars: turning intraday data into daily
    // bars is not something this call does.
    EXPECT_EQ(d->numBars(), 2u);
}

TEST(PriceHistory, TransformOfDisorderedHistoryReservesLittle)
{
    // Newest first: the span would be negative; a huge span with few bars would be huge.
    CtPriceHistory h = makeSpot({{day(2024, 3, 1), 1, 2, 1, 2, 1}, {day(2024, 1, 1), 1, 2, 1, 2, 1}});
    std::unique_ptr<CtPriceHistory> m(h.transform(Ct::eMonthly));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->numBars(), 2u);
    // The room reserved must not exceed the number of bars, whatever the first and last stamps
    // suggest. With the newest bar first, an estimate from the span would be negative and would
    // turn huge as an unsigned count.
    EXPECT_LE(m->capacity(), 2u);

    // The two stamps are 2^63 - 1 milliseconds apart, the largest span an int64 can hold, so an
    // estimate based on the span alone would ask for an enormous amount of memory for two bars.
    CtPriceHistory wide = makeSpot({{std::numeric_limits<int64>::min() / 2, 1, 2, 1, 2, 1},
                                    {std::numeric_limits<int64>::max() / 2, 1, 2, 1, 2, 1}});
    std::unique_ptr<CtPriceHistory> y(wide.transform(Ct::eYearly));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->numBars(), 2u);
    EXPECT_LE(y->capacity(), 2u);
}

TEST(PriceHistory, TransformSumsOpenInterestAndKeepsLastNav)
{
    CtPriceHistory fut(Ct::eFuture, Ct::eDaily);
    fut.resize(2);
    fut.timestamp()[0] = day(2024, 1, 8);
    fut.timestamp()[1] = day(2024, 1, 9);
    for (int i = 0; i < 2; ++i) {
        fut.open()[i] = fut.high()[i] = fut.low()[i] = fut.close()[i] = 5;
        // Gives 10 and 20, which the weekly bar sums to 30. The nav in the second half is not
        // summed: the last value of the week, 2.5, is kept.
        fut.openInterest()[i] = 10 * (i + 1);
    }
    std::unique_ptr<CtPriceHistory> w(fut.transform(Ct::eWeekly));
    ASSERT_EQ(w->numBars(), 1u);
    EXPECT_EQ(w->openInterest()[0], 30);

    CtPriceHistory fund(Ct::eFund, Ct::eDaily);
    fund.resize(2);
    fund.timestamp()[0] = day(2024, 1, 8);
    fund.timestamp()[1] = day(2024, 1, 9);
    fund.nav()[0] = 1.5;
    fund.nav()[1] = 2.5;
    EXPECT_EQ(fund.open(), nullptr);
    std::unique_ptr<CtPriceHistory> fw(fund.transform(Ct::eWeekly));
    ASSERT_EQ(fw->numBars(), 1u);
    EXPECT_EQ(fw->nav()[0], 2.5);
    EXPECT_EQ(fw->open(), nullptr);
}

TEST(PriceHistory, UpdateForSplit)
{
    const std::vector<Bar> bars = {
        {day(2024, 1, 8), 10, 12, 8, 11, 100},
        {day(2024, 1, 9), 20, 24, 16, 22, 200},
        {day(2024, 1, 10), 30, 36, 24, 33, 300},
    };
    // For terms a and b, prices before the date are multiplied by a/b and volumes by b/a. With 1
    // and 2 the close of 11 becomes 5.5 and the volume of 100 becomes 200. The bar on the date
    // itself already has the new level and stays.
    struct Case {
        const char* what;
        int64 date;
        int a, b;
        int rc;
        double close0, volume0, close1, close2;
    } cases[] = {
        {"1:2 halves prices before the date", day(2024, 1, 10), 1, 2, eNoError, 5.5, 200, 11, 33},
        {"date on the second bar", day(2024, 1, 9), 1, 2, eNoError, 5.5, 200, 22, 33},
        {"date before the first bar", day(2024, 1, 1), 1, 2, eNoError, 11, 100, 22, 33},
        {"date after the last bar", day(2024, 1, 11), 1, 2, eNoError, 11, 100, 22, 33},
        {"equal terms", day(2024, 1, 10), 3, 3, eNoError, 11, 100, 22, 33},
        {"zero term refused", day(2024, 1, 10), 0, 2, eInvalidInput, 11, 100, 22, 33},
        {"zero denominator refused", day(2024, 1, 10), 2, 0, eInvalidInput, 11, 100, 22, 33},
        {"negative ratio refused", day(2024, 1, 10), -1, 2, eInvalidInput, 11, 100, 22, 33},
    };
    for (const auto& c : cases) {
        // updateForSplit() changes the bars in place, so each case needs a fresh history;
        // otherwise the factors would pile up from case to case.
        CtPriceHistory h = makeSpot(bars);
        EXPECT_EQ(h.updateForSplit(c.date, c.a, c.b), c.rc) << c.what;
        // For a refused ratio these checks show that the history was left alone, not merely that
        // an error was returned. The same holds for a date after the last bar, which returns
        // eNoError but scales nothing.
        EXPECT_DOUBLE_EQ(h.close()[0], c.close0) << c.what;
        EXPECT_DOUBLE_EQ(h.volume()[0], c.volume0) << c.what;
        EXPECT_DOUBLE_EQ(h.close()[1], c.close1) << c.what;
        EXPECT_DOUBLE_EQ(h.close()[2], c.close2) << c.what;
        EXPECT_DOUBLE_EQ(h.volume()[2], 300) << c.what;
    }
}

TEST(PriceHistory, UpdateForSplitComparesCalendarDates)
{
    // The split date comes as UTC midnight while the bars carry Berlin summer stamps
    // (23:00 UTC the day before): the bar of the split day must stay untouched.
    tvltest::ScopedTimeZone tz("Europe/Berlin");
    CtPriceHistory h = makeSpot({{day(2024, 7, 1), 10, 10, 10, 10, 10}, {day(2024, 7, 2), 10, 10, 10, 10, 10}});
    // The bar of 2 July is stamped 23:00 UTC on 1 July, one hour before this value. Comparing the
    // raw numbers would count it as earlier and halve its close to 5 too.
    const int64 splitDay = CtUtils::daysFromCivil(2024, 7, 2) * 86400000LL;
    EXPECT_EQ(h.updateForSplit(splitDay, 1, 2), eNoError);
    EXPECT_EQ(h.close()[0], 5);
    EXPECT_EQ(h.close()[1], 10);
}

// Local midnight of a date in the zone in force, as a date control gives it.
static int64 localMidnight(int y, int m, int d)
{
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = m - 1;
    t.tm_mday = d;
    // Lets mktime() find out whether summer time applies on that date. A fixed 0 would give a time
    // one hour off in summer.
    t.tm_isdst = -1;
    return int64(std::mktime(&t)) * 1000;
}

TEST(PriceHistory, SplitLeavesItsOwnDayAndScalesEveryEarlierBarInEveryZone)
{
    // The split date arrives as the local midnight the split dialog gives, as the stamp of the
    // first bar at the new level (a detected split) or as UTC midnight. Far east of UTC the
    // local midnight lies in the previous UTC day, far west half a day into the date.
    const char* zones[] = {"UTC",          "Etc/GMT+12",         "Pacific/Pago_Pago", "America/New_York",
                           "Europe/Berlin", "Asia/Kathmandu",    "Asia/Tokyo",        "Australia/Lord_Howe",
                           "Pacific/Auckland", "Pacific/Tongatapu", "Pacific/Kiritimati", "Etc/GMT-14"};
    // Mid-winter and mid-summer of both hemispheres, and the days the clocks change.
    const CtCalendarDate splitDays[] = {{2024, 1, 17}, {2024, 7, 17}, {2024, 3, 10}, {2024, 3, 31},
                                        {2024, 4, 7},  {2024, 9, 29}, {2024, 11, 3}};
    for (const char* zone : zones) {
        tvltest::ScopedTimeZone tz(zone);
        for (const CtCalendarDate& s : splitDays) {
            // Starts two days before the split, so the split day is always at index 2, with two
            // bars to scale before it and two to leave alone after it.
            const int64 first = CtUtils::daysFromCivil(s.year, s.month, s.day) - 2;
            std::vector<Bar> bars;
            for (int64 i = 0; i < 5; ++i)
                bars.push_back({CtUtils::dailyTimestamp(CtUtils::civilFromDays(first + i)), 10, 10, 10, 10, 100});
            const struct {
                const char* form;
                int64 date;
            } forms[] = {{"local midnight", localMidnight(s.year, s.month, s.day)},
                         {"bar stamp", bars[2].ts},
                         {"UTC midnight", CtUtils::daysFromCivil(s.year, s.month, s.day) * 86400000LL}};
            for (const auto& f : forms) {
                SCOPED_TRACE(::testing::Message() << zone << " " << s.year << "-" << s.month << "-" << s.day << " "
                                                  << f.form);
                // In a zone 14 hours ahead of UTC, local midnight of 17 January is 10:00 UTC on
                // the 16th, and 12 hours behind it is 12:00 UTC on the 17th. Rounding to the
                // nearest UTC midnight would give the 16th and the 18th, so CtUtils::dateOf()
                // cannot simply do what barDate() does.
                EXPECT_EQ(CtUtils::dateOf(f.date), s);
                CtPriceHistory h = makeSpot(bars);
                ASSERT_EQ(h.updateForSplit(f.date, 1, 2), eNoError);
                // Compares all five bars at once: being one day off in either direction would
                // change the value at index 1 or 2.
                EXPECT_EQ(std::vector<double>(h.close(), h.close() + 5), (std::vector<double>{5, 5, 10, 10, 10}));
                EXPECT_EQ(std::vector<double>(h.volume(), h.volume() + 5),
                          (std::vector<double>{200, 200, 100, 100, 100}));
            }
        }
    }
}

TEST(PriceHistory, UpdateForSplitScalesOpenInterestAndNav)
{
    CtPriceHistory opt(Ct::eOption, Ct::eDaily);
    opt.resize(2);
    opt.timestamp()[0] = day(2024, 1, 8);
    opt.timestamp()[1] = day(2024, 1, 9);
    opt.close()[0] = 9;
    opt.openInterest()[0] = 30;
    // A ratio of 1 to 3 divides the close of 9 down to 3 and multiplies the open interest of 30 up
    // to 90, as it does with volume. A fund has only nav to scale, and it moves like a price.
    EXPECT_EQ(opt.updateForSplit(day(2024, 1, 9), 1, 3), eNoError);
    EXPECT_DOUBLE_EQ(opt.close()[0], 3);
    EXPECT_DOUBLE_EQ(opt.openInterest()[0], 90);

    CtPriceHistory fund(Ct::eFund, Ct::eDaily);
    fund.resize(2);
    fund.timestamp()[0] = day(2024, 1, 8);
    fund.timestamp()[1] = day(2024, 1, 9);
    fund.nav()[0] = 4;
    EXPECT_EQ(fund.updateForSplit(day(2024, 1, 9), 1, 2), eNoError);
    EXPECT_DOUBLE_EQ(fund.nav()[0], 2);
}

// The return value is the index at which the quote ended up, whether it was inserted or replaced
// an existing one. Inserting shifts the later bars, so indexes and column pointers fetched earlier
// should not be used afterwards.
TEST(PriceHistory, InsertOrReplaceQuote)
{
    CtPriceHistory h = makeSpot({{day(2024, 1, 8), 1, 2, 1, 2, 1}, {day(2024, 1, 10), 3, 4, 3, 4, 3}});
    // A new date in the middle keeps the order and reports its index.
    EXPECT_EQ(h.insertOrReplaceQuote(spotQuote(day(2024, 1, 9), 5, 6, 5, 6, 5)), 1u);
    ASSERT_EQ(h.numBars(), 3u);
    EXPECT_EQ(h.timestamp()[1], day(2024, 1, 9));
    EXPECT_EQ(h.close()[1], 6);
    EXPECT_EQ(h.close()[2], 4);
    // An existing date is replaced in place.
    EXPECT_EQ(h.insertOrReplaceQuote(spotQuote(day(2024, 1, 10), 7, 8, 7, 8, 7)), 2u);
    // The count stays at three, which is how a replacement differs from an insertion; one date
    // never has two bars here.
    EXPECT_EQ(h.numBars(), 3u);
    EXPECT_EQ(h.close()[2], 8);
    // At both ends.
    EXPECT_EQ(h.insertOrReplaceQuote(spotQuote(day(2024, 1, 1), 1, 1, 1, 1, 1)), 0u);
    EXPECT_EQ(h.insertOrReplaceQuote(spotQuote(day(2024, 2, 1), 1, 1, 1, 1, 1)), 4u);
    EXPECT_EQ(h.numBars(), 5u);
    EXPECT_EQ(h.volume()[4], 1);

    // The history's type picks the columns, not the quote's.
    CtPriceHistory fund(Ct::eFund, Ct::eDaily);
    // The quote is marked as spot and carries prices, but the fund history takes only its nav. It
    // also starts out empty, so this insertion creates the columns.
    CtQuote q = spotQuote(day(2024, 1, 8), 1, 1, 1, 1, 1);
    q.nav = 9;
    EXPECT_EQ(fund.insertOrReplaceQuote(q), 0u);
    EXPECT_EQ(fund.open(), nullptr);
    ASSERT_NE(fund.nav(), nullptr);
    EXPECT_EQ(fund.nav()[0], 9);
}

TEST(PriceHistory, GetAndDeleteQuote)
{
    CtPriceHistory h = makeSpot({{day(2024, 1, 8), 1, 2, 0.5, 1.5, 10}, {day(2024, 1, 9), 3, 4, 3, 4, 30}});
    CtQuote q{};
    // A marker that shows getQuote() writes only the columns the history has. Reusing one quote
    // across histories of different types would therefore leave old values in it.
    q.nav = 42;
    EXPECT_EQ(h.getQuote(1, q), eNoError);
    EXPECT_EQ(q.securityType, Ct::eSpot);
    EXPECT_EQ(q.timestamp, day(2024, 1, 9));
    EXPECT_EQ(q.close, 4);
    EXPECT_EQ(q.volume, 30);
    EXPECT_EQ(q.nav, 42); // not a column of the type: left as it was
    EXPECT_EQ(h.getQuote(2, q), eInvalidInput);

    // The count itself is the first invalid index. The call must refuse it and leave both bars in
    // place.
    EXPECT_EQ(h.deleteQuote(h.numBars()), eInvalidInput);
    EXPECT_EQ(h.numBars(), 2u);
    EXPECT_EQ(h.deleteQuote(0), eNoError);
    ASSERT_EQ(h.numBars(), 1u);
    // The later bar moves down into the gap, so a loop that deletes while counting upwards would
    // skip one bar after each deletion.
    EXPECT_EQ(h.timestamp()[0], day(2024, 1, 9));
    EXPECT_EQ(h.open()[0], 3);
}

TEST(PriceHistory, QuoteValidity)
{
    // Sets everything the types 1 to 3 need, so each case below can spoil one member and fail for
    // that reason alone. Volume stays 0, which is allowed.
    auto make = [](int type) {
        CtQuote q{};
        q.securityType = type;
        q.timestamp = 1;
        q.open = q.high = q.low = q.close = 1;
        q.openInterest = 1;
        return q;
    };
    // Comparisons with NaN are false, so a test written as "reject if the value is at most 0"
    // would let it through. The case makes sure isValid() catches it.
    const double nan = std::nan("");
    struct Case {
        const char* what;
        CtQuote q;
        bool valid;
    } cases[] = {
        {"spot", make(1), true},
        {"low above high", [&] { auto q = make(1); q.low = 2; return q; }(), false},
        {"volume 0", [&] { auto q = make(1); q.volume = 0; return q; }(), true},
        {"close 0", [&] { auto q = make(1); q.close = 0; return q; }(), false},
        {"NaN high", [&] { auto q = make(1); q.high = nan; return q; }(), false},
        {"timestamp 0", [&] { auto q = make(1); q.timestamp = 0; return q; }(), false},
        {"type 0", make(0), false},
        {"type 5", make(5), false},
        {"option", make(3), true},
        {"option without open interest", [&] { auto q = make(3); q.openInterest = 0; return q; }(), false},
        {"future with low above high", [&] { auto q = make(2); q.low = 5; return q; }(), false},
        {"fund with nav only", [] { CtQuote q{}; q.securityType = 4; q.timestamp = 5; q.nav = 1; return q; }(), true},
        {"fund without nav", [&] { auto q = make(4); q.nav = 0; return q; }(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.q.isValid(), c.valid) << c.what;
}

TEST(PriceHistory, ResizeDoublesCapacity)
{
    CtPriceHistory h(Ct::eSpot, Ct::eDaily);
    EXPECT_EQ(h.resize(5), eNoError);
    // A first resize on an empty history allocates just what was asked for; doubling begins only
    // when existing room is outgrown.
    EXPECT_EQ(h.capacity(), 5u);
    EXPECT_EQ(h.numBars(), 5u);
    EXPECT_EQ(h.close()[4], 0);

    CtPriceHistory g(Ct::eSpot, Ct::eDaily);
    ASSERT_EQ(g.reserve(4), eNoError);
    EXPECT_EQ(g.resize(9), eNoError);
    // Starting from 4, doubling gives 8, which is too little for 9 bars, and then 16.
    EXPECT_EQ(g.capacity(), 16u);
    EXPECT_EQ(g.numBars(), 9u);

    CtPriceHistory untyped;
    EXPECT_EQ(untyped.reserve(3), eInvalidSecurityType);
    // Without a security type there are no columns to allocate: reserve() reports this, while
    // resize() succeeds and sets the count. So a non-zero numBars() does not prove that open() can
    // be read.
    EXPECT_EQ(untyped.resize(3), eNoError);
    EXPECT_EQ(untyped.numBars(), 3u);
    EXPECT_EQ(untyped.open(), nullptr);

    h.clear();
    EXPECT_EQ(h.numBars(), 0u);
    // The capacity is still reported as 5 after clear() although timestamp() now gives null, so
    // capacity says nothing about whether there is data to read.
    EXPECT_EQ(h.capacity(), 5u);
    EXPECT_EQ(h.timestamp(), nullptr);
}

TEST(PriceHistory, CopiesAreNewObjects)
{
    CtObjectSmartPtr<CtPriceHistory> held(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    held->insertOrReplaceQuote(spotQuote(day(2024, 1, 8), 1, 2, 1, 2, 3));
    CtObjectSmartPtr<CtPriceHistory> copy(held->clone());
    // The clone has a reference count of its own, starting with the one pointer that holds it, and
    // does not take over the count of its source.
    EXPECT_EQ(copy->numRefs(), 1u);
    EXPECT_EQ(copy->numBars(), 1u);
    EXPECT_EQ(copy->volume()[0], 3);

    CtObjectSmartPtr<CtPriceHistory> target(new CtPriceHistory);
    CtObjectSmartPtr<CtPriceHistory> second(target);
    *target = *held;
    // Assignment copies the data but not the count: target and second still share the object, and
    // taking over the source's count of 1 would free it too early.
    EXPECT_EQ(target->numRefs(), 2u);
    EXPECT_EQ(target->getSecurityType(), Ct::eSpot);
    EXPECT_EQ(target->numBars(), 1u);

    CtPriceHistory empty(Ct::eSpot, Ct::eDaily);
    // Cloning a history without bars gives null and not an empty copy, so callers must be ready
    // for that.
    EXPECT_EQ(empty.clone(), nullptr);
}

TEST(PriceHistory, DayStamperAgreesWithDailyTimestamp)
{
    // Havana and Santiago change the clock at midnight, where local midnight may not exist.
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "America/Havana", "America/Santiago",
                             "Australia/Lord_Howe"}) {
        tvltest::ScopedTimeZone tz(zone);
        // Created after the zone is set and then used for every day in turn, so anything it keeps
        // from one day to the next must still be right when the clock changes in between.
        CtDayStamper stamper;
        for (int64 n = CtUtils::daysFromCivil(2019, 12, 1); n <= CtUtils::daysFromCivil(2025, 1, 31); ++n) {
            const CtCalendarDate d = CtUtils::civilFromDays(n);
            const int64 expected = CtUtils::dailyTimestamp(d);
            ASSERT_EQ(stamper.stamp(d.year, d.month, d.day), expected)
                << zone << " " << d.year << "-" << d.month << "-" << d.day;
            // Closes the circle: the date read back from the stamp must be the day it was made
            // for, in all these zones and on the days of a clock change too.
            ASSERT_EQ(CtUtils::barDate(expected), d) << zone << " " << d.year << "-" << d.month << "-" << d.day;
        }
        // An impossible date gives 0, the same answer dailyTimestamp() gives, even after a long
        // run of valid days.
        EXPECT_EQ(stamper.stamp(2024, 2, 30), 0);
    }
}
