/*
 * Paints a price zone and a volume zone into an off-screen bitmap and checks single pixels of the
 * result. Picture builds the zones with their indicators, show() picks the bars, and paint() lays
 * out and draws everything, then keeps the bitmap as an image. The tests turn bars and values into
 * pixel positions through the same axis scales the painting used, and compare the colours found
 * there. Pixels can be read only after paint(), and a change of the visible bars needs another
 * paint() to reach the image.
 */
#include "chart_fakes.h"

#include "ct_color_scheme.h"
#include "ct_curve.h"
#include "ct_mountain.h"
#include "ct_price_obj.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"
#include "ct_zone.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>

using tvltest::StubIndicator;

namespace {

// A grid colour whose AND with the fills differs from the fills themselves.
const wxColour kGrid(192, 192, 192);
const wxColour kMa(0, 0, 255);
const wxColour kBand(255, 230, 120);

// The AND works bit by bit in each channel: the grid's (192, 192, 192) over (255, 231, 127) gives
// (192, 192, 64).
wxColour andOf(const wxColour& a, const wxColour& b)
{
    return wxColour(a.Red() & b.Red(), a.Green() & b.Green(), a.Blue() & b.Blue());
}

// 120 bars swinging around 50, rising and falling bars mixed, with volume.
CtPriceHistory* swingingHistory()
{
    CtPriceHistory* h = tvlfake::makeDaily(120);
    for (unsigned i = 0; i < 120; ++i) {
        const double c = 50 + 10 * std::sin(i / 9.0) + ((i % 3) ? 1.5 : -1.5);
        // Even bars open 2 below their close and rise, odd bars open 2 above it and fall, so no
        // bar has an empty body. Bar 0 closes at 48.5, opens at 46.5 and spans 45 to 50.
        const double o = c + ((i % 2) ? 2.0 : -2.0);
        h->close()[i] = c;
        h->open()[i] = o;
        h->high()[i] = std::max(o, c) + 1.5;
        h->low()[i] = std::min(o, c) - 1.5;
        h->volume()[i] = 1000 + 400 * (i % 4);
    }
    return h;
}

CtObjectSmartPtr<TaLibIndicator> taIndicator(const char* name)
{
    const CtTaFunction* f = nullptr;
    // EXPECT records a failed lookup under the indicator's name but does not leave the function.
    EXPECT_EQ(CtTaCatalog::getFuncHandle(name, &f), TA_SUCCESS) << name;
    return CtObjectSmartPtr<TaLibIndicator>(new TaLibIndicator(f));
}

// A main zone with candles, SMA(30) and a Bollinger band, and a volume zone below it, painted
// the way the chart paints them, each over a grid.
struct Picture {
    // At 7 pixels a bar, the 119 steps between 120 bars take 833 pixels.
    static constexpr int kWidth = 960, kHeight = 620, kSpacing = 7;
    CtObjectSmartPtr<tvlfake::Database> db{new tvlfake::Database};
    CtObjectSmartPtr<tvlfake::Security> security{new tvlfake::Security(0x72001, swingingHistory())};
    // Members are initialised in the order of their declaration, so security and db have to stand
    // above the calculator that takes them.
    CtObjectSmartPtr<CtCalculator> calc{new CtCalculator(security, Ct::eDaily, db)};
    CtObjectSmartPtr<CtDateAxis> dateAxis{new CtDateAxis};
    CtObjectSmartPtr<CtZone> mainZone, volumeZone;
    CtPriceObjConfiguration priceColours;
    wxImage image;

    explicit Picture(bool withBand = true)
    {
        // The global configuration must be loaded before its colours and zone settings are copied
        // from it.
        ensureChartAllConfigLoaded();
        priceColours = gChartAllConfig.priceObj;
        mainZone = new CtZone(gChartAllConfig.mainZone, 380);
        volumeZone = new CtZone(gChartAllConfig.volumeZone, 160);

        CtObjectSmartPtr<StubIndicator> price(new StubIndicator("PRICE"));
        price->drawables.push_back(CtObjectSmartPtr<CtDrawable>(new CtPriceObj));
        mainZone->addIndicator(price);

        CtObjectSmartPtr<TaLibIndicator> sma = taIndicator("SMA");
        CtObjectSmartPtr<CtDrawable> line(new CtSolidCurve);
        // The series id is made from the indicator and an output number, so the indicator has to
        // exist before its curve can be bound to it.
        line->setSeries(CtAtom("DATA"), makeIndicatorSeriesId(sma.get(), 0));
        line->setColorScheme(new CtUniColorScheme(kMa));
        sma->setDrawables(CtDrawableVector{line});
        mainZone->addIndicator(sma);

        // The band is added after the price, yet it must end up beneath the candles: the test of
        // the candle bodies expects their plain colours with the band present.
        if (withBand) {
            CtObjectSmartPtr<TaLibIndicator> bands = taIndicator("BBANDS");
            CtObjectSmartPtr<CtDrawable> band(new CtMountainBand);
            band->setSeries(CtAtom("UPPER_CLIFF"), makeIndicatorSeriesId(bands.get(), 0));
            // BBANDS yields the upper, middle and lower band in that order; output 1, the middle
            // one, is not drawn.
            band->setSeries(CtAtom("LOWER_CLIFF"), makeIndicatorSeriesId(bands.get(), 2));
            band->setColorScheme(new CtUniColorScheme(kBand));
            bands->setDrawables(CtDrawableVector{band});
            mainZone->addIndicator(bands);
        }

        CtObjectSmartPtr<StubIndicator> volume(new StubIndicator("VOLUME"));
        volume->drawables.push_back(CtObjectSmartPtr<CtDrawable>(new CtVolumeObj));
        volumeZone->addIndicator(volume);

        int y = 5;
        for (CtZone* z : {mainZone.get(), volumeZone.get()}) {
            z->setOrigin(wxPoint(10, y));
            // The 20 pixels on either side match the date axis in paint(): the zone starts at 10,
            // bar 0 lies at 30, bar 119 at 863, and the zone ends at 883.
            z->setWidth(20 + 119 * kSpacing + 20);
            z->setAxisLocation(Ct::eValueAxisRight);
            z->setGridPen(wxPen(kGrid, 1));
            z->setDateAxis(dateAxis);
            y += z->getHeight() + 10;
        }
        show(0, 119);
    }

    void show(unsigned first, unsigned last)
    {
        // Both zones and the date axis must cover the same bars; the axis gets them from the
        // stored range in paint().
        mainZone->setVisibleRange(CtRange<unsigned>(first, last));
        volumeZone->setVisibleRange(CtRange<unsigned>(first, last));
        bars = CtRange<unsigned>(first, last);
    }

    void paint(const char* pngName)
    {
        wxBitmap bitmap(kWidth, kHeight, 24);
        {
            // The inner block destroys the device context, which releases the bitmap before it is
            // converted to an image.
            wxMemoryDC dc(bitmap);
            // A new bitmap has no defined content, so it is cleared first.
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // The axis is set up before the zones that refer to it. Its pixel span grows with the
            // number of bars, so the spacing stays 7: bars 0 to 20 run from 30 to 170.
            dateAxis->setup(dc, bars, calc->prices(), 30, 30 + int(bars.max - bars.min) * kSpacing);
            for (CtZone* z : {mainZone.get(), volumeZone.get()}) {
                z->setup(dc, calc);
                z->display(dc, true, *wxWHITE);
            }
        }
        image = bitmap.ConvertToImage();
        image.SaveFile(wxString(TVL_BINARY_DIR) + "/" + pngName, wxBITMAP_TYPE_PNG);
    }

    wxColour at(int x, int y) const { return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)); }

    CtScale yScale(CtZone* z) const
    {
        // This is a copy, so replacing the shift leaves the zone's own scale alone. The new shift
        // moves the values to bitmap rows: the zone's top edge plus, where there is one, the title
        // strip and its gap.
        CtScale y = z->valueAxis()->scale();
        y.shift = z->getOrigin().y + (z->getConfig().hasTitleStrip ? z->getTitleHeight() + z->getTitleGap() : 0);
        return y;
    }
    int barX(unsigned bar) const { return valueToPixel(dateAxis->scale(), bar); }

    CtRange<unsigned> bars{0u, 119u};
};

} // namespace

TEST(CtChartPicture, GridLinesShowThroughVolumeBarsAndTheBand)
{
    Picture p;
    p.paint("chart_picture.png");
    ASSERT_FALSE(p.dateAxis->ticks().empty());

    // Vertical grid lines through the volume columns: where both neighbours are the column's
    // own colour, the line's pixel is the AND of grid and column.
    const wxColour up = gChartAllConfig.volumeObj.priceUpColor, down = gChartAllConfig.volumeObj.priceDownColor;
    const CtScale vy = p.yScale(p.volumeZone.get());
    int checked = 0;
    for (unsigned tick : p.dateAxis->ticks()) {
        const int x = p.barX(tick);
        // Rows grow downwards, so the largest value gives the first row.
        for (int y = valueToPixel(vy, vy.max); y <= valueToPixel(vy, vy.min); ++y) {
            const wxColour l = p.at(x - 1, y), r = p.at(x + 1, y);
            // Skips rows where the tick's neighbours differ or show something other than a
            // column's fill, such as the background above a short column.
            if (l != r || (l != up && l != down))
                continue;
            EXPECT_EQ(p.at(x, y), andOf(kGrid, l)) << "x " << x << " y " << y;
            // Without this, a fill that the AND leaves unchanged would pass even with no grid line
            // visible.
            EXPECT_NE(p.at(x, y), l);
            ++checked;
        }
    }
    // Guards against a pass in which the filter above skipped nearly every pixel.
    EXPECT_GT(checked, 50) << "grid lines cross the volume columns";

    // Horizontal grid lines through the band, away from the candles and the average.
    const wxColour fill = wxColour(255, 231, 127); // kBand lightened by 5 per cent
    const CtScale my = p.yScale(p.mainZone.get());
    checked = 0;
    for (double v : p.mainZone->valueAxis()->ticks()) {
        const int y = valueToPixel(my, v);
        for (int x = 12; x < 10 + p.mainZone->getWidth(); ++x) {
            // The line is one pixel high, so the rows just above and below tell whether it crosses
            // plain band here.
            if (p.at(x, y - 1) != fill || p.at(x, y + 1) != fill)
                continue;
            EXPECT_EQ(p.at(x, y), andOf(kGrid, fill)) << "x " << x << " y " << y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 30) << "grid lines cross the band";
}

TEST(CtChartPicture, CandleBodiesTakeTheConfiguredColours)
{
    Picture p;
    p.paint("chart_picture.png");
    const CtPriceHistory* h = p.calc->prices();
    const CtScale my = p.yScale(p.mainZone.get());
    // Before bar 29 the average has no value, so nothing but the band lies under the bodies.
    for (unsigned i = 0; i < 29; ++i) {
        // Halfway between open and close lies inside the body, clear of its top and bottom
        // outline.
        const int yo = valueToPixel(my, h->open()[i]), yc = valueToPixel(my, h->close()[i]);
        const bool rising = h->close()[i] > h->open()[i];
        EXPECT_EQ(p.at(p.barX(i), (yo + yc) / 2), rising ? p.priceColours.candleUpColor : p.priceColours.candleDownColor)
            << "bar " << i;
        // Three pixels left of the centre is the body's left edge at a spacing of 7.
        EXPECT_EQ(p.at(p.barX(i) - 3, (yo + yc) / 2), *wxBLACK) << "outline of bar " << i;
    }
}

TEST(CtChartPicture, ScrollingALongAverageOutOfViewKeepsThePriceDrawn)
{
    Picture p(false);
    // The average needs 30 bars, so none of these 21 has a value of it. The price must still get a
    // usable scale and its candles, and the range has to be set before paint().
    p.show(0, 20); // SMA(30) starts at bar 29
    p.paint("chart_picture_scrolled.png");
    const CtPriceHistory* h = p.calc->prices();
    const CtScale my = p.yScale(p.mainZone.get());
    for (unsigned i = 0; i <= 20; ++i) {
        const int yo = valueToPixel(my, h->open()[i]), yc = valueToPixel(my, h->close()[i]);
        const bool rising = h->close()[i] > h->open()[i];
        EXPECT_EQ(p.at(p.barX(i), (yo + yc) / 2), rising ? p.priceColours.candleUpColor : p.priceColours.candleDownColor)
            << "bar " << i;
    }
}
