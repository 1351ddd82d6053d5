// Securities of the history database and their price tables.
#pragma once

#include "ct_data_interfaces.h"
#include "tvl_category.h"
#include "tvl_sql.h"

/// One row of a category's list table, with the price table of its bars.
class TvlSecurity : public CtSecurity {
public:
    explicit TvlSecurity(TvlCategory* category);
    ~TvlSecurity() override = default;

    /// Fills the object from the current row of a listing of the category.
    void fill(const TvlStatement& row);
    /// Whether the current row of a listing has a ticker (not NULL, not empty).
    static bool hasTicker(const TvlStatement& row);

    /// (category id << 16) | security id.
    unsigned getId() const override;
    CtCategory* getCategory() const override;
    const wxString& getTicker() const override { return ticker; }
    const wxString& getName() const override { return name; }
    /// readPriceHistory without its result code.
    CtPriceHistory* getPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to) const override;
    /// The latest (timestamp 0) or the exact bar among the valid rows; 66 when there is none.
    int getQuote(const int64& timestamp, CtQuote& out) const override;
    /// Stores every bar or none: on a failed row or commit the work is rolled back and the code
    /// returned; 38 for a bar that could not be read back (a time outside the years handled, a
    /// price that is not a finite number).
    int storePriceHistory(const CtPriceHistory* history) override;
    /// Deletes from <= timestamp <= to, then announces the change.
    int deleteQuotes(const int64& from, const int64& to) override;
    /// The valid rows in time order: 0 and the history, 0 and null without a price table, or
    /// the negated SQLite code of a failed read. Rows whose time is not an integer within the
    /// years handled, or whose values are not finite numbers, are left out and reported.
    int readPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to,
                         CtPriceHistory*& out) const override;

    const wxString& priceTableName() const { return priceTable; }

private:
    int storeRows(const CtPriceHistory* history);

    wxString ticker;
    unsigned securityId = 0;
    int64 expiryDate = 0;
    double strikePrice = 0;
    wxString name;
    CtObjectSmartPtr<TvlCategory> category;
    wxString priceTable;
};

/// A cursor over the securities of a category, in ticker order.
class TvlSecurityIterator : public TvlTableIterator {
public:
    TvlSecurityIterator(TvlCategory* category, const wxString& tickerPattern, const wxString& namePattern);
    /// The listing does not count its rows: 0.
    unsigned size() const override { return 0; }
    unsigned currentId() const override;
    unsigned next() override;
    bool atEnd() const override { return done; }
    /// The statement positioned on the current row.
    const TvlStatement& row() const { return stmt; }
    /// 0 while the listing reads; the negated SQLite code once a read failed (a missing list
    /// table is no failure: the category has no securities).
    int result() const { return readResult; }

private:
    CtObjectSmartPtr<TvlCategory> category;
    TvlStatement stmt;
    int prepareResult = 0;
    int readResult = 0;
    bool done = false;
};
