#include "drawable_fixtures.h"

#include "ct_color_scheme.h"
#include "ct_histogram.h"
#include "ct_marks.h"
#include "ct_mountain.h"
#include "ct_paint_tools.h"
#include "ct_raster_and.h"
#include "ct_surface_pixels.h"

#include <gtest/gtest.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace tvltest;

namespace {

struct Fed : CtHistogram {
    using CtDrawable::setDataSeries;
};

template <class Base>
struct FedKind : Base {
    using CtDrawable::setDataSeries;
};

wxColour pixel(const wxImage& im, int x, int y)
{
    return wxColour(im.GetRed(x, y), im.GetGreen(x, y), im.GetBlue(x, y));
}

} // namespace

TEST(CtRasterAnd, FillOnAMemoryBitmapKeepsWhatLiesUnderVisibleAsABitwiseAnd)
{
    wxBitmap bmp(200, 200, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(192, 192, 192), 1));
        dc.DrawLine(0, 100, 200, 100); // a grid line under the fill
        dc.SetPen(wxPen(*wxBLUE, 1));
        dc.SetLogicalFunction(wxCOPY);
        {
            CtRasterAnd pass(dc, wxRect(10, 10, 180, 180));
            EXPECT_TRUE(pass.layered());
            pass.dc().SetPen(*wxTRANSPARENT_PEN);
            pass.dc().SetBrush(wxBrush(wxColour(0, 160, 0)));
            pass.dc().DrawRectangle(50, 50, 100, 100);
        }
        EXPECT_EQ(dc.GetPen().GetColour(), *wxBLUE) << "the target's pen is put back";
        EXPECT_EQ(dc.GetLogicalFunction(), wxCOPY);
    }
    const wxImage im = bmp.ConvertToImage();
    EXPECT_EQ(pixel(im, 60, 60), wxColour(0, 160, 0)) << "on white the fill shows in its colour";
    EXPECT_EQ(pixel(im, 60, 100), wxColour(0, 160 & 192, 0)) << "the grid line shows through";
    EXPECT_EQ(pixel(im, 20, 100), wxColour(192, 192, 192)) << "outside the fill nothing changes";
    EXPECT_EQ(pixel(im, 20, 20), *wxWHITE);
}

TEST(CtRasterAnd, HistogramColumnsOverAGridLine)
{
    wxBitmap bmp(300, 220, 24);
    OwnedSeries data(0, {5, 4, 3});
    Fed h;
    h.setDataSeries(CtAtom("DATA"), data.series);
    const CtScale x = barScale(12), y = valueScale(0, 5, 200, 0);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(0, 255, 255), 1));
        dc.DrawLine(0, 120, 300, 120);
        h.setColorScheme(new CtUniColorScheme(wxColour(200, 100, 50)));
        ASSERT_EQ(h.display(dc, 0, 2, x, y), eNoError);
    }
    const wxImage im = bmp.ConvertToImage();
    const int px = valueToPixel(x, 1);
    EXPECT_EQ(pixel(im, px, 150), wxColour(200, 100, 50));
    EXPECT_EQ(pixel(im, px, 120), wxColour(0, 100, 50)) << "cyan AND the column";
    EXPECT_EQ(pixel(im, px - 6, 150), *wxWHITE) << "gap between columns";
}

TEST(CtRasterAnd, FollowsTheTargetsDeviceOriginAndClipping)
{
    wxBitmap bmp(200, 200, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetDeviceOrigin(30, 10);
        dc.SetPen(wxPen(wxColour(192, 192, 192), 1));
        dc.DrawLine(0, 40, 150, 40); // device row 50
        dc.SetClippingRegion(0, 0, 100, 200); // device columns 30..129
        CtRasterAnd pass(dc, wxRect(0, 0, 150, 100));
        pass.dc().SetPen(*wxTRANSPARENT_PEN);
        pass.dc().SetBrush(wxBrush(wxColour(0, 160, 0)));
        pass.dc().DrawRectangle(20, 20, 130, 40); // device 50..179 x 30..69
    }
    const wxImage im = bmp.ConvertToImage();
    EXPECT_EQ(pixel(im, 60, 40), wxColour(0, 160, 0));
    EXPECT_EQ(pixel(im, 60, 50), wxColour(0, 128, 0)) << "grid under the fill at the same device row";
    EXPECT_EQ(pixel(im, 60, 29), *wxWHITE) << "fill starts at device row 30";
    EXPECT_EQ(pixel(im, 140, 40), *wxWHITE) << "clipped";
    EXPECT_EQ(pixel(im, 140, 50), wxColour(192, 192, 192)) << "grid outside the clip untouched";
}

// Passes share one layer, which each leaves white where it painted. What a pass draws beyond
// its bounds must neither reach the target nor stay on the layer for a later, larger pass.
TEST(CtRasterAnd, WhatAPassDrawsBeyondItsBoundsNeverShowsInALaterPass)
{
    wxBitmap bmp(200, 200, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        auto pass = [&dc](const wxRect& bounds, const wxRect* fill) {
            CtRasterAnd p(dc, bounds);
            p.dc().SetPen(*wxTRANSPARENT_PEN);
            p.dc().SetBrush(wxBrush(wxColour(0, 160, 0)));
            if (fill)
                p.dc().DrawRectangle(*fill);
        };
        const wxRect all(0, 0, 190, 190), beyond(0, 0, 180, 180);
        pass(all, nullptr);
        pass(wxRect(10, 10, 100, 100), &beyond);
        pass(all, nullptr);
        pass(wxRect(20, 20, 50, 50), nullptr);
    }
    const wxImage im = bmp.ConvertToImage();
    EXPECT_EQ(pixel(im, 50, 50), wxColour(0, 160, 0)) << "inside its bounds the fill shows";
    EXPECT_EQ(pixel(im, 5, 5), *wxWHITE) << "beyond its bounds, above and left";
    EXPECT_EQ(pixel(im, 150, 150), *wxWHITE) << "beyond its bounds, below and right";
    EXPECT_EQ(pixel(im, 150, 50), *wxWHITE);
}

// A clipping of several rectangles side by side: the fill lands only inside them, in every
// one of them, and what it painted in the gaps is whitened too, so that a later pass over the
// whole area brings none of it back.
TEST(CtRasterAnd, ClippingOfRectanglesSideBySideCombinesEachAndLeavesNothingInTheGaps)
{
    wxBitmap bmp(200, 100, 24);
    const wxColour green(0, 160, 0);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(192, 192, 192), 1));
        dc.DrawLine(0, 50, 200, 50);
        wxRegion clip(wxRect(90, 0, 30, 100)); // listed first, lies right of the next
        clip.Union(wxRect(10, 0, 40, 100));
        clip.Union(wxRect(150, 20, 40, 60));
        dc.SetDeviceClippingRegion(clip);
        {
            CtRasterAnd pass(dc, wxRect(0, 0, 200, 100));
            pass.dc().SetPen(*wxTRANSPARENT_PEN);
            pass.dc().SetBrush(wxBrush(green));
            pass.dc().DrawRectangle(0, 10, 200, 80);
        }
        dc.DestroyClippingRegion();
        CtRasterAnd later(dc, wxRect(0, 0, 200, 100));
    }
    const wxImage im = bmp.ConvertToImage();
    struct Case {
        int x, y;
        wxColour expected;
        const char* what;
    };
    const Case cases[] = {
        {20, 30, green, "first rectangle"},
        {100, 30, green, "second rectangle"},
        {160, 30, green, "third rectangle"},
        {100, 50, wxColour(0, 128, 0), "grid under the fill"},
        {5, 30, *wxWHITE, "left of the clipping"},
        {70, 30, *wxWHITE, "gap"},
        {135, 30, *wxWHITE, "second gap"},
        {70, 50, wxColour(192, 192, 192), "grid in the gap"},
        {160, 15, *wxWHITE, "above the third rectangle"},
        {195, 30, *wxWHITE, "right of the clipping"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pixel(im, c.x, c.y), c.expected) << c.what;
}

TEST(CtRasterAnd, MountainAndMarksKeepAGridLineVisible)
{
    OwnedSeries data(0, std::vector<double>(12, 4.0));
    const CtScale x = barScale(12, 12), y = valueScale(0, 5, 200, 0);
    const int gridRow = valueToPixel(y, 2);
    FedKind<CtMountain> mountain;
    mountain.setDataSeries(CtAtom("CLIFF"), data.series);
    mountain.setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 0.0));
    mountain.setColorScheme(new CtUniColorScheme(wxColour(0, 160, 0)));
    FedKind<CtMarks> marks;
    OwnedSeries level(0, std::vector<double>(12, 2.0));
    marks.setDataSeries(CtAtom("DATA"), level.series);
    marks.setColorScheme(new CtUniColorScheme(wxColour(250, 10, 250)));

    wxBitmap bmp(200, 210, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(192, 192, 192), 1));
        dc.DrawLine(0, gridRow, 200, gridRow);
        dc.DrawLine(0, 20, 200, 20); // above the mountain
        ASSERT_EQ(mountain.display(dc, 0, 11, x, y), eNoError);
        ASSERT_EQ(marks.display(dc, 0, 11, x, y), eNoError);
    }
    const wxImage im = bmp.ConvertToImage();
    const wxColour fill(13, 165, 13); // (0, 160, 0) lightened
    const int between = (valueToPixel(x, 3) + valueToPixel(x, 4)) / 2;
    EXPECT_EQ(pixel(im, between, gridRow + 10), fill);
    EXPECT_EQ(pixel(im, between, gridRow), wxColour(13 & 192, 165 & 192, 13 & 192)) << "grid through the mountain";
    EXPECT_EQ(pixel(im, between, 20), wxColour(192, 192, 192)) << "grid above the mountain untouched";
    const int mx = valueToPixel(x, 5);
    EXPECT_EQ(pixel(im, mx + 3, gridRow + 3), wxColour(250 & 13, 10 & 165, 250 & 13)) << "a mark over the fill";
}

namespace {

// A picture with something different in every pixel, so that any pixel the AND gets wrong shows.
wxBitmap noise(int w, int h)
{
    wxImage im(w, h, false);
    unsigned seed = 20;
    unsigned char* p = im.GetData();
    for (int i = 0; i < w * h * 3; ++i) {
        seed = seed * 1103515245u + 12345u;
        p[i] = (unsigned char)(0x80 | (seed >> 16));
    }
    return wxBitmap(im, 24);
}

// A big pass that leaves black in every pixel of the layer bitmap that the passes share, so that a
// later, smaller pass that forgot to start white would show it.
void soilLayers()
{
    wxBitmap scratch = whiteBitmap(640, 480);
    wxMemoryDC dc(scratch);
    CtRasterAnd pass(dc, wxRect(0, 0, 640, 480));
    pass.dc().SetPen(*wxBLACK_PEN);
    pass.dc().SetBrush(*wxBLACK_BRUSH);
    pass.dc().DrawRectangle(0, 0, 640, 480);
}

struct Placement {
    const char* name;
    wxPoint deviceOrigin;
    wxRect clip; // empty: none
};

// Paints the graphic on a copy of under as the zone would, with the placement's origin and clip.
// Plainly (through a graphics context on the bitmap, unclipped), the graphic paints its own
// colours without a layer.
wxImage paintOver(const CtDrawable& d, const wxBitmap& under, const Placement& p, const CtScale& x,
                  const CtScale& y, unsigned last, bool plainly)
{
    wxBitmap bmp = under.GetSubBitmap(wxRect(0, 0, under.GetWidth(), under.GetHeight()));
    {
        wxMemoryDC memory(bmp);
        std::unique_ptr<wxGCDC> direct(plainly ? new wxGCDC(memory) : nullptr);
        wxDC& dc = direct ? static_cast<wxDC&>(*direct) : memory;
        dc.SetDeviceOrigin(p.deviceOrigin.x, p.deviceOrigin.y);
        if (!plainly && !p.clip.IsEmpty())
            dc.SetClippingRegion(p.clip);
        soilLayers();
        EXPECT_EQ(d.display(dc, 0, last, x, y), eNoError);
    }
    return bmp.ConvertToImage();
}

} // namespace

// Every pixel of a filled graphic inside the clip must be what lay under it ANDed with the
// graphic painted plainly on white, and every pixel outside stays, however the passes cut down
// what they combine and reuse. (The layer paints unclipped: cairo's coverage of a slanted edge
// at a clip border is not the same as without the clip.)
TEST(CtRasterAnd, EveryPixelIsTheAndOfWhatLayUnderAndOfTheGraphicOnWhite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    OwnedSeries wave(0, {3, 1, -2, 4, nan, 2.5, -4, 0.5, 3.5, 6, -1, 2, 1.5, nan, 4.5, -3, 2, 1});
    OwnedSeries low(0, {1, 0, -1, 2, nan, 1, -3, 0, 2, 3, -2, 1, 1, nan, 2, -4, 0, 0});
    OwnedSeries high(0, {2, 2, 1, 1, 3, 2, -1, 1, 4, 5, 0, 3, 0, nan, 4, -2, 3, 2});
    // The graphics span only part of the zone's values, so their passes combine a few rows of it.
    const unsigned last = 17;
    const CtScale x = barScale(14, last + 1), y = valueScale(-10, 10, 300, 0);

    FedKind<CtHistogram> histogram;
    histogram.setDataSeries(CtAtom("DATA"), wave.series);
    histogram.setColorScheme(new CtUniColorScheme(wxColour(200, 100, 50)));
    FedKind<CtMountain> mountain;
    mountain.setDataSeries(CtAtom("CLIFF"), wave.series);
    mountain.setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 1.0));
    mountain.setColorScheme(new CtUniColorScheme(wxColour(0, 160, 0)));
    FedKind<CtInvertedMountain> inverted;
    inverted.setDataSeries(CtAtom("CLIFF"), wave.series);
    inverted.setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 1.0));
    inverted.setColorScheme(new CtUniColorScheme(wxColour(90, 40, 220)));
    FedKind<CtMountainBand> band;
    band.setDataSeries(CtAtom("LOWER_CLIFF"), low.series);
    band.setDataSeries(CtAtom("UPPER_CLIFF"), high.series);
    band.setColorScheme(new CtUniColorScheme(wxColour(255, 230, 120)));
    FedKind<CtMarks> marks;
    marks.setDataSeries(CtAtom("DATA"), wave.series);
    marks.setColorScheme(new CtUniColorScheme(wxColour(250, 10, 250)));
    const struct {
        const char* name;
        const CtDrawable& graphic;
    } graphics[] = {{"histogram", histogram}, {"mountain", mountain}, {"inverted mountain", inverted},
                    {"band", band}, {"marks", marks}};

    const Placement placements[] = {
        {"plain", wxPoint(0, 0), wxRect()},
        {"moved and clipped", wxPoint(17, 9), wxRect(40, 30, 150, 120)},
        {"partly off the bitmap", wxPoint(-60, -40), wxRect()},
    };
    const int w = 300, h = 320;
    const wxBitmap under = noise(w, h), blank = whiteBitmap(w, h);
    const wxImage before = under.ConvertToImage();
    for (const auto& g : graphics)
        for (const Placement& p : placements) {
            SCOPED_TRACE(std::string(g.name) + ", " + p.name);
            const wxImage onWhite = paintOver(g.graphic, blank, p, x, y, last, true);
            const wxImage got = paintOver(g.graphic, under, p, x, y, last, false);
            ASSERT_TRUE(onWhite.IsOk() && got.IsOk());
            wxRect inside(0, 0, w, h);
            if (!p.clip.IsEmpty())
                inside = wxRect(p.clip.GetPosition() + p.deviceOrigin, p.clip.GetSize());
            const unsigned char *a = before.GetData(), *b = onWhite.GetData(), *r = got.GetData();
            int wrong = 0, painted = 0;
            wxPoint first;
            for (int i = 0; i < w * h * 3; ++i) {
                const wxPoint at(i / 3 % w, i / 3 / w);
                const bool combined = inside.Contains(at);
                painted += combined && b[i] != 0xFF;
                if (r[i] != (combined ? a[i] & b[i] : a[i]) && wrong++ == 0)
                    first = at;
            }
            EXPECT_GT(painted, 0) << "the graphic painted something";
            EXPECT_EQ(wrong, 0) << "wrong channels, the first at " << first.x << ", " << first.y;
        }
}

namespace {

struct Column {
    int x, y, w, h;
    wxColour colour;
    bool flushFirst; // paints what was gathered before it
};

struct AndScene {
    const char* name;
    wxRect bounds, clip; // logical; no clip when empty
    wxPoint deviceOrigin;
    wxPen pen;
    std::vector<Column> columns;
    bool slantedLine;
};

// The words of a 120 x 80 picture over a coloured grid after a pass of columns of the given kind.
std::vector<uint32_t> andWords(const AndScene& scene, CtRasterAnd::Content content, bool& straight)
{
    wxBitmap bmp(120, 80, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(wxBrush(wxColour(250, 240, 230)));
    dc.Clear();
    dc.SetPen(wxPen(wxColour(0, 200, 200), 1));
    for (int k = 2; k < 80; k += 9)
        dc.DrawLine(0, k, 120, k);
    dc.SetPen(wxPen(wxColour(120, 120, 255), 1));
    for (int k = 5; k < 120; k += 13)
        dc.DrawLine(k, 0, k, 80);
    dc.SetDeviceOrigin(scene.deviceOrigin.x, scene.deviceOrigin.y);
    if (!scene.clip.IsEmpty())
        dc.SetClippingRegion(scene.clip);
    {
        CtRasterAnd pass(dc, scene.bounds, content);
        straight = pass.straight();
        CtCrispPixels crisp(pass.dc());
        CtShapeBatch bars(pass, scene.pen);
        for (const Column& c : scene.columns) {
            if (c.flushFirst)
                bars.flush();
            bars.bar(c.x, c.y, c.w, c.h, c.colour);
        }
        if (scene.slantedLine)
            bars.line(10, 70, 100, 10);
    }
    CtSurfacePixels px;
    std::vector<uint32_t> out;
    if (ctSurfacePixelsOf(dc, px))
        for (int y = 0; y < px.height; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(px.data + size_t(y) * px.stride);
            out.insert(out.end(), row, row + px.width);
        }
    return out;
}

} // namespace

// Columns of solid colours that never share a pixel with another colour need no layer: ANDed
// straight into the target they give the pixels of the layered pass, under a device origin,
// inside a clip and the pass's bounds, columns of one colour over each other; shapes that cannot
// be written straight (a wide pen, a slanted line) get a layer of their own.
TEST(CtRasterAnd, SolidColumnsAndedStraightGiveThePixelsOfTheLayeredPass)
{
    const wxColour red(200, 30, 30), green(20, 160, 40), olive(170, 170, 20);
    const std::vector<Column> columns = {
        {3, 10, 6, 50, red, false},   {10, 30, 6, 30, green, false}, {13, 20, 6, 40, green, true},
        {20, 5, 7, 70, olive, false}, {28, 40, 1, 20, red, false},   {30, 40, 5, 1, red, false},
        {40, 0, 6, 79, green, false}, {47, 50, 2, 2, olive, false},  {60, -5, 8, 90, red, false},
        {75, 20, 11, 33, olive, false}, {110, 10, 15, 40, green, false},
    };
    // A wide pen reaches beyond the columns: they stand farther apart.
    const std::vector<Column> apart = {
        {5, 10, 6, 50, red, false}, {20, 20, 6, 40, green, false}, {35, 5, 7, 60, olive, true},
        {50, 30, 1, 20, red, false}, {60, 30, 9, 1, green, false},
    };
    const wxPen thin = ctPen(*wxBLACK, 1);
    const std::vector<AndScene> scenes = {
        {"whole picture", wxRect(0, 0, 120, 80), wxRect(), wxPoint(0, 0), thin, columns, false},
        {"bounds cut the columns", wxRect(12, 8, 60, 40), wxRect(), wxPoint(0, 0), thin, columns, false},
        {"origin and clip", wxRect(-5, 0, 110, 70), wxRect(8, 12, 70, 50), wxPoint(6, -4), thin, columns, false},
        {"a wide pen", wxRect(0, 0, 120, 80), wxRect(0, 0, 90, 60), wxPoint(0, 0), ctPen(*wxBLACK, 3), apart, false},
        {"a slanted line", wxRect(0, 0, 120, 80), wxRect(), wxPoint(0, 0), thin, columns, true},
    };
    for (const AndScene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        bool layeredStraight = true, straight = false;
        const std::vector<uint32_t> layered = andWords(scene, CtRasterAnd::eAnyShapes, layeredStraight);
        const unsigned before = CtShapeBatch::straightFlushes();
        const std::vector<uint32_t> boxes = andWords(scene, CtRasterAnd::eSolidBoxes, straight);
        ASSERT_FALSE(layered.empty());
        EXPECT_FALSE(layeredStraight);
        EXPECT_TRUE(straight);
        int differing = 0, fx = -1, fy = -1;
        for (size_t i = 0; i < layered.size() && i < boxes.size(); ++i)
            if (layered[i] != boxes[i] && differing++ == 0) {
                fx = int(i % 120);
                fy = int(i / 120);
            }
        EXPECT_TRUE(layered.size() == boxes.size() && differing == 0)
            << differing << " pixels differ, the first at x " << fx << ", y " << fy;
        if (scene.pen.GetWidth() == 1)
            EXPECT_GT(CtShapeBatch::straightFlushes() - before, 0u);
    }
}
