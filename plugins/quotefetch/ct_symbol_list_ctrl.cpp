#include "ct_symbol_list_ctrl.h"

#include <algorithm>

CtSymbolListCtrl::CtSymbolListCtrl(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_VIRTUAL)
{
    EnableCheckBoxes();
    // A virtual list only reports a click on a check box; the tick is kept here.
    Bind(wxEVT_LIST_ITEM_CHECKED, &CtSymbolListCtrl::OnTicked, this);
    Bind(wxEVT_LIST_ITEM_UNCHECKED, &CtSymbolListCtrl::OnTicked, this);
}

void CtSymbolListCtrl::setRows(std::vector<CtSymbolRecord> records)
{
    // Placing rows one by one into a list costs a shift of the rows after each: quadratic,
    // minutes for a long list kept in descending order. One stable sort gives the same order.
    std::stable_sort(records.begin(), records.end(),
                     [](const CtSymbolRecord& a, const CtSymbolRecord& b) { return a.symbol.Cmp(b.symbol) < 0; });
    rows.clear();
    rows.reserve(records.size());
    for (CtSymbolRecord& r : records)
        rows.push_back({std::move(r), false});
    SetItemCount(long(rows.size()));
    Refresh();
}

long CtSymbolListCtrl::insertRow(const wxString& symbol, const wxString& fullName)
{
    const auto at = std::upper_bound(rows.begin(), rows.end(), symbol,
                                     [](const wxString& s, const Row& r) { return s.Cmp(r.record.symbol) < 0; });
    const long index = long(at - rows.begin());
    // The toolkit keeps the selection by index: the selected rows after the new one move down.
    std::vector<long> moved;
    for (long i = GetNextItem(index - 1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        moved.push_back(i);
    for (long i : moved)
        SetItemState(i, 0, wxLIST_STATE_SELECTED);
    rows.insert(at, Row{{symbol, fullName}, false});
    SetItemCount(long(rows.size()));
    for (long i : moved)
        SetItemState(i + 1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Refresh();
    return index;
}

wxString CtSymbolListCtrl::OnGetItemText(long item, long column) const
{
    if (item < 0 || std::size_t(item) >= rows.size())
        return wxString();
    return column == 0 ? rows[std::size_t(item)].record.symbol : rows[std::size_t(item)].record.fullName;
}

bool CtSymbolListCtrl::OnGetItemIsChecked(long item) const
{
    return item >= 0 && std::size_t(item) < rows.size() && rows[std::size_t(item)].ticked;
}

void CtSymbolListCtrl::OnTicked(wxListEvent& event)
{
    event.Skip();
    const long item = event.GetIndex();
    if (item >= 0 && std::size_t(item) < rows.size())
        rows[std::size_t(item)].ticked = event.GetEventType() == wxEVT_LIST_ITEM_CHECKED;
}
