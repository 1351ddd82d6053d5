// The scroll arithmetic of the chart view, with the numbers a layout would produce injected.
#include "ct_chart_scroll.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// 500 bars of which 100 fit a 900-pixel window; all of them need 4600 pixels.
CtScrollRefresh firstRefresh()
{
    CtScrollRefresh r;
    r.before = {0, 0, 0};
    r.oldChartWidth = 0;
    r.clientWidth = 900;
    r.fullWidth = 4600;
    r.numBars = 500;
    r.numVisibleBars = 100;
    r.firstVisibleBar = 400;
    r.virtualWidth = CtHorzScroller::virtualWidth(4600, 900, 500, 100);
    r.after = {0, 900, r.virtualWidth};
    return r;
}

} // namespace

TEST(CtChartScroll, VirtualWidthGivesEveryHiddenBarTheSameWholeUnits)
{
    struct Case {
        int total, client;
        unsigned bars, visible;
        int expected;
    } cases[] = {
        {4600, 900, 500, 100, 4900}, // 900 + 400 * ceil(3700 / 400)
        {800, 900, 80, 80, 900},     // everything fits: no scrolling
        {900, 900, 90, 90, 900},
        {1000, 900, 100, 100, 900},  // wider by its margins, but nothing is hidden
        {901, 900, 101, 100, 901},
        {0, 900, 0, 0, 900},         // no history
    };
    for (const Case& c : cases)
        EXPECT_EQ(CtHorzScroller::virtualWidth(c.total, c.client, c.bars, c.visible), c.expected)
            << c.total << " in " << c.client;
}

TEST(CtChartScroll, FirstRefreshShowsTheNewestBarAndALineIsOneBar)
{
    CtHorzScroller s;
    const CtScrollPlacement p = s.place(firstRefresh());
    ASSERT_TRUE(p.moved);
    EXPECT_EQ(p.pos, 4000);
    EXPECT_FALSE(p.setLastBar) << "a new chart already shows its newest bar";
    EXPECT_DOUBLE_EQ(s.barsPerScrollUnit(), 0.1);
    EXPECT_EQ(s.barOffset(), 99u);
    EXPECT_EQ(s.lastBarAt(4000), 499u);
    EXPECT_EQ(s.lastBarAt(0), 99u);
    EXPECT_EQ(s.lineStep(), 10);

    const CtScrollState at{4000, 900, 4900};
    EXPECT_EQ(s.increment(CtScrollRequest::lineUp, 0, at), -10);
    EXPECT_EQ(s.increment(CtScrollRequest::lineDown, 0, at), 0) << "already at the end";
    EXPECT_EQ(s.increment(CtScrollRequest::pageUp, 0, at), -900);
    EXPECT_EQ(s.increment(CtScrollRequest::thumbTrack, 1234, at), 1234 - 4000);
    EXPECT_EQ(s.increment(CtScrollRequest::thumbRelease, 9999, at), 0) << "clamped to the end";
    EXPECT_EQ(s.increment(CtScrollRequest::top, 0, at), 0);
    EXPECT_EQ(s.increment(CtScrollRequest::bottom, 0, at), 0);
    const CtScrollState start{5, 900, 4900};
    EXPECT_EQ(s.increment(CtScrollRequest::lineUp, 0, start), -5) << "clamped to the start";
    EXPECT_EQ(s.increment(CtScrollRequest::pageDown, 0, start), 900);
}

TEST(CtChartScroll, AChartAtItsNewestBarStaysThereWhenTheWindowGrows)
{
    CtHorzScroller s;
    CtScrollRefresh r = firstRefresh();
    s.place(r);

    // The window grows to 1350 pixels: 150 bars fit, the full width stays 4600.
    CtScrollRefresh grown;
    grown.before = {4000, 900, 4900};
    grown.oldChartWidth = 900;
    grown.clientWidth = 1350;
    grown.fullWidth = 4600;
    grown.numBars = 500;
    grown.numVisibleBars = 150;
    grown.firstVisibleBar = 350; // laid out before the last bar was moved
    grown.virtualWidth = CtHorzScroller::virtualWidth(4600, 1350, 500, 150);
    EXPECT_EQ(grown.virtualWidth, 1350 + 350 * 10);
    grown.after = {0, 1350, grown.virtualWidth};
    const CtScrollPlacement p = s.place(grown);
    ASSERT_TRUE(p.moved);
    EXPECT_EQ(p.pos, 3500);
    ASSERT_TRUE(p.setLastBar);
    EXPECT_EQ(p.lastBar, 499u);
}

TEST(CtChartScroll, AScrolledChartKeepsItsFirstVisibleBarWhenZoomed)
{
    CtHorzScroller s;
    s.place(firstRefresh());
    // Scrolled back to bar 200 first visible (pos 2000), then zoomed out: 200 bars fit.
    CtScrollRefresh z;
    z.before = {2000, 900, 4900};
    z.oldChartWidth = 900;
    z.clientWidth = 900;
    z.fullWidth = 2300;
    z.numBars = 500;
    z.numVisibleBars = 200;
    z.firstVisibleBar = 200;
    z.virtualWidth = CtHorzScroller::virtualWidth(2300, 900, 500, 200);
    EXPECT_EQ(z.virtualWidth, 900 + 300 * 5);
    z.after = {2000, 900, z.virtualWidth};
    const CtScrollPlacement p = s.place(z);
    ASSERT_TRUE(p.moved);
    EXPECT_EQ(p.pos, 1000) << "bar 200 at 0.2 bars per unit";
    EXPECT_FALSE(p.setLastBar);
    EXPECT_EQ(s.lastBarAt(p.pos), 399u);
}

TEST(CtChartScroll, NothingMovesWithoutAChangeOrWhenEverythingFits)
{
    CtHorzScroller s;
    s.place(firstRefresh());
    CtScrollRefresh same = firstRefresh();
    same.before = {1234, 900, 4900};
    same.oldChartWidth = 900;
    same.after = same.before;
    EXPECT_FALSE(s.place(same).moved) << "same width, thumb and full width";

    CtScrollRefresh fits = firstRefresh();
    fits.fullWidth = 700;
    fits.numVisibleBars = 500;
    fits.virtualWidth = 900;
    fits.after = {0, 900, 900};
    EXPECT_FALSE(s.place(fits).moved);
}

TEST(CtChartScroll, AZeroScrollRangeNeverYieldsAnEndlessRatio)
{
    CtHorzScroller s;
    // The layout says the chart is wider than the window, but the bar has no room to move.
    CtScrollRefresh r = firstRefresh();
    r.after = {0, 4900, 4900};
    const CtScrollPlacement p = s.place(r);
    EXPECT_FALSE(p.moved);
    EXPECT_EQ(s.increment(CtScrollRequest::lineDown, 0, r.after), 0);
    EXPECT_EQ(s.lineStep(), 1) << "the starting ratio rounds to no units per bar";

    // An old scroll bar with no room (range equal to thumb) at the end of its track.
    CtScrollRefresh grown = firstRefresh();
    grown.before = {0, 900, 900};
    grown.oldChartWidth = 800;
    const CtScrollPlacement q = s.place(grown);
    ASSERT_TRUE(q.moved);
    EXPECT_EQ(q.pos, 4000);
    EXPECT_EQ(q.lastBar, 499u);

    // A bar far beyond any history maps to the largest bar, never wraps around.
    CtHorzScroller fresh;
    EXPECT_EQ(fresh.lastBarAt(INT_MAX), UINT_MAX);
}
