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
    const int rc = stmt.prepare(table->database()->connection(), "SELECT category_id FROM security_category;");
    if (!stmt) {
        readResult = tvlSqlError(rc);
        return;
    }
    int step;
    while ((step = stmt.step()) == SQLITE_ROW)
        ids.push_back(static_cast<unsigned>(stmt.columnInt64(0)));
    // A list cut short by a busy or damaged file is no list at all.
    if (step != SQLITE_DONE) {
        ids.clear();
        readResult = tvlSqlError(step);
    }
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
    const int step = stmt.step();
    if (step == SQLITE_DONE)
        return eUnknownError;
    if (step != SQLITE_ROW)
        return tvlSqlError(step);
    // A row another tool left without its parts names no list table of its own.
    if (stmt.columnIsNull(0) || stmt.columnIsNull(1) || stmt.columnIsNull(2))
        return eInvalidData;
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
    Corv_vector<CtObjectSmartPtr<CtSecurity>> found;
    for (; !it->atEnd(); it->next()) {
        // A row numbered past 16 bits would be listed under another security's id, and a row
        // without a ticker (written by another tool) has no price table of its own.
        if (it->row().columnInt64(0) > kMaxId || !TvlSecurity::hasTicker(it->row()))
            continue;
        CtObjectSmartPtr<TvlSecurity> security(new TvlSecurity(const_cast<TvlCategory*>(this)));
        security->fill(it->row());
        found.push_back(CtObjectSmartPtr<CtSecurity>(security.get()));
    }
    if (it->result() != 0)
        return it->result();
    securities.insert(securities.end(), found.begin(), found.end());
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
    if (stmt.step() != SQLITE_ROW || stmt.columnInt64(0) > kMaxId || !TvlSecurity::hasTicker(stmt))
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
    if (stmt.step() != SQLITE_ROW || !TvlSecurity::hasTicker(stmt))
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
    // A ticker is part of its price table's name: an empty one would be listed nowhere, and
    // one holding a NUL cuts every statement that names that table.
    if (ticker.empty() || ticker.find(wxUniChar(0)) != wxString::npos)
        return eInvalidInput;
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

    bool attempted = false;
    TvlSql insert("INSERT INTO ");
    insert.addIdentifier(listTable).add("(category_id, ticker, security_name) VALUES(?, ?, ?);");
    rc = db->withSavepoint("tvl_insert_security", [&]() {
        const int clash = findPriceTableClash(ticker);
        if (clash != 0)
            return clash;
        attempted = true;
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
    if (attempted)
        CtDataChangeReactorMgr::instance()->notifyDatabaseChange();
    return rc;
}

namespace {

// An index of the tickers without case, so that the clash check looks a ticker up instead
// of reading the whole list. SQLite keeps it up to date on every insert, also for other tools
// and earlier builds, which do not need to know it.
int ensureTickerIndex(TvlDatabase* db, const wxString& listTable)
{
    TvlSql sql("CREATE INDEX IF NOT EXISTS ");
    sql.addIdentifier("ticker_nocase_of_" + listTable)
        .add(" ON ")
        .addIdentifier(listTable)
        .add("(ticker COLLATE NOCASE);");
    return db->execSql(sql);
}

} // namespace

int TvlCategory::findPriceTableClash(const wxString& ticker) const
{
    // SQLite compares table names without case, and the parts of a price-table name are
    // joined by "_", which tickers and exchanges may hold too: a new security whose price
    // table would be another security's would mix both histories. A price table is the
    // ticker followed by its category's part ("_STOCK_NYSE_US"), so only a category whose
    // part matches the end of the new name can hold a clashing ticker, and that ticker is
    // the rest of the name: one indexed lookup per such category. The same ticker in this
    // category is left to the list table's unique constraint.
    TvlDatabase* db = database();
    const std::string prefix = "price_hist_of_";
    const std::string wanted =
        tvlPriceTableName(ticker, assetClass.code, exchangeName, countryCode, securityType()).utf8_string().substr(
            prefix.size());

    TvlStatement categories;
    int rc = categories.prepare(db->connection(), "SELECT security_type, exchange, country FROM security_category;");
    if (!categories)
        return tvlSqlError(rc);
    CtAssetClassTable classes;
    int step;
    while ((step = categories.step()) == SQLITE_ROW) {
        const wxString code = categories.columnText(0);
        const wxString exchange = categories.columnText(1);
        const wxString country = categories.columnText(2);
        const CtAssetClass& cls = classes.getAssestClassFromCode(code);
        const std::string part =
            tvlPriceTableName(wxString(), cls.code, exchange, country, cls.securityType).utf8_string().substr(
                prefix.size());
        const std::size_t partLength = part.size();
        if (partLength > wanted.size() || !tvlSameNameBytes(part.data(), wanted.data() + wanted.size() - partLength, partLength))
            continue;
        const std::string otherTicker = wanted.substr(0, wanted.size() - partLength);
        const wxString otherList = tvlListTableName(code, exchange, country);
        rc = ensureTickerIndex(db, otherList);
        if (rc != 0) {
            if (tvlMissingTable(db->connection(), -rc))
                continue; // a category without securities
            return rc;
        }
        TvlSql sql("SELECT ticker FROM ");
        sql.addIdentifier(otherList).add(" WHERE ticker = ? COLLATE NOCASE;");
        TvlStatement tickers;
        rc = tickers.prepare(db->connection(), sql);
        if (!tickers)
            return tvlSqlError(rc);
        tickers.bindText(1, otherTicker.data(), static_cast<int>(otherTicker.size()));
        const bool sameList = otherList == listTable;
        int found;
        while ((found = tickers.step()) == SQLITE_ROW) {
            if (sameList && tickers.columnText(0) == ticker)
                continue;
            return eObjectWithSameNameAlreadyExists;
        }
        if (found != SQLITE_DONE)
            return tvlSqlError(found);
    }
    return step == SQLITE_DONE ? 0 : tvlSqlError(step);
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
