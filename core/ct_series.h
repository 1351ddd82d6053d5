// A view of one data series over a range of bars.
#pragma once

/// Values of bars first..last; the value of bar i is data[i - offset]. Does not own data.
/// Starts as an empty range (last below first, no values).
struct CtSeries {
    unsigned first = 1;
    unsigned last = 0;
    unsigned offset = 0;
    const double* data = nullptr;

    /// True when there is no value to read: no data or last below first.
    bool isEmpty() const { return data == nullptr || last < first; }
};
