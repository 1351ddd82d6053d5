#include "drawable_fixtures.h"

#include "ct_color_scheme.h"
#include "ct_histogram.h"
#include "ct_marks.h"
#include "ct_mountain.h"
#include "ct_raster_and.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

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
