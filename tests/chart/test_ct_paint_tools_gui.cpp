#include "ct_paint_tools.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstring>
#include <functional>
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
