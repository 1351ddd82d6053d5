// The checked list of one symbol page: a report list with the toolkit's check boxes whose rows
// (symbol, full name, tick) are kept here, always ordered by symbol.
#pragma once

#include "ct_yahoo_request.h"

#include <wx/listctrl.h>

#include <vector>

/// The rows live in this control's own sorted vector and the toolkit only draws the visible
/// ones, so a list of tens of thousands of symbols loads in the time of one sort.
class CtSymbolListCtrl : public wxListCtrl {
public:
    CtSymbolListCtrl(wxWindow* parent, wxWindowID id);

    /// Replaces every row by rows, sorted by symbol (equal symbols keep their order), unticked.
    void setRows(std::vector<CtSymbolRecord> rows);
    /// Inserts a row after every row whose symbol is not greater, unticked; returns its index.
    long insertRow(const wxString& symbol, const wxString& fullName);

protected:
    wxString OnGetItemText(long item, long column) const override;
    bool OnGetItemIsChecked(long item) const override;

private:
    struct Row {
        CtSymbolRecord record;
        bool ticked = false;
    };
    void OnTicked(wxListEvent& event);

    std::vector<Row> rows;
};
