#include "ct_text_sizes.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <string>

namespace {

wxFont labelFont(int points)
{
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS));
}

// The picture of one label drawn on white, by the toolkit or by ctDrawLabel.
wxImage labelPicture(bool ours, const wxString& text, const wxRect& box, int alignment)
{
    wxBitmap bmp(160, 80, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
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
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + size_t(a.GetWidth()) * a.GetHeight() * 3, b.GetData());
}

} // namespace

TEST(CtTextSizes, LabelsStandWhereTheToolkitPutsThem)
{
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
    ASSERT_GT(large.x, small.x);
    EXPECT_EQ(ctTextExtent(dc, "9999/99/99"), large);
    EXPECT_EQ(ctCharHeight(dc), dc.GetCharHeight());

    // Measured in a font given for the call, the DC keeps its own.
    EXPECT_EQ(ctTextExtent(dc, "9999/99/99", labelFont(9)), small);
    EXPECT_EQ(ctCharWidth(dc, labelFont(9)), ctCharWidth(dc, labelFont(9)));
    EXPECT_EQ(dc.GetFont().GetPointSize(), 18);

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
}
