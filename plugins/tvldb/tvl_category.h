// Categories of the history database: the table security_category and its rows.
#pragma once

#include "ct_asset_class.h"
#include "ct_data_interfaces.h"

#include <vector>

class TvlDatabase;

/// Access to the table security_category of one database, made afresh per operation.
class TvlCategoryTable : public CtObject {
public:
    TvlCategoryTable() = default;
    ~TvlCategoryTable() override = default;

    /// Holds the database and creates the table and its index when absent.
    void init(TvlDatabase* database);
    /// The id of the first row of those three texts, or 0.
    unsigned findCategoryId(const wxString& country, const wxString& code, const wxString& exchange) const;
    /// Inserts a row; 0, 40 when SQLite would give an id beyond 16 bits, or a negated SQLite code.
    int insertCategoryRow(const wxString& country, const wxString& code, const wxString& exchange);
    /// The database.
    TvlDatabase* database() const { return db.get(); }

private:
    CtObjectSmartPtr<TvlDatabase> db;
};

/// A cursor over the ids of a table.
class TvlTableIterator : public CtObject {
public:
    /// Number of ids, when known.
    virtual unsigned size() const = 0;
    /// The id at the cursor.
    virtual unsigned currentId() const = 0;
    /// Moves on.
    virtual unsigned next() = 0;
    /// Whether the cursor is past the last id.
    virtual bool atEnd() const = 0;

protected:
    TvlTableIterator() = default;
};

/// The ids of every category, read at construction in key order.
class TvlCategoryIterator : public TvlTableIterator {
public:
    explicit TvlCategoryIterator(TvlCategoryTable* table);
    /// 0 when every id was read; the negated SQLite code of a failed read (then no ids).
    int result() const { return readResult; }
    unsigned size() const override { return static_cast<unsigned>(ids.size()); }
    unsigned currentId() const override { return index < ids.size() ? ids[index] : 0; }
    unsigned next() override;
    bool atEnd() const override { return index >= ids.size(); }

private:
    CtObjectSmartPtr<TvlCategoryTable> table;
    std::vector<unsigned> ids;
    std::size_t index = 0;
    int readResult = 0;
};

/// One category row: country, exchange and asset class, and its list table.
class TvlCategory : public CtCategory {
public:
    TvlCategory() = default;
    ~TvlCategory() override = default;

    /// Loads the row of the id; 0, 66 (no row), 38 (a country, exchange or code is NULL) or a
    /// negated SQLite code.
    int loadRow(unsigned id, TvlCategoryTable* table);

    unsigned getId() const override { return id; }
    /// country.exchange.code, or country.code for funds.
    wxString getName() const override;
    const CtAssetClass* getAssetClass() const override { return &assetClass; }
    int getSecurities(Corv_vector<CtObjectSmartPtr<CtSecurity>>& securities) const override;
    CtSecurity* getSecurity(const wxString& ticker) const override;
    CtSecurity* getSecurityById(unsigned id) const override;
    /// 0 added; 55 for an empty ticker or one holding a NUL; 61 when its price table would be
    /// another security's; 40 beyond 16-bit ids; else SQL error.
    int addSecurity(const wxString& ticker, const wxString& name) override;
    int setUpdateTimestamp(int64 timestamp) override;
    int64 getUpdateTimestamp() const override;

    /// Appends the securities in ticker order (rows without a ticker are left out); only empty
    /// patterns select anything. A failed read appends nothing and returns its negated SQLite code.
    virtual int findSecurities(const wxString& tickerPattern, const wxString& namePattern,
                               Corv_vector<CtObjectSmartPtr<CtSecurity>>& securities) const;

    TvlDatabase* database() const;
    const wxString& listTableName() const { return listTable; }
    const wxString& country() const { return countryCode; }
    const wxString& exchange() const { return exchangeName; }
    int securityType() const { return assetClass.securityType; }
    /// The columns selected for a security row, by security type.
    const char* securityColumns() const;

private:
    int insertSecurity(const wxString& ticker, const wxString& name);
    /// 61 when the price table of the ticker would be another security's, 0 when not, or the
    /// negated code of a failed read.
    int findPriceTableClash(const wxString& ticker) const;

    unsigned id = 0;
    CtObjectSmartPtr<TvlCategoryTable> table;
    wxString listTable;
    CtAssetClass assetClass{wxString(), wxString(), 0};
    wxString countryCode;
    wxString exchangeName;
};
