#include "tvl_security.h"

#include "ct_data_change.h"
#include "ct_errors.h"
#include "tvl_database.h"
#include "tvl_table_names.h"

#include <sqlite3.h>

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
    TvlDatabase* db = category->database();
    CtObjectSmartPtr<TvlDatabase> hold(db);
    const int type = category->securityType();
    const bool ranged = (from != 0 || to != 0) && from < to;

    TvlSql select("SELECT timestamp, ");
    select.add(valueColumns(type)).add(" FROM ").addIdentifier(priceTable);
    addRange(select, ranged);
    select.add(" ORDER BY timestamp;");
    TvlStatement rows;
    rows.prepare(db->connection(), select);
    if (!rows)
        return nullptr;

    TvlSql count("SELECT COUNT(*) FROM ");
    count.addIdentifier(priceTable);
    addRange(count, ranged);
    count.add(";");
    TvlStatement counter;
    counter.prepare(db->connection(), count);
    if (!counter)
        return nullptr;
    if (ranged) {
        rows.bindInt64(1, from);
        rows.bindInt64(2, to);
        counter.bindInt64(1, from);
        counter.bindInt64(2, to);
    }
    if (counter.step() != SQLITE_ROW)
        return nullptr;
    const sqlite3_int64 expected = counter.columnInt64(0);
    counter.finalize();
    if (expected < 0 || expected > 0xFFFFFFFFLL)
        return nullptr;
    const auto capacity = static_cast<unsigned>(expected);

    // Handed out without a reference, like every object of the interface.
    auto* daily = new CtPriceHistory(static_cast<Ct::CtSecurityType>(type), Ct::eDaily);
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
    sqlite3_stmt* stmt = rows.get();

    // The loop is bounded by the rows SQLite returns and by the room the count made, so a
    // count that disagrees with the rows can neither overrun the columns nor leave bars of 0.
    unsigned i = 0;
    int rc = SQLITE_ROW;
    while (i < capacity && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ts[i] = sqlite3_column_int64(stmt, 0);
        if (type == Ct::eFund) {
            nav[i] = sqlite3_column_double(stmt, 1);
        } else {
            open[i] = sqlite3_column_double(stmt, 1);
            high[i] = sqlite3_column_double(stmt, 2);
            low[i] = sqlite3_column_double(stmt, 3);
            close[i] = sqlite3_column_double(stmt, 4);
            volume[i] = sqlite3_column_double(stmt, 5);
            if (type != Ct::eSpot)
                openInterest[i] = sqlite3_column_double(stmt, 6);
        }
        ++i;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        delete daily; // a read error mid-way: no history rather than a truncated one
        return nullptr;
    }
    if (i < capacity)
        daily->resize(i);

    if (period > Ct::eDaily) {
        CtPriceHistory* longer = daily->transform(period);
        delete daily;
        return longer;
    }
    return daily;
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
        select.add(" ORDER BY timestamp DESC LIMIT 1;");
    TvlStatement stmt;
    const int prepared = stmt.prepare(db->connection(), select);
    if (!stmt)
        return tvlSqlError(prepared);
    if (timestamp != 0)
        stmt.bindInt64(1, timestamp);
    const int step = stmt.step();
    if (step == SQLITE_DONE)
        return eUnknownError;
    if (step != SQLITE_ROW)
        return tvlSqlError(step);
    out.securityType = type;
    out.timestamp = stmt.columnInt64(0);
    if (type == Ct::eFund) {
        out.nav = stmt.columnDouble(1);
    } else {
        out.open = stmt.columnDouble(1);
        out.high = stmt.columnDouble(2);
        out.low = stmt.columnDouble(3);
        out.close = stmt.columnDouble(4);
        out.volume = stmt.columnDouble(5);
        if (type != Ct::eSpot)
            out.openInterest = stmt.columnDouble(6);
    }
    return 0;
}

int TvlSecurity::storePriceHistory(const CtPriceHistory* history)
{
    if (!history || history->numBars() == 0)
        return eInvalidInputObject;
    const int type = category->securityType();
    if (type < Ct::eSpot || type > Ct::eFund || type != history->getSecurityType())
        return eInvalidObject;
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

    if (!db->isInTransaction()) {
        // The store owns the transaction: every bar is written or none is.
        const int id = db->beginTransaction();
        if (!db->engineInTransaction()) {
            db->rollbackTransaction(id);
            return tvlSqlError(SQLITE_ERROR);
        }
        rc = storeRows(history);
        if (rc != 0)
            db->rollbackTransaction(id);
        else
            rc = db->commitTransaction(id);
    } else {
        // Inside the caller's transaction a savepoint keeps a failed store from leaving
        // half its bars behind; the caller's own BEGIN and COMMIT stay its own.
        rc = db->withSavepoint("tvl_store", [&]() { return storeRows(history); });
    }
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
    prepareResult = stmt.prepare(category->database()->connection(), sql);
    if (!stmt) {
        done = true;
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
    if (!done && stmt.step() != SQLITE_ROW)
        done = true;
    return done ? 1 : 0;
}
