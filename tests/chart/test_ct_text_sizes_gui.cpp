/*
 * Compares the chart's own text measuring and drawing with what wxWidgets does itself. Sizes and
 * drawn texts are remembered between calls, so the tests repeat calls, change fonts, colours and
 * origins, and demand the toolkit's exact numbers and pixels each time. The picture helpers draw
 * the same content by either route into equal bitmaps, which are then compared byte by byte. What
 * is remembered is shared between DCs and lasts until it is dropped or ctForgetTextSizes is
 * called.
 */
#include "ct_text_sizes.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <string>

namespace {

// Builds a new font object on each call, so two calls with one size give equal but separate fonts.
// A remembered size has to be found by what the font is, not by which object it is.
wxFont labelFont(int points)
{
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS));
}

// The picture of one label drawn on white, by the toolkit or by ctDrawLabel.
wxImage labelPicture(bool ours, const wxString& text, const wxRect& box, int alignment)
{
    wxBitmap bmp(160, 80, 24);
    {
        // The inner scope ends the DC's life before the bitmap is converted, because a bitmap
        // still selected into a memory DC should not be read.
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        // A new bitmap has undefined contents, so without this fill two pictures could differ
        // where no text was drawn.
        dc.Clear();
        dc.SetFont(labelFont(10));
        dc.SetTextForeground(*wxBLACK);
        dc.SetBackgroundMode(wxTRANSPARENT);
        if (ours)
            ctDrawLabel(dc, text, box, alignment);
        else
            dc.DrawLabel(text, box, alignment);
    }
    return bmp.ConvertToImage();
}

bool samePixels(const wxImage& a, const wxImage& b)
{
    // The sizes are compared first, since std::equal reads as many bytes from b as a holds, three
    // for each pixel.
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + size_t(a.GetWidth()) * a.GetHeight() * 3, b.GetData());
}

} // namespace

TEST(CtTextSizes, LabelsStandWhereTheToolkitPutsThem)
{
    // Odd and even box sizes leave different remainders when a text is centred, so a rounding that
    // differs from the toolkit's shows up as a shift of one pixel. An alignment that names only
    // one direction means left or top in the other.
    struct Case {
        const char* text;
        wxRect box;
        int alignment;
    } cases[] = {
        {"+96", wxRect(10, 10, 61, 30), wxALIGN_LEFT | wxALIGN_TOP},
        {"+96", wxRect(10, 10, 61, 30), wxALIGN_CENTRE_VERTICAL | wxALIGN_RIGHT},
        {"120.0k", wxRect(11, 7, 80, 29), wxALIGN_CENTRE_VERTICAL | wxALIGN_LEFT},
        {"1979-01", wxRect(5, 20, 101, 21), wxALIGN_CENTRE_HORIZONTAL},
        {"1979-02", wxRect(5, 30, 100, 40), wxALIGN_CENTRE_HORIZONTAL | wxALIGN_BOTTOM},
        {"VOLUME", wxRect(0, 0, 159, 24), wxALIGN_CENTRE},
        {"RSI(14)", wxRect(3, 3, 150, 70), wxALIGN_RIGHT | wxALIGN_BOTTOM},
        {"two\nlines", wxRect(3, 3, 150, 70), wxALIGN_CENTRE},
        {"", wxRect(3, 3, 150, 70), wxALIGN_CENTRE},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(samePixels(labelPicture(true, c.text, c.box, c.alignment),
                               labelPicture(false, c.text, c.box, c.alignment)))
            << "'" << c.text << "' with alignment " << c.alignment;
}

TEST(CtTextSizes, RememberedSizesFollowTheFontOfTheDc)
{
    wxBitmap bmp(50, 50, 24);
    wxMemoryDC dc(bmp);
    wxFont font = labelFont(9);
    dc.SetFont(font);
    const wxSize small = dc.GetTextExtent("9999/99/99");
    EXPECT_EQ(ctTextExtent(dc, "9999/99/99"), small);
    EXPECT_EQ(ctTextExtent(dc, "9999/99/99"), small) << "asked again";
    EXPECT_EQ(ctCharWidth(dc), dc.GetCharWidth());
    EXPECT_EQ(ctCharHeight(dc), dc.GetCharHeight());

    // The same font object made larger is another font, whatever it shared before.
    font.SetPointSize(18);
    dc.SetFont(font);
    const wxSize large = dc.GetTextExtent("9999/99/99");
    // If both fonts measured the same, the next check could not tell a stale size from a fresh
    // one, so the test stops here.
    ASSERT_GT(large.x, small.x);
    EXPECT_EQ(ctTextExtent(dc, "9999/99/99"), large);
    EXPECT_EQ(ctCharHeight(dc), dc.GetCharHeight());

    // Measured in a font given for the call, the DC keeps its own.
    EXPECT_EQ(ctTextExtent(dc, "9999/99/99", labelFont(9)), small);
    EXPECT_EQ(ctCharWidth(dc, labelFont(9)), ctCharWidth(dc, labelFont(9)));
    EXPECT_EQ(dc.GetFont().GetPointSize(), 18);

    // The 18 point font is still selected, so the size measured afresh must equal the one from
    // before.
    ctForgetTextSizes();
    EXPECT_EQ(ctTextExtent(dc, "9999/99/99"), large);
}

TEST(CtTextSizes, ManyDistinctTextsStayExact)
{
    wxBitmap bmp(50, 50, 24);
    wxMemoryDC dc(bmp);
    dc.SetFont(labelFont(9));
    // Past the number of texts kept, measuring starts again and stays right.
    for (int i = 0; i < 5000; i += 7) {
        const wxString text = wxString::Format("%d.5", i);
        ASSERT_EQ(ctTextExtent(dc, text), dc.GetTextExtent(text)) << i;
    }
    // Texts only ever measured, all in one font, are kept to a bounded number.
    for (int i = 0; i < 10000; ++i) {
        const wxString text = wxString::Format("t%d", i);
        ASSERT_EQ(ctTextExtent(dc, text), dc.GetTextExtent(text)) << i;
        ASSERT_LE(ctRememberedTextCount(), 4096u) << i;
    }
}

// A text drawn again from what was kept of it must look as the toolkit draws it, whatever the
// colour, the DC's origins and the DC it goes to.
TEST(CtTextSizes, TextsDrawnAgainKeepTheToolkitsPixels)
{
    wxFont bold = labelFont(11);
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    wxFont underlined = labelFont(10);
    underlined.SetUnderlined(true);
    // The first four draws share one font and text but differ in colour and origin, so nothing
    // kept from one may carry its colour or place into the next. With both origins set, a point
    // lands at its position minus the logical origin plus the device origin: the fourth draw goes
    // to x = 40 + 9 - 20 = 29 and y = 20 - 11 + 3 = 12.
    struct Draw {
        wxFont font;
        wxColour colour;
        wxPoint deviceOrigin, logicalOrigin;
        wxPoint at;
    } draws[] = {
        {labelFont(10), *wxBLACK, wxPoint(0, 0), wxPoint(0, 0), wxPoint(4, 4)},
        {labelFont(10), wxColour(200, 30, 90), wxPoint(0, 0), wxPoint(0, 0), wxPoint(30, 41)},
        {labelFont(10), wxColour(10, 120, 250), wxPoint(13, 7), wxPoint(0, 0), wxPoint(5, 30)},
        {labelFont(10), *wxBLACK, wxPoint(-20, 3), wxPoint(-9, 11), wxPoint(40, 20)},
        {bold, wxColour(0, 90, 0), wxPoint(0, 0), wxPoint(0, 0), wxPoint(60, 50)},
        {underlined, *wxBLACK, wxPoint(2, 2), wxPoint(0, 0), wxPoint(10, 55)},
    };
    auto picture = [&](bool ours) {
        wxBitmap bmp(160, 80, 24);
        {
            wxMemoryDC dc(bmp);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetBackgroundMode(wxTRANSPARENT);
            for (int pass = 0; pass < 2; ++pass)
                for (const Draw& d : draws) {
                    // The font must be set before ctTextExtent is called below, as the extent is
                    // taken in the DC's current font.
                    dc.SetFont(d.font);
                    dc.SetTextForeground(d.colour);
                    dc.SetDeviceOrigin(d.deviceOrigin.x, d.deviceOrigin.y);
                    dc.SetLogicalOrigin(d.logicalOrigin.x, d.logicalOrigin.y);
                    const wxString text = pass ? "MACD(12, 26, 9)" : "+120.5k";
                    if (ours)
                        ctDrawText(dc, text, d.at.x, d.at.y, ctTextExtent(dc, text));
                    else
                        dc.DrawText(text, d.at.x, d.at.y);
                }
        }
        return bmp.ConvertToImage();
    };
    const wxImage theirs = picture(false);
    EXPECT_TRUE(samePixels(picture(true), theirs)) << "drawn the first time";
    // This picture uses a new bitmap and DC, so what was kept from the earlier one must not depend
    // on either.
    EXPECT_TRUE(samePixels(picture(true), theirs)) << "drawn again from what was kept";
}
