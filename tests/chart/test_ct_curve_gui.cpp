/*
 * Draws solid curves and their legends into bitmaps and checks single pixels. Legend tests need
 * only a series binding and an optional scheme, since getLegend works here without a calculator or
 * setup. The paint test feeds a resolved series straight into the curve and calls display with two
 * fixed scales.
 */
#include "drawable_fixtures.h"

#include "ct_color_scheme.h"
#include "ct_curve.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

using namespace tvltest;

namespace {

// The using-declaration gives setDataSeries public access here, so a test can supply values
// without a calculator.
struct FedCurve : CtSolidCurve {
    using CtDrawable::setDataSeries;
};

wxColour pixel(const wxImage& im, int x, int y)
{
    return wxColour(im.GetRed(x, y), im.GetGreen(x, y), im.GetBlue(x, y));
}

wxFont ninePoint()
{
    return wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
}

} // namespace

TEST(CtCurveLegend, SampleLineAndLabelLaidOutFromTheFontSize)
{
    CtSolidCurve curve;
    // The legend text comes from the binding: the constant 70.0 is labelled "70".
    curve.setSeries(CtAtom("DATA"), CtSeriesId(eConstant, nullptr, -1, 70.0));
    curve.setColorScheme(new CtUniColorScheme(wxColour(200, 0, 0)));
    const wxFont font = ninePoint();
    const wxBitmap legend = curve.getLegend(font, *wxBLACK, *wxWHITE, 20);
    ASSERT_TRUE(legend.IsOk());

    wxMemoryDC mdc;
    mdc.SetFont(font);
    wxCoord tw = 0, th = 0;
    // Text width depends on the fonts installed, so the expected width is measured with the same
    // font instead of being written down.
    mdc.GetTextExtent("70", &tw, &th);
    // For a sample length of 20 this is 20 + 3 * 2 = 26 plus the text.
    EXPECT_EQ(legend.GetWidth(), 26 + tw) << "q = 2: length + 3q + text";
    EXPECT_EQ(legend.GetHeight(), 13);

    const wxImage im = legend.ConvertToImage();
    EXPECT_EQ(pixel(im, 10, 5), wxColour(200, 0, 0)) << "sample line at y 5 in the scheme's colour";
    EXPECT_EQ(pixel(im, 1, 5), *wxWHITE) << "it starts at x 2";
    EXPECT_EQ(pixel(im, 10, 10), *wxWHITE);
    // Glyph shapes and smoothing vary by platform, so any pixel that is not white counts as text.
    // The scan starts at x 22, where a 20-pixel sample beginning at x 2 has ended.
    bool text = false;
    for (int x = 22; x < im.GetWidth(); ++x)
        for (int y = 0; y < im.GetHeight(); ++y)
            text = text || pixel(im, x, y) != *wxWHITE;
    EXPECT_TRUE(text) << "the label is drawn right of the sample";
}

TEST(CtCurveLegend, WithoutSchemeTheSampleIsBlackAsTheLine)
{
    CtSolidCurve curve;
    curve.setSeries(CtAtom("DATA"), CtSeriesId(eClose, nullptr, -1, 0.0));
    const wxBitmap legend = curve.getLegend(ninePoint(), *wxBLACK, *wxWHITE, 20);
    ASSERT_TRUE(legend.IsOk());
    EXPECT_EQ(pixel(legend.ConvertToImage(), 10, 5), *wxBLACK);
}

// With DATA unbound there is no label to show, and the invalid bitmap tells the caller so.
TEST(CtCurveLegend, UnboundDataHasNoLegend)
{
    CtSolidCurve curve;
    EXPECT_FALSE(curve.getLegend(ninePoint(), *wxBLACK, *wxWHITE, 20).IsOk());
}

TEST(CtCurvePaint, SmoothedLineOnAMemoryBitmapIsInTheSchemeColour)
{
    // Equal values give a flat line, which smoothing leaves in place. Value 5 on a scale from 0 at
    // pixel 100 to 10 at pixel 0 lies at y 50.
    OwnedSeries data(0, std::vector<double>(10, 5.0));
    FedCurve curve;
    curve.setDataSeries(CtAtom("DATA"), data.series);
    curve.setColorScheme(new CtUniColorScheme(wxColour(0, 0, 200)));
    const CtScale x = barScale(10, 10), y = valueScale(0, 10, 100, 0);
    wxBitmap bmp(140, 110, 24);
    {
        // The inner scope destroys the DC, which releases the bitmap before it is converted to an
        // image.
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // A pen unlike the curve's in colour and width shows both that the scheme decides the
        // colour and that the caller's pen comes back.
        const wxPen pen(*wxGREEN, 3);
        dc.SetPen(pen);
        ASSERT_EQ(curve.display(dc, 0, 9, x, y), eNoError);
        EXPECT_EQ(dc.GetPen(), pen) << "the DC's pen is put back";
    }
    const wxImage im = bmp.ConvertToImage();
    EXPECT_EQ(pixel(im, 60, valueToPixel(y, 5)), wxColour(0, 0, 200));
    EXPECT_EQ(pixel(im, 60, valueToPixel(y, 5) + 4), *wxWHITE);
}
