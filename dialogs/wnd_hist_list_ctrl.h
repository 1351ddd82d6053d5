// The list of the price-history editor: the bars of a history, newest first, in a virtual list.
#pragma once

#include "ct_defs.h"
#include "ct_object.h"
#include "ct_price_history.h"

#include <wx/listctrl.h>

/// Shows a CtPriceHistory newest bar first (row r is bar numBars - 1 - r): date, open, high,
/// low, close and volume, rising bars green and the others red.
class CT_API WndHistListCtrl : public wxListCtrl {
public:
    WndHistListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    /// Holds the history (null: none) and sets the number of rows to its bars.
    void setHistory(CtPriceHistory* h);
    /// The history shown, or null.
    CtPriceHistory* getHistory() const { return history.get(); }
    /// The selected rows, ascending.
    std::vector<long> selectedRows() const;

    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

private:
    CtObjectSmartPtr<CtPriceHistory> history;
    mutable wxItemAttr rising;
    mutable wxItemAttr falling;
};
