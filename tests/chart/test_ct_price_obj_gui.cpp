/*
 * Checks how prices and volumes are painted, in two ways. The object tests run setup() on a small
 * price fixture, then display() into a recording DC, and compare the recorded calls by kind,
 * order, colour and size. The paint tests draw bars and candles into a bitmap and read single
 * pixels back, which also catches shapes that are a row too long or too short. After each change
 * of type or configuration the tests call setup() again before they display.
 */
#include "chart_fakes.h"
#include "drawable_fixtures.h"
#include "recording_dc.h"

#include "ct_price_obj.h"

#include <gtest/gtest.h>

using namespace tvltest;

// ---- price and volume graphics

namespace {
// The five colours all differ, so a style that picked up the colour of another style, or swapped
// rising and falling, fails the comparison.
CtPriceObjConfiguration distinctPriceColours()
{
    CtPriceObjConfiguration c;
    c.tickWidth = 9;
    c.candleUpColor = wxColour(1, 200, 1);
    c.candleDownColor = wxColour(200, 1, 1);
    c.barUpColor = wxColour(2, 100, 2);
    c.barDownColor = wxColour(100, 2, 2);
    c.lineColor = wxColour(3, 3, 150);
    return c;
}
} // namespace

TEST(CtPriceObj, StylesPaintWithTheirOwnConfiguredColours)
{
    // Opens come first, then closes: bar 0 rises from 10 to 12 and bar 1 falls from 12 to 10. The
    // colour checks below rely on this order.
    PriceData prices({10, 12}, {12, 10});
    CtPriceObj price;
    EXPECT_EQ(price.getType(), Ct::eCandle);
    price.setConfig(distinctPriceColours());
    EXPECT_EQ(price.getTickWidth(), 9);
    const CtScale x = barScale(12), y = valueScale(0, 20);

    ASSERT_EQ(price.setup(prices.calc), eNoError);
    RecordingDC candles;
    ASSERT_EQ(price.display(candles, 0, 1, x, y), eNoError);
    ASSERT_EQ(candles.opsOf(DrawOp::Rectangle).size(), 2u);
    EXPECT_EQ(candles.opsOf(DrawOp::Rectangle)[0].brushColour, wxColour(1, 200, 1));

    price.setType(Ct::eLine);
    ASSERT_EQ(price.setup(prices.calc), eNoError);
    RecordingDC line;
    ASSERT_EQ(price.display(line, 0, 1, x, y), eNoError);
    ASSERT_EQ(line.opsOf(DrawOp::Lines).size(), 1u);
    EXPECT_EQ(line.opsOf(DrawOp::Lines)[0].penColour, wxColour(3, 3, 150));
    EXPECT_EQ(line.opsOf(DrawOp::Lines)[0].penWidth, 2);
    // Opens and closes span only 10 to 12, so a range taken from the closes the line connects
    // would fail here.
    EXPECT_EQ(price.getDataRange(0, 1), CtRange<double>(9.0, 13.0)) << "lows and highs, also for the line";

    price.setType(Ct::eBar);
    ASSERT_EQ(price.setup(prices.calc), eNoError);
    RecordingDC bars;
    ASSERT_EQ(price.display(bars, 0, 1, x, y), eNoError);
    EXPECT_EQ(bars.opsOf(DrawOp::Line)[0].penColour, wxColour(2, 100, 2)) << "rising bar";
    // Each bar is an upright line and two ticks, three calls in all, so index 3 is the first call
    // of the second bar. The index must follow if a bar is ever drawn with another number of
    // lines.
    EXPECT_EQ(bars.opsOf(DrawOp::Line)[3].penColour, wxColour(100, 2, 2)) << "falling bar";

    price.setType(Ct::eCandle);
    ASSERT_EQ(price.setup(prices.calc), eNoError);
    RecordingDC again;
    ASSERT_EQ(price.display(again, 0, 1, x, y), eNoError);
    EXPECT_EQ(again.opsOf(DrawOp::Rectangle)[0].brushColour, wxColour(1, 200, 1)) << "shared scheme recoloured";

    // A number that is none of the styles used above is kept and returned as given, while the
    // current drawable is the candle.
    price.setType(7);
    EXPECT_EQ(price.getType(), 7);
    EXPECT_EQ(unsigned(price.getCurrent()->getName()), unsigned(CtAtom("PRICE_CANDLE")));

    wxPoint tl, br;
    EXPECT_EQ(price.getMargins(0, 1, x, y, tl, br), eNotImplemented);
    EXPECT_FALSE(price.getLegend(wxFont(), *wxBLACK, *wxWHITE, 20).IsOk());
}

TEST(CtPriceObj, CloneKeepsTypeAndConfigurationWithItsOwnDrawables)
{
    CtPriceObj price;
    price.setConfig(distinctPriceColours());
    price.setType(Ct::eBar);
    CtObjectSmartPtr<CtPriceObj> copy(static_cast<CtPriceObj*>(price.clone()));
    EXPECT_EQ(copy->getType(), Ct::eBar);
    EXPECT_EQ(copy->getTickWidth(), 9);
    // With a shared drawable, recolouring or setting up one object would change what the other
    // paints.
    EXPECT_NE(copy->getCurrent(), price.getCurrent());
    EXPECT_EQ(unsigned(copy->getCurrent()->getName()), unsigned(CtAtom("PRICE_BAR")));
    EXPECT_EQ(unsigned(copy->getName()), unsigned(CtAtom("PRICEOBJ")));
}

TEST(CtVolumeObj, ColumnsTakeTheColourOfTheirPriceBar)
{
    // The bars rise, fall and close unchanged, in that order; the unchanged one counts as down.
    PriceData prices({10, 12, 11}, {12, 10, 11});
    const CtScale x = barScale(12), y = valueScale(0, 400);
    CtVolumeObj volume;
    CtVolumeObjConfiguration c;
    c.priceUpColor = wxColour(0, 160, 0);
    c.priceDownColor = wxColour(160, 0, 0);
    volume.setConfig(c);
    ASSERT_EQ(volume.setup(prices.calc), eNoError);
    RecordingDC dc;
    ASSERT_EQ(volume.display(dc, 0, 2, x, y), eNoError);
    const auto rects = dc.opsOf(DrawOp::Rectangle);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[0].brushColour, wxColour(0, 160, 0));
    EXPECT_EQ(rects[1].brushColour, wxColour(160, 0, 0));
    EXPECT_EQ(rects[2].brushColour, wxColour(160, 0, 0)) << "closed at its open";
    // The second point of a recorded rectangle holds its size, not a corner. Pixel rows grow
    // downwards, so the base has the larger row and the difference is the positive height.
    EXPECT_EQ(rects[1].points[1].y, valueToPixel(y, 0) - valueToPixel(y, 200)) << "volume 200 from the base";

    // With equal colours for up and down, the scheme must report a single colour once setup() has
    // run again.
    c.priceDownColor = c.priceUpColor;
    volume.setConfig(c);
    ASSERT_EQ(volume.setup(prices.calc), eNoError);
    EXPECT_TRUE(volume.getColorScheme(false)->isUniColor());
    RecordingDC one;
    ASSERT_EQ(volume.display(one, 0, 2, x, y), eNoError);
    for (const DrawOp& r : one.opsOf(DrawOp::Rectangle))
        EXPECT_EQ(r.brushColour, wxColour(0, 160, 0));
    EXPECT_EQ(unsigned(volume.getName()), unsigned(CtAtom("VOLUMEOBJ")));
}

TEST(CtBarPaint, HighLowLineCoversTheRowsFromLowToHigh)
{
    PriceData prices({10, 12}, {12, 10});
    CtBar bar;
    ASSERT_EQ(bar.setup(prices.calc), eNoError);
    // Value 0 lies at row 200 and value 20 at row 0, about 10 rows a unit: the high of 13 comes to
    // about row 70, the low of 9 to about row 110.
    const CtScale x = barScale(12, 10), y = valueScale(0, 20, 200, 0);
    wxBitmap bmp(200, 210, 24);
    {
        // The inner block ends the DC's life, which releases the bitmap before its pixels are
        // read.
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        ASSERT_EQ(bar.display(dc, 0, 1, x, y), eNoError);
    }
    const wxImage im = bmp.ConvertToImage();
    const int px = valueToPixel(x, 0); // a 2-pixel pen covers x - 1 and x
    const int yH = valueToPixel(y, 13), yL = valueToPixel(y, 9);
    auto black = [&](int xx, int yy) { return im.GetRed(xx, yy) == 0 && im.GetGreen(xx, yy) == 0; };
    EXPECT_TRUE(black(px, yH)) << "the high's row";
    EXPECT_TRUE(black(px, yL)) << "the low's row";
    EXPECT_FALSE(black(px, yH - 1)) << "nothing above the high";
    EXPECT_FALSE(black(px, yL + 1)) << "nothing below the low";
}

TEST(CtCandlePaint, WicksReachHighAndLowAndBodiesCoverOpenAndClose)
{
    PriceData prices({10, 12}, {12, 10}); // rising, falling
    CtCandle candle;
    candle.setColorScheme(new CtPriceColorScheme(wxColour(0, 200, 0), wxColour(200, 0, 0)));
    ASSERT_EQ(candle.setup(prices.calc), eNoError);
    const CtScale x = barScale(12, 10), y = valueScale(0, 20, 200, 0);
    wxBitmap bmp(200, 210, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        ASSERT_EQ(candle.display(dc, 0, 1, x, y), eNoError);
    }
    const wxImage im = bmp.ConvertToImage();
    auto at = [&](int xx, int yy) { return wxColour(im.GetRed(xx, yy), im.GetGreen(xx, yy), im.GetBlue(xx, yy)); };
    // Both candles have the same high, low and body ends, so the same rows are checked twice and
    // only the fill differs.
    for (unsigned i = 0; i < 2; ++i) {
        const int px = valueToPixel(x, i);
        const int yH = valueToPixel(y, 13), yL = valueToPixel(y, 9);
        const int top = valueToPixel(y, 12), bottom = valueToPixel(y, 10);
        EXPECT_EQ(at(px, yH), *wxBLACK) << i;
        EXPECT_EQ(at(px, yL), *wxBLACK) << i;
        EXPECT_EQ(at(px, yH - 1), *wxWHITE) << i;
        EXPECT_EQ(at(px, yL + 1), *wxWHITE) << i;
        // Five pixels left of the centre the wick is out of the way, so black here comes from the
        // body's outline, and white one row further out shows that the outline ends there.
        EXPECT_EQ(at(px - 5, top), *wxBLACK) << "outline on the row of the upper price";
        EXPECT_EQ(at(px - 5, bottom), *wxBLACK) << "outline on the row of the lower price";
        EXPECT_EQ(at(px - 5, top - 1), *wxWHITE);
        EXPECT_EQ(at(px - 5, bottom + 1), *wxWHITE);
        // Two pixels right of the centre and halfway down the body, the probe misses both wick and
        // outline and sees the fill alone.
        EXPECT_EQ(at(px + 2, (top + bottom) / 2), i == 0 ? wxColour(0, 200, 0) : wxColour(200, 0, 0));
    }
}
