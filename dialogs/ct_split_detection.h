// Stock splits: the ratio type, and the search of a daily history for the jumps splits leave.
#pragma once

#include "ct_defs.h"
#include "ct_price_history.h"

#include <boost/rational.hpp>

#include <vector>

/// Old number of shares over new number of shares, kept reduced (0/1 for zero).
using CtSplitRatio = boost::rational<int>;

/// One detected or entered split: the bars before date get their prices multiplied by
/// oldShares/newShares (1/2 for a two-for-one split).
struct CtSplitEntry {
    int64 date;    ///< stamp of the first bar at the new level, or the date a split dialog gave
    int oldShares; ///< numerator of the ratio
    int newShares; ///< denominator of the ratio
};

/// The split ratio a price ratio x rounds to (2.0 gives 2/1, 0.6 gives 2/3, below 0.05 gives
/// 0/1); 1/1 (no split) for an x that is not positive and finite or too large to express.
CT_API CtSplitRatio toSplitRatio(double x);

/// Appends the splits found in h to out, in date order. A bar counts when its price level
/// differs from the previous bar's by a split ratio other than 1/1 and the two bars do not
/// overlap; bars whose price sums are not positive and finite are passed over.
CT_API void detectSplits(const CtPriceHistory& h, std::vector<CtSplitEntry>& out);
