// Shared set-up of the history database tests: the real plug-in loaded through the
// loader, databases opened through its provider, and a raw SQLite view of the files.
#pragma once

#include "ct_asset_class.h"
#include "ct_data_interfaces.h"
#include "tvldb_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tvldbtest {

using TvldbTest = tvltest::TvldbFixture;

/// A read-only connection of the test's own, for looking at what the plug-in wrote.
class RawDb {
public:
    explicit RawDb(const std::string& path, bool writable = false)
    {
        sqlite3_open_v2(path.c_str(), &db, writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY, nullptr);
    }
    ~RawDb() { sqlite3_close_v2(db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    /// The first column of every row of a query, as text ("NULL" for null); {"ERROR"} on failure.
    std::vector<std::string> column(const std::string& sql) const
    {
        std::vector<std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            return {"ERROR"};
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(stmt, 0);
            out.push_back(t ? reinterpret_cast<const char*>(t) : "NULL");
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            return {"ERROR"};
        return out;
    }
    /// The single value of a query ("" when no row).
    std::string value(const std::string& sql) const
    {
        const auto rows = column(sql);
        return rows.empty() ? std::string() : rows.front();
    }
    /// Runs statements on a writable connection; SQLite's result code.
    int exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
    /// The schema text SQLite keeps for a table or index.
    std::string schema(const std::string& name) const
    {
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = ?;", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
        }
        return out;
    }
    /// Names of all tables, sorted.
    std::vector<std::string> tables() const
    {
        return column("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name;");
    }

private:
    sqlite3* db = nullptr;
};

/// A daily history of the type with n bars from day `firstDay` (days since 1970), values from the day.
inline CtPriceHistory* makeHistory(Ct::CtSecurityType type, unsigned n, int64 firstDay = 14000)
{
    auto* h = new CtPriceHistory(type, Ct::eDaily);
    h->resize(n);
    for (unsigned i = 0; i < n; ++i) {
        const int64 day = firstDay + i;
        h->timestamp()[i] = day * 86400000LL;
        const double base = static_cast<double>(day % 1000) + 10.0;
        if (type == Ct::eFund) {
            h->nav()[i] = base;
            continue;
        }
        h->open()[i] = base;
        h->high()[i] = base + 2;
        h->low()[i] = base - 1;
        h->close()[i] = base + 1;
        h->volume()[i] = 1000 + i;
        if (type != Ct::eSpot)
            h->openInterest()[i] = 500 + i;
    }
    return h;
}

/// Milliseconds of a day number.
constexpr int64 dayMs(int64 day)
{
    return day * 86400000LL;
}

} // namespace tvldbtest
