// Closed intervals of bar indices and of values.
#pragma once

/// A closed interval [min, max]; a value range counts as empty while max < min.
template <class T>
class CtRange {
public:
    CtRange() = default;
    CtRange(T lo, T hi) : min(lo), max(hi) {}

    /// True while max < min (no value inside).
    bool isEmpty() const { return max < min; }
    bool operator==(const CtRange& o) const { return min == o.min && max == o.max; }
    bool operator!=(const CtRange& o) const { return !(*this == o); }

    T min{};
    T max{};
};
