#include "ct_paint_tools.h"
#include "ct_surface_pixels.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Shape {
    bool line;
    int x, y, w, h; // a line runs from x, y to w, h
    wxColour colour; // fill of a rectangle; the batch's pen for a line
};

// Paints the shapes on a white bitmap with smoothing off, through paint; returns its pixels.
wxImage painted(const std::function<void(wxDC&)>& paint)
{
    wxBitmap bmp(60, 40, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CtCrispPixels crisp(dc);
        paint(dc);
    }
    return bmp.ConvertToImage();
}

} // namespace

// Bars gathered into paths per colour paint the pixels the DC paints for them one by one: fills
// of the bars, outlines on their last column and row, lines without their end point, rectangles
// of zero width or height left out.
TEST(CtShapeBatch, GatheredBarsPaintThePixelsOfBarsDrawnOneByOne)
{
    const wxColour red(200, 30, 30), green(20, 160, 40);
    const std::vector<Shape> shapes = {
        {false, 2, 5, 6, 20, red},   {false, 9, 10, 6, 1, green}, {false, 16, 3, 6, 30, red},
        {false, 23, 8, 1, 12, red},  {false, 25, 8, 0, 12, red},  {false, 27, 8, 4, 0, green},
        {true, 5, 0, 5, 5, *wxBLACK}, {true, 12, 11, 12, 39, *wxBLACK}, {true, 30, 2, 38, 30, *wxBLACK},
        {false, 40, 20, 15, 15, green},
    };
    const wxPen outline = ctPen(*wxBLACK, 1);
    const wxImage plain = painted([&](wxDC& dc) {
        dc.SetPen(outline);
        for (const Shape& s : shapes) {
            if (s.line) {
                dc.DrawLine(s.x, s.y, s.w, s.h);
            } else {
                dc.SetBrush(wxBrush(s.colour));
                dc.DrawRectangle(s.x, s.y, s.w, s.h);
            }
        }
    });
    const wxImage batched = painted([&](wxDC& dc) {
        CtShapeBatch batch(dc, outline);
        for (const Shape& s : shapes) {
            if (s.line)
                batch.line(s.x, s.y, s.w, s.h);
            else
                batch.rectangle(s.x, s.y, s.w, s.h, s.colour);
        }
    });
    ASSERT_TRUE(plain.IsOk() && batched.IsOk());
    int differing = 0;
    for (int y = 0; y < plain.GetHeight(); ++y)
        for (int x = 0; x < plain.GetWidth(); ++x)
            if (plain.GetRed(x, y) != batched.GetRed(x, y) || plain.GetGreen(x, y) != batched.GetGreen(x, y) ||
                plain.GetBlue(x, y) != batched.GetBlue(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

// The DC keeps its own pen and brush; a new pen paints what was gathered with the old one first.
TEST(CtShapeBatch, ANewPenPaintsTheShapesBeforeItAndTheDcKeepsItsPenAndBrush)
{
    const wxImage im = painted([](wxDC& dc) {
        dc.SetPen(*wxBLUE_PEN);
        dc.SetBrush(*wxYELLOW_BRUSH);
        {
            CtShapeBatch batch(dc, ctPen(*wxRED, 1));
            batch.rectangle(10, 10, 20, 20, *wxRED);
            batch.setPen(ctPen(*wxGREEN, 1));
            batch.rectangle(15, 15, 20, 20, *wxGREEN);
        }
        EXPECT_EQ(dc.GetPen().GetColour(), *wxBLUE);
        EXPECT_EQ(dc.GetBrush().GetColour(), *wxYELLOW);
        // The DC's own pen and brush paint after the batch as before it.
        dc.DrawRectangle(40, 2, 10, 10);
    });
    EXPECT_EQ(wxColour(im.GetRed(12, 12), im.GetGreen(12, 12), im.GetBlue(12, 12)), *wxRED);
    EXPECT_EQ(wxColour(im.GetRed(20, 20), im.GetGreen(20, 20), im.GetBlue(20, 20)), *wxGREEN)
        << "the later colour lies over the earlier";
    EXPECT_EQ(wxColour(im.GetRed(45, 6), im.GetGreen(45, 6), im.GetBlue(45, 6)), *wxYELLOW);
    EXPECT_EQ(wxColour(im.GetRed(40, 6), im.GetGreen(40, 6), im.GetBlue(40, 6)), *wxBLUE);
}

// Bars outlined in their own colours, gathered per colour, paint as drawn one by one.
TEST(CtShapeBatch, BarsOutlinedInTheirOwnColoursPaintAsDrawnOneByOne)
{
    const wxColour colours[3] = {wxColour(200, 30, 30), wxColour(20, 160, 40), wxColour(10, 10, 90)};
    struct Bar {
        int x, y, w, h;
    };
    const Bar bars[] = {{2, 5, 6, 20}, {9, 10, 6, 1}, {16, 3, 6, 30}, {23, 8, 1, 12}, {25, 8, 0, 12}, {30, 20, 5, -8}};
    const wxImage plain = painted([&](wxDC& dc) {
        int k = 0;
        for (const Bar& b : bars) {
            const wxColour& c = colours[k++ % 3];
            dc.SetPen(ctPen(c, 1));
            dc.SetBrush(wxBrush(c));
            dc.DrawRectangle(b.x, b.y, b.w, b.h);
        }
    });
    const wxImage batched = painted([&](wxDC& dc) {
        CtShapeBatch batch(dc, ctPen(*wxBLACK, 1));
        int k = 0;
        for (const Bar& b : bars)
            batch.bar(b.x, b.y, b.w, b.h, colours[k++ % 3]);
    });
    ASSERT_TRUE(plain.IsOk() && batched.IsOk());
    EXPECT_EQ(0, std::memcmp(plain.GetData(), batched.GetData(), size_t(plain.GetWidth()) * plain.GetHeight() * 3));
}

namespace {

enum Kind { kOutlined, kBar, kLine };

struct Piece {
    Kind kind;
    int x, y, w, h; // a line runs from x, y to w, h
    wxColour colour; // fill of an outlined rectangle, colour of a bar; lines are black
};

struct Scene {
    const char* name;
    wxRect clip; // logical; none when empty
    wxPoint deviceOrigin, logicalOrigin;
    std::vector<Piece> pieces;
    bool straight; // written straight into the surface
    int penWidth = 1;
    bool gathered = false; // lines painted in one flush rather than one by one
};

// The 32-bit words of a 60 x 40 picture with a grid under the shapes, painted by paint, and
// after them the box the DC learnt that the shapes reach.
std::vector<uint32_t> words(const Scene& scene, const std::function<void(wxDC&)>& paint)
{
    wxBitmap bmp(60, 40, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(0, 200, 200), 1));
    for (int k = 3; k < 60; k += 11)
        dc.DrawLine(k, 0, k, 40);
    dc.ResetBoundingBox();
    dc.SetDeviceOrigin(scene.deviceOrigin.x, scene.deviceOrigin.y);
    dc.SetLogicalOrigin(scene.logicalOrigin.x, scene.logicalOrigin.y);
    if (!scene.clip.IsEmpty())
        dc.SetClippingRegion(scene.clip);
    {
        CtCrispPixels crisp(dc);
        paint(dc);
    }
    CtSurfacePixels px;
    if (!ctSurfacePixelsOf(dc, px))
        return {};
    std::vector<uint32_t> out;
    for (int y = 0; y < px.height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(px.data + size_t(y) * px.stride);
        out.insert(out.end(), row, row + px.width);
    }
    for (wxCoord c : {dc.MinX(), dc.MinY(), dc.MaxX(), dc.MaxY()})
        out.push_back(uint32_t(c));
    return out;
}

// Where the first difference lies, for the message (past the pixels: in the bounding box).
std::string firstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) {
            char text[80];
            std::snprintf(text, sizeof text, "at x %zu, y %zu: %08x against %08x", i % 60, i / 60, a[i], b[i]);
            return text;
        }
    return a.size() == b.size() ? "none" : "sizes differ";
}

} // namespace

// Boxes, outlines and lines whose pixels the batch writes itself are the pixels the graphics
// context paints for the same calls on the DC: odd and even sizes, one pixel, zero, at the edges
// of the clip and of the bitmap, under a device and a logical origin, colours over each other.
TEST(CtShapeBatch, PixelsWrittenStraightAreThoseTheGraphicsContextPaints)
{
    const wxColour red(200, 30, 30), green(20, 160, 40), blue(10, 10, 90);
    const std::vector<Piece> mix = {
        {kOutlined, 2, 5, 6, 20, red},  {kOutlined, 9, 10, 5, 7, green}, {kOutlined, 16, 3, 2, 2, red},
        {kOutlined, 20, 8, 3, 30, blue}, {kOutlined, 25, 8, 0, 12, red}, {kBar, 30, 2, 6, 20, green},
        {kBar, 37, 2, 7, 1, red},        {kBar, 45, 2, 2, 9, blue},      {kBar, 30, 24, 4, 4, red},
        {kLine, 5, 0, 5, 5, {}},         {kLine, 12, 11, 12, 39, {}},    {kLine, 40, 30, 20, 30, {}},
        {kLine, 50, 39, 50, 20, {}},     {kLine, 8, 8, 8, 8, {}},        {kLine, 0, 36, 59, 36, {}},
        {kOutlined, 33, 26, 20, 8, green},
    };
    // Shapes over the bitmap's edges and the clip's.
    const std::vector<Piece> edges = {
        {kOutlined, -3, -2, 8, 9, red}, {kOutlined, 55, 35, 8, 9, green}, {kBar, -4, 20, 9, 5, blue},
        {kBar, 52, -3, 9, 9, red},      {kLine, -5, 10, 70, 10, {}},      {kLine, 58, -4, 58, 50, {}},
        {kOutlined, 18, 12, 10, 10, green}, {kBar, 29, 12, 11, 17, red}, {kLine, 14, 29, 45, 29, {}},
    };
    std::vector<Scene> scenes = {
        {"shapes of every kind", wxRect(), wxPoint(0, 0), wxPoint(0, 0), mix, true},
        {"moved by the origins", wxRect(), wxPoint(7, -3), wxPoint(2, -5), mix, true},
        {"at the bitmap's edges", wxRect(), wxPoint(0, 0), wxPoint(0, 0), edges, true},
        {"at the clip's edges", wxRect(20, 13, 15, 15), wxPoint(0, 0), wxPoint(0, 0), edges, true},
        {"clipped under origins", wxRect(14, 9, 23, 14), wxPoint(3, 4), wxPoint(-2, 1), edges, true},
        {"one-pixel bars", wxRect(), wxPoint(0, 0), wxPoint(0, 0),
         {{kBar, 4, 4, 1, 9, red}, {kBar, 8, 4, 9, 1, green}, {kOutlined, 20, 4, 1, 1, red},
          {kOutlined, 24, 4, 1, 7, blue}, {kOutlined, 28, 4, 6, 1, green}, {kBar, 40, 4, 2, 1, red},
          {kBar, 44, 4, 1, 1, blue}, {kOutlined, 48, 4, 1, 1, green}},
         true},
    };
    // Price bars: an upright line and two ticks each, gathered.
    std::vector<Piece> ticks;
    for (int x = 4; x < 60; x += 9)
        for (const Piece& p : {Piece{kLine, x, 3 + x % 7, x, 30 - x % 5, {}}, Piece{kLine, x - 3, 12, x + 1, 12, {}},
                               Piece{kLine, x, 20 + x % 3, x + 4, 20 + x % 3, {}}})
            ticks.push_back(p);
    for (int width : {1, 2, 3})
        scenes.push_back({"gathered ticks", wxRect(0, 5, 50, 30), wxPoint(1, 0), wxPoint(0, 0), ticks, width == 1,
                          width, true});
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        SCOPED_TRACE(scene.penWidth);
        const wxPen black = ctPen(*wxBLACK, scene.penWidth);
        const std::vector<uint32_t> plain = words(scene, [&](wxDC& dc) {
            for (const Piece& p : scene.pieces) {
                dc.SetPen(p.kind == kBar ? ctPen(p.colour, 1) : black);
                if (p.kind == kLine) {
                    dc.DrawLine(p.x, p.y, p.w, p.h);
                } else {
                    dc.SetBrush(wxBrush(p.colour));
                    dc.DrawRectangle(p.x, p.y, p.w, p.h);
                }
            }
        });
        const unsigned before = CtShapeBatch::straightFlushes();
        // Outlines and lines paint after all fills: each piece is flushed on its own, as the DC
        // paints it.
        const std::vector<uint32_t> batched = words(scene, [&](wxDC& dc) {
            CtShapeBatch batch(dc, black);
            for (const Piece& p : scene.pieces) {
                if (p.kind == kLine)
                    batch.line(p.x, p.y, p.w, p.h);
                else if (p.kind == kBar)
                    batch.bar(p.x, p.y, p.w, p.h, p.colour);
                else
                    batch.rectangle(p.x, p.y, p.w, p.h, p.colour);
                if (!scene.gathered)
                    batch.flush();
            }
        });
        ASSERT_FALSE(plain.empty());
        EXPECT_TRUE(plain == batched) << firstDifference(plain, batched);
        EXPECT_EQ(CtShapeBatch::straightFlushes() - before > 0, scene.straight);
    }
}
