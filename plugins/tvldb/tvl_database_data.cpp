#include "tvl_database_data.h"

#include "ct_errors.h"
#include "ct_utils.h"

#include <corv_alloc.h>
#include <sqlite3.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cstring>

namespace {

// Transaction ids grow over the whole process, across databases, so that an id never
// names two levels at once. Everything runs on the GUI thread.
int gTransactionCounter = 0;

const char* const kCreateClientData =
    "CREATE TABLE IF NOT EXISTS client_data(key  TEXT NOT NULL UNIQUE, data BLOB);";

TvlSql savepointStatement(const char* verb, int id)
{
    TvlSql sql(verb);
    sql.add(" tvl_level_").addNumber(id).add(";");
    return sql;
}

} // namespace

TvlDatabaseData::~TvlDatabaseData()
{
    if (db)
        sqlite3_close_v2(db);
}

int TvlDatabaseData::openConnection(const wxString& location)
{
    if (location.empty())
        return eFailedToOpenDatabase;
    // The library is built to read "file:" names as URIs; a relative path that merely
    // starts that way must stay a path, not become a set of open options.
    wxString file = location;
    if (file.Lower().StartsWith("file:"))
        file = "./" + file;
    // The connection is only ever used from the GUI thread (the download threads hand their
    // answers to it and touch no database), so it needs none of SQLite's own locking: the
    // full mutex would be taken and given back for every cell a history reads. Sharing with
    // other processes is by file locks and stays as it is.
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(file.utf8_str(), &handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        // Another program may have the file open: wait for its locks (it holds them for the
        // length of one store) instead of failing at once. The file keeps its rollback
        // journal, so other tools and earlier builds read and write it as before.
        sqlite3_busy_timeout(handle, busyTimeoutMs);
        // Opening is lazy: a file that is not a database only fails at its first read,
        // so read the schema now and refuse it here rather than at some later call.
        TvlStatement probe;
        rc = probe.prepare(handle, "SELECT count(*) FROM sqlite_master;");
        if (rc == SQLITE_OK) {
            const int step = probe.step();
            rc = step == SQLITE_ROW ? SQLITE_OK : step;
        }
    }
    if (rc != SQLITE_OK) {
        if (handle)
            sqlite3_close_v2(handle);
        return eFailedToOpenDatabase;
    }
    db = handle;
    path = location;
    return 0;
}

int TvlDatabaseData::execSql(const char* text, int len)
{
    TvlStatement stmt;
    const int rc = stmt.prepare(db, text, len);
    if (!stmt)
        return tvlSqlError(rc);
    const int step = stmt.step();
    if (step == SQLITE_OK || step == SQLITE_DONE)
        return 0;
    return tvlSqlError(step);
}

int TvlDatabaseData::execSql(const TvlSql& sql)
{
    if (!sql.ok())
        return tvlSqlError(SQLITE_TOOBIG);
    return execSql(sql.text(), sql.length());
}

bool TvlDatabaseData::engineInTransaction() const
{
    return db && sqlite3_get_autocommit(db) == 0;
}

int TvlDatabaseData::beginLevel()
{
    if (!db)
        return 0;
    const int id = ++gTransactionCounter;
    if (levels.empty()) {
        levels.push_back(id);
        // A transaction of this plug-in is opened to write. Taking the write lock at the
        // start (waiting for it as long as the busy timeout allows) keeps a read inside the
        // transaction from having to upgrade its lock later, which SQLite refuses at once,
        // without waiting, when another program holds the write lock.
        execSql("BEGIN IMMEDIATE;");
    } else {
        // An inner level is a savepoint, so that its rollback really undoes its work.
        levels.push_back(id);
        execSql(savepointStatement("SAVEPOINT", id));
    }
    return id;
}

int TvlDatabaseData::commitLevel(int)
{
    if (levels.empty())
        return eNoActiveTransaction;
    const int level = levels.back();
    levels.pop_back();
    if (!levels.empty())
        return execSql(savepointStatement("RELEASE", level));
    return commitEngine();
}

int TvlDatabaseData::commitEngine()
{
    const int rc = execSql("COMMIT;");
    // A COMMIT that fails (busy, disk full) can leave SQLite inside the transaction;
    // with the stack empty nobody would ever end it, so undo it here.
    if (rc != 0 && engineInTransaction())
        execSql("ROLLBACK;");
    return rc;
}

int TvlDatabaseData::rollbackLevel(int)
{
    if (levels.empty())
        return eNoActiveTransaction;
    const int level = levels.back();
    levels.pop_back();
    if (!levels.empty()) {
        const int rc = execSql(savepointStatement("ROLLBACK TO", level));
        const int released = execSql(savepointStatement("RELEASE", level));
        return rc != 0 ? rc : released;
    }
    return execSql("ROLLBACK;");
}

bool TvlDatabaseData::connectionReadOnly() const
{
    return db && sqlite3_db_readonly(db, "main") == 1;
}

int TvlDatabaseData::storeClientData(const char* key, const void* data, unsigned len)
{
    if (!key)
        return eInvalidInput;
    const int created = execSql(kCreateClientData);
    if (created != 0)
        return created;
    TvlStatement stmt;
    const int rc = stmt.prepare(db, "INSERT OR REPLACE INTO client_data VALUES(?, ?);");
    if (!stmt)
        return tvlSqlError(rc);
    stmt.bindText(1, key);
    stmt.bindBlob(2, data, len);
    return stmt.step() == SQLITE_DONE ? 0 : eSqliteError;
}

int TvlDatabaseData::loadClientData(const char* key, char** data, unsigned* len) const
{
    if (!key || !data)
        return eUnknownError;
    TvlStatement stmt;
    stmt.prepare(db, "SELECT data FROM client_data WHERE key = ?;");
    if (!stmt)
        return eUnknownError;
    stmt.bindText(1, key);
    if (stmt.step() != SQLITE_ROW)
        return eUnknownError;
    const void* blob = sqlite3_column_blob(stmt.get(), 0);
    const int size = sqlite3_column_bytes(stmt.get(), 0);
    if (!blob || size <= 0)
        return eUnknownError;
    char* block = static_cast<char*>(CorvMalloc(static_cast<std::size_t>(size)));
    std::memcpy(block, blob, static_cast<std::size_t>(size));
    *data = block;
    if (len)
        *len = static_cast<unsigned>(size);
    return 0;
}

void TvlDatabaseData::reportLeftOutRows(unsigned securityId, const wxString& security, unsigned count) const
{
    unsigned& reported = reportedLeftOut[securityId];
    if (count == 0 || count == reported) {
        reported = count;
        return;
    }
    reported = count;
    // A warning reaches the user as a message box in the program (the toolkit's GUI log
    // target); the history itself is still shown with the rows that are valid.
    wxLogWarning(wxPLURAL("%u row of the price history of %s was left out: its date is not a whole number "
                          "of milliseconds between the years %d and %d, or its prices are not finite numbers.",
                          "%u rows of the price history of %s were left out: their dates are not whole numbers "
                          "of milliseconds between the years %d and %d, or their prices are not finite numbers.",
                          count),
                 count, security, CtUtils::kMinYear, CtUtils::kMaxYear);
}
