/*
 * Keeps a security's daily bars in ascending order while presenting them as rows with the newest
 * first. Reading starts on the calculator's history; the first edit clones it, and from then on
 * shown and editHistory are the same object, so rows, searches and edits agree. Bars are matched
 * by day number rather than by exact stamp. Deletions are also collected as stamps, because save()
 * must remove them from the database before it stores the remaining bars.
 */
#include "ct_history_edit_model.h"

#include "ct_asset_class.h"
#include "ct_errors.h"
#include "ct_utils.h"

#include <algorithm>

// An early return leaves readOnly at its initial true, so each edit method refuses without testing
// for a missing security.
CtHistoryEditModel::CtHistoryEditModel(CtDatabase* database, unsigned securityId)
{
    CtDatabase* db = database;
    if (!db)
        return;
    security = db->getSecurityById(securityId);
    if (!security)
        return;
    readOnly = db->isReadOnly();
    calculator = new CtCalculator(security.get(), Ct::eDaily, db);
    // Held here, not looked up again: a change notification may drop the cache meanwhile, and
    // the rows must keep meaning the bars the user sees.
    shown = const_cast<CtPriceHistory*>(calculator->prices(Ct::eDaily));
}

CtHistoryEditModel::~CtHistoryEditModel() = default;

// Copy on first write: the calculator's history is never changed through this class. A null result
// means there were no bars to copy, which addQuote takes as the cue to start a new history.
CtPriceHistory* CtHistoryEditModel::getEditableHistory()
{
    if (!editHistory && shown && shown->numBars() > 0) {
        editHistory = shown->clone();
        shown = editHistory;
    }
    return editHistory.get();
}

bool CtHistoryEditModel::getRowQuote(long row, CtQuote& out) const
{
    if (row < 0 || unsigned(row) >= numRows())
        return false;
    return shown->getQuote(unsigned(rowOfIndex(unsigned(row))), out) == eNoError;
}

// Relies on bars ascending by day, as partition_point needs. Returns numBars when every bar is
// earlier, so callers must check the index before reading a bar with it.
unsigned CtHistoryEditModel::lowerBoundByDay(int64 day) const
{
    if (!shown)
        return 0;
    const int64* ts = shown->timestamp();
    const int64* end = ts + shown->numBars();
    return unsigned(std::partition_point(ts, end, [&](int64 t) { return CtUtils::barDayNumber(t) < day; }) - ts);
}

long CtHistoryEditModel::addQuote(const CtQuote& quote)
{
    if (readOnly)
        return -1;
    CtPriceHistory* h = getEditableHistory();
    if (!h) {
        // The first bar of a security: the history takes the columns of its category's type,
        // or the store would refuse it.
        const CtCategory* category = security->getCategory();
        const CtAssetClass* assetClass = category ? category->getAssetClass() : nullptr;
        int type = assetClass ? assetClass->securityType : Ct::eSpot;
        // Anything outside the known range falls back to eSpot before the cast to the enum.
        if (type < Ct::eSpot || type > Ct::eFund)
            type = Ct::eSpot;
        editHistory = new CtPriceHistory(Ct::CtSecurityType(type), Ct::eDaily);
        shown = editHistory;
        h = editHistory.get();
    }
    CtQuote q = quote;
    // A date that has a bar replaces that bar, even when its stamp was made in another zone.
    const int64 day = CtUtils::barDayNumber(q.timestamp);
    const unsigned at = lowerBoundByDay(day);
    // Taking over the existing stamp makes the insertion below replace that bar; a differing stamp
    // would leave two bars for one day.
    if (at < h->numBars() && CtUtils::barDayNumber(h->timestamp()[at]) == day)
        q.timestamp = h->timestamp()[at];
    const unsigned index = h->insertOrReplaceQuote(q);
    modified = true;
    // The date has a bar again, so save() no longer has to delete it. The search uses the stamp as
    // adjusted above, not the caller's.
    auto deleted = std::find(deletedDates.begin(), deletedDates.end(), q.timestamp);
    if (deleted != deletedDates.end())
        deletedDates.erase(deleted);
    return rowOfIndex(index);
}

bool CtHistoryEditModel::modifyQuote(long row, const CtQuote& quote)
{
    if (readOnly || row < 0 || unsigned(row) >= numRows())
        return false;
    CtPriceHistory* h = getEditableHistory();
    CtQuote q = quote;
    // The row's own stamp overrides the quote's, so the bar is replaced in place and no row moves.
    q.timestamp = h->timestamp()[rowOfIndex(unsigned(row))];
    h->insertOrReplaceQuote(q);
    modified = true;
    return true;
}

unsigned CtHistoryEditModel::deleteRows(const std::vector<long>& rows)
{
    if (readOnly || numRows() == 0)
        return 0;
    // Not null here, since numRows() is above 0.
    CtPriceHistory* h = getEditableHistory();
    std::vector<long> sorted;
    for (long r : rows)
        if (r >= 0 && unsigned(r) < h->numBars())
            sorted.push_back(r);
    std::sort(sorted.begin(), sorted.end());
    // A row listed twice must go only once, or the second pass would delete a neighbouring bar.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Ascending rows are descending bar indices: each deletion leaves the next index in place.
    const long last = long(h->numBars()) - 1;
    // last keeps its value from before the loop. With 5 bars, rows 0 and 2 are indices 4 and 2,
    // and removing 4 does not shift 2.
    for (long r : sorted) {
        const unsigned index = unsigned(last - r);
        const int64 date = h->timestamp()[index];
        // Inserting at the lower bound keeps the list ascending and free of duplicates.
        auto at = std::lower_bound(deletedDates.begin(), deletedDates.end(), date);
        if (at == deletedDates.end() || *at != date)
            deletedDates.insert(at, date);
        h->deleteQuote(index);
    }
    if (!sorted.empty())
        modified = true;
    return unsigned(sorted.size());
}

long CtHistoryEditModel::applySplit(int64 date, int newShares, int oldShares)
{
    if (readOnly || newShares == oldShares || newShares <= 0 || oldShares <= 0)
        return -1;
    CtPriceHistory* h = getEditableHistory();
    if (!h)
        return -1;
    // The argument order changes here: this method takes the new count first, updateForSplit the
    // old one.
    h->updateForSplit(date, oldShares, newShares);
    modified = true;
    // A date after the last bar gives index numRows(), hence row -1, which max turns into 0, the
    // newest bar.
    return std::max(0L, rowOfIndex(lowerBoundByDay(CtUtils::dateDayNumber(date))));
}

long CtHistoryEditModel::rowOfDate(int64 date) const
{
    const unsigned index = lowerBoundByDay(CtUtils::dateDayNumber(date));
    return index < numRows() ? rowOfIndex(index) : -1;
}

int CtHistoryEditModel::save()
{
    // No private copy means nothing was edited, which counts as success even when read-only.
    if (!editHistory)
        return eNoError;
    if (!security || readOnly)
        return eInvalidObject;
    // A failure returns with the list intact, so a retry starts again from the first date.
    for (int64 date : deletedDates) {
        const int rc = security->deleteQuotes(date, date);
        if (rc != eNoError)
            return rc;
    }
    // Deleting every bar leaves nothing to store, which the database would refuse.
    if (editHistory->numBars() > 0) {
        const int rc = security->storePriceHistory(editHistory.get());
        if (rc != eNoError)
            return rc;
    }
    modified = false;
    return eNoError;
}
