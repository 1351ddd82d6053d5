// The connection part of a history database: the SQLite handle, the statement routine,
// nested transactions and the client-data store.
#pragma once

#include "ct_defs.h"
#include "tvl_sql.h"

#include <wx/string.h>

#include <map>
#include <vector>

struct sqlite3;

/// Connection state and the routines that need nothing but the connection.
class TvlDatabaseData {
public:
    TvlDatabaseData(const TvlDatabaseData&) = delete;
    TvlDatabaseData& operator=(const TvlDatabaseData&) = delete;

    /// How long a statement waits for another connection's lock (another program on the same
    /// file) before it fails with SQLITE_BUSY.
    static constexpr int busyTimeoutMs = 5000;

    /// Opens (or creates) the file; 0, or 33 when it is no usable database.
    int openConnection(const wxString& location);
    /// The SQLite handle; null until opened.
    sqlite3* connection() const { return db; }

    /// Runs one statement that returns no rows; 0 or the negated SQLite code.
    int execSql(const char* text, int len = -1);
    /// Runs one composed statement; refused text gives the negated SQLITE_TOOBIG.
    int execSql(const TvlSql& sql);

    /// Opens a transaction level; its id, or 0 without a connection.
    int beginLevel();
    /// Ends the innermost level keeping its work; 34 when none is open.
    int commitLevel(int id);
    /// Ends the innermost level undoing its work; 34 when none is open.
    int rollbackLevel(int id);
    /// Whether a level is open.
    bool inTransaction() const { return !levels.empty(); }
    /// Whether SQLite itself is inside a transaction (it may have ended one on an I/O error).
    bool engineInTransaction() const;
    /// COMMITs SQLite's transaction, undoing it when the COMMIT fails; 0 or the negated code.
    int commitEngine();

    /// Whether the file could only be opened for reading.
    bool connectionReadOnly() const;

    /// Stores a blob under a key, replacing an older one; 0 or an error code.
    int storeClientData(const char* key, const void* data, unsigned len);
    /// A CorvMalloc copy of the blob of a key; 66 when absent or empty.
    int loadClientData(const char* key, char** data, unsigned* len) const;

    /// Tells the user once per security and count that rows of its history were left out.
    void reportLeftOutRows(unsigned securityId, const wxString& security, unsigned count) const;

protected:
    TvlDatabaseData() = default;
    /// Closes the connection; SQLite discards an open outermost transaction.
    ~TvlDatabaseData();

    wxString path;
    sqlite3* db = nullptr;
    std::vector<int> levels;
    // Security id -> number of left-out rows last reported, so that every reload after a
    // change does not repeat the same message.
    mutable std::map<unsigned, unsigned> reportedLeftOut;
};
