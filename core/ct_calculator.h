// The data source of a chart: price histories at any period and computed series, from one
// process-wide cache shared by every calculator of the same security in the same database.
#pragma once

#include "ct_data_interfaces.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "ct_price_history.h"
#include "ct_series.h"

#include <chrono>

class CtSeriesId;

/// Hands out the cached histories and series of one security at one current period.
/// The cache of a security lives while at least one calculator of it lives; change
/// notifications empty it. Series and history pointers it hands out stay valid until then.
class CT_API CtCalculator : public CtObject {
public:
    /// Holds the security (may be null) and the database it came from; the database keys the
    /// cache beside the security id, so that equal ids in two databases never share bars.
    CtCalculator(CtSecurity* security, Ct::CtPeriod period, CtDatabase* database);
    CtCalculator(const CtCalculator& other);
    CtCalculator& operator=(const CtCalculator& other);
    ~CtCalculator() override;

    /// The security, or null.
    CtSecurity* getSecurity() const { return security.get(); }
    /// The database the security belongs to, or null.
    CtDatabase* getDatabase() const { return database.get(); }
    /// The current period.
    Ct::CtPeriod currentTimeframe() const { return timeframe; }
    /// Sets the current period (nothing is loaded); 0.
    int setCurrentTimeframe(Ct::CtPeriod period);

    /// The cached history of that period (loaded or derived on first use); null without data
    /// and when the load failed (loadError tells which; a failed load is tried again on a
    /// request made loadRetryInterval or more after it).
    const CtPriceHistory* prices(Ct::CtPeriod period) const;
    /// The error code of the failed load behind a null history of that period, or 0.
    int loadError(Ct::CtPeriod period) const;
    /// The cached history of the current period.
    const CtPriceHistory* prices() const { return prices(timeframe); }

    /// A price column or indicator output at the current period: 0 and out filled;
    /// 55 without a cache entry, 23 when the period has no bars (the load's error code when
    /// loading failed), 41 when the id names no series.
    int getDataSeries(const CtSeriesId& id, CtSeries& out) const;
    /// Stores a series under a caller's key at the current period, taking over its buffer
    /// (freed with CorvFree, also when replaced); 55 without a cache entry (the buffer stays the caller's).
    int setDataSeries(void* key, const CtSeries& series) const;
    /// The series stored under the key: 0; 55 without a cache entry; 41 when nothing is stored.
    int getDataSeries(void* key, CtSeries& out) const;

    /// How long a failed load is answered from the cache before a request reads again.
    static constexpr std::chrono::milliseconds loadRetryInterval{1000};

    /// Drops the cached periods below a day of that security id, in every database.
    static void discardIntradayCache(unsigned securityId);
    /// Drops the cached periods of a day and longer of that security id, in every database.
    static void discardEodCache(unsigned securityId);

private:
    void addUse() const;
    void releaseUse() const;
    bool dataValid() const { return security.get() != nullptr; }

    CtObjectSmartPtr<CtSecurity> security;
    // Held, not just remembered: while any calculator of a database lives, no other database
    // can be created at its address and inherit its cache entries.
    CtObjectSmartPtr<CtDatabase> database;
    unsigned securityId = 0;
    Ct::CtPeriod timeframe;
};
