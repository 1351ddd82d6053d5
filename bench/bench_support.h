// What the benchmarks of the history database share: a clock, a history of daily bars to
// store, and the real plug-in loaded through the loader.
#pragma once

#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_plugin_loader.h"
#include "ct_price_history.h"

#include <chrono>
#include <cstdio>

namespace tvlbench {

using Clock = std::chrono::steady_clock;

/// Seconds since start.
inline double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// n daily bars from the day firstDay (days since 1970), one a day, with a volume on each.
inline CtPriceHistory* makeHistory(unsigned n, int64 firstDay)
{
    constexpr int64 kDayMs = 86400000LL;
    auto* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(n);
    for (unsigned i = 0; i < n; ++i) {
        h->timestamp()[i] = kDayMs * firstDay + i * kDayMs;
        h->open()[i] = 100.0 + (i % 97) * 0.25;
        h->high()[i] = h->open()[i] + 1.5;
        h->low()[i] = h->open()[i] - 1.25;
        h->close()[i] = h->open()[i] + 0.5;
        h->volume()[i] = 1000.0 + i;
    }
    return h;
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
