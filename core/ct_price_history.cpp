/*
 * Stores a price history as parallel columns with one entry per bar; mTimestamp gives the number
 * of bars, and the security type decides which other columns are filled. Code that adds or removes
 * bars must change that same set of columns, or an index no longer means the same bar in each.
 * Inserting a quote and adjusting for a split also rely on ascending timestamps, which whoever
 * fills the bars through the raw pointers must provide. A coarser history is built as a separate
 * object, while a split rescales the bars in place.
 */
#include "ct_price_history.h"

#include "ct_errors.h"
#include "ct_utils.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr int64 kMsPerDay = 86400000;

// An empty column gives null, so callers can test the pointer itself. The pointer goes stale when
// the column reallocates; fetch it again after a resize, reserve or insert.
template <class V>
const typename V::value_type* firstOf(const V& v)
{
    return v.empty() ? nullptr : v.data();
}

template <class V>
typename V::value_type* firstOf(V& v)
{
    return v.empty() ? nullptr : v.data();
}

} // namespace

// Futures and options must pass the open interest test and then the same price tests as a spot
// quote. Volume is not part of the check, so a quote without any can be valid.
bool CtQuote::isValid() const
{
    if (timestamp <= 0)
        return false;
    switch (securityType) {
    case Ct::eFund:
        return nav > 0;
    case Ct::eFuture:
    case Ct::eOption:
        // Negated so that a NaN is refused too; openInterest <= 0 would be false for it and let it
        // through.
        if (!(openInterest > 0))
            return false;
        [[fallthrough]];
    case Ct::eSpot:
        // Written as positive tests so that a NaN anywhere fails them.
        return open > 0 && high > 0 && low > 0 && close > 0 && low <= high;
    default:
        return false;
    }
}

CtPriceHistory::CtPriceHistory() = default;

CtPriceHistory::CtPriceHistory(Ct::CtSecurityType type, Ct::CtPeriod p)
    : securityType(type), period(p)
{
}

// The CtObject part starts with a count of zero, so the copy has no holders until somebody takes a
// reference.
CtPriceHistory::CtPriceHistory(const CtPriceHistory& o)
    : CtObject(o), securityType(o.securityType), period(o.period), mTimestamp(o.mTimestamp),
      mOpen(o.mOpen), mHigh(o.mHigh), mLow(o.mLow), mClose(o.mClose), mVolume(o.mVolume),
      mOpenInterest(o.mOpenInterest), mNav(o.mNav)
{
}

// The reference count is left alone, because it counts the holders of this object and not of the
// data being copied in.
CtPriceHistory& CtPriceHistory::operator=(const CtPriceHistory& o)
{
    if (this != &o) {
        securityType = o.securityType;
        period = o.period;
        mTimestamp = o.mTimestamp;
        mOpen = o.mOpen;
        mHigh = o.mHigh;
        mLow = o.mLow;
        mClose = o.mClose;
        mVolume = o.mVolume;
        mOpenInterest = o.mOpenInterest;
        mNav = o.mNav;
    }
    return *this;
}

CtPriceHistory::~CtPriceHistory() = default;

bool CtPriceHistory::hasSpotColumns() const
{
    return securityType == Ct::eSpot || securityType == Ct::eFuture || securityType == Ct::eOption;
}

bool CtPriceHistory::hasOpenInterest() const
{
    return securityType == Ct::eFuture || securityType == Ct::eOption;
}

bool CtPriceHistory::hasNav() const { return securityType == Ct::eFund; }

// Changes only the type and period, not the columns. Use it on an empty history: after a switch
// from fund to spot with bars present, mOpen would be shorter than mTimestamp and getQuote would
// index past its end.
void CtPriceHistory::init(Ct::CtSecurityType type, Ct::CtPeriod p)
{
    securityType = type;
    period = p;
}

// The type and period stay, so the history can be refilled without another init.
void CtPriceHistory::clear()
{
    mTimestamp.clear();
    mOpen.clear();
    mHigh.clear();
    mLow.clear();
    mClose.clear();
    mVolume.clear();
    mOpenInterest.clear();
    mNav.clear();
}

unsigned CtPriceHistory::capacity() const { return static_cast<unsigned>(mTimestamp.capacity()); }
unsigned CtPriceHistory::numBars() const { return static_cast<unsigned>(mTimestamp.size()); }

const int64* CtPriceHistory::timestamp() const { return firstOf(mTimestamp); }
const double* CtPriceHistory::open() const { return firstOf(mOpen); }
const double* CtPriceHistory::high() const { return firstOf(mHigh); }
const double* CtPriceHistory::low() const { return firstOf(mLow); }
const double* CtPriceHistory::close() const { return firstOf(mClose); }
const double* CtPriceHistory::volume() const { return firstOf(mVolume); }
const double* CtPriceHistory::openInterest() const { return firstOf(mOpenInterest); }
const double* CtPriceHistory::nav() const { return firstOf(mNav); }
int64* CtPriceHistory::timestamp() { return firstOf(mTimestamp); }
double* CtPriceHistory::open() { return firstOf(mOpen); }
double* CtPriceHistory::high() { return firstOf(mHigh); }
double* CtPriceHistory::low() { return firstOf(mLow); }
double* CtPriceHistory::close() { return firstOf(mClose); }
double* CtPriceHistory::volume() { return firstOf(mVolume); }
double* CtPriceHistory::openInterest() { return firstOf(mOpenInterest); }
double* CtPriceHistory::nav() { return firstOf(mNav); }

void CtPriceHistory::reserveColumns(std::size_t n)
{
    mTimestamp.reserve(n);
    if (hasSpotColumns()) {
        mOpen.reserve(n);
        mHigh.reserve(n);
        mLow.reserve(n);
        mClose.reserve(n);
        mVolume.reserve(n);
    }
    if (hasOpenInterest())
        mOpenInterest.reserve(n);
    if (hasNav())
        mNav.reserve(n);
}

// The range test relies on the other types lying between eSpot and eFund in value. An invalid type
// is refused before a column is touched.
int CtPriceHistory::reserve(unsigned n)
{
    if (securityType < Ct::eSpot || securityType > Ct::eFund)
        return eInvalidSecurityType;
    reserveColumns(n);
    return eNoError;
}

int CtPriceHistory::resize(unsigned n)
{
    // Doubling keeps bar-by-bar filling from reallocating at every bar. Done in size_t so
    // that doubling a large capacity cannot wrap round to a small one.
    std::size_t cap = mTimestamp.capacity();
    // With a capacity of 100 and n = 250, want goes 100, 200, 400 and room for 400 bars is
    // reserved. Without any capacity yet, want is exactly n.
    std::size_t want = cap == 0 ? n : cap;
    while (want < n)
        want *= 2;
    // reserve takes an unsigned, so a doubled value beyond that range falls back to n, which fits.
    if (want > std::numeric_limits<unsigned>::max())
        want = n;
    if (want > cap)
        reserve(static_cast<unsigned>(want));

    // New bars are zeros for the caller to fill in, and shrinking drops bars from the end. Zero
    // stamps behind real ones break the ascending order, so fill them before calling
    // insertOrReplaceQuote.
    mTimestamp.resize(n, 0);
    if (hasSpotColumns()) {
        mOpen.resize(n, 0.0);
        mHigh.resize(n, 0.0);
        mLow.resize(n, 0.0);
        mClose.resize(n, 0.0);
        mVolume.resize(n, 0.0);
    }
    if (hasOpenInterest())
        mOpenInterest.resize(n, 0.0);
    if (hasNav())
        mNav.resize(n, 0.0);
    return eNoError;
}

// The caller owns the copy. An empty history gives null, so check the result.
CtPriceHistory* CtPriceHistory::clone() const
{
    if (mTimestamp.empty())
        return nullptr;
    return new CtPriceHistory(*this);
}

// Merges neighbouring bars that alignDate maps to the same stamp into one bar of the target
// period. The result is null when the target is finer than this period or there are no bars; the
// comparison relies on longer periods having larger enum values.
CtPriceHistory* CtPriceHistory::transform(Ct::CtPeriod target) const
{
    if (target < period || mTimestamp.empty())
        return nullptr;
    // This is the same object and not a copy, so changes made through the result alter this
    // history. A caller that holds the result in a CtObjectSmartPtr handles both cases alike,
    // provided this history is itself held by reference.
    if (target == period)
        return const_cast<CtPriceHistory*>(this);

    std::unique_ptr<CtPriceHistory> out(
        new CtPriceHistory(static_cast<Ct::CtSecurityType>(securityType), target));

    // Size the result from the span of the history. The span is taken as 0 when the bars
    // are out of order, and the estimate never exceeds the number of bars (a group holds at
    // least one), so a disordered or extreme history cannot ask for a huge reservation.
    const std::size_t n = mTimestamp.size();
    const int64 first = mTimestamp.front();
    const int64 last = mTimestamp.back();
    std::uint64_t days = 1;
    // The subtraction is unsigned because the difference of two extreme stamps could overflow
    // int64.
    if (last > first)
        days = (static_cast<std::uint64_t>(last) - static_cast<std::uint64_t>(first)) / kMsPerDay + 1;
    std::uint64_t estimate = 0;
    switch (target) {
    case Ct::eWeekly: estimate = days / 7; break;
    case Ct::eMonthly: estimate = days / 30; break;
    case Ct::eQuarterly: estimate = days / 90; break;
    case Ct::eYearly: estimate = days / 365; break;
    default: estimate = 0; break;
    }
    // The extra 2 leaves room for partly filled groups at the ends. Stamps 364 days apart give
    // days = 365, so a weekly target gets 365 / 7 = 52, plus 2 = 54, or n if that is smaller.
    estimate = std::min<std::uint64_t>(estimate + 2, n);
    out->reserveColumns(static_cast<std::size_t>(estimate));

    const bool spot = hasSpotColumns();
    const bool oi = hasOpenInterest();
    const bool fund = hasNav();
    std::size_t i = 0;
    int64 key = CtUtils::alignDate(mTimestamp[0], target);
    // nextKey carries the stamp that ended one group over to the next, so alignDate runs once per
    // bar. Only neighbours merge: keys A, A, B, A give three bars, not two.
    while (i < n) {
        std::size_t j = i + 1;
        int64 nextKey = key;
        while (j < n && (nextKey = CtUtils::alignDate(mTimestamp[j], target)) == key)
            ++j;
        // Group is bars [i, j).
        out->mTimestamp.push_back(key);
        if (spot) {
            // High and low start from the first bar, since a low starting at 0 would never rise to
            // a real price. Bars with high, low and volume of 12, 9, 100 and 14, 10, 50 merge into
            // 14, 9, 150.
            double hi = mHigh[i], lo = mLow[i], vol = 0;
            for (std::size_t k = i; k < j; ++k) {
                hi = std::max(hi, mHigh[k]);
                lo = std::min(lo, mLow[k]);
                vol += mVolume[k];
            }
            out->mOpen.push_back(mOpen[i]);
            out->mHigh.push_back(hi);
            out->mLow.push_back(lo);
            out->mClose.push_back(mClose[j - 1]);
            out->mVolume.push_back(vol);
        }
        if (oi) {
            double sum = 0;
            for (std::size_t k = i; k < j; ++k)
                sum += mOpenInterest[k];
            out->mOpenInterest.push_back(sum);
        }
        if (fund)
            out->mNav.push_back(mNav[j - 1]);
        i = j;
        key = nextKey;
    }
    return out.release();
}

// Multiplies prices before the split by a / b and volumes by b / a, which keeps price times volume
// unchanged. With a = 1 and b = 2, a close of 100 becomes 50 and a volume of 1000 becomes 2000.
// Nothing records the adjustment, so a second call scales the bars again.
int CtPriceHistory::updateForSplit(int64 date, int a, int b)
{
    // A split ratio has two positive terms; anything else would flip signs or divide by zero.
    if (a <= 0 || b <= 0)
        return eInvalidInput;
    if (a == b || mTimestamp.empty())
        return eNoError;

    // Daily and longer bars are compared by calendar date, so a bar of the split day is
    // left alone even when its stamp sits an hour before the date's stamp (daylight saving).
    // The date itself may be a bar stamp (a detected split) or the local midnight a date
    // control gives (an entered one); dateDayNumber reads both as the same day.
    const bool byDate = period >= Ct::eDaily;
    const int64 splitDay = byDate ? CtUtils::dateDayNumber(date) : 0;
    auto before = [&](int64 ts) { return byDate ? CtUtils::barDayNumber(ts) < splitDay : ts < date; };
    // With ascending bars the two ends settle it: either no bar precedes the split, or all of them
    // do and the split lies beyond this history. Both leave the data unchanged and still return
    // eNoError.
    if (!before(mTimestamp.front()) || before(mTimestamp.back()))
        return eNoError;

    const double fa = a, fb = b;
    const bool spot = hasSpotColumns();
    const bool oi = hasOpenInterest();
    const bool fund = hasNav();
    const std::size_t n = mTimestamp.size();
    for (std::size_t k = 0; k < n && before(mTimestamp[k]); ++k) {
        if (spot) {
            mOpen[k] = mOpen[k] * fa / fb;
            mHigh[k] = mHigh[k] * fa / fb;
            mLow[k] = mLow[k] * fa / fb;
            mClose[k] = mClose[k] * fa / fb;
            mVolume[k] = mVolume[k] * fb / fa;
        }
        if (oi)
            mOpenInterest[k] = mOpenInterest[k] * fb / fa;
        if (fund)
            mNav[k] = mNav[k] * fa / fb;
    }
    return eNoError;
}

// Fields for which the type has no column keep what out held before, so a reused CtQuote can carry
// old values in them.
int CtPriceHistory::getQuote(unsigned index, CtQuote& out) const
{
    if (index >= mTimestamp.size())
        return eInvalidInput;
    out.securityType = securityType;
    out.timestamp = mTimestamp[index];
    if (hasSpotColumns()) {
        out.open = mOpen[index];
        out.high = mHigh[index];
        out.low = mLow[index];
        out.close = mClose[index];
        out.volume = mVolume[index];
    }
    if (hasOpenInterest())
        out.openInterest = mOpenInterest[index];
    if (hasNav())
        out.nav = mNav[index];
    return eNoError;
}

// Keeps the bars ascending with one bar per stamp and returns the index used. With stamps 10, 20,
// 30, a quote at 20 overwrites index 1, while one at 25 goes in at index 2 and moves 30 to index
// 3. isValid is not consulted here.
unsigned CtPriceHistory::insertOrReplaceQuote(const CtQuote& q)
{
    auto it = std::lower_bound(mTimestamp.begin(), mTimestamp.end(), q.timestamp);
    const std::size_t pos = static_cast<std::size_t>(it - mTimestamp.begin());
    const bool replace = it != mTimestamp.end() && *it == q.timestamp;

    // The history's own type chooses the columns, whatever q says it is.
    auto put = [&](Corv_vector<double>& col, double v) {
        if (replace)
            col[pos] = v;
        else
            col.insert(col.begin() + static_cast<std::ptrdiff_t>(pos), v);
    };
    // pos and replace are worked out before this insert, because it invalidates the iterator they
    // came from.
    if (!replace)
        mTimestamp.insert(it, q.timestamp);
    if (hasSpotColumns()) {
        put(mOpen, q.open);
        put(mHigh, q.high);
        put(mLow, q.low);
        put(mClose, q.close);
        put(mVolume, q.volume);
    }
    if (hasOpenInterest())
        put(mOpenInterest, q.openInterest);
    if (hasNav())
        put(mNav, q.nav);
    return static_cast<unsigned>(pos);
}

// Later bars move down by one, so delete several from the highest index to the lowest.
int CtPriceHistory::deleteQuote(unsigned index)
{
    if (index >= mTimestamp.size())
        return eInvalidInput;
    const auto at = static_cast<std::ptrdiff_t>(index);
    mTimestamp.erase(mTimestamp.begin() + at);
    if (hasSpotColumns()) {
        mOpen.erase(mOpen.begin() + at);
        mHigh.erase(mHigh.begin() + at);
        mLow.erase(mLow.begin() + at);
        mClose.erase(mClose.begin() + at);
        mVolume.erase(mVolume.begin() + at);
    }
    if (hasOpenInterest())
        mOpenInterest.erase(mOpenInterest.begin() + at);
    if (hasNav())
        mNav.erase(mNav.begin() + at);
    return eNoError;
}
