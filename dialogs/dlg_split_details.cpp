#include "dlg_split_details.h"

#include "ct_help.h"
#include "ct_message_box.h"
#include "ct_utils.h"
#include "dlg_price_history.h"
#include "dlg_split.h"

#include <wx/artprov.h>
#include <wx/intl.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <algorithm>

namespace {

wxString dateText(int64 date)
{
    const CtCalendarDate d = CtUtils::dateOf(date);
    return wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year).FormatDate();
}

wxString ratioText(int oldShares, int newShares)
{
    return wxString::Format("%d:%d", oldShares, newShares);
}

} // namespace

DlgSplitDetails::DlgSplitDetails(DlgPriceHistory* editor)
    : FBDlgSplitDetailsBase(editor, wxID_ANY, _("Split Details"), wxDefaultPosition, wxSize(396, 401)),
      editor(editor)
{
#ifdef __WXGTK__
    // The editor is modal, and GTK's modal grab holds every window of its group, this list
    // included. A group of its own keeps the list usable beside the editor; the toolkit still
    // disables it while a modal dialog opened later (a message, its own split dialog) is up.
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, GTK_WINDOW(GetHandle()));
    g_object_unref(group);
#endif
    const int width = m_listSplits->GetClientSize().GetWidth();
    m_listSplits->InsertColumn(0, _("Date"), wxLIST_FORMAT_LEFT, width / 2);
    m_listSplits->InsertColumn(1, _("Split Ratio"), wxLIST_FORMAT_CENTRE, width / 2);
    m_bitmapIcon->SetBitmap(wxArtProvider::GetBitmap("CtArt_bulb", wxART_OTHER));
}

int DlgSplitDetails::detect(const CtPriceHistory* h)
{
    m_listSplits->DeleteAllItems();
    entries.clear();
    enableEntryButtons(false);
    history = const_cast<CtPriceHistory*>(h);
    if (h)
        detectSplits(*h, entries);
    for (std::size_t i = 0; i < entries.size(); ++i)
        insertRow(long(i), entries[i]);
    return int(entries.size());
}

void DlgSplitDetails::onInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    m_bitmapIcon->SetBitmap(wxArtProvider::GetBitmap("CtArt_bulb", wxART_OTHER));
    // The columns share the list's width once it has one.
    const int width = m_listSplits->GetClientSize().GetWidth();
    if (width > 0) {
        m_listSplits->SetColumnWidth(0, width / 2);
        m_listSplits->SetColumnWidth(1, width / 2);
    }
}

void DlgSplitDetails::insertRow(long position, const CtSplitEntry& entry)
{
    m_listSplits->InsertItem(position, dateText(entry.date));
    m_listSplits->SetItem(position, 1, ratioText(entry.oldShares, entry.newShares));
    recolour(position);
}

void DlgSplitDetails::removeRow(long position)
{
    m_listSplits->DeleteItem(position);
    entries.erase(entries.begin() + position);
    recolour(position);
    if (selectedRow() < 0)
        enableEntryButtons(false);
}

void DlgSplitDetails::recolour(long from)
{
    for (long r = std::max(0L, from); r < m_listSplits->GetItemCount(); ++r)
        m_listSplits->SetItemBackgroundColour(r, r % 2 == 0 ? wxColour(127, 204, 204) : wxColour(204, 127, 204));
}

void DlgSplitDetails::enableEntryButtons(bool enable)
{
    m_buttonModify->Enable(enable);
    m_buttonDelete->Enable(enable);
    m_buttonApply->Enable(enable);
}

long DlgSplitDetails::selectedRow() const
{
    const long r = m_listSplits->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return r >= 0 && std::size_t(r) < entries.size() ? r : -1;
}

void DlgSplitDetails::onItemSelected(wxListEvent&)
{
    const long r = selectedRow();
    if (r < 0)
        return;
    enableEntryButtons(true);
    if (editor)
        editor->selectDate(entries[std::size_t(r)].date);
}

void DlgSplitDetails::onItemDeselected(wxListEvent&)
{
    enableEntryButtons(false);
}

void DlgSplitDetails::onAdd(wxCommandEvent&)
{
    DlgSplit dlg(this);
    while (dlg.ShowModal() == wxID_OK) {
        const int64 day = CtUtils::dateDayNumber(dlg.date);
        auto at = std::partition_point(entries.begin(), entries.end(), [&](const CtSplitEntry& e) {
            return CtUtils::dateDayNumber(e.date) < day;
        });
        if (at == entries.end() || CtUtils::dateDayNumber(at->date) != day) {
            const long position = long(at - entries.begin());
            const CtSplitEntry entry{dlg.date, dlg.ratio.numerator(), dlg.ratio.denominator()};
            entries.insert(at, entry);
            insertRow(position, entry);
            return;
        }
        ctMessageBox(_("There is already an entry for split on date ") + dateText(dlg.date), "Tavelor",
                     wxOK | wxICON_ERROR, this);
    }
}

void DlgSplitDetails::onModify(wxCommandEvent&)
{
    const long r = selectedRow();
    if (r < 0)
        return;
    CtSplitEntry& entry = entries[std::size_t(r)];
    DlgSplit dlg(this);
    dlg.date = entry.date;
    dlg.ratio = entry.newShares > 0 ? CtSplitRatio(entry.oldShares, entry.newShares) : CtSplitRatio(0);
    if (dlg.ShowModal() != wxID_OK)
        return;
    entry.oldShares = dlg.ratio.numerator();
    entry.newShares = dlg.ratio.denominator();
    m_listSplits->SetItem(r, 1, ratioText(entry.oldShares, entry.newShares));
}

void DlgSplitDetails::onDelete(wxCommandEvent&)
{
    const long r = selectedRow();
    if (r >= 0)
        removeRow(r);
}

void DlgSplitDetails::onApply(wxCommandEvent&)
{
    const long r = selectedRow();
    if (r < 0)
        return;
    const CtSplitEntry entry = entries[std::size_t(r)];
    if (editor)
        editor->applySplit(entry.date, entry.newShares, entry.oldShares);
    removeRow(r);
}

void DlgSplitDetails::onApplyAll(wxCommandEvent&)
{
    const std::vector<CtSplitEntry> all = entries;
    for (const CtSplitEntry& entry : all) {
        if (editor)
            editor->applySplit(entry.date, entry.newShares, entry.oldShares);
        m_listSplits->DeleteItem(0);
    }
    entries.clear();
    enableEntryButtons(false);
}

void DlgSplitDetails::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/price_history.htm#split_details_dlg");
}

void DlgSplitDetails::onClose(wxCommandEvent&)
{
    // Modeless: ending it hides it; the editor shows it again with a new detection.
    SetReturnCode(wxID_OK);
    Hide();
}
