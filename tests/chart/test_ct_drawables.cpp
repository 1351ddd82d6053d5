/*
 * Exercises the chart drawables by handing them series or price histories, displaying them into a
 * RecordingDC and comparing the recorded draw operations with points computed from the same
 * scales. A drawable gets its series in one of two ways: directly through Fed, or by binding
 * series ids and calling setup, which fills some unbound inputs from the close prices. That must
 * come before display or getMargins, which otherwise return an error code. Besides geometry, the
 * tests pin pens, brushes, raster operations, value ranges and how gaps in the data are treated.
 * The last part checks the repository of prototypes, which is shared state and is therefore
 * cleaned up before and after use.
 */
#include "chart_fakes.h"
#include "drawable_fixtures.h"
#include "recording_dc.h"

#include "ct_curve.h"
#include "ct_histogram.h"
#include "ct_horz_line.h"
#include "ct_marks.h"
#include "ct_mountain.h"
#include "ct_price_bar.h"
#include "ct_price_obj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tvltest;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Drawables whose series the test hands them directly.
template <class Base>
struct Fed : Base {
    using Base::Base;
    using CtDrawable::setDataSeries;
};

// Moves each channel 5 % of the way towards 255 and rounds by adding 0.5 before the cast cuts the
// fraction. So 0 becomes 13 (12.75 + 0.5 = 13.25), 160 becomes 165, and 255 stays 255. Computed
// here on its own, so the expected fills do not depend on the colour helper under test.
wxColour ctLightenForTest(const wxColour& c)
{
    auto up = [](int v) { return static_cast<unsigned char>(v + 0.05 * (255 - v) + 0.5); };
    return wxColour(up(c.Red()), up(c.Green()), up(c.Blue()));
}

// The bar is a double so that a point between two bars can be asked for too. Expected points go
// through valueToPixel like this, which ties the tests to the scale and not to fixed pixel
// numbers.
wxPoint at(const CtScale& x, const CtScale& y, double bar, double v)
{
    return wxPoint(valueToPixel(x, bar), valueToPixel(y, v));
}

} // namespace

// ---- curves

TEST(CtCurve, UniColourCurveIsOnePolylineThroughTheVisibleBars)
{
    // The series covers bars 30 to 49: the first argument is the bar of the first value, not a
    // count.
    OwnedSeries data(30, std::vector<double>(20, 0.0));
    // A different value on each bar lets the first point reveal which bar the clipping really
    // started at; bar 45, for instance, must show 10 + 15 = 25.
    for (unsigned i = 0; i < 20; ++i)
        data.values[i] = 10.0 + i;
    const CtScale x = barScale(12), y = valueScale(0, 100);

    struct Case {
        unsigned first, last;
        size_t points;
        // The bar expected at the first point after clipping. For 0..40 the overlap with 30..49 is
        // 30..40, hence 11 points; for 45..90 it is 45..49, hence 5.
        unsigned firstBar;
    } cases[] = {
        {0, 40, 11, 30},  // clipped to where the series starts
        {35, 37, 3, 35},  // inside
        {45, 90, 5, 45},  // clipped at the series' end
    };
    for (const Case& c : cases) {
        // A fresh curve and a fresh recorder for each case, so that the single polyline counted
        // below cannot come from an earlier one.
        Fed<CtSolidCurve> curve;
        curve.setDataSeries(CtAtom("DATA"), data.series);
        RecordingDC dc;
        ASSERT_EQ(curve.display(dc, c.first, c.last, x, y), eNoError);
        const auto lines = dc.opsOf(DrawOp::Lines);
        ASSERT_EQ(lines.size(), 1u) << c.first;
        EXPECT_EQ(lines[0].points.size(), c.points);
        EXPECT_EQ(lines[0].points[0], at(x, y, c.firstBar, 10.0 + (c.firstBar - 30)));
        EXPECT_EQ(lines[0].penColour, *wxBLACK) << "black without a scheme";
        EXPECT_EQ(lines[0].penWidth, 2);
        EXPECT_EQ(lines[0].penStyle, wxPENSTYLE_SOLID);
    }
}

TEST(CtCurve, SeriesOutsideTheVisibleBarsDrawsNothingAndSucceeds)
{
    // The data begins at bar 30 and the view ends at bar 20. An empty overlap counts as success,
    // unlike a series that was never bound, which is an error in the next test.
    OwnedSeries data(30, std::vector<double>(20, 5.0));
    Fed<CtSolidCurve> curve;
    curve.setDataSeries(CtAtom("DATA"), data.series);
    RecordingDC dc;
    EXPECT_EQ(curve.display(dc, 0, 20, barScale(12), valueScale(0, 10)), eNoError);
    EXPECT_TRUE(dc.ops().empty());
}

TEST(CtCurve, MissingOrEmptySeriesFails)
{
    // Neither setDataSeries nor setup has been called, so there is nothing for DATA to resolve to.
    Fed<CtSolidCurve> unresolved;
    RecordingDC dc;
    EXPECT_EQ(unresolved.display(dc, 0, 10, barScale(12), valueScale(0, 10)), eSeriesNotAvailable);
    EXPECT_TRUE(dc.ops().empty());
}

TEST(CtCurve, NonFiniteValuesBreakTheLineAndNeverBecomePixels)
{
    // Bars 2, 5 and 7 are the gaps. Bar 6 has a gap on both sides and bar 8 is the last one, so
    // neither has a neighbour to be joined with.
    OwnedSeries data(0, {1, 2, kNaN, 4, 5, kInf, 7, -kInf, 9});
    Fed<CtDottedCurve> curve;
    curve.setDataSeries(CtAtom("DATA"), data.series);
    const CtScale x = barScale(10), y = valueScale(0, 10);
    RecordingDC dc;
    ASSERT_EQ(curve.display(dc, 0, 8, x, y), eNoError);
    const auto lines = dc.opsOf(DrawOp::Lines);
    ASSERT_EQ(lines.size(), 2u) << "runs 0-1 and 3-4; single points 6 and 8 make no line";
    EXPECT_EQ(lines[0].points, (std::vector<wxPoint>{at(x, y, 0, 1), at(x, y, 1, 2)}));
    EXPECT_EQ(lines[1].points, (std::vector<wxPoint>{at(x, y, 3, 4), at(x, y, 4, 5)}));
    EXPECT_EQ(lines[0].penStyle, wxPENSTYLE_DOT);
}

TEST(CtCurve, PerBarSchemeColoursEachSegmentByItsRightBar)
{
    // Bars 0..11, rising on even bars.
    std::vector<double> opens, closes;
    for (int i = 0; i < 12; ++i) {
        // With every open at 10, a close of 11 makes even bars rise and a close of 9 makes odd
        // bars fall, so the colour must change at each segment.
        opens.push_back(10);
        closes.push_back(i % 2 ? 9 : 11);
    }
    PriceData prices(opens, closes);
    CtSolidCurve curve; // DATA unbound: the close prices
    CtObjectSmartPtr<CtColorScheme> scheme(new CtPriceColorScheme(*wxGREEN, *wxRED));
    curve.setColorScheme(scheme.get());
    // This is the step that resolves the unbound DATA to the close prices; display has no series
    // to draw without it.
    ASSERT_EQ(curve.setup(prices.calc), eNoError);
    const CtScale x = barScale(10), y = valueScale(0, 20);
    RecordingDC dc;
    ASSERT_EQ(curve.display(dc, 0, 11, x, y), eNoError);
    // A scheme that colours by bar needs separate Line operations, since one polyline has only one
    // pen. Twelve bars give eleven segments.
    const auto segs = dc.opsOf(DrawOp::Line);
    ASSERT_EQ(segs.size(), 11u);
    for (unsigned i = 1; i <= 11; ++i) {
        EXPECT_EQ(segs[i - 1].points[0], at(x, y, i - 1, closes[i - 1]));
        EXPECT_EQ(segs[i - 1].points[1], at(x, y, i, closes[i]));
        // Segment i - 1 runs from bar i - 1 to bar i and takes the colour of bar i. The first one
        // ends at bar 1, which falls from 10 to 9, and is red although bar 0 rises.
        EXPECT_EQ(segs[i - 1].penColour, i % 2 ? *wxRED : *wxGREEN) << "segment to bar " << i;
    }
    EXPECT_EQ(dc.GetPen().IsOk(), false) << "the DC's own pen (none) is put back";
}

TEST(CtCurve, MarginsLeaveRoomForThePenAtTheScaleEdges)
{
    const CtScale x = barScale(10);
    struct Case {
        // The room asked for is what the 2 pixel pen lacks between the extreme value and the edge
        // of the zone. At 4 pixels a unit, 99.75 lies 1 pixel under the top and needs 1 more,
        // while 98.75 lies 5 pixels under it and needs none.
        double lo, hi;
        int above, below;
    } cases[] = {
        {0, 100, 2, 2},    // touching both edges
        {20, 98.75, 0, 0}, // top 5 pixels under the max (400 px for 100)
        {50, 99.75, 1, 0}, // top 1 pixel under the max
    };
    for (const Case& c : cases) {
        OwnedSeries data(0, {c.lo, c.hi});
        Fed<CtSolidCurve> curve;
        curve.setDataSeries(CtAtom("DATA"), data.series);
        // Starting from 9 shows that getMargins writes all four coordinates, the zeros included,
        // and does not merely enlarge what it is given.
        wxPoint tl(9, 9), br(9, 9);
        ASSERT_EQ(curve.getMargins(0, 1, x, valueScale(0, 100), tl, br), eNoError);
        EXPECT_EQ(tl, wxPoint(0, c.above)) << c.hi;
        EXPECT_EQ(br, wxPoint(0, c.below)) << c.lo;
    }
    Fed<CtSolidCurve> none;
    wxPoint tl, br;
    // Without a series the margins report a different code from display, which returns
    // eSeriesNotAvailable in the same state.
    EXPECT_EQ(none.getMargins(0, 1, x, valueScale(0, 100), tl, br), eSetupNotCalled);
}

// ---- histogram

TEST(CtHistogram, ColumnsStandOnTheZeroRowClampedIntoTheZone)
{
    const CtScale x = barScale(12);
    struct Case {
        double min, max;
        std::vector<double> values;
    } cases[] = {{-3, 5, {5, -3, 0}}, {1000, 5000, {5000, 3000, 1000}}};
    for (const Case& c : cases) {
        const CtScale y = valueScale(c.min, c.max);
        const int base = c.min < 0 ? valueToPixel(y, 0) : 400; // zero lies under a 1000..5000 zone
        OwnedSeries data(0, c.values);
        Fed<CtHistogram> h;
        h.setDataSeries(CtAtom("DATA"), data.series);
        RecordingDC dc;
        ASSERT_EQ(h.display(dc, 0, 2, x, y), eNoError);
        const auto rects = dc.opsOf(DrawOp::Rectangle);
        // Counts the columns really drawn. It falls behind i as soon as a value sits on the base
        // row, because such a bar leaves no rectangle in the record.
        size_t k = 0;
        for (unsigned i = 0; i < 3; ++i) {
            // In the first zone the value 0 falls on the base row; in the second it is 1000, the
            // bottom of the zone. Each case therefore expects two columns for three values.
            const int py = valueToPixel(y, c.values[i]);
            if (py == base)
                continue; // a column of no height
            ASSERT_LT(k, rects.size());
            const DrawOp& r = rects[k++];
            EXPECT_EQ(r.points[0].x, valueToPixel(x, i) - 5) << "10 wide, 5 left of the bar";
            // For a Rectangle the second recorded point holds width and height, not the opposite
            // corner.
            EXPECT_EQ(r.points[1].x, 10);
            EXPECT_EQ(r.points[0].y, std::min(py, base));
            EXPECT_EQ(r.points[1].y, std::abs(base - py)) << "from the base to the value";
            EXPECT_EQ(r.function, wxAND);
            EXPECT_EQ(r.brushColour, *wxBLACK);
        }
        // Catches surplus rectangles, such as one of zero height for a skipped bar, which the loop
        // itself would pass over.
        EXPECT_EQ(k, rects.size());
        EXPECT_EQ(dc.GetLogicalFunction(), wxCOPY) << "the raster operation is put back";
    }
}

TEST(CtHistogram, NonFiniteValuesHaveNoColumn)
{
    OwnedSeries data(0, {2, kNaN, kInf, 3});
    Fed<CtHistogram> h;
    h.setDataSeries(CtAtom("DATA"), data.series);
    RecordingDC dc;
    ASSERT_EQ(h.display(dc, 0, 3, barScale(12), valueScale(0, 5)), eNoError);
    EXPECT_EQ(dc.opsOf(DrawOp::Rectangle).size(), 2u);
}

// ---- horizontal line

TEST(CtHorzLine, LevelIsDrawnAcrossTheRequestedBars)
{
    const CtScale x = barScale(10), y = valueScale(0, 100);
    CtHorzLine line;
    RecordingDC dc;
    // A level that was never set has its own error code, distinct from the one for a level that
    // cannot be shown.
    EXPECT_EQ(line.display(dc, 0, 50, x, y), eHorzLineOffsetNotSet);
    line.setSeries(CtAtom("YOffset"), CtSeriesId(eConstant, nullptr, -1, 120.0));
    EXPECT_EQ(line.display(dc, 0, 50, x, y), eDataOutOfRange);
    // NaN compares false with both ends of the zone, so a plain test for below or above would let
    // it through; it must be refused like the 120 before it.
    line.setSeries(CtAtom("YOffset"), CtSeriesId(eConstant, nullptr, -1, kNaN));
    EXPECT_EQ(line.display(dc, 0, 50, x, y), eDataOutOfRange);
    // The three failed calls share this recorder. It has to be empty here for the later check of a
    // single operation to mean anything.
    EXPECT_TRUE(dc.ops().empty());

    line.setSeries(CtAtom("YOffset"), CtSeriesId(eConstant, nullptr, -1, 70.0));
    ASSERT_EQ(line.display(dc, 5, 50, x, y), eNoError);
    ASSERT_EQ(dc.ops().size(), 1u);
    const DrawOp& op = dc.ops()[0];
    EXPECT_EQ(op.points, (std::vector<wxPoint>{at(x, y, 5, 70), at(x, y, 50, 70)}));
    EXPECT_EQ(op.penColour, *wxLIGHT_GREY);
    EXPECT_EQ(op.penStyle, wxPENSTYLE_DOT);
    EXPECT_EQ(line.getDataRange(0, 10), CtRange<double>(70.0, 70.0)) << "the level widens the range";
}

// ---- bar and candle

TEST(CtBar, WidthsFollowTheBarSpacing)
{
    struct Case {
        // The tick lengths listed equal (spacing - 1) / 2 in whole numbers: 7 gives 3, 5 gives 2
        // and 12 gives 5. The pen is 2 wide only at the widest of these spacings.
        int spacing, penWidth, tick;
    } cases[] = {{7, 1, 3}, {5, 1, 2}, {12, 2, 5}};
    // The fixture supplies highs and lows one unit beyond the open and close. Both bars therefore
    // span 9 to 13, and only the direction differs.
    PriceData prices({10, 12}, {12, 10});
    for (const Case& c : cases) {
        CtBar bar;
        ASSERT_EQ(bar.setup(prices.calc), eNoError);
        const CtScale x = barScale(c.spacing), y = valueScale(0, 20);
        RecordingDC dc;
        ASSERT_EQ(bar.display(dc, 0, 1, x, y), eNoError);
        const auto lines = dc.opsOf(DrawOp::Line);
        // Three lines a bar, in the order high to low, open tick, close tick; the index 3 * i
        // below relies on that order.
        ASSERT_EQ(lines.size(), 6u);
        for (unsigned i = 0; i < 2; ++i) {
            const int px = valueToPixel(x, i);
            const double o = i ? 12 : 10, cl = i ? 10 : 12;
            const int yH = valueToPixel(y, 13), yL = valueToPixel(y, 9);
            const DrawOp& hl = lines[3 * i];
            EXPECT_EQ(hl.points[0], wxPoint(px, yH));
            EXPECT_EQ(hl.points[1], wxPoint(px, yL + 1)) << "downwards, end point excluded: high and low rows";
            // The open tick ends at px + 1 because a line leaves out its end point, so it still
            // reaches the column of the stem. The close tick starts in that column and goes one
            // past its length for the same reason.
            EXPECT_EQ(lines[3 * i + 1].points,
                      (std::vector<wxPoint>{wxPoint(px - c.tick, valueToPixel(y, o)), wxPoint(px + 1, valueToPixel(y, o))}));
            EXPECT_EQ(lines[3 * i + 2].points, (std::vector<wxPoint>{wxPoint(px, valueToPixel(y, cl)),
                                                                     wxPoint(px + c.tick + 1, valueToPixel(y, cl))}));
            EXPECT_EQ(hl.penWidth, c.penWidth) << c.spacing;
            EXPECT_EQ(hl.penColour, *wxBLACK) << "black without a scheme";
        }
    }
}

TEST(CtCandle, BodiesSpanOpenToCloseInTheSchemeColourWithBlackOutlineAndWicks)
{
    PriceData prices({10, 12, 11}, {12, 10, 11}); // up, down, flat
    CtCandle candle;
    CtObjectSmartPtr<CtColorScheme> scheme(new CtPriceColorScheme(*wxGREEN, *wxRED));
    candle.setColorScheme(scheme.get());
    ASSERT_EQ(candle.setup(prices.calc), eNoError);
    const CtScale x = barScale(7), y = valueScale(0, 20);
    RecordingDC dc;
    ASSERT_EQ(candle.display(dc, 0, 2, x, y), eNoError);
    const auto rects = dc.opsOf(DrawOp::Rectangle);
    const auto lines = dc.opsOf(DrawOp::Line);
    ASSERT_EQ(rects.size(), 3u);
    ASSERT_EQ(lines.size(), 6u);
    // The third candle opens and closes at 11 and is expected in red: a flat bar takes the second
    // colour, not the rising one.
    const wxColour colours[] = {*wxGREEN, *wxRED, *wxRED};
    for (unsigned i = 0; i < 3; ++i) {
        const int px = valueToPixel(x, i);
        const double o = prices.calc->prices()->open()[i], c = prices.calc->prices()->close()[i];
        const int yO = valueToPixel(y, o), yC = valueToPixel(y, c);
        EXPECT_EQ(rects[i].points[0], wxPoint(px - 3, std::min(yO, yC))) << "6 wide, 3 left of the bar";
        // The extra row keeps a flat candle visible as a body one row high. For bar 0, open 10 is
        // row 200 and close 12 is row 160, which gives a height of 41.
        EXPECT_EQ(rects[i].points[1], wxPoint(6, std::abs(yC - yO) + 1)) << "rows of open and close included";
        EXPECT_EQ(rects[i].brushColour, colours[i]) << i;
        EXPECT_EQ(rects[i].penColour, *wxBLACK);
        const int top = std::min(yO, yC), bottom = std::max(yO, yC);
        // The line leaves out its end point, so the upper wick stops one row above the body. For
        // bar 0 it runs from row 140, the high of 13, towards row 160.
        EXPECT_EQ(lines[2 * i].points,
                  (std::vector<wxPoint>{wxPoint(px, valueToPixel(y, std::max(o, c) + 1)), wxPoint(px, top)}))
            << "upper wick from the high down to the body";
        // This wick starts on the last row of the body and needs the + 1 to include the row of the
        // low itself: for bar 0 from 200 to 221, with the low of 9 at row 220.
        EXPECT_EQ(lines[2 * i + 1].points,
                  (std::vector<wxPoint>{wxPoint(px, bottom), wxPoint(px, valueToPixel(y, std::min(o, c) - 1) + 1)}))
            << "lower wick from the body down past the low";
        EXPECT_EQ(lines[2 * i].penColour, *wxBLACK);
    }
}

TEST(CtCandle, FailuresAndBarsOutOfView)
{
    PriceData prices({10, 12}, {12, 10});
    const CtScale x = barScale(7), y = valueScale(0, 20);
    RecordingDC dc;
    CtCandle bare;
    // The candle has no colour scheme either, so this also fixes the order of the checks: a
    // missing series is reported before a missing scheme.
    EXPECT_EQ(bare.display(dc, 0, 1, x, y), eSeriesNotAvailable) << "before setup";
    ASSERT_EQ(bare.setup(prices.calc), eNoError);
    // A candle cannot do without a scheme, whereas CtBar falls back to black.
    EXPECT_EQ(bare.display(dc, 0, 1, x, y), eInvalidColorScheme);
    CtCandle candle;
    CtObjectSmartPtr<CtColorScheme> scheme(new CtPriceColorScheme(*wxGREEN, *wxRED));
    candle.setColorScheme(scheme.get());
    ASSERT_EQ(candle.setup(prices.calc), eNoError);
    EXPECT_EQ(candle.display(dc, 5, 9, x, y), eNoError) << "bars after the history: nothing, no failure";
    EXPECT_TRUE(dc.ops().empty());
}

TEST(CtBarAndCandle, BarsWithoutFinitePricesAreSkipped)
{
    // Bar 1 lacks its open and bar 2 its close. One price that is not finite is enough to drop the
    // whole bar, ticks and stem alike.
    PriceData prices({10, kNaN, 12}, {12, 11, kInf});
    CtBar bar;
    ASSERT_EQ(bar.setup(prices.calc), eNoError);
    RecordingDC dc;
    ASSERT_EQ(bar.display(dc, 0, 2, barScale(7), valueScale(0, 20)), eNoError);
    EXPECT_EQ(dc.opsOf(DrawOp::Line).size(), 3u) << "only bar 0 has four prices";
}

TEST(CtBarAndCandle, EmptyHistoryFailsWithoutDrawing)
{
    PriceData prices({}, {});
    const CtScale x = barScale(7), y = valueScale(0, 20);
    CtBar bar;
    CtCandle candle;
    candle.setColorScheme(new CtPriceColorScheme(*wxGREEN, *wxRED));
    // The results of setup are left unchecked on purpose of scope: what is pinned is that display
    // fails afterwards and draws nothing.
    bar.setup(prices.calc);
    candle.setup(prices.calc);
    RecordingDC dc;
    // The empty columns are never stored as series, so the displays find none to draw.
    EXPECT_NE(bar.display(dc, 0, 5, x, y), eNoError);
    EXPECT_NE(candle.display(dc, 0, 5, x, y), eNoError);
    EXPECT_TRUE(dc.ops().empty());
}


// ---- marks

TEST(CtMarks, CrossesAndTheirRoomFollowTheBarSpacing)
{
    // The values 0 and 100 lie on the two edges of the zone, which is what calls for room above
    // and below; 50 lies in the middle.
    OwnedSeries data(0, {0, 50, kNaN, 100});
    Fed<CtMarks> marks;
    marks.setDataSeries(CtAtom("DATA"), data.series);
    const CtScale x = barScale(12), y = valueScale(0, 100);
    RecordingDC dc;
    ASSERT_EQ(marks.display(dc, 0, 3, x, y), eNoError);
    const auto lines = dc.opsOf(DrawOp::Line);
    ASSERT_EQ(lines.size(), 6u) << "no cross for the NaN";
    const wxPoint c = at(x, y, 1, 50);
    EXPECT_EQ(lines[2].points, (std::vector<wxPoint>{c + wxPoint(-5, -5), c + wxPoint(5, 5)}));
    EXPECT_EQ(lines[3].points, (std::vector<wxPoint>{c + wxPoint(-5, 5), c + wxPoint(5, -5)}));
    EXPECT_EQ(lines[2].penWidth, 2);
    EXPECT_EQ(lines[2].penColour, *wxBLACK);
    EXPECT_EQ(lines[2].function, wxAND);
    EXPECT_EQ(dc.GetLogicalFunction(), wxCOPY);

    wxPoint tl, br;
    ASSERT_EQ(marks.getMargins(0, 3, x, y, tl, br), eNoError);
    EXPECT_EQ(tl, wxPoint(0, 12));
    EXPECT_EQ(br, wxPoint(0, 12));
    // Only bar 1 is asked about now. The points still hold the 12 from the call before, so the
    // zeros must have been written anew.
    ASSERT_EQ(marks.getMargins(1, 1, x, y, tl, br), eNoError);
    EXPECT_EQ(tl, wxPoint(0, 0)) << "a mark in the middle needs no room";
}

// ---- mountains and band

namespace {
// Collects the outlines in the order they were drawn, so that a test can address each run by its
// index.
std::vector<std::vector<wxPoint>> polygons(RecordingDC& dc)
{
    std::vector<std::vector<wxPoint>> out;
    for (const DrawOp& op : dc.opsOf(DrawOp::Polygon))
        out.push_back(op.points);
    return out;
}
} // namespace

TEST(CtMountain, RunsAboveTheBaseEndWhereTheCliffCrossesIt)
{
    // With the base at 0 the cliff crosses it twice. From 3 to -1 it does so after 3 / 4 of the
    // step, at bar 1.75; from -1 to 2 after 1 / 3 of it, at bar 2 + 1/3, which is the same as 3 -
    // 2/3.
    OwnedSeries data(0, {1, 3, -1, 2});
    const CtScale x = barScale(30), y = valueScale(-1, 3);
    const int yb = valueToPixel(y, 0);
    auto bx = [&](double b) { return valueToPixel(x, b); };

    Fed<CtMountain> m;
    m.setDataSeries(CtAtom("CLIFF"), data.series);
    RecordingDC dc;
    EXPECT_EQ(m.display(dc, 0, 3, x, y), eMountainBaseNotSet);
    m.setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 0.0));
    ASSERT_EQ(m.display(dc, 0, 3, x, y), eNoError);
    const auto polys = polygons(dc);
    ASSERT_EQ(polys.size(), 2u);
    // A run that begins at the first bar rises straight from the base there, as no earlier bar
    // offers a crossing. The outline repeats its first point at the end to close itself.
    EXPECT_EQ(polys[0], (std::vector<wxPoint>{wxPoint(bx(0), yb), at(x, y, 0, 1), at(x, y, 1, 3),
                                              wxPoint(bx(1.75), yb), wxPoint(bx(0), yb)}));
    // The bar before the second run lies below the base: it is not joined, so the outline has no
    // spike below the base row.
    EXPECT_EQ(polys[1], (std::vector<wxPoint>{wxPoint(bx(3 - 2.0 / 3), yb), at(x, y, 3, 2), wxPoint(bx(3), yb),
                                              wxPoint(bx(3 - 2.0 / 3), yb)}));
    for (const DrawOp& op : dc.opsOf(DrawOp::Polygon)) {
        // The pen is 5 % darker than the fill's source colour: 255 * 0.95 = 242.25 gives 242, and
        // a channel at 0 stays there.
        EXPECT_EQ(op.penColour, wxColour(0, 242, 242)) << "cyan, darkened";
        EXPECT_EQ(op.brushColour, wxColour(13, 255, 255)) << "cyan, lightened";
        EXPECT_EQ(op.penWidth, 0);
        EXPECT_EQ(op.function, wxAND);
        EXPECT_EQ(op.fill, wxODDEVEN_RULE);
        // Rows count downwards, so a point on or above the base has a y no greater than yb.
        for (const wxPoint& p : op.points)
            EXPECT_LE(p.y, yb) << "nothing below the base";
    }

    Fed<CtInvertedMountain> inv;
    inv.setDataSeries(CtAtom("CLIFF"), data.series);
    inv.setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 0.0));
    RecordingDC idc;
    ASSERT_EQ(inv.display(idc, 0, 3, x, y), eNoError);
    // The inverted mountain fills only the part under the base, here the triangle around bar 2
    // between the same two crossings.
    EXPECT_EQ(polygons(idc), (std::vector<std::vector<wxPoint>>{{wxPoint(bx(1.75), yb), at(x, y, 2, -1),
                                                                 wxPoint(bx(2 + 1.0 / 3), yb), wxPoint(bx(1.75), yb)}}));
}

TEST(CtMountain, NonFiniteValuesAreOutOfTheArea)
{
    OwnedSeries data(0, {2, 2, kNaN, 2, kInf, 2});
    Fed<CtMountain> m;
    m.setDataSeries(CtAtom("CLIFF"), data.series);
    m.setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 0.0));
    const CtScale x = barScale(10), y = valueScale(0, 4);
    RecordingDC dc;
    ASSERT_EQ(m.display(dc, 0, 5, x, y), eNoError);
    const auto polys = polygons(dc);
    // A single bar between gaps still makes a polygon here, in contrast to the curves, where a
    // lone point is dropped.
    ASSERT_EQ(polys.size(), 3u) << "runs 0-1, 3 and 5";
    for (const auto& poly : polys)
        for (const wxPoint& p : poly)
            EXPECT_TRUE(p.y >= 0 && p.y <= 400);
}

TEST(CtMountain, PerBarSchemeColoursEachPieceByItsBar)
{
    PriceData prices({4, 7, 3, 8}, {5, 6, 4, 7}); // up, down, up, down
    CtMountain m; // CLIFF unbound: the close prices
    m.setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 0.0));
    m.setColorScheme(new CtPriceColorScheme(wxColour(0, 160, 0), wxColour(160, 0, 0)));
    ASSERT_EQ(m.setup(prices.calc), eNoError);
    const CtScale x = barScale(10), y = valueScale(0, 10);
    RecordingDC dc;
    ASSERT_EQ(m.display(dc, 0, 3, x, y), eNoError);
    const auto ops = dc.opsOf(DrawOp::Polygon);
    ASSERT_EQ(ops.size(), 3u) << "bar 0 has no piece of its own";
    // The fills belong to bars 1, 2 and 3, which go down, up and down. The rising bar 0 only lends
    // its close to the left edge of the first piece.
    const wxColour fills[] = {ctLightenForTest(wxColour(160, 0, 0)), ctLightenForTest(wxColour(0, 160, 0)),
                              ctLightenForTest(wxColour(160, 0, 0))};
    const int yb = valueToPixel(y, 0);
    for (unsigned i = 1; i <= 3; ++i) {
        EXPECT_EQ(ops[i - 1].brushColour, fills[i - 1]) << i;
        // Each piece is a quadrilateral: along the base from left to right, then back along the
        // cliff. All closes lie above the base, so no piece is cut at a crossing.
        EXPECT_EQ(ops[i - 1].points,
                  (std::vector<wxPoint>{wxPoint(valueToPixel(x, i - 1), yb), wxPoint(valueToPixel(x, i), yb),
                                        at(x, y, i, prices.calc->prices()->close()[i]),
                                        at(x, y, i - 1, prices.calc->prices()->close()[i - 1])}));
    }
}

TEST(CtMountainBand, FillsBetweenTheCliffsWhereTheUpperIsAbove)
{
    OwnedSeries lower(0, {1, 1, 1, 1}), upper(0, {3, 4, 0, 2}), below(0, {0, 0, 0, 0});
    const CtScale x = barScale(10), y = valueScale(0, 5);
    Fed<CtMountainBand> band;
    band.setDataSeries(CtAtom("LOWER_CLIFF"), lower.series);
    band.setDataSeries(CtAtom("UPPER_CLIFF"), upper.series);
    RecordingDC dc;
    ASSERT_EQ(band.display(dc, 0, 3, x, y), eNoError);
    const auto ops = dc.opsOf(DrawOp::Polygon);
    // The right bar of a piece decides whether it is drawn. The piece from bar 2 to bar 3 stays
    // because 2 is above 1 at bar 3, even though the cliffs are crossed at its left edge.
    ASSERT_EQ(ops.size(), 2u) << "bars 1 and 3; at bar 2 the upper lies below";
    EXPECT_EQ(ops[0].points, (std::vector<wxPoint>{at(x, y, 0, 1), at(x, y, 1, 1), at(x, y, 1, 4), at(x, y, 0, 3)}));
    EXPECT_EQ(ops[0].brushColour, ctLightenForTest(*wxGREEN));
    EXPECT_EQ(ops[0].function, wxAND);

    Fed<CtMountainBand> crossed;
    crossed.setDataSeries(CtAtom("LOWER_CLIFF"), lower.series);
    crossed.setDataSeries(CtAtom("UPPER_CLIFF"), below.series);
    RecordingDC none;
    // Cliffs that are crossed throughout are an ordinary result with nothing to fill, not an
    // error.
    EXPECT_EQ(crossed.display(none, 0, 3, x, y), eNoError);
    EXPECT_TRUE(none.opsOf(DrawOp::Polygon).empty());
}

TEST(CtMountainBand, TwoUnboundCliffsLeaveTheUpperUnresolved)
{
    PriceData prices({1, 2, 3}, {2, 3, 4});
    CtMountainBand band;
    // Success here does not mean that both cliffs are resolved. The closes go to the lower one
    // alone, and the gap shows only when display is called.
    ASSERT_EQ(band.setup(prices.calc), eNoError);
    CtSeries s;
    EXPECT_EQ(band.getDataSeries(CtAtom("LOWER_CLIFF"), s), eNoError) << "the close prices";
    RecordingDC dc;
    EXPECT_EQ(band.display(dc, 0, 2, barScale(10), valueScale(0, 5)), eSeriesNotAvailable);

    CtMountain m;
    m.setSeries(CtAtom("BASE"), CtSeriesId(eConstant, nullptr, -1, 0.0));
    ASSERT_EQ(m.setup(prices.calc), eNoError);
    EXPECT_EQ(m.display(dc, 0, 2, barScale(10), valueScale(0, 5)), eNoError);
    // The recorder is shared with the band above; a count of one also shows that the failed band
    // drew no polygon.
    EXPECT_EQ(dc.opsOf(DrawOp::Polygon).size(), 1u) << "an unbound cliff fills the closes";
    EXPECT_EQ(m.getDataRange(0, 2), CtRange<double>(0.0, 4.0)) << "the base widens the range";
}

// ---- the registry

TEST(CtDrawableRepository, OffersElevenKindsAsPrototypes)
{
    // Drops any instance left by earlier code, so that the count below sees a newly built
    // registry.
    CtDrawableRepository::cleanUp();
    CtDrawableRepository* repo = CtDrawableRepository::instance();
    const Corv_vector<CtAtom> names = repo->getObjNames();
    // Five curve styles, five area and mark kinds and the horizontal line.
    EXPECT_EQ(names.size(), 11u);
    const struct {
        const char* name;
        int style;
    } curves[] = {{"SOLIDLINE", wxPENSTYLE_SOLID},
                  {"DOTTEDLINE", wxPENSTYLE_DOT},
                  {"LONGDASHLINE", wxPENSTYLE_LONG_DASH},
                  {"SHORTDASHLINE", wxPENSTYLE_SHORT_DASH},
                  {"DASHDOTLINE", wxPENSTYLE_DOT_DASH}};
    for (const auto& c : curves) {
        const CtCurve* curve = dynamic_cast<const CtCurve*>(repo->getObj(CtAtom(c.name)));
        ASSERT_NE(curve, nullptr) << c.name;
        EXPECT_EQ(curve->getPenStyle(), c.style);
        EXPECT_EQ(curve->getPenWidth(), 2);
        // The smart pointer takes charge of the clone; the prototype stays with the repository and
        // is only looked at.
        CtObjectSmartPtr<CtDrawable> copy(curve->clone());
        EXPECT_EQ(dynamic_cast<CtCurve*>(copy.get())->getPenStyle(), c.style) << "a clone keeps the style";
    }
    for (const char* name : {"HISTOGRAM", "INVERTEDMOUNTAIN", "MARKS", "MOUNTAIN", "MOUNTAINBAND"})
        EXPECT_NE(repo->getObj(CtAtom(name)), nullptr) << name;
    const CtHorzLine* line = dynamic_cast<const CtHorzLine*>(repo->getObj(CtAtom("HORZLINE")));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getPenStyle(), wxPENSTYLE_DOT);
    // These names are not on offer, and asking for one yields a null pointer, so callers have to
    // test the result of getObj.
    for (const char* name : {"PRICE_BAR", "PRICE_CANDLE", "PRICEOBJ", "VOLUMEOBJ"})
        EXPECT_EQ(repo->getObj(CtAtom(name)), nullptr) << name;
    CtDrawableRepository::cleanUp();
}

TEST(CtDrawableRange, InfinitiesDoNotStretchTheValueRange)
{
    OwnedSeries data(0, {2, kInf, -kInf, 7, kNaN});
    Fed<CtSolidCurve> curve;
    curve.setDataSeries(CtAtom("DATA"), data.series);
    // Only 2 and 7 count. An infinity let into the range would leave no usable scale for the
    // finite values.
    EXPECT_EQ(curve.getDataRange(0, 4), CtRange<double>(2.0, 7.0));
    CtHorzLine line;
    line.setSeries(CtAtom("YOffset"), CtSeriesId(eConstant, nullptr, -1, kInf));
    // An infinite level contributes an empty range, not one from infinity to infinity, so it has
    // no effect on the zone.
    EXPECT_TRUE(line.getDataRange(0, 4).isEmpty());
}
