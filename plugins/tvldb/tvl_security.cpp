#include "tvl_security.h"

#include "ct_data_change.h"
#include "ct_errors.h"
#include "ct_utils.h"
#include "tvl_database.h"
#include "tvl_table_names.h"

#include <sqlite3.h>

#include <cmath>
#include <memory>

namespace {

// Value columns of a price table, by security type, in their stored order.
const char* valueColumns(int type)
{
    switch (type) {
    case Ct::eSpot:
        return "open, high, low, close, volume";
    case Ct::eFund:
        return "nav";
    default:
        return "open, high, low, close, volume, open_interest";
    }
}

// Column definitions of a new price table: part of the file format, spacing included.
const char* valueColumnDefinitions(int type)
{
    switch (type) {
    case Ct::eSpot:
        return "open FLOAT, high FLOAT, low FLOAT, close FLOAT, volume FLOAT";
    case Ct::eFund:
        return "nav FLOAT";
    default:
        return "open FLOAT, high FLOAT, low FLOAT, close FLOAT, volume FLOAT,open_interest FLOAT";
    }
}

const char* insertPlaceholders(int type)
{
    switch (type) {
    case Ct::eSpot:
        return "(?, ?, ?, ?, ?, ?);";
    case Ct::eFund:
        return "(?, ?);";
    default:
        return "(?, ?, ?, ?, ?, ?, ?);";
    }
}

void addRange(TvlSql& sql, bool ranged)
{
    if (ranged)
        sql.add(" WHERE timestamp >= ? AND timestamp <= ?");
}

// Other tools may write any value into any cell. A price counts only as a finite number;
// NULL, text, a blob or an infinity makes the row unusable. Each cell is looked up once and
// its type and value read from it: a million-bar history reads six million cells.
bool readPrice(sqlite3_value* cell, double& value)
{
    const int type = sqlite3_value_type(cell);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
        return false;
    value = sqlite3_value_double(cell);
    return std::isfinite(value);
}

bool readPrice(sqlite3_stmt* stmt, int col, double& value)
{
    return readPrice(sqlite3_column_value(stmt, col), value);
}

// Volume and open interest may be absent (NULL, as tools store it for an index): 0.
bool readAmount(sqlite3_stmt* stmt, int col, double& value)
{
    sqlite3_value* cell = sqlite3_column_value(stmt, col);
    if (sqlite3_value_type(cell) == SQLITE_NULL) {
        value = 0;
        return true;
    }
    return readPrice(cell, value);
}

// A bar's time is an integer of milliseconds whose date lies in the years the program
// handles; anything else (text, a fraction, a date in year 300000) is no time of a bar.
bool readTime(sqlite3_stmt* stmt, int64& value)
{
    sqlite3_value* cell = sqlite3_column_value(stmt, 0);
    if (sqlite3_value_type(cell) != SQLITE_INTEGER)
        return false;
    value = sqlite3_value_int64(cell);
    return CtUtils::isWithinHandledYears(value);
}

// The row at the statement as a quote, when every cell of it is valid.
bool readRow(sqlite3_stmt* stmt, int type, CtQuote& q)
{
    if (!readTime(stmt, q.timestamp))
        return false;
    if (type == Ct::eFund)
        return readPrice(stmt, 1, q.nav);
    if (!readPrice(stmt, 1, q.open) || !readPrice(stmt, 2, q.high) || !readPrice(stmt, 3, q.low) ||
        !readPrice(stmt, 4, q.close) || !readAmount(stmt, 5, q.volume))
        return false;
    return type == Ct::eSpot || readAmount(stmt, 6, q.openInterest);
}

bool finiteBars(const CtPriceHistory& h, int type)
{
    const unsigned n = h.numBars();
    for (unsigned i = 0; i < n; ++i) {
        if (!CtUtils::isWithinHandledYears(h.timestamp()[i]))
            return false;
        if (type == Ct::eFund) {
            if (!std::isfinite(h.nav()[i]))
                return false;
            continue;
        }
        if (!std::isfinite(h.open()[i]) || !std::isfinite(h.high()[i]) || !std::isfinite(h.low()[i]) ||
            !std::isfinite(h.close()[i]) || !std::isfinite(h.volume()[i]))
            return false;
        if (type != Ct::eSpot && !std::isfinite(h.openInterest()[i]))
            return false;
    }
    return true;
}

} // namespace

TvlSecurity::TvlSecurity(TvlCategory* owner) : category(owner) {}

void TvlSecurity::fill(const TvlStatement& row)
{
    securityId = static_cast<unsigned>(row.columnInt64(0));
    ticker = row.columnText(1);
    const wxString longName = row.columnText(2);
    if (!longName.empty())
        name = longName;
    const int type = category->securityType();
    if (type == Ct::eFuture || type == Ct::eOption)
        expiryDate = row.columnInt64(3);
    if (type == Ct::eOption)
        strikePrice = row.columnDouble(4);
    priceTable = tvlPriceTableName(ticker, category->getAssetClass()->code, category->exchange(),
                                   category->country(), type);
}

bool TvlSecurity::hasTicker(const TvlStatement& row)
{
    return !row.columnIsNull(1) && sqlite3_column_bytes(row.get(), 1) > 0;
}

unsigned TvlSecurity::getId() const
{
    return (category->getId() << 16) | securityId;
}

CtCategory* TvlSecurity::getCategory() const
{
    return category.get();
}

CtPriceHistory* TvlSecurity::getPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to) const
{
    CtPriceHistory* history = nullptr;
    readPriceHistory(period, from, to, history);
    return history;
}

int TvlSecurity::readPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to,
                                  CtPriceHistory*& out) const
{
    out = nullptr;
    TvlDatabase* db = category->database();
    CtObjectSmartPtr<TvlDatabase> hold(db);
    const int type = category->securityType();
    const bool ranged = (from != 0 || to != 0) && from < to;

    TvlSql select("SELECT timestamp, ");
    select.add(valueColumns(type)).add(" FROM ").addIdentifier(priceTable);
    addRange(select, ranged);
    select.add(" ORDER BY timestamp;");
    TvlStatement rows;
    int rc = rows.prepare(db->connection(), select);
    if (!rows) // no price table yet is no history; a busy or damaged file is a failure
        return tvlMissingTable(db->connection(), rc) ? 0 : tvlSqlError(rc);

    TvlSql count("SELECT COUNT(*) FROM ");
    count.addIdentifier(priceTable);
    addRange(count, ranged);
    count.add(";");
    TvlStatement counter;
    rc = counter.prepare(db->connection(), count);
    if (!counter)
        return tvlSqlError(rc);
    if (ranged) {
        rows.bindInt64(1, from);
        rows.bindInt64(2, to);
        counter.bindInt64(1, from);
        counter.bindInt64(2, to);
    }
    // The first row is read before the count: the open row statement keeps the read lock, so
    // another program cannot commit between the count and the rows.
    sqlite3_stmt* stmt = rows.get();
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return tvlSqlError(rc);
    const int counted = counter.step();
    if (counted != SQLITE_ROW)
        return tvlSqlError(counted);
    const sqlite3_int64 expected = counter.columnInt64(0);
    counter.finalize();
    if (expected < 0 || expected > 0xFFFFFFFFLL)
        return eDataOutOfRange;
    const auto capacity = static_cast<unsigned>(expected);

    // Handed out without a reference, like every object of the interface.
    std::unique_ptr<CtPriceHistory> daily(new CtPriceHistory(static_cast<Ct::CtSecurityType>(type), Ct::eDaily));
    daily->reserve(capacity);
    daily->resize(capacity);
    int64* ts = daily->timestamp();
    double* open = daily->open();
    double* high = daily->high();
    double* low = daily->low();
    double* close = daily->close();
    double* volume = daily->volume();
    double* openInterest = daily->openInterest();
    double* nav = daily->nav();

    // The loop is bounded by the rows SQLite returns and by the room the count made. Rows
    // are ordered by timestamp, but text, fractions and NULLs sort among or after the
    // integers: only integers that rise strictly are taken, so the bars keep time order.
    unsigned i = 0;
    unsigned leftOut = 0;
    CtQuote q{};
    for (; rc == SQLITE_ROW && i < capacity; rc = sqlite3_step(stmt)) {
        if (!readRow(stmt, type, q) || (i > 0 && q.timestamp <= ts[i - 1])) {
            ++leftOut;
            continue;
        }
        ts[i] = q.timestamp;
        if (type == Ct::eFund) {
            nav[i] = q.nav;
        } else {
            open[i] = q.open;
            high[i] = q.high;
            low[i] = q.low;
            close[i] = q.close;
            volume[i] = q.volume;
            if (type != Ct::eSpot)
                openInterest[i] = q.openInterest;
        }
        ++i;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return tvlSqlError(rc); // a read error mid-way: no history rather than a truncated one
    rows.finalize();
    if (i < capacity)
        daily->resize(i);
    if (!ranged)
        db->reportLeftOutRows(getId(), ticker + " (" + category->getName() + ")", leftOut);

    if (period > Ct::eDaily) {
        out = daily->transform(period);
        return 0;
    }
    out = daily.release();
    return 0;
}

int TvlSecurity::getQuote(const int64& timestamp, CtQuote& out) const
{
    TvlDatabase* db = category->database();
    CtObjectSmartPtr<TvlDatabase> hold(db);
    const int type = category->securityType();
    TvlSql select("SELECT timestamp, ");
    select.add(valueColumns(type)).add(" FROM ").addIdentifier(priceTable);
    if (timestamp != 0)
        select.add(" WHERE timestamp = ?;");
    else
        select.add(" ORDER BY timestamp DESC;");
    TvlStatement stmt;
    const int prepared = stmt.prepare(db->connection(), select);
    if (!stmt)
        return tvlSqlError(prepared);
    if (timestamp != 0)
        stmt.bindInt64(1, timestamp);
    // The latest bar is the latest valid row: rows that a history leaves out are no bars.
    CtQuote q{};
    int step;
    while ((step = stmt.step()) == SQLITE_ROW) {
        if (!readRow(stmt.get(), type, q))
            continue;
        out.securityType = type;
        out.timestamp = q.timestamp;
        if (type == Ct::eFund) {
            out.nav = q.nav;
        } else {
            out.open = q.open;
            out.high = q.high;
            out.low = q.low;
            out.close = q.close;
            out.volume = q.volume;
            if (type != Ct::eSpot)
                out.openInterest = q.openInterest;
        }
        return 0;
    }
    return step == SQLITE_DONE ? int(eUnknownError) : tvlSqlError(step);
}

int TvlSecurity::storePriceHistory(const CtPriceHistory* history)
{
    if (!history || history->numBars() == 0)
        return eInvalidInputObject;
    const int type = category->securityType();
    if (type < Ct::eSpot || type > Ct::eFund || type != history->getSecurityType())
        return eInvalidObject;
    // A bar the history could not read back (SQLite keeps NaN as NULL) would be a store that
    // reports success and loses the bar.
    if (!finiteBars(*history, type))
        return eInvalidData;
    TvlDatabase* db = category->database();
    CtObjectSmartPtr<TvlDatabase> hold(db);

    // Made on every store (a no-op once it exists): a table created inside a transaction that
    // was rolled back since is gone again.
    TvlSql create("CREATE TABLE IF NOT EXISTS ");
    create.addIdentifier(priceTable)
        .add("(timestamp INTEGER NOT NULL UNIQUE,")
        .add(valueColumnDefinitions(type))
        .add(");");
    int rc = db->execSql(create);
    if (rc != 0)
        return rc;

    // On its own the store is one write transaction: every bar is written or none is. Inside
    // the caller's transaction a savepoint keeps a failed store from leaving half its bars
    // behind; the caller's own BEGIN and COMMIT stay its own.
    rc = db->withSavepoint("tvl_store", [&]() { return storeRows(history); });
    CtDataChangeReactorMgr::instance()->notifyEodDataChange(getId());
    return rc;
}

int TvlSecurity::storeRows(const CtPriceHistory* history)
{
    TvlDatabase* db = category->database();
    const int type = category->securityType();
    TvlSql insert("INSERT OR REPLACE INTO ");
    insert.addIdentifier(priceTable).add(" VALUES").add(insertPlaceholders(type));
    TvlStatement prepared;
    const int rc = prepared.prepare(db->connection(), insert);
    if (!prepared)
        return tvlSqlError(rc);

    sqlite3_stmt* stmt = prepared.get();
    const unsigned n = history->numBars();
    const int64* ts = history->timestamp();
    const double* open = history->open();
    const double* high = history->high();
    const double* low = history->low();
    const double* close = history->close();
    const double* volume = history->volume();
    const double* openInterest = history->openInterest();
    const double* nav = history->nav();
    for (unsigned i = 0; i < n; ++i) {
        sqlite3_bind_int64(stmt, 1, ts[i]);
        if (type == Ct::eFund) {
            sqlite3_bind_double(stmt, 2, nav[i]);
        } else {
            sqlite3_bind_double(stmt, 2, open[i]);
            sqlite3_bind_double(stmt, 3, high[i]);
            sqlite3_bind_double(stmt, 4, low[i]);
            sqlite3_bind_double(stmt, 5, close[i]);
            sqlite3_bind_double(stmt, 6, volume[i]);
            if (type != Ct::eSpot)
                sqlite3_bind_double(stmt, 7, openInterest[i]);
        }
        const int step = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        if (step != SQLITE_DONE)
            return tvlSqlError(step); // a lost bar is an error, never a silent gap
    }
    return 0;
}

int TvlSecurity::deleteQuotes(const int64& from, const int64& to)
{
    TvlDatabase* db = category->database();
    CtObjectSmartPtr<TvlDatabase> hold(db);
    TvlSql sql("DELETE FROM ");
    sql.addIdentifier(priceTable).add(" WHERE timestamp >= ? AND timestamp <= ?;");
    TvlStatement stmt;
    const int prepared = stmt.prepare(db->connection(), sql);
    int rc = 0;
    if (!stmt) {
        rc = tvlSqlError(prepared);
    } else {
        stmt.bindInt64(1, from);
        stmt.bindInt64(2, to);
        const int step = stmt.step();
        rc = step == SQLITE_DONE ? 0 : tvlSqlError(step);
    }
    stmt.finalize();
    // Announced once the rows are gone, so listeners that reload see the data without them.
    CtDataChangeReactorMgr::instance()->notifyEodDataChange(getId());
    return rc;
}

TvlSecurityIterator::TvlSecurityIterator(TvlCategory* owner, const wxString& tickerPattern,
                                         const wxString& namePattern)
    : category(owner)
{
    TvlSql sql("SELECT ");
    sql.add(category->securityColumns()).add(" FROM ").addIdentifier(category->listTableName());
    // No REGEXP function is registered, so a pattern makes the listing fail to prepare and
    // select nothing; the program itself only lists with empty patterns.
    if (!tickerPattern.empty() && !namePattern.empty())
        sql.add(" WHERE ticker REGEXP ? AND security_name REGEXP ?");
    else if (!tickerPattern.empty())
        sql.add(" WHERE ticker REGEXP ?");
    else if (!namePattern.empty())
        sql.add(" WHERE security_name REGEXP ?");
    sql.add(" ORDER BY ticker;");
    sqlite3* db = category->database()->connection();
    prepareResult = stmt.prepare(db, sql);
    if (!stmt) {
        // No list table: a category that never had a security. Anything else is a failure.
        done = true;
        if (!tvlMissingTable(db, prepareResult))
            readResult = tvlSqlError(prepareResult);
        return;
    }
    int index = 1;
    if (!tickerPattern.empty())
        stmt.bindText(index++, tickerPattern);
    if (!namePattern.empty())
        stmt.bindText(index++, namePattern);
    next();
}

unsigned TvlSecurityIterator::currentId() const
{
    return done ? 0 : static_cast<unsigned>(stmt.columnInt64(0));
}

unsigned TvlSecurityIterator::next()
{
    if (done)
        return 1;
    const int step = stmt.step();
    if (step != SQLITE_ROW) {
        done = true;
        if (step != SQLITE_DONE)
            readResult = tvlSqlError(step);
    }
    return done ? 1 : 0;
}
