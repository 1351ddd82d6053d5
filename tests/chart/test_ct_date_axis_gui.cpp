/*
 * Checks how the date axis picks a tick interval, places ticks and words labels. Each test builds
 * a history of consecutive days, sets made-up text widths and calls setup with a bar range and its
 * pixel span, so the distance between bars is known exactly. The interval depends on estimated
 * label widths, while a second fit test on the real label text decides between short and full
 * dates. Ticks and labels are read back afterwards.
 */
#include "ct_date_axis.h"
#include "ct_price_history.h"
#include "ct_utils.h"
#include "fixed_metrics.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Daily bars on consecutive calendar days from y-m-d.
CtObjectSmartPtr<CtPriceHistory> dailyBars(int y, int m, int d, unsigned count)
{
    CtObjectSmartPtr<CtPriceHistory> h(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    h->resize(count);
    // Counting in whole day numbers steps over month and year ends without any local time.
    // Weekends are included, so bar offsets equal calendar-day offsets.
    const int64 day0 = CtUtils::daysFromCivil(y, m, d);
    for (unsigned i = 0; i < count; ++i)
        h->timestamp()[i] = CtUtils::dailyTimestamp(CtUtils::civilFromDays(day0 + i));
    return h;
}

// Metrics whose full label ("9999/99/99" plus two characters) and short label ("9999/99"
// plus two characters) have the given widths.
tvltest::FixedMetrics labelWidths(int full, int shortW)
{
    // The two extra characters are taken off here, so that text plus 2 * cw comes to the requested
    // width: with cw 7, a full width of 70 is stored as 56.
    tvltest::FixedMetrics m;
    m.widths["9999/99/99"] = full - 2 * m.cw;
    m.widths["9999/99"] = shortW - 2 * m.cw;
    return m;
}

std::vector<wxString> labelsOf(const CtDateAxis& a)
{
    return {a.labels().begin(), a.labels().end()};
}

} // namespace

// Bars, weeks and months, quarters and years are tried from narrow to wide. At 2 px per bar a
// month has about 61 px: enough for a short label of 50 but not for 65, where a quarter of about
// 183 px is taken. A short label of 190 is too wide even for that and leads to years.
TEST(CtDateAxis, IntervalGrowsUntilTheLabelFits)
{
    // 300 daily bars 2 pixels apart: a bar (2 px) and a week (10 px) are too narrow for a
    // 70-pixel date, a month of 30.4375 bars is 61 px.
    CtObjectSmartPtr<CtPriceHistory> h = dailyBars(2010, 1, 1, 300);
    struct Case {
        int barPx, full, shortW;
        int interval;
        bool shortLabels;
    } cases[] = {
        {2, 70, 50, Ct::eMonthly, true},
        {2, 70, 65, Ct::eQuarterly, true},
        {2, 70, 190, Ct::eYearly, true},
        {20, 70, 50, Ct::eWeekly, false}, // a week is 100 px
        {80, 70, 50, Ct::eDaily, false},  // one bar is wide enough (not strictly)
        {70, 70, 50, Ct::eDaily, false},
    };
    for (const Case& c : cases) {
        CtObjectSmartPtr<CtDateAxis> axis(new CtDateAxis);
        const tvltest::FixedMetrics m = labelWidths(c.full, c.shortW);
        // Wide bars need fewer of them. The end pixel is derived from last, which keeps the
        // distance between bars at exactly barPx.
        const unsigned last = c.barPx >= 20 ? 40 : 299;
        axis->setup(m, CtRange<unsigned>(0, last), h, 10, 10 + int(last) * c.barPx);
        EXPECT_EQ(axis->tickInterval(), c.interval) << c.barPx << " px, short " << c.shortW;
        if (c.interval != Ct::eYearly) // 300 days hold one new year only: no ticks
            EXPECT_EQ(axis->hasShortLabels(), c.shortLabels) << c.barPx << " px";
    }
}

// Offsets from 15 January: 17 days to 1 February, 28 more to 1 March (45) and 31 more to 1 April
// (76). The span of 198 px over 99 steps gives 2 px per bar.
TEST(CtDateAxis, MonthTicksSitOnFirstBarOfEachNewMonthWithYearMonthLabels)
{
    CtObjectSmartPtr<CtPriceHistory> h = dailyBars(2010, 1, 15, 100); // 15 Jan .. 24 Apr
    CtObjectSmartPtr<CtDateAxis> axis(new CtDateAxis);
    axis->setup(labelWidths(70, 50), CtRange<unsigned>(0, 99), h, 0, 198);
    const std::vector<unsigned> ticks(axis->ticks().begin(), axis->ticks().end());
    EXPECT_EQ(ticks, (std::vector<unsigned>{17, 45, 76})) << "1 Feb, 1 Mar, 1 Apr; partial January gets none";
    EXPECT_EQ(labelsOf(*axis), (std::vector<wxString>{"2010-02", "2010-03", "2010-04"}));
    EXPECT_EQ(axis->minHeight(), 14 + 3 * 7 + 7);
}

TEST(CtDateAxis, ShortLabelsThatDoNotFitBetweenTicksBecomeFullDates)
{
    CtObjectSmartPtr<CtPriceHistory> h = dailyBars(2010, 1, 15, 100);
    tvltest::FixedMetrics m = labelWidths(70, 50);
    // Choosing the interval measures the pattern with slashes, still 50 wide, so months are
    // picked. Only the later check measures the dashed text.
    m.widths["9999-99"] = 60; // 60 + cw = 67 > the ~61 px between month ticks
    CtObjectSmartPtr<CtDateAxis> axis(new CtDateAxis);
    axis->setup(m, CtRange<unsigned>(0, 99), h, 0, 198);
    EXPECT_FALSE(axis->hasShortLabels());
    EXPECT_EQ(labelsOf(*axis), (std::vector<wxString>{"2010-02-01", "2010-03-01", "2010-04-01"}));
}

// The 1000 days run from 1 June 2009 to 25 February 2012 and cross three new years. The incomplete
// first year gets no label.
TEST(CtDateAxis, YearLabelsNameTheAlignedYear)
{
    CtObjectSmartPtr<CtPriceHistory> h = dailyBars(2009, 6, 1, 1000);
    CtObjectSmartPtr<CtDateAxis> axis(new CtDateAxis);
    axis->setup(labelWidths(70, 190), CtRange<unsigned>(0, 999), h, 0, 1998);
    EXPECT_EQ(axis->tickInterval(), Ct::eYearly);
    EXPECT_EQ(labelsOf(*axis), (std::vector<wxString>{"2010", "2011", "2012"}));
}

TEST(CtDateAxis, NoTicksForOneIntervalTooFewBarsOrNoFont)
{
    CtObjectSmartPtr<CtPriceHistory> h = dailyBars(2010, 3, 1, 31);
    CtObjectSmartPtr<CtDateAxis> axis(new CtDateAxis);
    // The 31 bars are exactly 1 to 31 March, so no bar starts a new month.
    axis->setup(labelWidths(70, 50), CtRange<unsigned>(0, 30), h, 0, 60);
    EXPECT_EQ(axis->tickInterval(), Ct::eMonthly);
    EXPECT_TRUE(axis->ticks().empty()) << "all bars in one month";

    axis->setup(labelWidths(70, 50), CtRange<unsigned>(5, 5), h, 0, 60);
    EXPECT_TRUE(axis->ticks().empty()) << "a single visible bar";
    // The range ends at bar 40 while the history stops at index 30; the whole request then yields
    // no ticks.
    axis->setup(labelWidths(70, 50), CtRange<unsigned>(0, 40), h, 0, 60);
    EXPECT_TRUE(axis->ticks().empty()) << "bars beyond the history are not read";

    CtAxisConfiguration cfg = axis->getConfig();
    cfg.labelFont = wxNullFont;
    axis->setConfig(cfg);
    // At 3000 px each bar has 100 px, ample for daily labels, which leaves the missing font as the
    // reason for no ticks.
    axis->setup(labelWidths(70, 50), CtRange<unsigned>(0, 30), h, 0, 3000);
    EXPECT_TRUE(axis->ticks().empty());
}

TEST(CtDateAxis, DailyLabelsAreTheBarsOwnDates)
{
    CtObjectSmartPtr<CtPriceHistory> h = dailyBars(2010, 6, 29, 4);
    CtObjectSmartPtr<CtDateAxis> axis(new CtDateAxis);
    // Three steps over 240 px give 80 px per bar, more than the 70 a full date needs. The first
    // bar has no predecessor to differ from and gets no tick, so labels start on 30 June.
    axis->setup(labelWidths(70, 50), CtRange<unsigned>(0, 3), h, 0, 240);
    EXPECT_EQ(axis->tickInterval(), Ct::eDaily);
    EXPECT_EQ(labelsOf(*axis), (std::vector<wxString>{"2010-06-30", "2010-07-01", "2010-07-02"}));
}

// In summer these zones run an hour ahead of their standard time. A conversion that mixes the two
// can move a midnight timestamp to the day before, changing a daily label or moving a month tick
// by one bar.
TEST(CtDateAxis, SummerDatesStayOnTheirDayInDaylightSavingZones)
{
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        // Set before the histories are built, so creating the timestamps and formatting them both
        // happen in the tested zone.
        tvltest::ScopedTimeZone tz(zone);
        CtObjectSmartPtr<CtPriceHistory> h = dailyBars(2010, 6, 29, 4);
        CtObjectSmartPtr<CtDateAxis> axis(new CtDateAxis);
        axis->setup(labelWidths(70, 50), CtRange<unsigned>(0, 3), h, 0, 240);
        EXPECT_EQ(labelsOf(*axis), (std::vector<wxString>{"2010-06-30", "2010-07-01", "2010-07-02"})) << zone;

        CtObjectSmartPtr<CtPriceHistory> months = dailyBars(2010, 5, 20, 80);
        axis->setup(labelWidths(70, 50), CtRange<unsigned>(0, 79), months, 0, 158);
        EXPECT_EQ(labelsOf(*axis), (std::vector<wxString>{"2010-06", "2010-07", "2010-08"})) << zone;
        const std::vector<unsigned> ticks(axis->ticks().begin(), axis->ticks().end());
        // From 20 May: 12 days to 1 June, 30 more to 1 July and 31 more to 1 August.
        EXPECT_EQ(ticks, (std::vector<unsigned>{12, 42, 73})) << zone << ": 1 June, 1 July, 1 August";
    }
}
