#include "ct_calculator.h"

#include "corv_alloc.h"
#include "ct_errors.h"
#include "ct_indicator.h"
#include "ct_series_id.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace {

// ---- the order of cached indicator outputs ----------------------------------------------

int compareDouble(double a, double b)
{
    // NaN equals NaN and orders last, so the map keeps a strict weak order whatever the values.
    const bool na = std::isnan(a), nb = std::isnan(b);
    if (na || nb)
        return na == nb ? 0 : (na ? 1 : -1);
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
int compareScalar(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Every value type compares by its own member: reading another member of the union would
// look at bytes the value never set.
int compareValue(const CtValue& x, const CtValue& y)
{
    if (int c = compareScalar(x.type, y.type))
        return c;
    switch (x.type) {
    case eInt32: return compareScalar(x.value.i32, y.value.i32);
    case eUInt32: return compareScalar(x.value.u32, y.value.u32);
    case eInt64: return compareScalar(x.value.i64, y.value.i64);
    case eUInt64: return compareScalar(x.value.u64, y.value.u64);
    case eFloat: return compareDouble(x.value.f, y.value.f);
    case eDouble: return compareDouble(x.value.d, y.value.d);
    default: return 0;
    }
}

int compareOptParams(const Corv_vector<CtOptParam>& x, const Corv_vector<CtOptParam>& y)
{
    if (int c = compareScalar(x.size(), y.size()))
        return c;
    for (size_t i = 0; i < x.size(); ++i) {
        if (int c = compareScalar(static_cast<unsigned>(x[i].name), static_cast<unsigned>(y[i].name)))
            return c;
        if (int c = compareValue(x[i].value, y[i].value))
            return c;
    }
    return 0;
}

int compareInputs(const Corv_vector<int>& x, const Corv_vector<int>& y)
{
    if (int c = compareScalar(x.size(), y.size()))
        return c;
    for (size_t i = 0; i < x.size(); ++i)
        if (int c = compareScalar(x[i], y[i]))
            return c;
    return 0;
}

// Two indicators share one cached output exactly when they would compute the same thing:
// same name, same input kinds and the same value of every parameter.
int compareIndicators(const CtIndicator* a, const CtIndicator* b)
{
    if (a == b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    if (int c = compareScalar(static_cast<unsigned>(b->getName()), static_cast<unsigned>(a->getName())))
        return c;
    if (int c = compareInputs(a->getInputs(), b->getInputs()))
        return c;
    return compareOptParams(a->getOptParams(), b->getOptParams());
}

struct IndicatorLess {
    using is_transparent = void;
    bool operator()(const CtIndicator* a, const CtIndicator* b) const { return compareIndicators(a, b) < 0; }
};

// ---- the cache -------------------------------------------------------------------------

struct OutputSet {
    Corv_vector<CtSeries> series;
    std::vector<std::unique_ptr<double[]>> buffers;
};

struct PeriodEntry {
    PeriodEntry() = default;
    PeriodEntry(const PeriodEntry&) = delete;
    PeriodEntry& operator=(const PeriodEntry&) = delete;
    ~PeriodEntry()
    {
        for (auto& entry : keyed)
            CorvFree(const_cast<double*>(entry.second.data));
    }

    CtObjectSmartPtr<CtPriceHistory> history;
    // A load that failed (the file busy or damaged) is no empty history: its code and when it
    // failed, so that the next request a moment later reads again.
    int loadError = eNoError;
    std::chrono::steady_clock::time_point failedAt;
    std::map<CtObjectSmartPtr<CtIndicator>, OutputSet, IndicatorLess> outputs;
    std::map<void*, CtSeries> keyed;
};

typedef std::map<int, PeriodEntry> PeriodMap;

struct SecurityEntry {
    unsigned uses = 0;
    PeriodMap periods;
};

struct CacheKey {
    unsigned securityId;
    const CtDatabase* database;
    bool operator<(const CacheKey& o) const
    {
        if (securityId != o.securityId)
            return securityId < o.securityId;
        return std::less<const CtDatabase*>()(database, o.database);
    }
};

typedef std::map<CacheKey, SecurityEntry> Cache;

Cache& cache()
{
    static Cache theCache;
    return theCache;
}

SecurityEntry* findEntry(const CtDatabase* database, unsigned securityId)
{
    Cache::iterator it = cache().find(CacheKey{securityId, database});
    return it == cache().end() ? nullptr : &it->second;
}

// Entries are taken out of the map before they die, so that whatever an indicator clone or a
// history does while it is destroyed finds the cache consistent.
template <class Pred>
void dropPeriods(unsigned securityId, Pred shouldDrop)
{
    std::vector<PeriodMap::node_type> dropped;
    Cache& c = cache();
    for (Cache::iterator it = c.lower_bound(CacheKey{securityId, nullptr});
         it != c.end() && it->first.securityId == securityId; ++it) {
        PeriodMap& periods = it->second.periods;
        for (PeriodMap::iterator p = periods.begin(); p != periods.end();) {
            PeriodMap::iterator next = std::next(p);
            if (shouldDrop(p->first))
                dropped.push_back(periods.extract(p));
            p = next;
        }
    }
}

void addUseOf(const CtSecurity* security, const CtDatabase* database, unsigned securityId)
{
    if (security)
        ++cache()[CacheKey{securityId, database}].uses;
}

void releaseUseOf(const CtSecurity* security, const CtDatabase* database, unsigned securityId)
{
    if (!security)
        return;
    Cache::iterator it = cache().find(CacheKey{securityId, database});
    if (it == cache().end())
        return;
    if (it->second.uses <= 1) {
        Cache::node_type node = cache().extract(it);
        return; // the node, with every period of the security, dies here
    }
    --it->second.uses;
}

const double* columnOf(const CtPriceHistory& history, int kind)
{
    switch (kind) {
    case eOpen: return history.open();
    case eHigh: return history.high();
    case eLow: return history.low();
    case eClose: return history.close();
    case eVolume: return history.volume();
    case eOpenInterest: return history.openInterest();
    default: return nullptr;
    }
}

bool readsWithinBuffer(const CtSeries& s, unsigned n)
{
    if (s.last < s.first)
        return true; // an empty result is a valid answer (too few bars)
    return s.offset <= s.first && s.last < n && s.last - s.offset < n;
}

void calculateIndicator(const CtPriceHistory& history, const CtIndicator& indicator, OutputSet& set)
{
    const unsigned n = history.numBars();
    Corv_vector<CtSeries> inputs;
    bool inputMissing = false;
    for (int kind : indicator.getInputs()) {
        // Free real-valued inputs (and anything unknown) read the close prices.
        const bool ownColumn = kind == eOpen || kind == eHigh || kind == eLow || kind == eVolume ||
                               kind == eOpenInterest;
        const int column = ownColumn ? kind : eClose;
        const double* data = columnOf(history, column);
        inputMissing = inputMissing || !data;
        inputs.push_back(CtSeries{0, n - 1, 0, data});
    }

    const size_t numOutputs = indicator.getOutputNames().size();
    set.series.clear();
    set.buffers.clear();
    for (size_t i = 0; i < numOutputs; ++i) {
        // Bars the indicator does not compute read as NaN rather than as left-over memory.
        std::unique_ptr<double[]> buffer(new double[n]);
        std::fill(buffer.get(), buffer.get() + n, std::numeric_limits<double>::quiet_NaN());
        set.series.push_back(CtSeries{0, n - 1, 0, buffer.get()});
        set.buffers.push_back(std::move(buffer));
    }

    // An input column the history lacks (a fund has no close) is never handed to the function.
    const int rc = inputMissing ? eInvalidData : indicator.calculate(inputs, set.series);
    bool failed = rc != eNoError || set.series.size() != numOutputs;
    for (size_t i = 0; !failed && i < numOutputs; ++i)
        failed = set.series[i].data != set.buffers[i].get() || !readsWithinBuffer(set.series[i], n);
    if (failed) {
        // A failed calculation stays cached, as empty ranges: nothing is drawn from it.
        set.series.assign(numOutputs, CtSeries());
        set.buffers.clear();
    }
}

} // namespace

CtCalculator::CtCalculator(CtSecurity* security, Ct::CtPeriod period, CtDatabase* database)
    : security(security), database(database), timeframe(period)
{
    if (security)
        securityId = security->getId();
    addUse();
}

CtCalculator::CtCalculator(const CtCalculator& other)
    : CtObject(other), security(other.security), database(other.database),
      securityId(other.securityId), timeframe(other.timeframe)
{
    addUse();
}

CtCalculator& CtCalculator::operator=(const CtCalculator& other)
{
    // The new use first: assigning a calculator of the same security must not empty its cache.
    addUseOf(other.security.get(), other.database.get(), other.securityId);
    releaseUse();
    security = other.security;
    database = other.database;
    securityId = other.securityId;
    timeframe = other.timeframe;
    return *this;
}

CtCalculator::~CtCalculator()
{
    releaseUse();
}

void CtCalculator::addUse() const
{
    addUseOf(security.get(), database.get(), securityId);
}

void CtCalculator::releaseUse() const
{
    releaseUseOf(security.get(), database.get(), securityId);
}

int CtCalculator::setCurrentTimeframe(Ct::CtPeriod period)
{
    timeframe = period;
    return eNoError;
}

const CtPriceHistory* CtCalculator::prices(Ct::CtPeriod period) const
{
    if (!dataValid())
        return nullptr;
    SecurityEntry* entry = findEntry(database.get(), securityId);
    if (!entry)
        return nullptr;
    PeriodMap::iterator found = entry->periods.find(period);
    const auto now = std::chrono::steady_clock::now();
    if (found != entry->periods.end()) {
        PeriodEntry& cached = found->second;
        // A failure is answered from the cache for a moment, so that the many requests of one
        // layout do not each wait out another program's lock; after that the next one retries.
        if (cached.loadError == eNoError || now - cached.failedAt < loadRetryInterval)
            return cached.history.get();
    }

    CtObjectSmartPtr<CtPriceHistory> history;
    int error = eNoError;
    if (period == Ct::eDaily) {
        const int64 all = 0;
        CtPriceHistory* loaded = nullptr;
        error = security->readPriceHistory(Ct::eDaily, all, all, loaded);
        history = loaded;
        if (error != eNoError)
            history.reset();
    } else if (const CtPriceHistory* daily = prices(Ct::eDaily)) {
        history = daily->transform(period);
    } else {
        // A longer period is derived from the daily history: it fails with it, and keeps no
        // entry of its own, so that it is derived again once the daily history loads.
        const PeriodMap::iterator dailyEntry = entry->periods.find(Ct::eDaily);
        if (dailyEntry != entry->periods.end() && dailyEntry->second.loadError != eNoError)
            return nullptr;
    }
    // A missing history is remembered too, until the next change notification.
    PeriodEntry& created = entry->periods[period];
    created.history = history;
    created.loadError = error;
    created.failedAt = now;
    return created.history.get();
}

int CtCalculator::loadError(Ct::CtPeriod period) const
{
    SecurityEntry* entry = dataValid() ? findEntry(database.get(), securityId) : nullptr;
    if (!entry)
        return eNoError;
    // Every period is derived from the daily history: its load is the one that can fail.
    (void)period;
    PeriodMap::iterator found = entry->periods.find(Ct::eDaily);
    return found == entry->periods.end() ? eNoError : found->second.loadError;
}

int CtCalculator::getDataSeries(const CtSeriesId& id, CtSeries& out) const
{
    SecurityEntry* entry = dataValid() ? findEntry(database.get(), securityId) : nullptr;
    if (!entry)
        return eInvalidInput;
    const CtPriceHistory* history = prices(timeframe);
    // Without bars there is no range to describe (numBars - 1 would wrap around).
    if (!history || history->numBars() == 0) {
        const int failed = loadError(timeframe);
        return failed != eNoError ? failed : int(eInvalidPriceHistory);
    }
    const unsigned n = history->numBars();

    switch (id.kind) {
    case eOpen:
    case eHigh:
    case eLow:
    case eClose:
    case eVolume:
    case eOpenInterest:
        out = CtSeries{0, n - 1, 0, columnOf(*history, id.kind)};
        return eNoError;
    default:
        break;
    }
    if (id.kind != eIndicatorOutput || !id.indicator)
        return eInvalidSeriesId;

    PeriodEntry& period = entry->periods.find(timeframe)->second;
    auto found = period.outputs.find(id.indicator.get());
    if (found == period.outputs.end()) {
        // A private copy is the key: the chart's own indicator may change its parameters later.
        CtObjectSmartPtr<CtIndicator> copy(id.indicator->clone(5));
        if (!copy)
            return eInvalidSeriesId;
        found = period.outputs.emplace(copy, OutputSet()).first;
        calculateIndicator(*history, *copy, found->second);
    }
    const Corv_vector<CtSeries>& outputs = found->second.series;
    if (static_cast<unsigned>(id.outputIndex) >= outputs.size())
        return eInvalidSeriesId;
    out = outputs[static_cast<unsigned>(id.outputIndex)];
    return eNoError;
}

int CtCalculator::setDataSeries(void* key, const CtSeries& series) const
{
    SecurityEntry* entry = dataValid() ? findEntry(database.get(), securityId) : nullptr;
    if (!entry)
        return eInvalidInput;
    prices(timeframe);
    CtSeries& slot = entry->periods[timeframe].keyed[key];
    if (slot.data != series.data)
        CorvFree(const_cast<double*>(slot.data));
    slot = series;
    return eNoError;
}

int CtCalculator::getDataSeries(void* key, CtSeries& out) const
{
    SecurityEntry* entry = dataValid() ? findEntry(database.get(), securityId) : nullptr;
    if (!entry)
        return eInvalidInput;
    PeriodMap::const_iterator period = entry->periods.find(timeframe);
    if (period == entry->periods.end())
        return eInvalidSeriesId;
    auto found = period->second.keyed.find(key);
    if (found == period->second.keyed.end())
        return eInvalidSeriesId;
    out = found->second;
    return eNoError;
}

void CtCalculator::discardIntradayCache(unsigned securityId)
{
    dropPeriods(securityId, [](int period) { return period < Ct::eDaily; });
}

void CtCalculator::discardEodCache(unsigned securityId)
{
    dropPeriods(securityId, [](int period) { return period >= Ct::eDaily; });
}
