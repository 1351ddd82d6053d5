/*
 * Feeds a virtual list control from a price history: no cell text is stored, the control asks for
 * a row's text and colours when it needs them. Both callbacks repeat the same range check and
 * row-to-bar conversion, so they must be changed together. The row count is set only in
 * setHistory, which has to be called again when the number of bars changes.
 */
#include "wnd_hist_list_ctrl.h"

#include "ct_utils.h"

#include <wx/datetime.h>
#include <wx/settings.h>

WndHistListCtrl::WndHistListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style)
{
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    rising = wxItemAttr(*wxBLACK, wxColour(170, 255, 170), font);
    falling = wxItemAttr(*wxBLACK, wxColour(255, 170, 170), font);
}

void WndHistListCtrl::setHistory(CtPriceHistory* h)
{
    history = h;
    SetItemCount(history ? long(history->numBars()) : 0);
    // Repaints even if the new history has as many rows as the old one.
    Refresh();
}

std::vector<long> WndHistListCtrl::selectedRows() const
{
    std::vector<long> rows;
    for (long r = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); r != -1;
         r = GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(r);
    return rows;
}

wxString WndHistListCtrl::OnGetItemText(long item, long column) const
{
    if (!history || item < 0 || item >= long(history->numBars()))
        return wxString();
    // With 10 bars, row 0 is bar 9 and row 9 is bar 0.
    const unsigned i = unsigned(long(history->numBars()) - 1 - item);
    if (column == 0) {
        // The bar's own calendar date, in whatever zone its stamp was made.
        const CtCalendarDate d = CtUtils::barDate(history->timestamp()[i]);
        // wxDateTime counts months from 0, so March, 3 here, becomes 2.
        return wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year).Format("%x");
    }
    const double* column5[] = {history->open(), history->high(), history->low(), history->close(), history->volume()};
    // Columns 1 to 5 take entries 0 to 4; a series the history lacks leaves its cells blank.
    if (column < 1 || column > 5 || !column5[column - 1])
        return wxString();
    return wxString::Format(column == 5 ? "%.0lf" : "%4.4lf", column5[column - 1][i]);
}

wxItemAttr* WndHistListCtrl::OnGetItemAttr(long item) const
{
    if (!history || item < 0 || item >= long(history->numBars()) || !history->open() || !history->close())
        return &falling;
    const unsigned i = unsigned(long(history->numBars()) - 1 - item);
    // An unchanged bar, close equal to open, counts as falling.
    return history->close()[i] > history->open()[i] ? &rising : &falling;
}
