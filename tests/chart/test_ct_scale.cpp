/*
 * Checks the arithmetic that carries chart values to pixels and back. setupScale fills a CtScale
 * from a value range and the pixels of its two ends, and valueToPixel and pixelToValue then read
 * that object, so setup comes first. The step and pixel helpers are tested alone with edge values.
 */
#include "ct_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NiceTickStep, StepsAreOneTwoFourFiveOrTenTimesAPowerOfTen)
{
    struct Case {
        // The cuts lie at 1.5, 3, 4.5 and 7 times a power of ten, and a value on a cut goes up:
        // 0.03 gives 0.04, while 2500 gives 2000.
        double x, step;
    } cases[] = {
        {1.0, 1.0},    {1.49, 1.0},  {1.5, 2.0},   {2.99, 2.0},  {3.0, 4.0},   {4.49, 4.0},
        {4.5, 5.0},    {6.99, 5.0},  {7.0, 10.0},  {8.33, 10.0}, {100.0 / 12, 10.0},
        {25.0, 20.0},  {0.25, 0.2},  {0.03, 0.04}, {2500.0, 2000.0}, {150000.0, 200000.0},
        {0.0007, 0.001},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(niceTickStep(c.x), c.step) << "x = " << c.x;
}

TEST(NiceTickStep, NonPositiveAndNonFiniteGiveZero)
{
    for (double x : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(niceTickStep(x), 0.0) << x;
}

TEST(CtPixel, TruncatesTowardZeroClampsAndMapsNaNToZero)
{
    // Converting a double outside the range of int is undefined in C++, so the limit must apply
    // before the cast. NaN compares false with any limit, so a plain range test does not catch it.
    struct Case {
        double v;
        int px;
    } cases[] = {
        {0.9, 0},
        {-0.9, 0},
        {12.7, 12},
        {-12.7, -12},
        {1e300, kCtPixelLimit},
        {-1e300, -kCtPixelLimit},
        {std::numeric_limits<double>::infinity(), kCtPixelLimit},
        {-std::numeric_limits<double>::infinity(), -kCtPixelLimit},
        {std::nan(""), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ctPixel(c.v), c.px) << c.v;
}

TEST(CtScale, DefaultScaleIsIdentityWithEmptyRange)
{
    CtScale s;
    EXPECT_EQ(s.factor, 1.0);
    EXPECT_EQ(s.offset, 0.0);
    EXPECT_FALSE(s.logarithmic);
    EXPECT_EQ(s.min, 0.0);
    EXPECT_EQ(s.max, -1.0);
    EXPECT_EQ(s.shift, 0);
}

TEST(CtScale, LinearMapsEndsAndRoundsHalfUpThenAddsShift)
{
    CtScale s;
    s.shift = 7;
    setupScale(s, 0, 100, 400, 0, false);
    EXPECT_EQ(s.shift, 7) << "setupScale leaves the shift alone";
    EXPECT_FALSE(s.logarithmic);
    EXPECT_DOUBLE_EQ(s.factor, -4.0);
    EXPECT_DOUBLE_EQ(s.offset, 400.0);
    EXPECT_EQ(valueToPixel(s, 0), 407);
    EXPECT_EQ(valueToPixel(s, 100), 7);
    EXPECT_EQ(valueToPixel(s, 50.1), 207); // 199.6 + 0.5 truncates to 200
    EXPECT_EQ(valueToPixel(s, std::nan("")), 7) << "NaN reaches the pixel helper, not the toolkit";
    // A pixel from valueToPixel must lose the shift first: 207 - 7 = 200, and (200 - 400) / -4 =
    // 50.
    EXPECT_DOUBLE_EQ(pixelToValue(s, 200), 50.0) << "pixelToValue works in the scale's own frame";
}

TEST(CtScale, LogarithmicOnlyForPositiveDistinctEnds)
{
    CtScale s;
    setupScale(s, 1, 100, 200, 0, true);
    EXPECT_TRUE(s.logarithmic);
    EXPECT_EQ(valueToPixel(s, 10), 100);
    EXPECT_NEAR(pixelToValue(s, 100), 10.0, 1e-9);

    struct Case {
        double min, max;
    } linear[] = {{0, 100}, {-5, 100}, {5, 5}};
    for (const Case& c : linear) {
        // On the first pass s is still logarithmic from the setup above, so setupScale must also
        // clear the flag.
        setupScale(s, c.min, c.max, 200, 0, true);
        EXPECT_FALSE(s.logarithmic) << c.min << ".." << c.max;
    }
}

TEST(CtScale, FlatRangeHasZeroFactorAndMapsToPixelOfMin)
{
    CtScale s;
    setupScale(s, 5, 5, 30, 0, false);
    EXPECT_EQ(s.factor, 0.0);
    EXPECT_EQ(valueToPixel(s, 5), 30);
    // A zero factor cannot be inverted, so the result is 0 instead of a division by zero.
    EXPECT_EQ(pixelToValue(s, 12), 0.0);
}

TEST(CtScale, OverflowingRangeStaysFinite)
{
    CtScale s;
    setupScale(s, -1e308, 1e308, 400, 0, false); // max - min overflows to infinity
    EXPECT_TRUE(std::isfinite(s.factor));
    EXPECT_TRUE(std::isfinite(s.offset));
}
