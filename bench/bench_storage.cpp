// Storage benchmark: one million bars of one security written with storePriceHistory and read
// back with getPriceHistory through the real history database plug-in, against the same rows
// stored and read by a minimal raw SQLite loop in the same run. Goals: the store at least 0.8x
// and the read at least 0.95x the raw loop's rate. --short: 10,000 bars, one round, no goal.
#include "bench_support.h"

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

constexpr unsigned kBars = 1000000, kShortBars = 10000;
// A store runs at one of two speeds from round to round (about 0.35 or 0.6 million bars/s on
// this machine, for either side): eleven rounds make it unlikely that one side never meets the
// faster one.
constexpr int kRounds = 11;
constexpr int kReadsPerRound = 3;
constexpr double kStoreGoal = 0.8, kReadGoal = 0.95;
// A million daily bars from 1971 would run past the years the history database takes: bars
// 8 h apart end in the 29th century.
constexpr int64 kFirstDay = 365, kBarStepMs = 8 * 3600000LL;

using tvlbench::Clock;
using tvlbench::seconds;

struct Rates {
    double store = 0, read = 0;
};

CtObjectSmartPtr<CtSecurity> pluginStore(const CtDataProvider* provider, const fs::path& file,
                                          const CtPriceHistory& history, double& rate)
{
    int err = 0;
    CtObjectSmartPtr<CtDatabase> db(provider->openDatabase(wxString(file.string()), nullptr, &err));
    if (!db || db->addCategory("US.NYSE.STOCK") != 0)
        return {};
    CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NYSE.STOCK"));
    if (!category || category->addSecurity("BENCH", "Benchmark") != 0)
        return {};
    CtObjectSmartPtr<CtSecurity> security(category->getSecurity("BENCH"));
    if (!security)
        return {};
    const auto start = Clock::now();
    if (security->storePriceHistory(&history) != 0)
        return {};
    rate = history.numBars() / seconds(start);
    return security;
}

bool pluginRead(CtSecurity* security, unsigned bars, double& rate)
{
    const auto start = Clock::now();
    CtObjectSmartPtr<CtPriceHistory> back(security->getPriceHistory(Ct::eDaily, 0, 0));
    rate = bars / seconds(start);
    return back && back->numBars() == bars;
}

sqlite3* rawStore(const fs::path& file, const CtPriceHistory& history, double& rate)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return nullptr;
    sqlite3_exec(db,
                 "CREATE TABLE t(timestamp INTEGER NOT NULL UNIQUE,open FLOAT, high FLOAT, low FLOAT, "
                 "close FLOAT, volume FLOAT);",
                 nullptr, nullptr, nullptr);
    const unsigned bars = history.numBars();
    const auto start = Clock::now();
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES(?, ?, ?, ?, ?, ?);", -1, &insert, nullptr);
    for (unsigned i = 0; i < bars; ++i) {
        sqlite3_bind_int64(insert, 1, history.timestamp()[i]);
        sqlite3_bind_double(insert, 2, history.open()[i]);
        sqlite3_bind_double(insert, 3, history.high()[i]);
        sqlite3_bind_double(insert, 4, history.low()[i]);
        sqlite3_bind_double(insert, 5, history.close()[i]);
        sqlite3_bind_double(insert, 6, history.volume()[i]);
        const bool stored = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        if (!stored) {
            sqlite3_finalize(insert);
            sqlite3_close(db);
            return nullptr;
        }
    }
    sqlite3_finalize(insert);
    if (sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    rate = bars / seconds(start);
    return db;
}

// The raw side reads into arrays it allocates, as the history does: the same work.
bool rawRead(sqlite3* db, unsigned bars, double& rate)
{
    const auto start = Clock::now();
    std::vector<int64> ts(bars);
    std::vector<double> cols[5];
    for (auto& c : cols)
        c.resize(bars);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT timestamp, open, high, low, close, volume FROM t ORDER BY timestamp;", -1,
                       &select, nullptr);
    unsigned n = 0;
    while (n < bars && sqlite3_step(select) == SQLITE_ROW) {
        ts[n] = sqlite3_column_int64(select, 0);
        for (int c = 0; c < 5; ++c)
            cols[c][n] = sqlite3_column_double(select, c + 1);
        ++n;
    }
    sqlite3_finalize(select);
    rate = bars / seconds(start);
    return n == bars;
}

} // namespace

int main(int argc, char** argv)
{
    const bool shortRun = tvlbench::shortRun(argc, argv);
    const unsigned bars = shortRun ? kShortBars : kBars;
    const int rounds = shortRun ? 1 : kRounds, readsPerRound = shortRun ? 1 : kReadsPerRound;
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    CtPluginLoader loader;
    const CtDataProvider* provider = tvlbench::loadTvldb(loader);
    if (!provider)
        return 1;

    const fs::path dir = fs::temp_directory_path() / ("tvl-bench-storage-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A short run spans the same years with fewer bars, so that it meets the same bounds of the dates.
    const int64 step = kBarStepMs * int64(kBars - 1) / int64(bars - 1);
    CtObjectSmartPtr<CtPriceHistory> history(tvlbench::makeHistory(bars, kFirstDay, step));

    // Alternate the two sides and keep the best of each, so that a noisy moment on a
    // shared machine does not decide the ratio.
    Rates plugin, raw;
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
        const fs::path pf = dir / ("plugin" + std::to_string(round) + ".tvldb");
        const fs::path rf = dir / ("raw" + std::to_string(round) + ".db");
        double ps = 0, rs = 0;
        CtObjectSmartPtr<CtSecurity> security;
        sqlite3* rawDb = nullptr;
        if (round % 2 == 0) {
            security = pluginStore(provider, pf, *history, ps);
            rawDb = rawStore(rf, *history, rs);
        } else {
            rawDb = rawStore(rf, *history, rs);
            security = pluginStore(provider, pf, *history, ps);
        }
        ok = security && rawDb;
        for (int i = 0; i < readsPerRound && ok; ++i) {
            double pr = 0, rr = 0;
            ok = pluginRead(security, bars, pr) && rawRead(rawDb, bars, rr);
            plugin.read = std::max(plugin.read, pr);
            raw.read = std::max(raw.read, rr);
        }
        plugin.store = std::max(plugin.store, ps);
        raw.store = std::max(raw.store, rs);
        // Each round's own rates, so that a miss shows whether one side was slow throughout.
        if (ok && !shortRun)
            std::printf("round %d (%s first): store tvldb %9.0f bars/s, raw %9.0f bars/s\n", round,
                        round % 2 == 0 ? "tvldb" : "raw", ps, rs);
        security.reset();
        sqlite3_close(rawDb);
        fs::remove(pf);
        fs::remove(rf);
    }
    fs::remove_all(dir);
    if (!ok) {
        std::fprintf(stderr, "a round failed\n");
        return 1;
    }
    tvlbench::Goals goals(!shortRun);
    std::printf("bars: %u, best of %d stores and %d reads per side\n", bars, rounds, rounds * readsPerRound);
    const double store = plugin.store / raw.store, read = plugin.read / raw.read;
    std::printf("store  tvldb: %12.0f bars/s   raw: %12.0f bars/s   ratio: %.3f (goal >= %.2f: %s)\n", plugin.store,
                raw.store, store, kStoreGoal, goals.verdict(store >= kStoreGoal));
    std::printf("read   tvldb: %12.0f bars/s   raw: %12.0f bars/s   ratio: %.3f (goal >= %.2f: %s)\n", plugin.read,
                raw.read, read, kReadGoal, goals.verdict(read >= kReadGoal));
    history.reset();
    loader.unloadAll();
    return goals.status();
}
