// The SQL layer every statement of the history database goes through: composed text
// with a hard size limit and quoted identifiers, and one owned prepared statement.
#pragma once

#include "ct_defs.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;
class wxString;

/// Statement text built for one call. Names that come from users are only ever added as
/// quoted identifiers and values only as parameters, so no text can change what runs.
class TvlSql {
public:
    /// Longest composed statement, terminating zero included; longer text is refused, not cut.
    static constexpr std::size_t maxLength = 5120;

    TvlSql() = default;
    /// Starts with fixed program text.
    explicit TvlSql(const char* text) { add(text); }

    /// Appends fixed program text (keywords, fixed names, column lists).
    TvlSql& add(const char* text);
    /// Appends a name as one double-quoted identifier, inner quotes doubled, in UTF-8.
    TvlSql& addIdentifier(const wxString& name);
    /// Appends a decimal integer.
    TvlSql& addNumber(int64 value);

    /// False when the text grew past the limit; such a statement must not run.
    bool ok() const { return !tooLong; }
    const char* text() const { return buffer.c_str(); }
    int length() const { return static_cast<int>(buffer.size()); }

private:
    void append(const char* text, std::size_t len);

    std::string buffer;
    bool tooLong = false;
};

/// One prepared statement, finalized when the object goes.
class TvlStatement {
public:
    TvlStatement() = default;
    ~TvlStatement();
    TvlStatement(const TvlStatement&) = delete;
    TvlStatement& operator=(const TvlStatement&) = delete;

    /// Prepares composed text; the SQLite result code (SQLITE_TOOBIG for refused text).
    int prepare(sqlite3* db, const TvlSql& sql);
    /// Prepares fixed text; len -1 reads up to the terminating zero.
    int prepare(sqlite3* db, const char* text, int len = -1);
    /// Finalizes the statement now.
    void finalize();

    sqlite3_stmt* get() const { return stmt; }
    explicit operator bool() const { return stmt != nullptr; }

    /// Binds UTF-8 text to the 1-based parameter.
    int bindText(int index, const wxString& value);
    /// Binds UTF-8 text given as bytes.
    int bindText(int index, const char* utf8, int len = -1);
    int bindInt64(int index, int64 value);
    int bindDouble(int index, double value);
    /// Binds a copy of len bytes; null data binds NULL.
    int bindBlob(int index, const void* data, unsigned len);

    /// One step; the SQLite result (SQLITE_ROW, SQLITE_DONE or an error).
    int step();
    /// Rewinds for the next set of bindings (bindings stay).
    void reset();

    int64 columnInt64(int col) const;
    double columnDouble(int col) const;
    /// Text column read as UTF-8; empty for NULL.
    wxString columnText(int col) const;
    /// Whether the column of the current row is NULL.
    bool columnIsNull(int col) const;

private:
    sqlite3_stmt* stmt = nullptr;
};

/// The negated SQLite code of a failure as the plug-in reports it; 0 stays 0.
inline int tvlSqlError(int rc) { return -rc; }

/// Whether a failed prepare failed only because a table it names does not exist (yet), or has
/// a name too long for any statement: the failures that mean "nothing stored", as opposed to
/// a busy, damaged or unreadable file.
bool tvlMissingTable(sqlite3* db, int prepareResult);
