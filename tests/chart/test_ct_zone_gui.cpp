/*
 * Checks the layout, hit testing, colours and indicator handling of a chart zone without painting
 * it. The tests build a zone from the loaded chart configuration, change its state and call setup,
 * which works out the title strip, the gap and the value axis. Fixed metrics take the place of a
 * real device in nearly all of them, so the expected pixel counts can be worked out by hand. Tests
 * of pure layout pass nullptr as the calculator; tests of value ranges pass one backed by fake
 * bars.
 */
#include "chart_fakes.h"
#include "ct_zone.h"
#include "fixed_metrics.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

using tvltest::ChartData;
using tvltest::FixedMetrics;
using tvltest::StubIndicator;

namespace {

CtZoneConfiguration stripConfig()
{
    // The global configuration has to be loaded before it is read. Returning it by value lets a
    // test change hasTitleStrip or titleFont without affecting the tests that follow.
    ensureChartAllConfigLoaded();
    return gChartAllConfig.mainZone;
}

CtObjectSmartPtr<CtZone> newZone(int height = 100, CtZoneConfiguration cfg = stripConfig())
{
    return CtObjectSmartPtr<CtZone>(new CtZone(cfg, height));
}

} // namespace

TEST(CtZone, HeightsOfStripGapAndPlot)
{
    CtObjectSmartPtr<CtZone> z = newZone(100);
    EXPECT_EQ(z->getPlotHeight(), 99) << "the 1-pixel gap comes off before the first layout";
    FixedMetrics m; // 96 dpi
    m.ch = 13;
    z->setup(m, nullptr);
    // The strip is one and a half times the character height, rounded: 13 * 1.5 = 19.5 gives 20.
    EXPECT_EQ(z->getTitleHeight(), 20);
    EXPECT_EQ(z->getTitleGap(), 1);
    // The constructor's height covers plot and gap, and setup adds the strip: 99 + 1 + 20 = 120.
    // setHeight sets the total instead, so 150 leaves 150 - 20 - 1 = 129 for the plot.
    EXPECT_EQ(z->getHeight(), 120);
    z->setHeight(150);
    EXPECT_EQ(z->getPlotHeight(), 129);

    CtZoneConfiguration plain = stripConfig();
    plain.hasTitleStrip = false;
    CtObjectSmartPtr<CtZone> bare = newZone(100, plain);
    bare->setup(m, nullptr);
    EXPECT_EQ(bare->getHeight(), 100);
}

TEST(CtZone, GapIsAFifthOfAMillimetreAndAnInvalidFontDropsTheStrip)
{
    // The gap is rounded to whole pixels and is at least 1. At 300 dpi it is 11.81 * 0.2 = 2.36,
    // so 2; at one pixel per millimetre 0.2 is raised to 1. The 600 by 72 case expects 5 from the
    // horizontal resolution (4.72), where the vertical one would give 1.
    struct Case {
        double ppmmX, ppmmY;
        int gap;
    } cases[] = {{96 / 25.4, 96 / 25.4, 1}, {300 / 25.4, 300 / 25.4, 2}, {600 / 25.4, 72 / 25.4, 5}, {1, 1, 1}};
    for (const Case& c : cases) {
        CtObjectSmartPtr<CtZone> z = newZone();
        FixedMetrics m;
        m.ppmm = wxRealPoint(c.ppmmX, c.ppmmY);
        z->setup(m, nullptr);
        EXPECT_EQ(z->getTitleGap(), c.gap) << c.ppmmX;
    }
    CtZoneConfiguration cfg = stripConfig();
    cfg.titleFont = wxNullFont;
    CtObjectSmartPtr<CtZone> z = newZone(100, cfg);
    FixedMetrics m;
    z->setup(m, nullptr);
    // setup switches the strip off in the zone's own copy of the configuration, so later code that
    // asks hasTitleStrip agrees with the zero heights.
    EXPECT_FALSE(z->getConfig().hasTitleStrip);
    EXPECT_EQ(z->getTitleHeight(), 0);
    EXPECT_EQ(z->getTitleGap(), 0);
}

TEST(CtZone, DeviceWithoutMillimetresMeasuresAtScreenResolution)
{
    wxMemoryDC dc; // no bitmap: 0 x 0 mm
    const wxRealPoint ppmm = CtDcMetrics(dc).pixelsPerMM();
    EXPECT_GT(ppmm.x, 0);
    EXPECT_GT(ppmm.y, 0);
    CtObjectSmartPtr<CtZone> z = newZone();
    z->setup(dc, nullptr);
    EXPECT_GE(z->getTitleGap(), 1);
}

TEST(CtZone, HitTestAgainstTheFrameWithTolerance)
{
    CtObjectSmartPtr<CtZone> z = newZone(100);
    FixedMetrics m;
    m.ch = 13;
    z->setup(m, nullptr); // height 120
    z->setOrigin(wxPoint(50, 10));
    z->setWidth(400);
    // The frame runs from (50, 10) to (450, 130), and a point up to 2 pixels from an edge, inside
    // or outside, counts as on it. So (448, 8) is the top right corner, while (300, 133) is 3
    // pixels below the bottom and hits nothing.
    struct Case {
        int x, y;
        Ct::CtZoneHitTest hit;
    } cases[] = {
        {51, 11, Ct::eHitTopLeft},     {448, 8, Ct::eHitTopRight},   {452, 132, Ct::eHitBottomRight},
        {48, 129, Ct::eHitBottomLeft}, {49, 60, Ct::eHitLeft},       {449, 60, Ct::eHitRight},
        {300, 12, Ct::eHitTop},        {300, 131, Ct::eHitBottom},   {300, 60, Ct::eHitInside},
        {300, 133, Ct::eHitNone},      {47, 60, Ct::eHitNone},       {300, 7, Ct::eHitNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(z->hitTest(wxPoint(c.x, c.y), 2), c.hit) << c.x << "," << c.y;
}

TEST(CtZone, ContrastColourAndStripPen)
{
    // Each channel is inverted, and d is the inverse minus the input: 120 gives 135, d = 15. Where
    // the two are too close to tell apart, the sign of d picks black or white instead.
    struct Case {
        wxColour in, out;
    } cases[] = {
        {*wxWHITE, *wxBLACK},
        {wxColour(128, 128, 128), *wxBLACK},       // d = -1
        {wxColour(126, 126, 126), *wxWHITE},       // d = 3
        {wxColour(120, 120, 120), wxColour(135, 135, 135)}, // d = 15
        {wxColour(0, 0, 0), *wxWHITE},
        {wxColour(10, 200, 40), wxColour(245, 55, 215)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contrastColour(c.in), c.out) << c.in.GetAsString().ToStdString();

    // Channels are scaled by 0.95 and rounded, not cut: 27 * 0.95 = 25.65 gives 26.
    const wxPen pen = titleStripPen(wxColour(54, 54, 27));
    EXPECT_EQ(pen.GetColour(), wxColour(51, 51, 26));
    EXPECT_EQ(pen.GetWidth(), 1);
    EXPECT_EQ(pen.GetStyle(), wxPENSTYLE_SOLID);
    EXPECT_EQ(titleStripPen(wxColour(170, 170, 85)).GetColour(), wxColour(162, 162, 81));
}

TEST(CtZone, IndicatorsAreClonedAndRemovedByIdentityOrIndex)
{
    CtObjectSmartPtr<CtZone> z = newZone();
    CtObjectSmartPtr<StubIndicator> mine(new StubIndicator);
    mine->addLine();
    EXPECT_EQ(z->addIndicator(nullptr), eInvalidObject);
    ASSERT_EQ(z->addIndicator(mine), eNoError);
    ASSERT_EQ(z->numIndicator(), 1u);
    CtIndicator* stored = z->indicatorAt(0);
    EXPECT_NE(stored, mine.get()) << "the zone keeps a clone; the caller keeps its own";
    EXPECT_EQ(stored->getDrawables(false).size(), 1u);
    EXPECT_EQ(z->indicatorAt(1), nullptr);

    // Removal compares pointers, so the caller's object is not found although the zone holds a
    // clone of it.
    EXPECT_EQ(z->removeIndicator(mine), eObjectNotFound);
    EXPECT_EQ(z->removeIndicator(stored), eNoError);
    EXPECT_EQ(z->removeIndicator(stored), eObjectNotFound) << "removing twice";
    EXPECT_EQ(z->removeIndicatorAt(0), eInvalidIndex);

    CtObjectSmartPtr<CtZone> other = newZone();
    other->addIndicator(mine);
    other->addIndicator(mine);
    EXPECT_EQ(z->copyObjectsFrom(nullptr), eInvalidInputObject);
    EXPECT_EQ(z->copyObjectsFrom(other), eNoError);
    EXPECT_EQ(z->numIndicator(), 2u);
    EXPECT_NE(z->indicatorAt(0), other->indicatorAt(0));
    // Source and target are the same list here, so copying must stop at the two indicators present
    // at the start instead of following the list as it grows.
    EXPECT_EQ(z->copyObjectsFrom(z), eNoError) << "a zone copied into itself doubles once";
    EXPECT_EQ(z->numIndicator(), 4u);
}

TEST(CtZone, FindIndicatorLooksForThePriceIndicator)
{
    CtObjectSmartPtr<CtZone> z = newZone();
    CtObjectSmartPtr<StubIndicator> other(new StubIndicator("SMA")), price(new StubIndicator("PRICE"));
    z->addIndicator(other);
    z->addIndicator(price);
    // Index 0 holds SMA, yet the search returns PRICE, which was added second.
    EXPECT_EQ(wxString(z->findIndicator(0)->getName()), "PRICE");
    EXPECT_EQ(z->findIndicator(1), z->indicatorAt(1));
    EXPECT_EQ(z->findIndicator(2), nullptr);
}

TEST(CtZone, CopiesShareAxesAndIndicators)
{
    CtObjectSmartPtr<CtZone> z = newZone();
    CtObjectSmartPtr<CtDateAxis> axis(new CtDateAxis);
    z->setDateAxis(axis);
    CtObjectSmartPtr<StubIndicator> ind(new StubIndicator);
    z->addIndicator(ind);
    CtObjectSmartPtr<CtZone> copy(new CtZone(*z));
    // The copy starts its own reference count. Had it taken over the count of z, the smart pointer
    // would have raised it to 2 and the copy would never be freed.
    EXPECT_EQ(copy->numRefs(), 1u);
    EXPECT_EQ(copy->valueAxis(), z->valueAxis());
    EXPECT_EQ(copy->getDateAxis(), axis.get());
    EXPECT_EQ(copy->indicatorAt(0), z->indicatorAt(0));
}

TEST(CtZone, SetupGathersTheDrawablesRangesIntoTheValueAxis)
{
    ChartData data(20); // closes 1..20
    CtObjectSmartPtr<CtZone> z = newZone(200);
    CtObjectSmartPtr<StubIndicator> triple(new StubIndicator), close(new StubIndicator);
    triple->addLine();       // 3, 6, ... 60
    close->addLine(false);   // the closes
    z->addIndicator(triple);
    z->addIndicator(close);
    z->setVisibleRange(CtRange<unsigned>(4, 9));
    FixedMetrics m;
    z->setup(m, data.calc);
    EXPECT_FALSE(z->isDirty());
    // Bars 4 to 9 have closes 5 to 10 and tripled values 15 to 30, and the axis spans both sets.
    EXPECT_EQ(z->valueAxis()->range(), CtRange<double>(5.0, 30.0));
    EXPECT_EQ(valueToPixel(z->valueAxis()->scale(), 5.0), z->getPlotHeight()) << "minimum at the plot's bottom";

    z->setVisibleRange(CtRange<unsigned>(0, 1));
    z->setup(m, data.calc);
    EXPECT_EQ(z->valueAxis()->range(), CtRange<double>(1.0, 6.0)) << "a new visible range lays out again";
}

TEST(CtZone, SetupRunsOnlyWhenDirtyOrOnAnotherKindOfSurface)
{
    CtObjectSmartPtr<CtZone> z = newZone(200);
    FixedMetrics m; // 14-pixel characters
    z->setup(m, nullptr);
    EXPECT_EQ(z->getTitleHeight(), 21);
    FixedMetrics taller = m;
    taller.ch = 20;
    z->setup(taller, nullptr);
    EXPECT_EQ(z->getTitleHeight(), 21) << "clean, same kind of surface: nothing recomputed";
    // The surface name alone forces a new layout, without setDirty: 20 * 1.5 = 30.
    taller.surface = "wxPrinterDC";
    z->setup(taller, nullptr);
    EXPECT_EQ(z->getTitleHeight(), 30);
    z->setTitle(L"Volume");
    EXPECT_TRUE(z->isDirty());
    EXPECT_EQ(wxString(z->getTitle()), "Volume");
}

TEST(CtZone, DrawablesAfterAFailingOneAreSetUpAgain)
{
    ChartData data(20, 0x70042);
    CtObjectSmartPtr<CtZone> z = newZone(200);
    CtObjectSmartPtr<StubIndicator> ind(new StubIndicator);
    ind->addLine(false);
    ind->addLine(false);
    z->addIndicator(ind);
    FixedMetrics m;
    z->setup(m, data.calc);

    // New bars replace the cached ones; the first drawable now fails its setup.
    data.security->replaceHistory(tvlfake::makeDaily(30, 100));
    // This must be the id given to ChartData, or the calculator could go on using the 20 old bars.
    CtCalculator::discardEodCache(0x70042);
    // The drawables come from the zone's own clone, because that is what setup works on, not ind.
    const CtDrawableVector& drawables = z->indicatorAt(0)->getDrawables(false);
    static_cast<tvltest::StubDrawable*>(drawables[0].get())->failSetup = true;
    z->setDirty();
    z->setup(m, data.calc);
    CtSeries s;
    ASSERT_EQ(drawables[1]->getDataSeries(CtAtom("DATA"), s), eNoError);
    EXPECT_EQ(s.data, data.calc->prices()->close()) << "the second drawable reads the new bars";
    EXPECT_EQ(z->valueAxis()->range(), CtRange<double>(101.0, 130.0));
}

TEST(CtZone, ZoneWithoutDataHasNoValueTicks)
{
    ChartData data(20);
    CtObjectSmartPtr<CtZone> z = newZone(200);
    FixedMetrics m;
    z->setup(m, data.calc);
    EXPECT_TRUE(z->valueAxis()->range().isEmpty());
    EXPECT_TRUE(z->valueAxis()->ticks().empty());
}
