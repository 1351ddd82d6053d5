// Adding securities benchmark: 10,000 addSecurity, each followed by the first store of 250
// daily bars, through the real history database plug-in, beside the same SQL statements run
// on raw SQLite in the same run. Prints the time per add for every thousand securities and the
// ratio of the two sides (the goal is at most 1.5). Both sides slow as the file fills, since
// the file format keeps a table per security: the plug-in's goal is to slow no more than raw
// SQLite does, its last/first thousand within 1.1x of raw SQLite's. Each add ends in a flush to
// the disk, and a flush now and then takes many times the usual: the slowing compares the
// median add of the first and last thousand. --short: 100 securities in chunks of 10, no goal.
#include "bench_support.h"

#include <sqlite3.h>
#include <unistd.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSecurities = 10000, kShortSecurities = 100;
constexpr int kChunk = 1000, kShortChunk = 10;
constexpr unsigned kBars = 250;
constexpr double kSlowingGoal = 1.1, kRatioGoal = 1.5;

using tvlbench::Clock;
using tvlbench::seconds;

std::string ticker(int i)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "T%05d", i);
    return buf;
}

// The plug-in side: the category is made once, then every add is addSecurity, getSecurity
// and storePriceHistory, as the downloader does for a new symbol.
struct PluginSide {
    CtObjectSmartPtr<CtDatabase> db;
    CtObjectSmartPtr<CtCategory> category;

    bool open(const CtDataProvider* provider, const fs::path& file)
    {
        int err = 0;
        db = provider->openDatabase(wxString(file.string()), nullptr, &err);
        if (!db || db->addCategory("US.NYSE.STOCK") != 0)
            return false;
        category = db->getCategory("US.NYSE.STOCK");
        return category;
    }
    bool add(int i, const CtPriceHistory& history)
    {
        const wxString t(ticker(i));
        if (category->addSecurity(t, "Benchmark " + t) != 0)
            return false;
        CtObjectSmartPtr<CtSecurity> security(category->getSecurity(t));
        return security && security->storePriceHistory(&history) == 0;
    }
};

// The raw side: the statements of the file format for one new security and its first store,
// each prepared per use as the plug-in does, with the security's row read back by ticker.
struct RawSide {
    sqlite3* db = nullptr;

    ~RawSide() { sqlite3_close(db); }
    bool open(const fs::path& file)
    {
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return false;
        return exec("CREATE TABLE IF NOT EXISTS security_category(category_id INTEGER NOT NULL UNIQUE PRIMARY KEY "
                    "AUTOINCREMENT,security_type TEXT,country TEXT,exchange TEXT,update_timestamp INTEGER);") &&
               exec("INSERT INTO security_category(country, security_type, exchange) VALUES('US', 'STOCK', 'NYSE');");
    }
    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool add(int i, const CtPriceHistory& history)
    {
        const std::string t = ticker(i);
        const std::string name = "Benchmark " + t;
        if (!exec("CREATE TABLE IF NOT EXISTS \"security_list_for_STOCK_NYSE_US\"(security_id INTEGER NOT NULL UNIQUE "
                  "PRIMARY KEY AUTOINCREMENT,category_id INTEGER NOT NULL,ticker TEXT UNIQUE,security_name TEXT,"
                  "last_update_time_stamp INTEGER);") ||
            !exec("CREATE UNIQUE INDEX IF NOT EXISTS \"security_id_of_security_list_for_STOCK_NYSE_US\" ON "
                  "\"security_list_for_STOCK_NYSE_US\"(security_id);"))
            return false;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO \"security_list_for_STOCK_NYSE_US\"(category_id, ticker, security_name) "
                               "VALUES(?, ?, ?);", -1, &stmt, nullptr);
        sqlite3_bind_int64(stmt, 1, 1);
        sqlite3_bind_text(stmt, 2, t.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, name.c_str(), -1, SQLITE_TRANSIENT);
        const bool inserted = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_finalize(stmt);
        if (!inserted)
            return false;
        sqlite3_prepare_v2(db, "SELECT security_id, ticker, security_name FROM \"security_list_for_STOCK_NYSE_US\" "
                               "WHERE ticker = ?;", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, t.c_str(), -1, SQLITE_TRANSIENT);
        const bool found = sqlite3_step(stmt) == SQLITE_ROW;
        sqlite3_finalize(stmt);
        if (!found)
            return false;

        const std::string table = "\"price_hist_of_" + t + "_STOCK_NYSE_US\"";
        if (!exec(("CREATE TABLE IF NOT EXISTS " + table +
                   "(timestamp INTEGER NOT NULL UNIQUE,open FLOAT, high FLOAT, low FLOAT, close FLOAT, volume FLOAT);")
                      .c_str()) ||
            !exec("BEGIN;"))
            return false;
        sqlite3_prepare_v2(db, ("INSERT OR REPLACE INTO " + table + " VALUES(?, ?, ?, ?, ?, ?);").c_str(), -1, &stmt,
                           nullptr);
        bool ok = true;
        for (unsigned b = 0; b < history.numBars() && ok; ++b) {
            sqlite3_bind_int64(stmt, 1, history.timestamp()[b]);
            sqlite3_bind_double(stmt, 2, history.open()[b]);
            sqlite3_bind_double(stmt, 3, history.high()[b]);
            sqlite3_bind_double(stmt, 4, history.low()[b]);
            sqlite3_bind_double(stmt, 5, history.close()[b]);
            sqlite3_bind_double(stmt, 6, history.volume()[b]);
            ok = sqlite3_step(stmt) == SQLITE_DONE;
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        return exec(ok ? "COMMIT;" : "ROLLBACK;") && ok;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const bool shortRun = tvlbench::shortRun(argc, argv);
    const int securities = shortRun ? kShortSecurities : kSecurities, chunk = shortRun ? kShortChunk : kChunk;
    wxInitializer init;
    if (!init.IsOk())
        return 2;
    CtPluginLoader loader;
    const CtDataProvider* provider = tvlbench::loadTvldb(loader);
    if (!provider)
        return 1;

    const fs::path dir = fs::temp_directory_path() / ("tvl-bench-add-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    CtObjectSmartPtr<CtPriceHistory> history(tvlbench::makeHistory(kBars, 18000));
    bool ok = true;
    std::vector<std::vector<double>> pluginAdds, rawAdds; // seconds of each add, by chunk
    {
        PluginSide plugin;
        RawSide raw;
        ok = plugin.open(provider, dir / "plugin.tvldb") && raw.open(dir / "raw.db");
        // The sides take turns add by add (in alternating order), so that both meet the same
        // moments of a shared machine, whose disk flushes vary a lot, and the same size of file.
        pluginAdds.assign(securities / chunk, {});
        rawAdds.assign(securities / chunk, {});
        for (int i = 0; ok && i < securities; ++i) {
            for (int side = 0; side < 2 && ok; ++side) {
                const bool pluginTurn = (side == 0) == (i % 2 == 0);
                const auto start = Clock::now();
                ok = pluginTurn ? plugin.add(i, *history) : raw.add(i, *history);
                (pluginTurn ? pluginAdds : rawAdds)[i / chunk].push_back(seconds(start));
            }
        }
    }
    fs::remove_all(dir);
    if (!ok) {
        std::fprintf(stderr, "an add failed\n");
        return 1;
    }
    double pluginTotal = 0, rawTotal = 0;
    // Both sides slow as the file fills, since SQLite itself takes longer to create a table the
    // more tables the file has (a price table per security). The difference is what the
    // plug-in adds on top, the name-clash check among it.
    std::printf("securities  tvldb ms/add   raw ms/add   tvldb-raw ms/add   median add: tvldb ms   raw ms\n");
    for (std::size_t c = 0; c < pluginAdds.size(); ++c) {
        const double pluginChunk = std::accumulate(pluginAdds[c].begin(), pluginAdds[c].end(), 0.0);
        const double rawChunk = std::accumulate(rawAdds[c].begin(), rawAdds[c].end(), 0.0);
        pluginTotal += pluginChunk;
        rawTotal += rawChunk;
        std::printf("%5d-%5d  %12.3f %12.3f %18.3f %20.3f %8.3f\n", int(c) * chunk + 1, int(c + 1) * chunk,
                    pluginChunk * 1000 / chunk, rawChunk * 1000 / chunk, (pluginChunk - rawChunk) * 1000 / chunk,
                    tvlbench::median(pluginAdds[c]) * 1000,
                    tvlbench::median(rawAdds[c]) * 1000);
    }
    tvlbench::Goals goals(!shortRun);
    const double pluginFirst = tvlbench::median(pluginAdds.front()), pluginLast = tvlbench::median(pluginAdds.back());
    const double rawFirst = tvlbench::median(rawAdds.front()), rawLast = tvlbench::median(rawAdds.back());
    const double pluginSlowing = pluginLast / pluginFirst, rawSlowing = rawLast / rawFirst;
    std::printf("median add of the first %d: tvldb %.3f ms, raw %.3f ms; of the last %d: tvldb %.3f ms, raw %.3f ms\n",
                chunk, pluginFirst * 1000, rawFirst * 1000, chunk, pluginLast * 1000, rawLast * 1000);
    std::printf("last/first: tvldb %.2f, raw %.2f, tvldb/raw %.3f (goal <= %.1f: %s)\n", pluginSlowing, rawSlowing,
                pluginSlowing / rawSlowing, kSlowingGoal, goals.verdict(pluginSlowing / rawSlowing <= kSlowingGoal));
    std::printf("total  tvldb: %.2f s   raw: %.2f s   ratio tvldb/raw: %.3f (goal <= %.1f: %s)\n", pluginTotal,
                rawTotal, pluginTotal / rawTotal, kRatioGoal, goals.verdict(pluginTotal / rawTotal <= kRatioGoal));
    history.reset();
    loader.unloadAll();
    return goals.status();
}
