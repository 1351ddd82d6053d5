// The history database: one SQLite file of categories, securities and price tables.
#pragma once

#include "ct_data_interfaces.h"
#include "tvl_database_data.h"

#include <string>

/// A history database file opened by TvlDataProvider.
class TvlDatabase : public CtDatabase, public TvlDatabaseData {
public:
    TvlDatabase() = default;
    ~TvlDatabase() override;

    CtAtom getProviderId() const override;
    /// The path passed to the open, as a wide string owned by the database.
    const wchar_t* getLocation() const override;
    int getCategories(Corv_vector<CtObjectSmartPtr<CtCategory>>& categories) const override;
    CtCategory* getCategory(const wxString& name) const override;
    CtCategory* getCategoryById(unsigned id) const override;
    CtSecurity* getSecurityById(unsigned fullId) const override;
    /// True when the file could only be opened for reading.
    bool isReadOnly() const override;
    /// 0 added; 55 malformed name or unknown asset class; 61 its tables would be another's; else SQL error.
    int addCategory(const wxString& name) override;
    int setClientData(const char* key, const void* data, unsigned length) override;
    int getClientData(const char* key, char** data, unsigned* length) const override;
    int beginTransaction() override;
    int commitTransaction(int id) override;
    int rollbackTransaction(int id) override;
    bool isInTransaction() const override;

    /// Inserts a category row from its parts; 0, 55, 61, 40 (id beyond 16 bits) or a negated SQLite code.
    virtual int insertCategory(const wxString& country, const wxString& code, const wxString& exchange);

    /// Opens the file; 0 or 33.
    int open(const wxString& location);

    /// Runs fn inside a savepoint of its own (a write transaction of its own outside one);
    /// keeps its work only when fn returns 0.
    template <class Fn>
    int withSavepoint(const char* name, Fn&& fn);

private:
    std::wstring wideLocation;
};

template <class Fn>
int TvlDatabase::withSavepoint(const char* name, Fn&& fn)
{
    if (!engineInTransaction()) {
        // On its own the work is one write transaction, with the write lock taken first: what
        // fn reads before it writes (a check for a clashing name) stays true until the commit,
        // whatever another program does with the file meanwhile.
        const int started = execSql("BEGIN IMMEDIATE;");
        if (started != 0)
            return started;
        const int rc = fn();
        if (rc != 0) {
            execSql("ROLLBACK;");
            return rc;
        }
        return commitEngine();
    }
    TvlSql begin("SAVEPOINT ");
    begin.add(name).add(";");
    const int started = execSql(begin);
    if (started != 0)
        return started;
    const int rc = fn();
    if (rc != 0) {
        TvlSql undo("ROLLBACK TO ");
        undo.add(name).add(";");
        execSql(undo);
    }
    TvlSql release("RELEASE ");
    release.add(name).add(";");
    const int released = execSql(release);
    return rc != 0 ? rc : released;
}
