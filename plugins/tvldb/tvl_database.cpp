#include "tvl_database.h"

#include "ct_data_change.h"
#include "ct_errors.h"
#include "tvl_category.h"
#include "tvl_data_provider.h"
#include "tvl_table_names.h"

#include <sqlite3.h>

namespace {

// Ids travel as category << 16 | security: a row numbered past 16 bits (in a file made
// elsewhere) would be listed under another row's id, and New Chart would open that one.
constexpr unsigned kMaxCategoryId = 0xFFFF;

} // namespace

TvlDatabase::~TvlDatabase() = default;

int TvlDatabase::open(const wxString& location)
{
    const int rc = openConnection(location);
    if (rc == 0)
        wideLocation = path.ToStdWstring();
    return rc;
}

CtAtom TvlDatabase::getProviderId() const
{
    if (gTvlDataProvider)
        return gTvlDataProvider->getId();
    return CtAtom(kTvlProviderId);
}

const wchar_t* TvlDatabase::getLocation() const
{
    return wideLocation.c_str();
}

int TvlDatabase::getCategories(Corv_vector<CtObjectSmartPtr<CtCategory>>& categories) const
{
    CtObjectSmartPtr<TvlCategoryTable> table(new TvlCategoryTable);
    table->init(const_cast<TvlDatabase*>(this));
    CtObjectSmartPtr<TvlCategoryIterator> it(new TvlCategoryIterator(table));
    if (it->result() != 0)
        return it->result();
    Corv_vector<CtObjectSmartPtr<CtCategory>> found;
    for (; !it->atEnd(); it->next()) {
        if (it->currentId() > kMaxCategoryId)
            continue;
        CtObjectSmartPtr<TvlCategory> category(new TvlCategory);
        const int rc = category->loadRow(it->currentId(), table);
        // A row that vanished between reading the ids and loading it, or one without its
        // parts, is left out; a read that fails fails the listing.
        if (rc == eUnknownError || rc == eInvalidData)
            continue;
        if (rc != 0)
            return rc;
        found.push_back(CtObjectSmartPtr<CtCategory>(category.get()));
    }
    categories.insert(categories.end(), found.begin(), found.end());
    return 0;
}

CtCategory* TvlDatabase::getCategory(const wxString& name) const
{
    wxString country, exchange, code;
    if (!tvlParseCategoryName(name, country, exchange, code))
        return nullptr;
    CtObjectSmartPtr<TvlCategoryTable> table(new TvlCategoryTable);
    table->init(const_cast<TvlDatabase*>(this));
    const unsigned id = table->findCategoryId(country, code, exchange);
    if (id == 0)
        return nullptr;
    return getCategoryById(id);
}

CtCategory* TvlDatabase::getCategoryById(unsigned id) const
{
    if (id > kMaxCategoryId)
        return nullptr;
    CtObjectSmartPtr<TvlCategoryTable> table(new TvlCategoryTable);
    table->init(const_cast<TvlDatabase*>(this));
    // Handed out without a reference, as every lookup does: only a failed load deletes it.
    auto* category = new TvlCategory;
    if (category->loadRow(id, table) != 0) {
        delete category;
        return nullptr;
    }
    return category;
}

CtSecurity* TvlDatabase::getSecurityById(unsigned fullId) const
{
    CtObjectSmartPtr<CtCategory> category(getCategoryById(fullId >> 16));
    if (!category)
        return nullptr;
    // The security holds its category, so it outlives this reference.
    return category->getSecurityById(fullId);
}

bool TvlDatabase::isReadOnly() const
{
    return connectionReadOnly();
}

int TvlDatabase::addCategory(const wxString& name)
{
    wxString country, exchange, code;
    if (!tvlParseCategoryName(name, country, exchange, code))
        return eInvalidInput;
    return insertCategory(country, code, exchange);
}

int TvlDatabase::insertCategory(const wxString& country, const wxString& code, const wxString& exchange)
{
    // A code outside the table would be shown as STOCK but keep its own list table:
    // the category could never be found again by the name it shows.
    CtAssetClassTable classes;
    if (country.empty() || exchange.empty() || classes.getAssestClassFromCode(code).code != code)
        return eInvalidInput;
    CtObjectSmartPtr<TvlCategoryTable> table(new TvlCategoryTable);
    table->init(this);
    // SQLite compares table names without case: a category whose list table folds onto an
    // existing one's would share (and mix) its securities. Checked and inserted in one write
    // transaction, so that another program cannot add the same name in between.
    const wxString listTable = tvlListTableName(code, exchange, country);
    return withSavepoint("tvl_add_category", [&]() {
        TvlStatement rows;
        const int prepared = rows.prepare(connection(), "SELECT security_type, exchange, country FROM security_category;");
        if (!rows)
            return tvlSqlError(prepared);
        int step;
        while ((step = rows.step()) == SQLITE_ROW) {
            if (tvlSameTableName(listTable, tvlListTableName(rows.columnText(0), rows.columnText(1),
                                                             rows.columnText(2))))
                return int(eObjectWithSameNameAlreadyExists);
        }
        if (step != SQLITE_DONE)
            return tvlSqlError(step);
        rows.finalize();
        CtDataChangeReactorMgr::instance()->notifyDatabaseChange();
        return table->insertCategoryRow(country, code, exchange);
    });
}

int TvlDatabase::setClientData(const char* key, const void* data, unsigned length)
{
    return storeClientData(key, data, length);
}

int TvlDatabase::getClientData(const char* key, char** data, unsigned* length) const
{
    return loadClientData(key, data, length);
}

int TvlDatabase::beginTransaction()
{
    return beginLevel();
}

int TvlDatabase::commitTransaction(int id)
{
    return commitLevel(id);
}

int TvlDatabase::rollbackTransaction(int id)
{
    return rollbackLevel(id);
}

bool TvlDatabase::isInTransaction() const
{
    return inTransaction();
}
