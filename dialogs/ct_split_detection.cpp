#include "ct_split_detection.h"

#include <cmath>

namespace {

// A ratio can only be built from numbers whose rounding still fits an int.
constexpr double kLargestRatio = 1 << 30;

bool usable(double sum) { return std::isfinite(sum) && sum > 0; }

} // namespace

CtSplitRatio toSplitRatio(double x)
{
    if (!std::isfinite(x) || x <= 0 || x >= kLargestRatio)
        return CtSplitRatio(1);
    const int whole = static_cast<int>(x);
    const double fraction = x - whole;
    double add = 0;
    if (fraction >= 0.05) {
        const int tenths = static_cast<int>(10 * fraction + 0.5);
        add = 10.0 / tenths;
    }
    const int num = static_cast<int>(whole + add + 0.5);
    int den = static_cast<int>(num / x + 0.5);
    if (den == 0)
        den = 1;
    return CtSplitRatio(num, den);
}

void detectSplits(const CtPriceHistory& h, std::vector<CtSplitEntry>& out)
{
    const unsigned n = h.numBars();
    if (n < 2)
        return;
    const bool fund = h.getSecurityType() == Ct::eFund;
    const int64* ts = h.timestamp();
    const double* open = h.open();
    const double* high = h.high();
    const double* low = h.low();
    const double* close = h.close();
    const double* nav = h.nav();
    if (fund ? !nav : !(open && high && low && close))
        return;
    auto level = [&](unsigned i) { return fund ? nav[i] : open[i] + high[i] + low[i] + close[i]; };
    for (unsigned i = 1; i < n; ++i) {
        const double previous = level(i - 1);
        const double current = level(i);
        // A bar without a usable price (a zero or a gap in the data) says nothing about splits.
        if (!usable(previous) || !usable(current))
            continue;
        const CtSplitRatio ratio = toSplitRatio(current / previous);
        int num = ratio.numerator();
        int den = ratio.denominator();
        if (num == den)
            continue;
        // A fund has one value per bar: the jump of that value is its own gap.
        const bool gapAbove = fund || high[i - 1] < low[i];
        const bool gapBelow = fund || low[i - 1] > high[i];
        if (num / den >= 1) {
            // The level rose: a consolidation, taken as a whole ratio of at least 2.
            if (!gapAbove || num / den < 2)
                continue;
            if (den > 1) {
                num = static_cast<int>(static_cast<double>(num) / den + 0.5);
                den = 1;
            }
        } else {
            if (!gapBelow)
                continue;
            // Below 1/2 (den is positive, so 2 num < den compares the fractions exactly).
            if (num != 0 && 2 * long(num) < long(den)) {
                const CtSplitRatio rounded(1, static_cast<int>(static_cast<double>(den) / num + 0.5));
                num = rounded.numerator();
                den = rounded.denominator();
            }
        }
        out.push_back(CtSplitEntry{ts[i], num, den});
    }
}
