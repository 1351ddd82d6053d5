/*
 * Builds SQL text under a size limit and runs it through one owned SQLite statement. Pieces gather
 * in a buffer, prepare compiles it, parameters are bound, step moves from row to row, and the
 * column readers, which count from 0, read the current one. A statement that has been stepped must
 * be reset before it takes new bindings. Result codes go back to the caller unchanged.
 */
#include "tvl_sql.h"

#include <sqlite3.h>
#include <wx/string.h>

#include <cstring>

void TvlSql::append(const char* text, std::size_t len)
{
    // Later pieces must stay out too: the cleared buffer has room again and would collect a
    // statement without its beginning.
    if (tooLong)
        return;
    // Once the limit is crossed the text is dropped as a whole: a statement cut short
    // could still be valid SQL that does something else than intended.
    if (buffer.size() + len + 1 > maxLength) {
        // The + 1 counts the terminating zero, so 5119 bytes of text pass and 5120 do not.
        tooLong = true;
        buffer.clear();
        return;
    }
    buffer.append(text, len);
}

TvlSql& TvlSql::add(const char* text)
{
    append(text, std::strlen(text));
    return *this;
}

TvlSql& TvlSql::addIdentifier(const wxString& name)
{
    const wxScopedCharBuffer utf8 = name.utf8_str();
    std::string quoted;
    quoted.reserve(utf8.length() + 2);
    quoted.push_back('"');
    for (std::size_t i = 0; i < utf8.length(); ++i) {
        const char c = utf8.data()[i];
        // A doubled quote cannot end the identifier: a"b becomes "a""b".
        if (c == '"')
            quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    append(quoted.data(), quoted.size());
    return *this;
}

TvlSql& TvlSql::addNumber(int64 value)
{
    const std::string digits = std::to_string(value);
    append(digits.data(), digits.size());
    return *this;
}

TvlStatement::~TvlStatement()
{
    finalize();
}

int TvlStatement::prepare(sqlite3* db, const TvlSql& sql)
{
    finalize();
    // Refused text is empty by now, and SQLite would prepare that successfully into a null
    // statement.
    if (!sql.ok())
        return SQLITE_TOOBIG;
    return prepare(db, sql.text(), sql.length());
}

int TvlStatement::prepare(sqlite3* db, const char* text, int len)
{
    finalize();
    if (!db)
        return SQLITE_MISUSE;
    return sqlite3_prepare_v2(db, text, len, &stmt, nullptr);
}

void TvlStatement::finalize()
{
    if (stmt) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
}

int TvlStatement::bindText(int index, const wxString& value)
{
    const wxScopedCharBuffer utf8 = value.utf8_str();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone on return.
    return sqlite3_bind_text(stmt, index, utf8.data(), static_cast<int>(utf8.length()), SQLITE_TRANSIENT);
}

int TvlStatement::bindText(int index, const char* utf8, int len)
{
    return sqlite3_bind_text(stmt, index, utf8, len, SQLITE_TRANSIENT);
}

int TvlStatement::bindInt64(int index, int64 value)
{
    return sqlite3_bind_int64(stmt, index, value);
}

int TvlStatement::bindDouble(int index, double value)
{
    return sqlite3_bind_double(stmt, index, value);
}

int TvlStatement::bindBlob(int index, const void* data, unsigned len)
{
    if (!data)
        return sqlite3_bind_null(stmt, index);
    return sqlite3_bind_blob64(stmt, index, data, len, SQLITE_TRANSIENT);
}

int TvlStatement::step()
{
    return sqlite3_step(stmt);
}

void TvlStatement::reset()
{
    sqlite3_reset(stmt);
}

int64 TvlStatement::columnInt64(int col) const
{
    return sqlite3_column_int64(stmt, col);
}

double TvlStatement::columnDouble(int col) const
{
    return sqlite3_column_double(stmt, col);
}

wxString TvlStatement::columnText(int col) const
{
    // The text is fetched before its byte count, because this call may convert the value to UTF-8
    // and change its length.
    const unsigned char* text = sqlite3_column_text(stmt, col);
    if (!text)
        return wxString();
    return wxString::FromUTF8(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, col));
}

bool TvlStatement::columnIsNull(int col) const
{
    return sqlite3_column_type(stmt, col) == SQLITE_NULL;
}

bool tvlMissingTable(sqlite3* db, int prepareResult)
{
    // A name too long for any statement of the plug-in names no table it can have made.
    if (prepareResult == SQLITE_TOOBIG)
        return true;
    if (prepareResult != SQLITE_ERROR || !db)
        return false;
    // The message belongs to the latest call on the connection, so ask right after the failed
    // prepare. SQLITE_ERROR alone also covers syntax errors.
    const char* message = sqlite3_errmsg(db);
    return message && std::strncmp(message, "no such table", 13) == 0;
}
