// The bars of one security at one period, kept as parallel columns so that indicator
// functions can read them in place.
#pragma once

#include "corv_alloc.h"
#include "ct_defs.h"
#include "ct_object.h"

#include <cstdint>

namespace Ct {

/// Kind of security; it decides which value columns a history has.
enum CtSecurityType : std::int32_t {
    eSpot = 1,   ///< open, high, low, close, volume
    eFuture = 2, ///< the spot columns plus openInterest
    eOption = 3, ///< the spot columns plus openInterest
    eFund = 4,   ///< nav only
};

/// Length of a bar in seconds; values below eDaily are intraday.
enum CtPeriod : std::int32_t {
    eMinute = 60,
    eDaily = 86400,
    eWeekly = 432000,
    eMonthly = 2629800,
    eQuarterly = 7889400,
    eYearly = 31557600,
};

} // namespace Ct

/// One bar as a plain record (no constructor: callers fill what they need).
struct CT_API CtQuote {
    std::int32_t securityType;
    int64 timestamp; ///< ms since 1970-01-01 00:00 UTC
    double open;
    double high;
    double low;
    double close;
    double volume;
    double openInterest;
    double nav;

    /// True when the fields the type uses are plausible: positive time and prices, low <= high; NaN fails.
    bool isValid() const;
};

/// Bars of one security at one period; the columns of other types than its own stay empty.
class CT_API CtPriceHistory : public CtObject {
public:
    /// Type and period 0 (not yet set), no bars.
    CtPriceHistory();
    /// Empty history of that type and period.
    CtPriceHistory(Ct::CtSecurityType type, Ct::CtPeriod period);
    /// Copies type, period and all columns; the copy is a new object with its own count.
    CtPriceHistory(const CtPriceHistory& other);
    /// Copies type, period and all columns; the target keeps its own count.
    CtPriceHistory& operator=(const CtPriceHistory& other);
    ~CtPriceHistory() override;

    /// Sets type and period; the columns are left alone.
    void init(Ct::CtSecurityType type, Ct::CtPeriod period);
    /// Empties every column, keeping the capacity.
    void clear();
    /// Capacity of the timestamp column.
    unsigned capacity() const;
    /// Number of bars (timestamps).
    unsigned numBars() const;
    Ct::CtSecurityType getSecurityType() const { return static_cast<Ct::CtSecurityType>(securityType); }
    Ct::CtPeriod getPeriod() const { return static_cast<Ct::CtPeriod>(period); }

    /// First element of a column, or null when it is empty.
    const int64* timestamp() const;
    const double* open() const;
    const double* high() const;
    const double* low() const;
    const double* close() const;
    const double* volume() const;
    const double* openInterest() const;
    const double* nav() const;
    /// Writable column pointers for filling values after resize (null when empty).
    int64* timestamp();
    double* open();
    double* high();
    double* low();
    double* close();
    double* volume();
    double* openInterest();
    double* nav();

    /// Reserves n bars in the timestamp column and the type's value columns; 37 for a type outside 1..4.
    int reserve(unsigned n);
    /// Sets the number of bars (new values 0), growing capacity by doubling; always 0.
    int resize(unsigned n);

    /// A new copy (count 0, caller owns it), or null when there are no bars.
    CtPriceHistory* clone() const;
    /// Bars grouped into the longer period: null for a shorter target or no bars, this
    /// object itself for the same period, else a new history the caller owns.
    CtPriceHistory* transform(Ct::CtPeriod target) const;
    /// Scales bars dated before date: prices by a/b, volume and open interest by b/a;
    /// 55 when a or b is not positive, else 0.
    int updateForSplit(int64 date, int a, int b);

    /// Fills out with bar index (type, timestamp and the type's values); 55 when out of range.
    int getQuote(unsigned index, CtQuote& out) const;
    /// Replaces the bar with q's timestamp or inserts q in order; returns its index.
    unsigned insertOrReplaceQuote(const CtQuote& q);
    /// Removes bar index; 55 when out of range.
    int deleteQuote(unsigned index);

private:
    bool hasSpotColumns() const;
    bool hasOpenInterest() const;
    bool hasNav() const;
    void reserveColumns(std::size_t n);

    std::int32_t securityType = 0;
    std::int32_t period = 0;
    Corv_vector<int64> mTimestamp;
    Corv_vector<double> mOpen;
    Corv_vector<double> mHigh;
    Corv_vector<double> mLow;
    Corv_vector<double> mClose;
    Corv_vector<double> mVolume;
    Corv_vector<double> mOpenInterest;
    Corv_vector<double> mNav;
};
