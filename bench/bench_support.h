// What the benchmarks share: a clock, the short run and the verdicts on goals, histories of
// daily bars to store, the real history database plug-in loaded through the loader, and the
// indicators to chart.
#pragma once

#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_plugin_loader.h"
#include "ct_price_history.h"
#include "ct_talib_indicator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tvlbench {

using Clock = std::chrono::steady_clock;

/// Seconds since start.
inline double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Milliseconds since start.
inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The middle of the values (the upper one of an even count), 0 when there are none.
inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

/// True when the command line asks for the short run (--short): a small size, one round and no
/// goal judged, so that the tests see every benchmark run to its end.
inline bool shortRun(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--short") == 0)
            return true;
    return false;
}

/// The verdicts on a run's goals. A short run measures too little to judge one.
class Goals {
public:
    explicit Goals(bool judged) : judged(judged) {}
    /// The words printed beside a goal; a missed goal counts.
    const char* verdict(bool held)
    {
        if (!judged)
            return "not judged in a short run";
        if (!held)
            ++missed;
        return held ? "goal held" : "goal missed";
    }
    /// The benchmark's exit status once it ran: 0 when every goal held, 3 when one was missed.
    int status() const { return missed ? 3 : 0; }

private:
    bool judged;
    int missed = 0;
};

constexpr int64 kDayMs = 86400000LL;

/// n bars from the day firstDay (days since 1970), stepMs apart (a day unless told), with a
/// volume on each.
inline CtPriceHistory* makeHistory(unsigned n, int64 firstDay, int64 stepMs = kDayMs)
{
    auto* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(n);
    for (unsigned i = 0; i < n; ++i) {
        h->timestamp()[i] = kDayMs * firstDay + i * stepMs;
        h->open()[i] = 100.0 + (i % 97) * 0.25;
        h->high()[i] = h->open()[i] + 1.5;
        h->low()[i] = h->open()[i] - 1.25;
        h->close()[i] = h->open()[i] + 0.5;
        h->volume()[i] = 1000.0 + i;
    }
    return h;
}

/// n bars of a random walk with a slow wave (wave radians a bar), the same walk on every run,
/// bar i dated timestampOf(i): charts of it look like prices and two runs paint alike.
template <class TimestampOf>
CtPriceHistory* makeRandomWalk(unsigned n, double wave, TimestampOf timestampOf)
{
    auto* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(n);
    unsigned seed = 4711;
    auto rnd = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) / 65535.0 - 0.5;
    };
    double c = 100.0;
    for (unsigned i = 0; i < n; ++i) {
        c = std::max(5.0, c + rnd() * 2.0 + 0.2 * std::sin(i * wave));
        const double o = c + rnd();
        h->timestamp()[i] = timestampOf(i);
        h->open()[i] = o;
        h->close()[i] = c;
        h->high()[i] = std::max(o, c) + std::fabs(rnd());
        h->low()[i] = std::min(o, c) - std::fabs(rnd());
        h->volume()[i] = 100000 + 50000 * rnd();
    }
    return h;
}

/// The indicator of that name among all, null when there is none.
inline CtIndicator* findPrototype(const Corv_vector<CtObjectSmartPtr<TaLibIndicator>>& all, const char* name)
{
    for (const auto& ind : all)
        if (unsigned(ind->getName()) == unsigned(CtAtom(name)))
            return ind.get();
    return nullptr;
}

/// Opens (makes) the database file and stores history as security BENCH of category
/// US.NYSE.STOCK in it; null when a step fails (db holds the database opened).
inline CtObjectSmartPtr<CtSecurity> storeSecurity(const CtDataProvider* provider, const wxString& file,
                                                  CtPriceHistory* history, CtObjectSmartPtr<CtDatabase>& db)
{
    int err = 0;
    db = provider->openDatabase(file, nullptr, &err);
    if (!db || db->addCategory("US.NYSE.STOCK") != 0)
        return {};
    CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
    if (!cat || cat->addSecurity("BENCH", "Benchmark Corp") != 0)
        return {};
    CtObjectSmartPtr<CtSecurity> sec(cat->getSecurity("BENCH"));
    if (!sec || sec->storePriceHistory(history) != 0)
        return {};
    return sec;
}

/// Loads tvldb.tvlx and gives its provider; null (the reason printed) when either fails.
inline const CtDataProvider* loadTvldb(CtPluginLoader& loader)
{
    if (loader.loadPlugin(wxString(TVL_PLUGIN_DIR "/tvldb.tvlx")) != 0) {
        std::fprintf(stderr, "cannot load tvldb.tvlx from %s\n", TVL_PLUGIN_DIR);
        return nullptr;
    }
    return CtDataProviderRepository::instance()->getObj(CtAtom("com.Corvanta.Tavelor.tvldb"));
}

} // namespace tvlbench
