// Rounding price ratios to split ratios, and finding splits in a daily history.
#include "ct_split_detection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Bar {
    double open, high, low, close;
};

CtPriceHistory spot(const std::vector<Bar>& bars)
{
    CtPriceHistory h(Ct::eSpot, Ct::eDaily);
    h.resize(unsigned(bars.size()));
    for (unsigned i = 0; i < bars.size(); ++i) {
        h.timestamp()[i] = int64(20000 + i) * 86400000;
        h.open()[i] = bars[i].open;
        h.high()[i] = bars[i].high;
        h.low()[i] = bars[i].low;
        h.close()[i] = bars[i].close;
        h.volume()[i] = 100;
    }
    return h;
}

// A bar of one price level p, spanning p - spread to p + spread.
Bar level(double p, double spread = 0.5) { return {p, p + spread, p - spread, p}; }

} // namespace

TEST(SplitRatio, PriceRatiosRoundToSplitRatios)
{
    const struct {
        double x;
        int num, den;
    } cases[] = {
        {2.0, 2, 1}, {1.5, 3, 2}, {0.7, 1, 1}, {0.6, 2, 3}, {0.5, 1, 2}, {0.3, 3, 10}, {0.04, 0, 1},
        {1.0, 1, 1}, {3.02, 3, 1}, {0.25, 1, 4}, {0.1, 1, 10},
        // A fraction of exactly 5 % is rounded, not dropped.
        {0.05, 1, 20},
        // No price ratio at all: not a split.
        {0.0, 1, 1}, {-2.0, 1, 1}, {std::numeric_limits<double>::infinity(), 1, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1, 1}, {1e300, 1, 1},
    };
    for (const auto& c : cases) {
        const CtSplitRatio r = toSplitRatio(c.x);
        EXPECT_EQ(r.numerator(), c.num) << c.x;
        EXPECT_EQ(r.denominator(), c.den) << c.x;
    }
}

TEST(SplitRatio, IsKeptReducedAndRefusesAZeroDenominator)
{
    const CtSplitRatio r(2, 4);
    EXPECT_EQ(r.numerator(), 1);
    EXPECT_EQ(r.denominator(), 2);
    EXPECT_EQ(CtSplitRatio(0, 5).denominator(), 1);
    EXPECT_EQ(CtSplitRatio(3, -6).numerator(), -1);
    EXPECT_THROW(CtSplitRatio(1, 0), boost::bad_rational);
}

TEST(SplitDetection, FindsJumpsWithAGapBetweenTheBars)
{
    const struct {
        const char* what;
        std::vector<Bar> bars;
        std::vector<std::pair<int, int>> ratios; // one per entry, dated at bar 1
    } cases[] = {
        {"one bar", {level(10)}, {}},
        {"no jump", {level(10), level(10.2), level(9.9)}, {}},
        {"halves with a gap", {level(10), level(5)}, {{1, 2}}},
        {"halves without a gap", {{10, 10, 4, 10}, {5, 5, 5, 5}}, {}},
        {"doubles with a gap", {level(10), level(20)}, {{2, 1}}},
        {"rises by half with a gap", {level(10), level(15)}, {}},
        {"falls to 0.6", {level(10), level(6)}, {{2, 3}}},
        {"falls to 0.3", {level(10), level(3, 0.1)}, {{1, 3}}},
        {"falls to 0.7", {level(10), level(7)}, {}},
        {"falls below 5 %", {level(100), level(4, 0.1)}, {{0, 1}}},
        {"triples to a whole ratio", {level(10), level(31)}, {{3, 1}}},
        {"rise of 2.5 is 2", {level(10), level(25)}, {{2, 1}}},
        {"rise of 2.4 is 5/2, rounded to 3", {level(10), level(24)}, {{3, 1}}},
        // Bars without a usable price say nothing; the jumps around them are not splits.
        {"zero prices", {level(10), {0, 0, 0, 0}, level(5)}, {}},
        {"negative prices", {level(10), {-1, -1, -1, -1}, level(5)}, {}},
        {"no price", {level(10), {NAN, NAN, NAN, NAN}, level(5)}, {}},
        {"zero before a real split", {{0, 0, 0, 0}, level(10), level(5)}, {{1, 2}}},
        // Bars whose close moves unlike their level: the level is the sum of all four prices.
        // Level halves (40 to 20), the close falls to 0.39 (which would read 1:3).
        {"level halves, close falls further", {{11, 12, 8, 9}, {7, 7, 2.5, 3.5}}, {{1, 2}}},
        // Level falls to 0.7 (no split), the close to 0.6 (which would read 2:3).
        {"level falls to 0.7, close to 0.6", {{10, 11, 9, 10}, {8.5, 8.5, 5, 6}}, {}},
        // Level doubles (40 to 80), the close rises by 1.6 (which would read no split).
        {"level doubles, close rises by 1.6", {{10, 11, 9, 10}, {25, 27, 12, 16}}, {{2, 1}}},
        // Bars that touch have no gap between them; a hair apart they have one.
        {"rise onto the previous high", {{10, 11, 9, 10}, {25, 27, 11, 17}}, {}},
        {"rise just above the previous high", {{10, 11, 9, 10}, {25, 27, 11.01, 16.99}}, {{2, 1}}},
        {"fall onto the previous low", {{10, 11, 9, 10}, {4, 9, 3, 4}}, {}},
        {"fall just below the previous low", {{10, 11, 9, 10}, {4, 8.99, 3, 4.01}}, {{1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CtPriceHistory h = spot(c.bars);
        std::vector<CtSplitEntry> found{{1, 9, 9}}; // appended to, not replaced
        detectSplits(h, found);
        ASSERT_EQ(found.size(), c.ratios.size() + 1);
        for (std::size_t i = 0; i < c.ratios.size(); ++i) {
            EXPECT_EQ(found[i + 1].date, h.timestamp()[h.numBars() - 1]);
            EXPECT_EQ(found[i + 1].oldShares, c.ratios[i].first);
            EXPECT_EQ(found[i + 1].newShares, c.ratios[i].second);
        }
    }
}

TEST(SplitDetection, EntriesComeInDateOrderAndFundsUseTheirValue)
{
    const CtPriceHistory h = spot({level(40), level(20), level(20), level(10), level(30)});
    std::vector<CtSplitEntry> found;
    detectSplits(h, found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].date, h.timestamp()[1]);
    EXPECT_EQ(found[1].date, h.timestamp()[3]);
    EXPECT_EQ(found[2].date, h.timestamp()[4]);
    EXPECT_EQ(found[2].oldShares, 3);

    CtPriceHistory fund(Ct::eFund, Ct::eDaily);
    fund.resize(3);
    for (unsigned i = 0; i < 3; ++i)
        fund.timestamp()[i] = int64(i) * 86400000;
    fund.nav()[0] = 8;
    fund.nav()[1] = 4;
    fund.nav()[2] = 0;
    found.clear();
    detectSplits(fund, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].newShares, 2);
}
