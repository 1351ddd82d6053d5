// The editing behind the price-history editor: a private copy of a security's daily bars that
// edits change, the dates deleted since, and the store back into the database.
#pragma once

#include "ct_calculator.h"
#include "ct_data_interfaces.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "ct_price_history.h"

#include <vector>

/// Edits of one security's daily history. Rows count newest bar first, as the editor lists
/// them: row r shows bar numBars - 1 - r. Nothing reaches the database before save().
class CT_API CtHistoryEditModel {
public:
    /// Looks the security up in the database (null database or unknown id: nothing to edit).
    CtHistoryEditModel(CtDatabase* database, unsigned securityId);
    ~CtHistoryEditModel();
    CtHistoryEditModel(const CtHistoryEditModel&) = delete;
    CtHistoryEditModel& operator=(const CtHistoryEditModel&) = delete;

    /// The security, or null when the id named none.
    CtSecurity* getSecurity() const { return security.get(); }
    /// True when edits are refused: no security, or a read-only database.
    bool isReadOnly() const { return readOnly; }
    /// True while there are edits that save() has not stored (the editor's Save button).
    bool isModified() const { return modified; }

    /// The bars shown: the private copy once there is one, else the security's cached daily
    /// history as it was when the editor opened; null when there are no bars.
    CtPriceHistory* shownHistory() const { return shown.get(); }
    /// The private copy, made from the shown bars at the first call; null without bars.
    CtPriceHistory* getEditableHistory();
    /// The private copy, or null before the first change.
    CtPriceHistory* editedHistory() const { return editHistory.get(); }
    /// Number of rows (bars shown).
    unsigned numRows() const { return shown ? shown->numBars() : 0; }

    /// The bar of a row; false (out untouched) for a row past the end.
    bool getRowQuote(long row, CtQuote& out) const;
    /// Adds the quote, replacing the bar of the same date; returns its row, -1 when refused.
    long addQuote(const CtQuote& quote);
    /// Replaces the bar of that row with the quote's values (its date stays); false when refused.
    bool modifyQuote(long row, const CtQuote& quote);
    /// Deletes the bars of those rows (rows past the end are passed over) and remembers their
    /// dates for save(); returns how many were deleted.
    unsigned deleteRows(const std::vector<long>& rows);
    /// Applies a split of newShares for oldShares at date to the bars before it; returns the
    /// row of the first bar on or after the date (0 when there is none), -1 when nothing was done.
    long applySplit(int64 date, int newShares, int oldShares);
    /// The row of the first bar on or after the date, or -1 when every bar is before it.
    long rowOfDate(int64 date) const;

    /// Dates deleted since the editor opened, ascending.
    const std::vector<int64>& getDeletedDates() const { return deletedDates; }
    /// Deletes the remembered dates from the database, then stores every bar of the private
    /// copy. 0 on success (no longer modified); else the first failure's code, and the edits and
    /// the modified state stay, so that the user can try again.
    int save();

private:
    long rowOfIndex(unsigned index) const { return long(numRows()) - 1 - long(index); }
    /// Index of the first bar whose date is on or after that day number.
    unsigned lowerBoundByDay(int64 day) const;

    CtObjectSmartPtr<CtSecurity> security;
    CtObjectSmartPtr<CtCalculator> calculator;
    CtObjectSmartPtr<CtPriceHistory> shown;
    CtObjectSmartPtr<CtPriceHistory> editHistory;
    std::vector<int64> deletedDates;
    bool readOnly = true;
    bool modified = false;
};
