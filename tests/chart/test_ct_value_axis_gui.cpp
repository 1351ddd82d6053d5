/*
 * Checks how a value axis chooses its range, ticks, labels, width and scale. One call to setup
 * does the work from text metrics, a value range and a length in pixels, and the tests then read
 * the results from the axis. Fixed metrics replace a real font, so the expected numbers do not
 * vary with the platform. Settings such as the font or the logarithmic scale are made before
 * setup, which takes them into account.
 */
#include "ct_value_axis.h"
#include "fixed_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Layout {
    std::vector<double> ticks;
    std::vector<wxString> labels;
};

Layout layOut(double min, double max, int length, int labelHeight = 14)
{
    tvltest::FixedMetrics m;
    m.ch = labelHeight;
    CtObjectSmartPtr<CtValueAxis> axis(new CtValueAxis);
    axis->setup(m, CtRange<double>(min, max), length, 0);
    Layout out;
    // The ticks and labels are copied out because the axis is released when this function returns.
    out.ticks.assign(axis->ticks().begin(), axis->ticks().end());
    out.labels.assign(axis->labels().begin(), axis->labels().end());
    return out;
}

std::vector<wxString> texts(std::initializer_list<const char*> l)
{
    std::vector<wxString> v;
    for (const char* s : l)
        v.emplace_back(s);
    return v;
}

} // namespace

TEST(CtValueAxis, ZeroToHundredOnFourHundredPixelsTicksByTenBelowMax)
{
    const Layout l = layOut(0, 100, 400);
    // 100 itself gets no tick, as ticks stay below the maximum, while a tick on the minimum is
    // kept.
    const std::vector<double> expected = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    EXPECT_EQ(l.ticks, expected);
    EXPECT_EQ(l.labels, texts({"+0", "+10", "+20", "+30", "+40", "+50", "+60", "+70", "+80", "+90"}))
        << "a zero tick touches zero, so every label carries a sign";
}

TEST(CtValueAxis, LabelFormatsFollowMagnitudeAndStep)
{
    // A 126-pixel axis with 14-pixel labels gives n = 4, so three steps span the range.
    struct Case {
        double min, max;
        std::vector<wxString> labels;
    } cases[] = {
        {15, 95, texts({" 20", " 40", " 60", " 80"})},
        {11000, 17000, texts({" 12.0k", " 14.0k", " 16.0k"})},
        {1.1e6, 1.9e6, texts({" 1.2M", " 1.4M", " 1.6M", " 1.8M"})},
        {0.21, 0.35, texts({" 0.25", " 0.30"})},
        {-25, 25, texts({"-20", "+0", "+20"})},
        {-95, -15, texts({"-80", "-60", "-40", "-20"})},
        {1000, 3500, texts({" 1000", " 2000", " 3000"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(layOut(c.min, c.max, 126).labels, c.labels) << c.min << ".." << c.max;
}

TEST(CtValueAxis, FlatAndNearFlatRangesAreWidenedAndTerminate)
{
    // A flat range grows by one percent of its value on each side, so 50 becomes 49.5 to 50.5, and
    // zero grows by 1. Near 1e12 neighbouring doubles are about 1.2e-4 apart, so the last range
    // spans a single step between doubles, and adding a smaller tick step would never advance.
    struct Case {
        double min, max, wantMin, wantMax;
    } cases[] = {
        {50, 50, 49.5, 50.5},
        {0, 0, -1, 1},
        {-20, -20, -20.2, -19.8},
        // Narrower than the doubles can step through: treated as flat at its middle.
        {1e12, 1e12 + 1e-4, 1e12 - 1e10, 1e12 + 1e10},
    };
    for (const Case& c : cases) {
        tvltest::FixedMetrics m;
        CtObjectSmartPtr<CtValueAxis> axis(new CtValueAxis);
        axis->setup(m, CtRange<double>(c.min, c.max), 400, 0);
        EXPECT_NEAR(axis->range().min, c.wantMin, std::fabs(c.wantMin) * 1e-12) << c.min;
        EXPECT_NEAR(axis->range().max, c.wantMax, std::fabs(c.wantMax) * 1e-12) << c.max;
        EXPECT_FALSE(axis->ticks().empty());
        EXPECT_LE(axis->ticks().size(), kCtMaxValueTicks);
    }
}

TEST(CtValueAxis, HugeValuesGetBoundedLabels)
{
    // In millions 1e300 still has 295 digits before the point, so a label's length depends on the
    // value and fits no small fixed buffer.
    const Layout l = layOut(1e300, 3e300, 126);
    ASSERT_FALSE(l.labels.empty());
    for (const wxString& s : l.labels) {
        EXPECT_TRUE(s.EndsWith("M")) << s;
        EXPECT_GT(s.length(), 290u) << "the whole number is written, not cut off";
    }
}

TEST(CtValueAxis, TicksCrossingZeroHitZeroExactly)
{
    // Sums of tenths land a rounding error off zero; that tick must be 0 with a plain label.
    const double ranges[][2] = {{-0.3, 0.9}, {-0.7, 0.5}, {-0.35, 0.62}, {-1.3, 0.4}, {-0.06, 0.03}};
    // Starting at -0.3 and adding 0.1 three times gives about 2.8e-17 instead of 0.
    for (const auto& r : ranges) {
        const Layout l = layOut(r[0], r[1], 400);
        bool sawZero = false;
        for (size_t i = 0; i < l.ticks.size(); ++i) {
            EXPECT_FALSE(l.ticks[i] != 0 && std::fabs(l.ticks[i]) < 1e-9) << r[0] << ": " << l.ticks[i];
            // Negative zero compares equal to 0, so a wrong sign would show only in the label.
            EXPECT_FALSE(l.labels[i].StartsWith("-") && l.ticks[i] == 0) << l.labels[i];
            sawZero = sawZero || l.ticks[i] == 0;
        }
        EXPECT_TRUE(sawZero) << r[0] << ".." << r[1];
    }
}

TEST(CtValueAxis, NoTicksForEmptyRangeShortAxisOrInvalidFont)
{
    EXPECT_TRUE(layOut(1e100, -1e100, 400).ticks.empty()) << "an empty range (no data)";
    // The label height is also 14 here, so equality already counts as too short.
    EXPECT_TRUE(layOut(0, 100, 14).ticks.empty()) << "length not above the label height";
    EXPECT_TRUE(layOut(0, std::nan(""), 400).ticks.empty());

    tvltest::FixedMetrics m;
    CtObjectSmartPtr<CtValueAxis> axis(new CtValueAxis);
    // This is a copy, so the changed font reaches the axis only through setConfig.
    CtAxisConfiguration cfg = axis->getConfig();
    cfg.labelFont = wxNullFont;
    axis->setConfig(cfg);
    axis->setup(m, CtRange<double>(0, 100), 400, 0);
    EXPECT_TRUE(axis->ticks().empty());
}

TEST(CtValueAxis, MinWidthFitsTheWiderEndLabelAndGetWidthTakesTheLarger)
{
    tvltest::FixedMetrics m; // 7 pixels a character
    CtObjectSmartPtr<CtValueAxis> axis(new CtValueAxis);
    axis->setup(m, CtRange<double>(0, 100), 400, 0);
    // 3 * cw + width of "X" + width of "+90" (the widest of "+0" and "+90")
    EXPECT_EQ(axis->minWidth(), 3 * 7 + 7 + 3 * 7);
    // The minimum is 49 pixels, so a request for 10 is raised to it and one for 200 stands.
    axis->setWidth(10);
    EXPECT_EQ(axis->getWidth(), axis->minWidth());
    axis->setWidth(200);
    EXPECT_EQ(axis->getWidth(), 200);
}

TEST(CtValueAxis, ScaleMapsMinimumToBottomAndLogFallsBackToLinear)
{
    tvltest::FixedMetrics m;
    CtObjectSmartPtr<CtValueAxis> axis(new CtValueAxis);
    axis->setLogScale(true);
    axis->setup(m, CtRange<double>(1, 100), 200, 0);
    EXPECT_TRUE(axis->scale().logarithmic);
    // 10 lies halfway between 1 and 100 in logarithms, hence the middle of 200 pixels; a linear
    // scale would put it near the bottom.
    EXPECT_EQ(valueToPixel(axis->scale(), 10), 100);
    // The logarithmic setting is still on, so the fallback is decided by setup from the range it
    // is given.
    axis->setup(m, CtRange<double>(-5, 100), 200, 0);
    EXPECT_FALSE(axis->scale().logarithmic) << "a range reaching below zero stays linear";
    EXPECT_EQ(valueToPixel(axis->scale(), -5), 200);
    EXPECT_EQ(valueToPixel(axis->scale(), 100), 0);
}
