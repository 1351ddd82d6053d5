/*
 * Tests the chart as a whole: its zones, zoom, layout, scrolling, size, copying and painting. A
 * test builds a Chart over generated daily bars, changes a setting or the history, and calls
 * layout(), which runs setup() with fixed text sizes so that pixel positions can be written as
 * plain numbers. Setters leave a request and mark the chart dirty; the next layout consumes or
 * clamps it, so getters are read after that layout. The painting tests call display() on a bitmap,
 * which does the layout itself with the real fonts, and they take positions from the zones
 * instead.
 */
#include "chart_fakes.h"
#include "ct_basic_indicators.h"
#include "ct_chart.h"
#include "ct_date_axis.h"
#include "ct_preferences.h"
#include "ct_color_scheme.h" // complete before the price graphic's header needs it
#include "ct_price_obj.h"
#include "ct_zone.h"
#include "fixed_metrics.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

using tvltest::ChartData;
using tvltest::FixedMetrics;
using tvltest::StubIndicator;

namespace {

// The text whose width sets the room for value labels. It must match the one the chart measures,
// or the width given to it in screen() has no effect.
const wxString kLabelSample = "xXx-999.9999M";

// A screen of 96 dots per inch on which the value-axis room measures 90 pixels.
FixedMetrics screen()
{
    FixedMetrics m;
    // Without this entry the 13 characters would measure 13 * 7 = 91, and the margins and bar
    // positions expected below would shift.
    m.widths[kLabelSample] = 90;
    return m;
}

// A chart over n daily bars, 800 pixels wide, with the default look (both value axes, date
// axis below the main and the last zone, border pen 1).
struct Chart {
    explicit Chart(unsigned bars = 300) : data(bars)
    {
        // Only the calculator is handed over; no layout happens here, so a test can still change
        // settings before the first one.
        chart = new CtChart(data.calc);
        chart->setChartWidth(800);
    }
    // Returns the error code of setup(). A default screen lives until the call ends.
    int layout(const FixedMetrics& m = screen()) { return chart->setup(m); }
    CtChartConfiguration config(unsigned axisLocation) const
    {
        // Starts from the chart's present look, so a test varies the axes and nothing else.
        CtChartConfiguration c = chart->getConfig();
        c.axisLocation = axisLocation;
        return c;
    }

    // Declared before the chart, so the calculator exists when the chart is built and the data
    // outlives it on destruction.
    ChartData data;
    CtObjectSmartPtr<CtChart> chart;
};

} // namespace

TEST(CtChart, ConstructionBringsMainAndVolumeZone)
{
    Chart c;
    CtChart& ch = *c.chart;
    ASSERT_EQ(ch.numZones(), 2u);
    EXPECT_EQ(ch.zoneAt(0), ch.getMainZone());
    EXPECT_EQ(ch.zoneAt(1), ch.getVolumeZone());
    EXPECT_EQ(ch.zoneAt(2), nullptr);
    EXPECT_TRUE(ch.mainZoneOnTop());
    EXPECT_FALSE(ch.mainZoneOnBottom());
    ASSERT_EQ(ch.getMainZone()->numIndicator(), 1u);
    EXPECT_NE(dynamic_cast<CtPrice*>(ch.getMainZone()->indicatorAt(0)), nullptr);
    ASSERT_EQ(ch.getVolumeZone()->numIndicator(), 1u);
    EXPECT_NE(dynamic_cast<CtVolume*>(ch.getVolumeZone()->indicatorAt(0)), nullptr);
    EXPECT_STREQ(ch.getVolumeZone()->getTitle(), L"VOLUME");
    EXPECT_EQ(ch.getMainZone()->getDateAxis(), ch.getDateAxis());
    EXPECT_EQ(ch.getConfig().axisLocation, 15u);
    EXPECT_TRUE(ch.isVolZoneVisible());
    // No layout has run yet, which is also why the normal zoom request is still pending below.
    EXPECT_TRUE(ch.isDirty());
    EXPECT_EQ(ch.getZoomWidth(), unsigned(Ct::eZoomNormal));
    // UINT_MAX stands for the newest bar until a layout clamps it to a real index, 299 with 300
    // bars.
    EXPECT_EQ(ch.lastVisibleBar(), UINT_MAX);
}

TEST(CtChart, ZoomRequestsAtNinetySixDotsPerInch)
{
    // Widths are in pixels. A plain number is a percentage of the normal 7 pixels, so 200 gives
    // 14. The widest bar is 10 mm, 37.8 pixels at this density, rounded to 38. The last request
    // ends at the normal width.
    struct Case {
        unsigned request;
        int width, gap;
        bool canIn, canOut;
    } cases[] = {
        {Ct::eZoomNormal, 7, 2, true, true}, {Ct::eZoomIn, 8, 2, true, true},  {Ct::eZoomOut, 6, 2, true, true},
        {200, 14, 4, true, true},            {Ct::eZoomMaxOut, 1, 0, true, false},
        {Ct::eZoomMaxIn, 38, 12, false, true}, {0x20000, 7, 2, true, true},
    };
    for (const Case& k : cases) {
        // A new chart for each case, because the zoom factor outlives the request and would carry
        // over.
        Chart c;
        ASSERT_EQ(c.chart->setZoomWidth(k.request), eNoError);
        ASSERT_EQ(c.layout(), eNoError) << std::hex << k.request;
        EXPECT_EQ(c.chart->getCandleWidth(), k.width) << std::hex << k.request;
        EXPECT_EQ(c.chart->getBarGap(), k.gap) << std::hex << k.request;
        EXPECT_EQ(c.chart->canZoomIn(), k.canIn) << std::hex << k.request;
        EXPECT_EQ(c.chart->canZoomOut(), k.canOut) << std::hex << k.request;
        EXPECT_EQ(c.chart->getZoomWidth(), 0u) << "the request is consumed";
        // The factor is relative to the normal width: 14 pixels give 2.0.
        EXPECT_DOUBLE_EQ(c.chart->getZoomFactor(), k.width / 7.0);
        // A later layout without a request keeps the width and what the zoom tools offer.
        c.chart->setChartWidth(900);
        ASSERT_EQ(c.layout(), eNoError);
        EXPECT_EQ(c.chart->getCandleWidth(), k.width) << std::hex << k.request;
        EXPECT_EQ(c.chart->canZoomIn(), k.canIn) << std::hex << k.request << " after another layout";
        EXPECT_EQ(c.chart->canZoomOut(), k.canOut) << std::hex << k.request << " after another layout";
    }
}

// The limit is 10 mm, but bars are whole pixels. At 100 dpi 10 mm is 39.37 pixels, rounded to 39,
// which is 9.9 mm: measured again it looks as if there were room left. The chart must still report
// that it cannot zoom in.
TEST(CtChart, MaximumZoomInStaysTheLimitOnScreensOfOtherDensities)
{
    for (double dpi : {72.0, 100.0, 110.0, 144.0}) {
        FixedMetrics m = screen();
        m.ppmm = wxRealPoint(dpi / 25.4, dpi / 25.4);
        Chart c;
        c.chart->setZoomWidth(Ct::eZoomMaxIn);
        ASSERT_EQ(c.layout(m), eNoError);
        const int widest = c.chart->getCandleWidth();
        EXPECT_FALSE(c.chart->canZoomIn()) << dpi;
        c.chart->setChartWidth(900);
        ASSERT_EQ(c.layout(m), eNoError);
        EXPECT_FALSE(c.chart->canZoomIn()) << dpi << " dpi, after another layout";
        // A further step at the limit must not add a pixel.
        c.chart->setZoomWidth(Ct::eZoomIn);
        ASSERT_EQ(c.layout(m), eNoError);
        EXPECT_EQ(c.chart->getCandleWidth(), widest) << dpi;
    }
}

TEST(CtChart, ZoomStepsAccumulateAndSurviveLaterLayouts)
{
    Chart c;
    // Each step is one pixel here: 7, 8, 9, 10. The layout inside the loop matters, since a
    // request is consumed by a layout.
    for (int i = 0; i < 3; ++i) {
        c.chart->setZoomWidth(Ct::eZoomIn);
        ASSERT_EQ(c.layout(), eNoError);
    }
    EXPECT_EQ(c.chart->getCandleWidth(), 10);
    c.chart->setChartWidth(900);
    ASSERT_EQ(c.layout(), eNoError);
    EXPECT_EQ(c.chart->getCandleWidth(), 10) << "no request pending: the zoom factor stays";
    c.data.calc->setCurrentTimeframe(Ct::eWeekly);
    ASSERT_EQ(c.layout(), eNoError);
    EXPECT_EQ(c.chart->getCandleWidth(), 10) << "a period change keeps the zoom";

    // 0 means that no request is pending, so it is refused as input and the pending value stays 0.
    EXPECT_EQ(c.chart->setZoomWidth(0), eInvalidInput);
    EXPECT_EQ(c.chart->getZoomWidth(), 0u);
    // Brings the bars to one pixel first, so that the step out which follows meets the lower
    // limit.
    c.chart->setZoomWidth(Ct::eZoomMaxOut);
    c.layout();
    c.chart->setZoomWidth(Ct::eZoomOut);
    c.layout();
    EXPECT_EQ(c.chart->getCandleWidth(), 1) << "never narrower than one pixel";
}

TEST(CtChart, ZoomToTheScaleOfAnotherPeriod)
{
    Chart c(300); // 300 weekdays: 60 weeks
    // The period is changed before the zoom request, so that the daily scale is applied to weekly
    // bars.
    c.data.calc->setCurrentTimeframe(Ct::eWeekly);
    const unsigned weeks = c.data.calc->prices()->numBars();
    c.chart->setZoomWidth(Ct::eZoomDaily);
    ASSERT_EQ(c.layout(), eNoError);
    // Normal 1.852 mm times 300 / weeks, capped at 10 mm.
    const double mm = std::min(10.0, 7 / (96 / 25.4) * 300 / weeks);
    // With 60 weeks the factor is 300 / 60 = 5, so 1.852 mm becomes 9.26 mm, below the cap, and
    // the bar is 35 pixels wide.
    EXPECT_EQ(c.chart->getCandleWidth(), int(mm * 96 / 25.4 + 0.5));
}

TEST(CtChart, LayoutOfEightHundredPixelsWithBothValueAxes)
{
    Chart c;
    ASSERT_EQ(c.layout(), eNoError);
    CtChart& ch = *c.chart;
    EXPECT_FALSE(ch.isDirty());
    EXPECT_EQ(ch.getAxisLabelWidth(), 90);
    // The label room of 90 plus one pixel of border; the right side is the same.
    EXPECT_EQ(ch.leftMargin(), 91);
    EXPECT_EQ(ch.rightMargin(), 91);
    // 800 - 2 * 91 leaves 618 pixels. A bar takes 7 + 2 = 9, so 68 bars fit with 6 pixels over.
    EXPECT_EQ(ch.numVisibleBars(), 68u);
    EXPECT_EQ(ch.getPlotWidth(), 612);
    EXPECT_EQ(ch.lastVisibleBar(), 299u);
    // Both ends are inclusive: 299 - 68 + 1 = 232.
    EXPECT_EQ(ch.firstVisibleBar(), 232u);
    for (unsigned i = 0; i < ch.numZones(); ++i) {
        // The 6 spare pixels go to the left: 800 - 91 - 612 = 97, not 91.
        EXPECT_EQ(ch.zoneAt(i)->getOrigin().x, 97) << i;
        EXPECT_EQ(ch.zoneAt(i)->getWidth(), 612) << i;
        EXPECT_EQ(ch.zoneAt(i)->getVisibleRange(), CtRange<unsigned>(232, 299)) << i;
        EXPECT_EQ(ch.zoneAt(i)->getAxisLocation(), 15u) << i;
    }
    const CtScale& x = ch.getDateAxis()->scale();
    // The two centres are 67 steps of 9 apart: 102 + 603 = 705.
    EXPECT_EQ(valueToPixel(x, 232), 102) << "centre of the first bar";
    EXPECT_EQ(valueToPixel(x, 299), 705) << "centre of the last bar";
    // The volume zone sits under the main zone and the date axis below it.
    CtZone* main = ch.getMainZone();
    EXPECT_EQ(main->getOrigin().y, 0);
    EXPECT_EQ(ch.getVolumeZone()->getOrigin().y, main->getHeight() + ch.getDateAxis()->minHeight());

    // The origin is added to every position: 97 + 20 = 117 across, and 30 down.
    c.chart->setChartOrigin(wxPoint(20, 30));
    EXPECT_TRUE(ch.isDirty());
    ASSERT_EQ(c.layout(), eNoError);
    EXPECT_EQ(main->getOrigin(), wxPoint(117, 30));
}

TEST(CtChart, FewBarsKeepToTheRightEdge)
{
    Chart c(20);
    ASSERT_EQ(c.layout(), eNoError);
    CtChart& ch = *c.chart;
    EXPECT_EQ(ch.numVisibleBars(), 20u);
    EXPECT_EQ(ch.firstVisibleBar(), 0u);
    EXPECT_EQ(ch.lastVisibleBar(), 19u);
    // 20 bars of 9 pixels. The plot shrinks to its bars, and its left edge moves to 800 - 91 - 180
    // = 529.
    EXPECT_EQ(ch.getPlotWidth(), 180);
    const CtZone* z = ch.getMainZone();
    EXPECT_EQ(z->getOrigin().x + z->getWidth(), 800 - ch.rightMargin());
    EXPECT_EQ(valueToPixel(ch.getDateAxis()->scale(), 19), 705) << "the same right edge as a full chart";
}

TEST(CtChart, VisibleBarIsClampedToTheHistory)
{
    // 68 bars fit, so 150 starts at 150 - 68 + 1 = 83. Requests below 67 are raised to 67, which
    // keeps the window full instead of showing fewer bars.
    struct Case {
        unsigned requested, last, first;
    } cases[] = {{UINT_MAX, 299, 232}, {1000, 299, 232}, {150, 150, 83}, {67, 67, 0}, {10, 67, 0}, {0, 67, 0}};
    for (const Case& k : cases) {
        Chart c;
        // Needed before the request: a first layout would discard the requested position.
        ASSERT_EQ(c.layout(), eNoError); // the first layout shows the newest bars
        EXPECT_EQ(c.chart->setLastVisibleBar(k.requested), eNoError);
        ASSERT_EQ(c.layout(), eNoError);
        EXPECT_EQ(c.chart->lastVisibleBar(), k.last) << k.requested;
        EXPECT_EQ(c.chart->firstVisibleBar(), k.first) << k.requested;
    }
}

TEST(CtChart, PeriodChangeShowsTheNewestBars)
{
    Chart c;
    c.chart->setLastVisibleBar(100);
    ASSERT_EQ(c.layout(), eNoError);
    EXPECT_EQ(c.chart->lastVisibleBar(), 299u) << "the first layout is a change of period too";
    c.chart->setLastVisibleBar(100);
    ASSERT_EQ(c.layout(), eNoError);
    EXPECT_EQ(c.chart->lastVisibleBar(), 100u);
    c.data.calc->setCurrentTimeframe(Ct::eWeekly);
    ASSERT_EQ(c.layout(), eNoError);
    // The index 100 of the daily bars does not carry over to the weekly ones; the view jumps to
    // their end.
    EXPECT_EQ(c.chart->lastVisibleBar(), c.data.calc->prices()->numBars() - 1);
}

TEST(CtChart, HeightFollowsTheDateAxisBits)
{
    // Zones shown: main, volume (unless hidden) and one indicator zone when asked; the number of
    // date axes that the height makes room for.
    struct Case {
        // As the cases show, 4 and 8 bring one date axis each and 3 none. With 16 each shown zone
        // has one, and adding 12 to it brings no more. With 15 and the volume zone hidden, the
        // main zone is also the last, so one axis serves both.
        unsigned location;
        bool volumeShown, indicatorZone;
        int axes;
    } cases[] = {
        {15, true, false, 2},  {15, false, false, 1}, {8 | 3, false, false, 1}, {4 | 3, false, false, 1},
        {8, true, true, 1},    {4, true, true, 1},    {12, true, true, 2},      {3, true, true, 0},
        {16, true, true, 3},   {16 | 12, false, true, 2},
    };
    for (const Case& k : cases) {
        Chart c;
        if (k.indicatorZone)
            c.chart->addZone();
        c.chart->showVolumeZone(k.volumeShown);
        c.chart->setConfig(c.config(k.location));
        ASSERT_EQ(c.layout(), eNoError) << k.location;
        CtChart& ch = *c.chart;
        int zones = 0;
        // Adds up the shown zones. A hidden volume zone stays in the list and has to be left out
        // by hand.
        for (unsigned i = 0; i < ch.numZones(); ++i)
            if (k.volumeShown || ch.zoneAt(i) != ch.getVolumeZone())
                zones += ch.zoneAt(i)->getHeight();
        const int axis = ch.getDateAxis()->minHeight();
        // With an axis height of 0 the sum below would hold for any number of axes.
        ASSERT_GT(axis, 0);
        // The two single pixels are the border above and below.
        EXPECT_EQ(ch.chartHeight(), 1 + zones + k.axes * axis + 1) << k.location << " " << k.volumeShown;
    }
}

TEST(CtChart, HiddenVolumeZoneLeavesLayoutHeightAndHitTest)
{
    Chart c;
    c.chart->addZone();
    ASSERT_EQ(c.layout(), eNoError);
    CtChart& ch = *c.chart;
    const int shownHeight = ch.chartHeight();
    const int volumeHeight = ch.getVolumeZone()->getHeight();
    // 50 pixels right of and 5 below the zone's corner, so well away from its edges.
    const wxPoint inVolume = ch.getVolumeZone()->getOrigin() + wxPoint(50, 5);
    Ct::CtZoneHitTest code = Ct::eHitNone;
    EXPECT_EQ(ch.zoneNearPoint(inVolume, code, 2), 1);
    EXPECT_EQ(code, Ct::eHitInside);

    ch.showVolumeZone(false);
    EXPECT_TRUE(ch.isDirty());
    ASSERT_EQ(c.layout(), eNoError);
    // The indicator zone is the last one before and after, so the number of date axes stays at two
    // and just the zone's own height goes.
    EXPECT_EQ(ch.chartHeight(), shownHeight - volumeHeight);
    // The indicator zone moves up into the place of the volume zone, directly under the main
    // zone's date axis.
    EXPECT_EQ(ch.zoneAt(2)->getOrigin().y, ch.getMainZone()->getHeight() + ch.getDateAxis()->minHeight());
    EXPECT_EQ(ch.zoneNearPoint(ch.getVolumeZone()->getOrigin() + wxPoint(50, -100000), code, 2), -1);
    EXPECT_EQ(ch.zoneAt(2)->getDateAxis(), ch.getDateAxis()) << "hidden or not, zones share the axis";

    // The bottom edge of the indicator zone, within tolerance, and a point beside every zone.
    const CtZone* z = ch.zoneAt(2);
    // Two pixels below the lower edge with a tolerance of 2: the limit itself still counts as a
    // hit.
    EXPECT_EQ(ch.zoneNearPoint(z->getOrigin() + wxPoint(100, z->getHeight() + 2), code, 2), 2);
    EXPECT_EQ(code, Ct::eHitBottom);
    // x = 5 lies in the left margin, since the plots start at 97 or later.
    EXPECT_EQ(ch.zoneNearPoint(wxPoint(5, 5), code, 2), -1);
}

TEST(CtChart, LayoutErrors)
{
    {
        Chart c;
        c.chart->setChartWidth(0);
        EXPECT_EQ(c.layout(), eWidthOfChartTooSmall);
        // 182 is the two margins of 91 pixels, so the number added is what remains for the bars.
        c.chart->setChartWidth(182 + 2); // two pixels of bar area
        EXPECT_EQ(c.layout(), eWidthOfChartTooSmall);
        c.chart->setChartWidth(182 + 8); // not room for one 7-pixel bar and its margins
        EXPECT_EQ(c.layout(), eWidthOfChartTooSmall);
        c.chart->setChartWidth(182 + 9);
        // The smallest width that works: one bar of 7 pixels and 2 more. calcWidth() gives the
        // same 191 for a single bar.
        EXPECT_EQ(c.layout(), eNoError);
        EXPECT_EQ(c.chart->numVisibleBars(), 1u);
    }
    {
        // A chart may be built without a calculator; the error comes from the layout.
        CtObjectSmartPtr<CtChart> ch(new CtChart(nullptr));
        ch->setChartWidth(800);
        EXPECT_EQ(ch->setup(screen()), eInvalidCalculatorObject);
    }
    {
        Chart c;
        CtChart* ch = c.chart.get();
        // The bar width comes from the price graphic, so without the price indicator no layout is
        // possible.
        ch->getMainZone()->removeIndicatorAt(0);
        EXPECT_EQ(ch->setup(screen()), ePriceObjectNotFound);
        // A price indicator whose graphic is not the price graphic gives no bar width either.
        CtObjectSmartPtr<StubIndicator> odd(new StubIndicator("PRICE"));
        odd->addLine(false);
        ch->getMainZone()->addIndicator(odd);
        EXPECT_EQ(ch->setup(screen()), ePriceObjectNotFound);
    }
    {
        Chart c;
        // The main zone can be deleted like any other. The chart then has no main zone, and the
        // layout reports it.
        EXPECT_EQ(c.chart->deleteZone(0), eNoError);
        EXPECT_EQ(c.chart->getMainZone(), nullptr);
        EXPECT_EQ(c.layout(), eMainZoneNotPresent);
    }
    {
        Chart c;
        c.data.calc->setCurrentTimeframe(Ct::eMinute); // no intraday bars
        EXPECT_EQ(c.layout(), eInvalidPriceHistory);
    }
}

TEST(CtChart, HistoryWithEveryQuoteDeletedIsAnError)
{
    Chart c(30);
    ASSERT_EQ(c.layout(), eNoError);
    // Scrolled back, so the chart holds a bar index that the empty history no longer has.
    c.chart->setLastVisibleBar(5);
    ASSERT_EQ(c.layout(), eNoError);
    // Every quote deleted: the store now yields an empty history.
    c.data.security->replaceHistory(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    // Prices are cached by security id. The entry is dropped so that the next layout meets the new
    // history.
    CtCalculator::discardEodCache(c.data.security->getId());
    EXPECT_EQ(c.layout(), eInvalidPriceHistory);
    // Without bars there is no range to measure, so the width is 0, as for a reversed range.
    EXPECT_EQ(c.chart->calcWidth(0, 0), 0);
    wxBitmap bmp(300, 200, 24);
    wxMemoryDC dc(bmp);
    // Painting passes on the error of the layout.
    EXPECT_EQ(c.chart->display(dc, true), eInvalidPriceHistory);

    // Quotes back: the chart lays out again.
    c.data.security->replaceHistory(tvlfake::makeDaily(12));
    CtCalculator::discardEodCache(c.data.security->getId());
    EXPECT_EQ(c.layout(), eNoError);
    // All 12 bars fit, so the view ends at the newest, index 11, and not at the old position 5.
    EXPECT_EQ(c.chart->lastVisibleBar(), 11u);
}

TEST(CtChart, SurfaceWithoutMillimetresAndZeroTickWidthAreGuarded)
{
    {
        Chart c;
        FixedMetrics m = screen();
        // Pixel sizes are turned into millimetres and back with this density, so 0 would end in a
        // division by zero.
        m.ppmm = wxRealPoint(0, 0);
        ASSERT_EQ(c.layout(m), eNoError);
        EXPECT_EQ(c.chart->getCandleWidth(), 7) << "measured as a 96 dpi screen";
        EXPECT_TRUE(std::isfinite(c.chart->getZoomFactor()));
    }
    {
        Chart c;
        CtIndicator* price = c.chart->getMainZone()->indicatorAt(0);
        CtObjectSmartPtr<CtPriceObj> graphic(price->getDrawables(false).front());
        // Stops the test here if the first drawable is not a usable price graphic; the next line
        // would otherwise go through an empty pointer.
        ASSERT_TRUE(graphic);
        CtPriceObjConfiguration look = graphic->getConfig();
        // The zoom factor is the bar width over the normal width. With 0 as the normal width it
        // would be infinite or not a number, which isfinite() detects.
        look.tickWidth = 0;
        graphic->setConfig(look);
        ASSERT_EQ(c.layout(), eNoError);
        EXPECT_GE(c.chart->getCandleWidth(), 1);
        EXPECT_TRUE(std::isfinite(c.chart->getZoomFactor()));
    }
}

TEST(CtChart, CalcWidthIsTheWidthThatShowsThoseBars)
{
    Chart c(300);
    ASSERT_EQ(c.layout(), eNoError);
    // 300 bars at 9 pixels, less the gap after the last bar, plus 2 pixels and both margins: 2882.
    EXPECT_EQ(c.chart->calcWidth(0, 0), 300 * 9 - 2 + 2 + 182);
    EXPECT_EQ(c.chart->calcWidth(5, 4), 0);
    EXPECT_EQ(c.chart->calcWidth(7, 7), 7 + 2 + 182);
    // At exactly that width the layout shows exactly that range.
    c.chart->setChartWidth(c.chart->calcWidth(100, 159));
    c.chart->setLastVisibleBar(159);
    ASSERT_EQ(c.layout(), eNoError);
    EXPECT_EQ(c.chart->numVisibleBars(), 60u);
    EXPECT_EQ(c.chart->firstVisibleBar(), 100u);
}

TEST(CtChart, ZoneList)
{
    Chart c;
    CtChart& ch = *c.chart;
    // indcZoneHeight is a global that other tests also use. It is put back directly after
    // addZone(), before an assertion can leave the test.
    const long savedHeight = indcZoneHeight;
    indcZoneHeight = 80;
    CtZone* third = ch.addZone();
    indcZoneHeight = savedHeight;
    ASSERT_EQ(ch.numZones(), 3u);
    EXPECT_EQ(ch.zoneAt(2), third);
    EXPECT_EQ(third->getDateAxis(), ch.getDateAxis());
    EXPECT_EQ(third->getConfig().hasTitleStrip, gChartAllConfig.indicZone.hasTitleStrip);

    // Later zones look like the third one.
    CtZoneConfiguration look = third->getConfig();
    look.titleBgColor = wxColour(1, 2, 3);
    third->setConfig(look);
    // Index 0 is passed on purpose: the new zone must end up at 3 all the same.
    CtZone* fourth = ch.insertZone(0);
    EXPECT_EQ(ch.zoneAt(3), fourth) << "zones are appended whatever the index";
    EXPECT_EQ(fourth->getConfig().titleBgColor, wxColour(1, 2, 3));

    // Four zones have the indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_EQ(ch.deleteZone(4), eInvalidIndex);
    EXPECT_EQ(ch.moveZone(3, 2), eNotImplemented);
    EXPECT_EQ(ch.zoneAt(3), fourth);
    // The later zones move down by one, and the chart drops its pointer to the volume zone.
    EXPECT_EQ(ch.deleteZone(1), eNoError);
    EXPECT_EQ(ch.getVolumeZone(), nullptr);
    EXPECT_EQ(ch.numZones(), 3u);
    EXPECT_EQ(c.layout(), eNoError) << "a chart without volume zone still lays out";
    EXPECT_EQ(ch.deleteZone(0), eNoError);
    EXPECT_FALSE(ch.mainZoneOnTop());
}

TEST(CtChart, ChangesMarkDirtyOnlyWhenTheyChangeSomething)
{
    Chart c;
    ASSERT_EQ(c.layout(), eNoError);
    CtChart& ch = *c.chart;
    // These calls repeat what the chart has after the layout: width 800, origin (0, 0), last bar
    // 299 and a visible volume zone. The zoom request of 0 is refused, so it changes nothing
    // either.
    ch.setChartWidth(800);
    ch.setChartOrigin(wxPoint(0, 0));
    ch.setLastVisibleBar(299);
    ch.showVolumeZone(true);
    ch.setZoomWidth(0);
    EXPECT_FALSE(ch.isDirty());
    ch.setZoomWidth(120);
    EXPECT_TRUE(ch.isDirty());
    c.layout();
    // Unlike the setters above, setConfig() marks the chart dirty even when the configuration is
    // equal.
    ch.setConfig(ch.getConfig());
    EXPECT_TRUE(ch.isDirty());
}

TEST(CtChart, CopyKeepsZonesPlotHeightsAndOwnsItsParts)
{
    Chart c;
    c.chart->addZone();
    c.chart->zoneAt(2)->setTitle(L"STUB(1)");
    // Set on the original to show below that the copy starts with a linear scale.
    c.chart->zoneAt(2)->setLogScale(true);
    c.chart->setChartOrigin(wxPoint(5, 5));
    c.chart->showVolumeZone(false);
    ASSERT_EQ(c.layout(), eNoError);

    CtObjectSmartPtr<CtChart> copy(new CtChart(*c.chart));
    CtChart& ch = *copy;
    EXPECT_TRUE(ch.isDirty());
    // The origin (5, 5) is not taken over; a copy begins at (0, 0).
    EXPECT_EQ(ch.origin(), wxPoint(0, 0));
    EXPECT_FALSE(ch.isVolZoneVisible());
    EXPECT_EQ(ch.getChartWidth(), 800);
    EXPECT_EQ(ch.lastVisibleBar(), c.chart->lastVisibleBar());
    // The copy has its own calculator over the same security, so a period change in one chart does
    // not reach the other.
    EXPECT_NE(ch.getCalc(), c.chart->getCalc());
    EXPECT_EQ(ch.getCalc()->getSecurity(), c.chart->getCalc()->getSecurity());
    EXPECT_EQ(ch.getCalc()->currentTimeframe(), c.chart->getCalc()->currentTimeframe());
    EXPECT_NE(ch.getDateAxis(), c.chart->getDateAxis());
    ASSERT_EQ(ch.numZones(), 3u);
    EXPECT_EQ(ch.getMainZone(), ch.zoneAt(0));
    EXPECT_EQ(ch.getVolumeZone(), ch.zoneAt(1));
    for (unsigned i = 0; i < 3; ++i) {
        const CtZone* src = c.chart->zoneAt(i);
        const CtZone* dst = ch.zoneAt(i);
        EXPECT_NE(src, dst);
        // Plot heights are compared before the copy is laid out, so they must come from copying.
        EXPECT_EQ(dst->getPlotHeight(), src->getPlotHeight()) << i;
        EXPECT_STREQ(dst->getTitle(), src->getTitle()) << i;
        EXPECT_EQ(dst->getDateAxis(), ch.getDateAxis()) << i;
        EXPECT_FALSE(dst->getLogScale()) << i;
        ASSERT_EQ(dst->numIndicator(), src->numIndicator()) << i;
        for (unsigned k = 0; k < src->numIndicator(); ++k)
            EXPECT_NE(dst->indicatorAt(k), src->indicatorAt(k)) << "cloned";
    }
    // Laid out on the same surface, the copy is exactly as tall as the original.
    ASSERT_EQ(ch.setup(screen()), eNoError);
    EXPECT_EQ(ch.chartHeight(), c.chart->chartHeight());
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(ch.zoneAt(i)->getHeight(), c.chart->zoneAt(i)->getHeight()) << i;

    // Changing the copy leaves the original alone.
    ch.deleteZone(2);
    ch.setZoomWidth(Ct::eZoomIn);
    EXPECT_EQ(c.chart->numZones(), 3u);
}

TEST(CtChart, AssignmentSharesZonesAxisAndCalculator)
{
    Chart a, b(40);
    *b.chart = *a.chart;
    // Assignment takes over the pointers instead of cloning, unlike the copy constructor. A change
    // made to a zone through one chart is seen by both.
    EXPECT_EQ(b.chart->getMainZone(), a.chart->getMainZone());
    EXPECT_EQ(b.chart->getDateAxis(), a.chart->getDateAxis());
    EXPECT_EQ(b.chart->getCalc(), a.chart->getCalc());
}

namespace {

// Paints the chart into a bitmap of its own width, pre-filled in magenta.
wxImage paint(CtChart& chart, int width, int height, int* rc = nullptr, const char* png = nullptr)
{
    wxBitmap bmp(width, height, 24);
    {
        // The inner block ends the life of this context before the bitmap is converted, because a
        // bitmap should not be read while it is selected into a context.
        wxMemoryDC dc(bmp);
        // Magenta is not used by the looks tested here, so a pixel that the chart failed to paint
        // stands out.
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        const int r = chart.display(dc, true);
        if (rc)
            *rc = r;
    }
    wxImage img = bmp.ConvertToImage();
    if (png)
        img.SaveFile(wxString(TVL_BINARY_DIR) + "/" + png, wxBITMAP_TYPE_PNG);
    return img;
}

wxColour pixel(const wxImage& img, int x, int y)
{
    return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

bool allOneColour(const wxImage& img, const wxColour& c)
{
    // Stops at the first pixel that differs.
    for (int y = 0; y < img.GetHeight(); ++y)
        for (int x = 0; x < img.GetWidth(); ++x)
            if (pixel(img, x, y) != c)
                return false;
    return true;
}

} // namespace

TEST(CtChart, DisplayPaintsBackgroundZonesAxesAndBorder)
{
    Chart c(120);
    CtChartConfiguration look = c.chart->getConfig();
    look.bg = wxColour(250, 250, 240);
    look.borderPen = wxPen(wxColour(0, 0, 200), 1);
    c.chart->setConfig(look);
    int rc = -1;
    // No layout() call comes before this: display() does the layout, with the fonts of the
    // bitmap's context.
    const wxImage img = paint(*c.chart, 800, 600, &rc, "ct_chart_display.png");
    ASSERT_EQ(rc, eNoError);
    const CtChart& ch = *c.chart;
    const CtZone* main = ch.getMainZone();
    const CtZone* last = ch.getVolumeZone();
    // Taken from the zones, because real fonts make the margins differ from system to system.
    const int left = main->getOrigin().x, right = left + main->getWidth();
    const int bottom = last->getOrigin().y + last->getHeight();
    // Right of the plot and near the lower end of the bitmap, away from zones and border.
    EXPECT_EQ(pixel(img, 790, 590), look.bg) << "the surface is filled beyond the chart";
    EXPECT_EQ(pixel(img, (left + right) / 2, 0), look.borderPen.GetColour()) << "border top";
    EXPECT_EQ(pixel(img, left, bottom - 10), look.borderPen.GetColour()) << "border left";
    EXPECT_EQ(pixel(img, right, bottom - 10), look.borderPen.GetColour()) << "border right";
    EXPECT_EQ(pixel(img, (left + right) / 2, bottom), look.borderPen.GetColour()) << "border bottom";
    const int mainBottom = main->getOrigin().y + main->getHeight();
    // Two pixels in from the left, so that the vertical border is not what is found here.
    EXPECT_EQ(pixel(img, left + 2, mainBottom), look.borderPen.GetColour())
        << "line above the date axis under the main zone";
    // The room for the date axis under the last zone is part of the chart's height.
    EXPECT_LE(bottom + ch.getDateAxis()->minHeight(), ch.chartHeight());
}

TEST(CtChart, FailedLayoutPaintsOnlyTheBackground)
{
    Chart c;
    CtChartConfiguration look = c.chart->getConfig();
    look.bg = wxColour(10, 20, 30);
    c.chart->setConfig(look);
    c.chart->setChartWidth(100); // too narrow for two value axes
    int rc = -1;
    const wxImage img = paint(*c.chart, 300, 200, &rc);
    EXPECT_EQ(rc, eWidthOfChartTooSmall);
    // Any magenta left would mean that the background was not filled before the error was
    // returned.
    EXPECT_TRUE(allOneColour(img, look.bg));
}

TEST(CtChart, ViewsOfOneChartPaintAtTheirOwnWidth)
{
    Chart c(400);
    CtChartConfiguration look = c.chart->getConfig();
    look.borderPen = wxPen(wxColour(0, 0, 200), 1);
    c.chart->setConfig(look);
    // 800 comes twice, so that a layout kept from the 500 pixel view would be noticed on the way
    // back.
    for (int width : {800, 500, 800}) {
        c.chart->setChartWidth(width);
        const wxImage img = paint(*c.chart, width, 600);
        const CtZone* main = c.chart->getMainZone();
        const int right = main->getOrigin().x + main->getWidth();
        EXPECT_EQ(right, width - c.chart->rightMargin()) << width;
        // The right border has to move with the width. Row 50 crosses it beside the main zone.
        EXPECT_EQ(pixel(img, right, 50), look.borderPen.GetColour()) << width;
    }
}

TEST(CtChart, ASingleBarSitsAtTheRightEdgeAlsoAfterTheHistoryShrank)
{
    // The date axis has no ticks over one bar, but its scale still places that bar.
    Chart fresh(1);
    ASSERT_EQ(fresh.layout(), eNoError);
    EXPECT_EQ(fresh.chart->numVisibleBars(), 1u);
    EXPECT_EQ(valueToPixel(fresh.chart->getDateAxis()->scale(), 0), 705);
    // Index 1 has no bar, but the scale must still step by 7 + 2 = 9 pixels, to 714.
    EXPECT_EQ(valueToPixel(fresh.chart->getDateAxis()->scale(), 1) - 705,
              fresh.chart->getCandleWidth() + fresh.chart->getBarGap())
        << "the bar is as wide as it is among others";
    EXPECT_TRUE(fresh.chart->getDateAxis()->ticks().empty());

    // Quotes deleted down to one while the chart was scrolled back: the scale of the old
    // layout must not place the remaining bar.
    Chart c(300);
    ASSERT_EQ(c.layout(), eNoError);
    // Scrolled to bar 100, an index that does not exist once a single quote is left.
    c.chart->setLastVisibleBar(100);
    ASSERT_EQ(c.layout(), eNoError);
    c.data.security->replaceHistory(tvlfake::makeDaily(1));
    CtCalculator::discardEodCache(c.data.security->getId());
    ASSERT_EQ(c.layout(), eNoError);
    EXPECT_EQ(c.chart->lastVisibleBar(), 0u);
    // The same place as in the fresh chart, so the scale was rebuilt for the one bar although
    // there are no ticks.
    EXPECT_EQ(valueToPixel(c.chart->getDateAxis()->scale(), 0), 705);
    EXPECT_TRUE(c.chart->getDateAxis()->ticks().empty());
}
