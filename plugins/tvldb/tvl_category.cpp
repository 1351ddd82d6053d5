#include "tvl_category.h"

#include "ct_data_change.h"
#include "ct_errors.h"
#include "tvl_database.h"
#include "tvl_security.h"
#include "tvl_table_names.h"

#include <sqlite3.h>

namespace {

const char* const kCreateCategoryTable =
    "CREATE TABLE IF NOT EXISTS security_category(category_id INTEGER NOT NULL UNIQUE PRIMARY KEY "
    "AUTOINCREMENT,security_type TEXT,country TEXT,exchange TEXT,update_timestamp INTEGER);";
const char* const kCreateCategoryIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS category_id_of_security_category ON security_category(category_id);";

// Ids share one unsigned with the security id (category << 16 | security), so a row that
// SQLite numbers beyond 16 bits would alias another one: such an insert is undone.
constexpr sqlite3_int64 kMaxId = 0xFFFF;

} // namespace

void TvlCategoryTable::init(TvlDatabase* database)
{
    db = database;
    if (db->execSql(kCreateCategoryTable) == 0)
        db->execSql(kCreateCategoryIndex);
}

unsigned TvlCategoryTable::findCategoryId(const wxString& country, const wxString& code,
                                          const wxString& exchange) const
{
    if (country.empty() || code.empty() || exchange.empty())
        return 0;
    TvlStatement stmt;
    stmt.prepare(db->connection(), "SELECT category_id FROM security_category WHERE country = ? AND "
                                   "security_type = ? AND exchange = ? ORDER BY category_id;");
    if (!stmt)
        return 0;
    stmt.bindText(1, country);
    stmt.bindText(2, code);
    stmt.bindText(3, exchange);
    if (stmt.step() != SQLITE_ROW)
        return 0;
    return static_cast<unsigned>(stmt.columnInt64(0));
}

int TvlCategoryTable::insertCategoryRow(const wxString& country, const wxString& code, const wxString& exchange)
{
    return db->withSavepoint("tvl_insert_category", [&]() {
        TvlStatement stmt;
        const int rc = stmt.prepare(db->connection(),
                                    "INSERT INTO security_category(country, security_type, exchange) VALUES(?, ?, ?);");
        if (!stmt)
            return tvlSqlError(rc);
        stmt.bindText(1, country);
        stmt.bindText(2, code);
        stmt.bindText(3, exchange);
        const int step = stmt.step();
        if (step != SQLITE_DONE)
            return tvlSqlError(step);
        return sqlite3_last_insert_rowid(db->connection()) > kMaxId ? int(eDataOutOfRange) : 0;
    });
}

TvlCategoryIterator::TvlCategoryIterator(TvlCategoryTable* categoryTable) : table(categoryTable)
{
    TvlStatement stmt;
    stmt.prepare(table->database()->connection(), "SELECT category_id FROM security_category;");
    if (!stmt)
        return;
    while (stmt.step() == SQLITE_ROW)
        ids.push_back(static_cast<unsigned>(stmt.columnInt64(0)));
}

unsigned TvlCategoryIterator::next()
{
    if (index < ids.size())
        ++index;
    return static_cast<unsigned>(index);
}

int TvlCategory::loadRow(unsigned categoryId, TvlCategoryTable* categoryTable)
{
    TvlStatement stmt;
    const int rc = stmt.prepare(categoryTable->database()->connection(),
                                "SELECT security_type, exchange, country, update_timestamp FROM security_category "
                                "WHERE category_id = ?;");
    if (!stmt)
        return tvlSqlError(rc);
    stmt.bindInt64(1, categoryId);
    if (stmt.step() != SQLITE_ROW)
        return eUnknownError;
    table = categoryTable;
    id = categoryId;
    const wxString code = stmt.columnText(0);
    exchangeName = stmt.columnText(1);
    countryCode = stmt.columnText(2);
    listTable = tvlListTableName(code, exchangeName, countryCode);
    CtAssetClassTable classes;
    assetClass = classes.getAssestClassFromCode(code);
    return 0;
}

TvlDatabase* TvlCategory::database() const
{
    return table ? table->database() : nullptr;
}

wxString TvlCategory::getName() const
{
    wxString name = countryCode;
    if (assetClass.securityType != Ct::eFund)
        name += "." + exchangeName;
    return name + "." + assetClass.code;
}

const char* TvlCategory::securityColumns() const
{
    switch (assetClass.securityType) {
    case Ct::eFuture:
        return "security_id, ticker, security_name, expiry_date";
    case Ct::eOption:
        return "security_id, ticker, security_name, expiry_date, strike_price";
    default:
        return "security_id, ticker, security_name";
    }
}

int TvlCategory::getSecurities(Corv_vector<CtObjectSmartPtr<CtSecurity>>& securities) const
{
    return findSecurities(wxString(), wxString(), securities);
}

int TvlCategory::findSecurities(const wxString& tickerPattern, const wxString& namePattern,
                                Corv_vector<CtObjectSmartPtr<CtSecurity>>& securities) const
{
    CtObjectSmartPtr<TvlSecurityIterator> it(
        new TvlSecurityIterator(const_cast<TvlCategory*>(this), tickerPattern, namePattern));
    for (; !it->atEnd(); it->next()) {
        // A row numbered past 16 bits would be listed under another security's id.
        if (it->row().columnInt64(0) > kMaxId)
            continue;
        CtObjectSmartPtr<TvlSecurity> security(new TvlSecurity(const_cast<TvlCategory*>(this)));
        security->fill(it->row());
        securities.push_back(CtObjectSmartPtr<CtSecurity>(security.get()));
    }
    return 0;
}

CtSecurity* TvlCategory::getSecurity(const wxString& ticker) const
{
    TvlSql sql("SELECT ");
    sql.add(securityColumns()).add(" FROM ").addIdentifier(listTable).add(" WHERE ticker = ?;");
    TvlStatement stmt;
    stmt.prepare(database()->connection(), sql);
    if (!stmt)
        return nullptr;
    stmt.bindText(1, ticker);
    if (stmt.step() != SQLITE_ROW || stmt.columnInt64(0) > kMaxId)
        return nullptr;
    auto* security = new TvlSecurity(const_cast<TvlCategory*>(this));
    security->fill(stmt);
    return security;
}

CtSecurity* TvlCategory::getSecurityById(unsigned fullId) const
{
    TvlSql sql("SELECT ");
    sql.add(securityColumns()).add(" FROM ").addIdentifier(listTable).add(" WHERE security_id = ?;");
    TvlStatement stmt;
    stmt.prepare(database()->connection(), sql);
    if (!stmt)
        return nullptr;
    stmt.bindInt64(1, fullId & 0xFFFF);
    if (stmt.step() != SQLITE_ROW)
        return nullptr;
    auto* security = new TvlSecurity(const_cast<TvlCategory*>(this));
    security->fill(stmt);
    return security;
}

int TvlCategory::addSecurity(const wxString& ticker, const wxString& name)
{
    return insertSecurity(ticker, name);
}

int TvlCategory::insertSecurity(const wxString& ticker, const wxString& name)
{
    TvlDatabase* db = database();
    CtObjectSmartPtr<TvlDatabase> hold(db);

    // Created on every insert, not once per object: a table made inside a transaction that
    // was rolled back since is gone again, and a remembered flag would fail every later insert.
    TvlSql create("CREATE TABLE IF NOT EXISTS ");
    create.addIdentifier(listTable)
        .add("(security_id INTEGER NOT NULL UNIQUE PRIMARY KEY AUTOINCREMENT,category_id INTEGER NOT NULL,"
             "ticker TEXT UNIQUE,security_name TEXT,");
    if (securityType() == Ct::eFuture || securityType() == Ct::eOption)
        create.add("expiry_date INTEGER,");
    if (securityType() == Ct::eOption)
        create.add("strike_price FLOAT,");
    create.add("last_update_time_stamp INTEGER);");
    int rc = db->execSql(create);
    if (rc != 0)
        return rc;
    TvlSql index("CREATE UNIQUE INDEX IF NOT EXISTS ");
    index.addIdentifier("security_id_of_" + listTable).add(" ON ").addIdentifier(listTable).add("(security_id);");
    rc = db->execSql(index);
    if (rc != 0)
        return rc;

    // SQLite compares table names without case, and the parts of a price-table name are
    // joined by "_", which tickers and exchanges may hold too: a new security whose price
    // table would be another security's would mix both histories. The same ticker in this
    // category is left to the list table's unique constraint.
    const wxString priceTable = tvlPriceTableName(ticker, assetClass.code, exchangeName, countryCode, securityType());
    CtObjectSmartPtr<TvlCategoryTable> categories(new TvlCategoryTable);
    categories->init(db);
    CtObjectSmartPtr<TvlCategoryIterator> it(new TvlCategoryIterator(categories));
    for (; !it->atEnd(); it->next()) {
        CtObjectSmartPtr<TvlCategory> other(new TvlCategory);
        if (other->loadRow(it->currentId(), categories) != 0)
            continue;
        TvlSql list("SELECT ticker FROM ");
        list.addIdentifier(other->listTableName()).add(";");
        TvlStatement tickers;
        tickers.prepare(db->connection(), list);
        if (!tickers)
            continue;
        const bool sameList = other->listTableName() == listTable;
        while (tickers.step() == SQLITE_ROW) {
            const wxString otherTicker = tickers.columnText(0);
            if (sameList && otherTicker == ticker)
                continue;
            if (tvlSameTableName(priceTable, tvlPriceTableName(otherTicker, other->assetClass.code, other->exchange(),
                                                               other->country(), other->securityType())))
                return eObjectWithSameNameAlreadyExists;
        }
    }

    TvlSql insert("INSERT INTO ");
    insert.addIdentifier(listTable).add("(category_id, ticker, security_name) VALUES(?, ?, ?);");
    rc = db->withSavepoint("tvl_insert_security", [&]() {
        TvlStatement stmt;
        const int prepared = stmt.prepare(db->connection(), insert);
        if (!stmt)
            return tvlSqlError(prepared);
        stmt.bindInt64(1, id);
        stmt.bindText(2, ticker);
        stmt.bindText(3, name);
        const int step = stmt.step();
        if (step != SQLITE_DONE)
            return tvlSqlError(step);
        return sqlite3_last_insert_rowid(db->connection()) > kMaxId ? int(eDataOutOfRange) : 0;
    });
    CtDataChangeReactorMgr::instance()->notifyDatabaseChange();
    return rc;
}

int TvlCategory::setUpdateTimestamp(int64 timestamp)
{
    TvlStatement stmt;
    const int rc = stmt.prepare(database()->connection(),
                                "UPDATE security_category SET update_timestamp = ? WHERE category_id = ?;");
    if (!stmt)
        return tvlSqlError(rc);
    stmt.bindInt64(1, timestamp);
    stmt.bindInt64(2, id);
    const int step = stmt.step();
    return step == SQLITE_DONE ? 0 : tvlSqlError(step);
}

int64 TvlCategory::getUpdateTimestamp() const
{
    TvlStatement stmt;
    stmt.prepare(database()->connection(), "SELECT update_timestamp FROM security_category WHERE category_id = ?;");
    if (!stmt)
        return 0;
    stmt.bindInt64(1, id);
    if (stmt.step() != SQLITE_ROW || stmt.columnIsNull(0))
        return 0;
    return stmt.columnInt64(0);
}
