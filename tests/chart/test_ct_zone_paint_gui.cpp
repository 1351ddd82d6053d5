/*
 * Paints a complete zone into a bitmap and checks single pixels of the result. The fixture fixes
 * origin, width and bar spacing, and paint sets up the axis and the zone, displays both and copies
 * the bitmap into an image. The tests then turn bars and values into pixel positions through the
 * axes' own scales, so they need paint to have run first. The last test skips paint and drives the
 * zone on its own device context, to see what a failing drawable leaves behind.
 */
#include "chart_fakes.h"
#include "ct_zone.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace {

using tvltest::ChartData;
using tvltest::StubDrawable;
using tvltest::StubIndicator;

// A zone of 120 daily bars, 3 pixels apart, painted into a memory bitmap the way the chart paints it:
// date axis laid out first, then the zone set up and displayed on white.
struct PaintedZone {
    static constexpr int kWidth = 520, kHeight = 320;
    ChartData data{120};
    CtObjectSmartPtr<CtZone> zone;
    CtObjectSmartPtr<CtDateAxis> dateAxis{new CtDateAxis};
    CtObjectSmartPtr<StubIndicator> indicator{new StubIndicator};
    wxBitmap bitmap{kWidth, kHeight, 24};
    wxImage image;

    PaintedZone()
    {
        ensureChartAllConfigLoaded();
        // The 260 pixels do not include the title strip, which setup adds. Strip, plot and date
        // axis all have to fit into the 320 rows of the bitmap.
        zone = new CtZone(gChartAllConfig.mainZone, 260);
        indicator->addLine();
        zone->addIndicator(indicator);
        zone->setTitle(L"STUB(1)");
        zone->setOrigin(wxPoint(10, 5));
        zone->setWidth(430);
        zone->setAxisLocation(Ct::eValueAxisRight);
        zone->setGridPen(gChartAllConfig.chart.gridPen);
        zone->setDateAxis(dateAxis);
        zone->setVisibleRange(CtRange<unsigned>(0, 119));
    }

    void paint(const char* pngName)
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // Bar i lands at x = 20 + 3 * i, so bar 119 is at 377. These are bitmap coordinates, not
        // offsets from the zone's origin at x = 10.
        dateAxis->setup(dc, CtRange<unsigned>(0, 119), data.calc->prices(), 20, 20 + 119 * 3);
        zone->setup(dc, data.calc);
        zone->display(dc, true, *wxWHITE);
        dateAxis->display(dc, wxPoint(10, 5 + zone->getHeight()), Ct::eRightOrBottom);
        // The bitmap has to be released from the device context before it is converted, since
        // wxWidgets does not support using a bitmap that is still selected.
        dc.SelectObject(wxNullBitmap);
        image = bitmap.ConvertToImage();
        image.SaveFile(wxString(TVL_BINARY_DIR) + "/" + pngName, wxBITMAP_TYPE_PNG);
    }

    wxColour at(int x, int y) const
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // Valid only after setup, which works out the strip and the gap; 5 is the zone's y origin.
    int plotTop() const { return 5 + zone->getTitleHeight() + zone->getTitleGap(); }
};

} // namespace

TEST(CtZonePaint, TitleStripIsFilledAndFramedInItsColours)
{
    PaintedZone p;
    p.paint("zone_paint.png");
    const int midY = 5 + p.zone->getTitleHeight() / 2;
    EXPECT_EQ(p.at(14, midY), wxColour(54, 54, 27)) << "strip fill";
    // x = 10 is the zone's left edge, so this pixel is on the frame and the one at x = 14 is
    // inside it.
    EXPECT_EQ(p.at(10, midY), wxColour(51, 51, 26)) << "strip frame, 5 per cent darker";
    EXPECT_EQ(p.at(14, 5 + p.zone->getTitleHeight()), *wxWHITE) << "the gap under the strip stays clear";
}

TEST(CtZonePaint, GridLinesRunAtDateAndValueTicks)
{
    PaintedZone p;
    p.paint("zone_paint.png");
    ASSERT_FALSE(p.dateAxis->ticks().empty());
    ASSERT_GE(p.zone->valueAxis()->ticks().size(), 2u);
    const int x = valueToPixel(p.dateAxis->scale(), p.dateAxis->ticks().front());
    EXPECT_EQ(p.at(x, p.plotTop() + 3), *wxCYAN) << "vertical grid line at the first date tick";
    CtScale y = p.zone->valueAxis()->scale();
    // The value scale counts from the top of the plot. Moving this copy by plotTop turns its
    // results into bitmap rows and leaves the axis itself alone.
    y.shift = p.plotTop();
    const int gy = valueToPixel(y, p.zone->valueAxis()->ticks()[1]);
    // x = 435 lies between the last bar at 377 and the plot's right edge at 440, so the line of
    // the drawable cannot cover the grid here.
    EXPECT_EQ(p.at(435, gy), *wxCYAN) << "horizontal grid line at a value tick";
}

TEST(CtZonePaint, ValueAxisHangsItsTicksRightOfThePlot)
{
    PaintedZone p;
    p.paint("zone_paint.png");
    CtScale y = p.zone->valueAxis()->scale();
    y.shift = p.plotTop();
    const int ty = valueToPixel(y, p.zone->valueAxis()->ticks()[1]);
    EXPECT_EQ(p.at(10 + 430 + 1, ty), *wxRED) << "tick mark in the axis tick colour at the plot's right edge";
    EXPECT_EQ(p.at(10 + 430 - 3, ty), *wxCYAN) << "inside the plot it is the grid line";
}

TEST(CtZonePaint, DrawablesPaintThroughTheSharedScales)
{
    PaintedZone p;
    p.paint("zone_paint.png");
    // The line runs through bar 20 (value 3 * 21 = 63), marked there.
    CtScale y = p.zone->valueAxis()->scale();
    y.shift = p.plotTop();
    // Bar 20 is at x = 20 + 3 * 20 = 80.
    const int x = valueToPixel(p.dateAxis->scale(), 20), py = valueToPixel(y, 63.0);
    EXPECT_EQ(p.at(x, py), *wxBLACK);
}

TEST(CtZonePaint, LegendsStackFromTheFirstVisibleBarAtThePlotTop)
{
    PaintedZone p;
    p.paint("zone_paint.png");
    const int x = valueToPixel(p.dateAxis->scale(), 0);
    EXPECT_EQ(p.at(x + 10, p.plotTop() + 4), *wxBLACK) << "legend in the contrast colour of white";
    EXPECT_EQ(p.at(x + 10, p.plotTop() + 12), *wxWHITE) << "one legend is 8 pixels high";
}

TEST(CtZonePaint, FirstFailingDrawableEndsPaintingAndTheDcIsRestored)
{
    PaintedZone p;
    CtObjectSmartPtr<StubIndicator> failing(new StubIndicator("FAIL"));
    failing->addLine()->failDisplay = true;
    p.zone->addIndicator(failing); // painted first: the last added comes first
    wxMemoryDC dc(p.bitmap);
    const wxPen pen(*wxGREEN, 3);
    dc.SetPen(pen);
    dc.SetBrush(*wxYELLOW_BRUSH);
    p.zone->setup(dc, p.data.calc);
    // display reports success even though a drawable failed, so the counters are the only sign of
    // where painting stopped. They are read from the zone's clones, not from the indicators the
    // test created.
    EXPECT_EQ(p.zone->display(dc, false, *wxWHITE), eNoError);
    const auto* first = static_cast<const StubDrawable*>(p.zone->indicatorAt(0)->getDrawables(false)[0].get());
    const auto* last = static_cast<const StubDrawable*>(p.zone->indicatorAt(1)->getDrawables(false)[0].get());
    EXPECT_EQ(last->displays, 1);
    EXPECT_EQ(first->displays, 0) << "drawables after the failing one are not painted";
    EXPECT_EQ(dc.GetPen(), pen);
    EXPECT_EQ(dc.GetBrush(), *wxYELLOW_BRUSH);
}
