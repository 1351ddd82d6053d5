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

    /// (category id << 16) | security id.
    unsigned getId() const override;
    CtCategory* getCategory() const override;
    const wxString& getTicker() const override { return ticker; }
    const wxString& getName() const override { return name; }
    CtPriceHistory* getPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to) const override;
    int getQuote(const int64& timestamp, CtQuote& out) const override;
    /// Stores every bar or none: on a failed row or commit the work is rolled back and the code returned.
    int storePriceHistory(const CtPriceHistory* history) override;
    /// Deletes from <= timestamp <= to, then announces the change.
    int deleteQuotes(const int64& from, const int64& to) override;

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

private:
    CtObjectSmartPtr<TvlCategory> category;
    TvlStatement stmt;
    int prepareResult = 0;
    bool done = false;
};
