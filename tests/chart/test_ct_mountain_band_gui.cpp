#include "drawable_fixtures.h"

#include "ct_color_scheme.h"
#include "ct_mountain.h"
#include "ct_paint_tools.h"
#include "screenshot.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace tvltest;

namespace {

struct Band : CtMountainBand {
    using CtDrawable::setDataSeries;
};

// The band as its pieces are drawn on their own: every piece a quadrilateral between two bars,
// all of them filled as one path under the even-odd rule, their outlines stroked as two paths of
// every other piece; pieces with level edges drawn by the DC where they come.
wxImage piecesOneByOne(const CtSeries& lo, const CtSeries& up, unsigned last, const CtScale& xs, const CtScale& ys,
                       const wxColour& colour, int w, int h)
{
    wxBitmap bmp = whiteBitmap(w, h);
    {
        wxMemoryDC dc(bmp);
        // The band paints nothing beyond the zone's value span (two rows more for the outline).
        const int spanTop = valueToPixel(ys, ys.max) - 2, spanBottom = valueToPixel(ys, ys.min) + 2;
        dc.SetClippingRegion(0, spanTop, w, spanBottom - spanTop + 1);
        CtCrispPixels crisp(dc);
        dc.SetPen(ctPen(ctDarken(colour), 0));
        dc.SetBrush(wxBrush(ctLighten(colour), wxBRUSHSTYLE_SOLID));
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        wxGraphicsPath fills = gc->CreatePath(), outlines[2] = {gc->CreatePath(), gc->CreatePath()};
        unsigned gathered = 0;
        auto flush = [&] {
            if (!gathered)
                return;
            gc->FillPath(fills, wxODDEVEN_RULE);
            gc->StrokePath(outlines[0]);
            gc->StrokePath(outlines[1]);
            fills = gc->CreatePath();
            outlines[0] = gc->CreatePath();
            outlines[1] = gc->CreatePath();
            gathered = 0;
        };
        for (unsigned i = std::max(lo.first, up.first) + 1; i <= last; ++i) {
            int pl0, pl1, pu0, pu1;
            if (!ctFinitePixel(ys, ctValueAt(lo, i - 1), pl0) || !ctFinitePixel(ys, ctValueAt(lo, i), pl1) ||
                !ctFinitePixel(ys, ctValueAt(up, i - 1), pu0) || !ctFinitePixel(ys, ctValueAt(up, i), pu1))
                continue;
            if (ctValueAt(up, i) < ctValueAt(lo, i))
                continue;
            const int x0 = valueToPixel(xs, double(i - 1)), x1 = valueToPixel(xs, double(i));
            const wxPoint quad[4] = {wxPoint(x0, pl0), wxPoint(x1, pl1), wxPoint(x1, pu1), wxPoint(x0, pu0)};
            if (pl0 == pl1 && pu0 == pu1) {
                flush();
                dc.DrawPolygon(4, quad, 0, 0, wxODDEVEN_RULE);
                continue;
            }
            for (wxGraphicsPath* path : {&fills, &outlines[gathered % 2]}) {
                path->MoveToPoint(quad[0].x, quad[0].y);
                for (int k = 1; k < 4; ++k)
                    path->AddLineToPoint(quad[k].x, quad[k].y);
                path->AddLineToPoint(quad[0].x, quad[0].y);
            }
            ++gathered;
        }
        flush();
    }
    return bmp.ConvertToImage();
}

} // namespace

// The band fills each run of pieces side by side as one polygon: the pixels must be those of its
// pieces filled one beside the other, across gaps, crossings of the two cliffs, level pieces,
// steep ones and bars narrower than a pixel.
TEST(CtMountainBand, PaintsThePixelsOfItsPiecesFilledSideBySide)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> lower, upper;
    for (int i = 0; i < 120; ++i) {
        const double mid = 40 * std::sin(i * 0.21) + 9 * std::sin(i * 1.7);
        const double half = 6 + 5 * std::cos(i * 0.37);
        lower.push_back(mid - half);
        upper.push_back(mid + half);
    }
    lower[17] = nan;                 // a gap in one cliff
    upper[40] = upper[41] = nan;     // and in the other
    upper[60] = lower[60] - 3;       // the cliffs cross, back and forth
    upper[61] = lower[61] - 1;
    for (int i = 80; i < 86; ++i) {  // level pieces among slanted ones
        lower[i] = 5;
        upper[i] = i % 2 ? 20 : 12;
    }
    upper[90] = 70;                  // a steep spike
    const OwnedSeries lo(0, lower), up(0, upper);
    const int w = 760, h = 330;
    const struct {
        std::string name;
        int spacing;
        double minValue, maxValue;
    } cases[] = {{"wide bars", 6, -60, 80}, {"a pixel a bar", 1, -60, 80}, {"tall zone", 4, -30, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned last = unsigned(lower.size()) - 1;
        const CtScale xs = barScale(c.spacing, last + 1), ys = valueScale(c.minValue, c.maxValue, h - 10, 10);
        const wxColour colour(120, 200, 90);
        Band band;
        band.setDataSeries(CtAtom("LOWER_CLIFF"), lo.series);
        band.setDataSeries(CtAtom("UPPER_CLIFF"), up.series);
        band.setColorScheme(new CtUniColorScheme(colour));
        wxBitmap bmp = whiteBitmap(w, h);
        {
            wxMemoryDC dc(bmp);
            ASSERT_EQ(band.display(dc, 0, last, xs, ys), eNoError);
        }
        const wxImage got = bmp.ConvertToImage();
        const wxImage want = piecesOneByOne(lo.series, up.series, last, xs, ys, colour, w, h);
        ASSERT_TRUE(got.IsOk() && want.IsOk());
        const int painted = want.GetWidth() * want.GetHeight() - tvltest::pixelsOfColour(want, *wxWHITE);
        EXPECT_GT(painted, 1000);
        EXPECT_EQ(tvltest::differingPixels(got, want), 0);
    }
}
