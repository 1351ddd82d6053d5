// Storage benchmark: one million daily bars of one security written with storePriceHistory
// and read back with getPriceHistory through the real history database plug-in, against
// the same work done by a minimal raw SQLite loop in the same run.
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_plugin_loader.h"
#include "ct_price_history.h"

#include <sqlite3.h>
#include <unistd.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr unsigned kBars = 1000000;
constexpr int kRounds = 3;
constexpr int64 kDayMs = 86400000LL;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

CtPriceHistory* makeHistory()
{
    auto* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(kBars);
    for (unsigned i = 0; i < kBars; ++i) {
        h->timestamp()[i] = 86400000LL * 365 + i * kDayMs;
        h->open()[i] = 100.0 + (i % 97) * 0.25;
        h->high()[i] = h->open()[i] + 1.5;
        h->low()[i] = h->open()[i] - 1.25;
        h->close()[i] = h->open()[i] + 0.5;
        h->volume()[i] = 1000.0 + i;
    }
    return h;
}

struct Rates {
    double store = 0, read = 0;
};

bool runPlugin(const CtDataProvider* provider, const fs::path& file, const CtPriceHistory& history, Rates& out)
{
    int err = 0;
    CtObjectSmartPtr<CtDatabase> db(provider->openDatabase(wxString(file.string()), nullptr, &err));
    if (!db || db->addCategory("US.NYSE.STOCK") != 0)
        return false;
    CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NYSE.STOCK"));
    if (!category || category->addSecurity("BENCH", "Benchmark") != 0)
        return false;
    CtObjectSmartPtr<CtSecurity> security(category->getSecurity("BENCH"));
    if (!security)
        return false;
    auto start = Clock::now();
    if (security->storePriceHistory(&history) != 0)
        return false;
    out.store = kBars / seconds(start);
    start = Clock::now();
    CtObjectSmartPtr<CtPriceHistory> back(security->getPriceHistory(Ct::eDaily, 0, 0));
    out.read = kBars / seconds(start);
    return back && back->numBars() == kBars;
}

bool runRaw(const fs::path& file, const CtPriceHistory& history, Rates& out)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    sqlite3_exec(db,
                 "CREATE TABLE t(timestamp INTEGER NOT NULL UNIQUE,open FLOAT, high FLOAT, low FLOAT, "
                 "close FLOAT, volume FLOAT);",
                 nullptr, nullptr, nullptr);
    auto start = Clock::now();
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?, ?, ?, ?, ?, ?);", -1, &insert, nullptr);
    for (unsigned i = 0; i < kBars; ++i) {
        sqlite3_bind_int64(insert, 1, history.timestamp()[i]);
        sqlite3_bind_double(insert, 2, history.open()[i]);
        sqlite3_bind_double(insert, 3, history.high()[i]);
        sqlite3_bind_double(insert, 4, history.low()[i]);
        sqlite3_bind_double(insert, 5, history.close()[i]);
        sqlite3_bind_double(insert, 6, history.volume()[i]);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    out.store = kBars / seconds(start);

    std::vector<int64> ts(kBars);
    std::vector<double> cols[5];
    for (auto& c : cols)
        c.resize(kBars);
    start = Clock::now();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT timestamp, open, high, low, close, volume FROM t ORDER BY timestamp;", -1,
                       &select, nullptr);
    unsigned n = 0;
    while (n < kBars && sqlite3_step(select) == SQLITE_ROW) {
        ts[n] = sqlite3_column_int64(select, 0);
        for (int c = 0; c < 5; ++c)
            cols[c][n] = sqlite3_column_double(select, c + 1);
        ++n;
    }
    sqlite3_finalize(select);
    out.read = kBars / seconds(start);
    sqlite3_close(db);
    return n == kBars;
}

} // namespace

int main()
{
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    CtPluginLoader loader;
    if (loader.loadPlugin(wxString(TVL_PLUGIN_DIR "/tvldb.tvlx")) != 0) {
        std::fprintf(stderr, "cannot load tvldb.tvlx from %s\n", TVL_PLUGIN_DIR);
        return 1;
    }
    const CtDataProvider* provider = CtDataProviderRepository::instance()->getObj(CtAtom("com.Corvanta.Tavelor.tvldb"));
    if (!provider)
        return 1;

    const fs::path dir = fs::temp_directory_path() / ("tvl-bench-storage-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    CtObjectSmartPtr<CtPriceHistory> history(makeHistory());

    // Alternate the two sides and keep the best round of each, so a noisy moment on a
    // shared machine does not decide the ratio.
    Rates plugin, raw;
    bool ok = true;
    for (int round = 0; round < kRounds && ok; ++round) {
        Rates p, r;
        const fs::path pf = dir / ("plugin" + std::to_string(round) + ".tvldb");
        const fs::path rf = dir / ("raw" + std::to_string(round) + ".db");
        ok = runPlugin(provider, pf, *history, p) && runRaw(rf, *history, r);
        fs::remove(pf);
        fs::remove(rf);
        plugin.store = std::max(plugin.store, p.store);
        plugin.read = std::max(plugin.read, p.read);
        raw.store = std::max(raw.store, r.store);
        raw.read = std::max(raw.read, r.read);
    }
    fs::remove_all(dir);
    if (!ok) {
        std::fprintf(stderr, "a round failed\n");
        return 1;
    }
    std::printf("bars: %u, best of %d rounds\n", kBars, kRounds);
    std::printf("store  tvldb: %12.0f bars/s   raw: %12.0f bars/s   ratio: %.3f (target >= 0.8)\n", plugin.store,
                raw.store, plugin.store / raw.store);
    std::printf("read   tvldb: %12.0f bars/s   raw: %12.0f bars/s   ratio: %.3f (target >= 0.8)\n", plugin.read,
                raw.read, plugin.read / raw.read);
    history.reset();
    loader.unloadAll();
    return 0;
}
