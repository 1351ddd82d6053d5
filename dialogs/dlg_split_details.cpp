#include "dlg_split_details.h"

#include "ct_window_placement.h"
#include "ct_help.h"
#include "ct_message_box.h"
#include "ct_utils.h"
#include "dlg_price_history.h"
#include "dlg_split.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/modalhook.h>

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

#ifdef __WXGTK__

// GTK's modal grab holds every window of the modal dialog's window group, so in the editor's
// group this list would be frozen while the editor is modal. It keeps a group of its own, and
// goes back to the editor's group only while a dialog opened later is modal (its own split
// dialog, a message, the editor's quote dialog), so that such a dialog holds it too, as modal
// dialogs hold every other window on other platforms.
class DlgSplitDetails::ModalWatch : public wxModalDialogHook {
public:
    explicit ModalWatch(DlgSplitDetails& list) : list(list), group(gtk_window_group_new())
    {
        keepOwnGroup();
        Register();
    }
    ~ModalWatch() override
    {
        Unregister();
        g_object_unref(group);
    }
    /// Puts the list back into its own group (the toolkit may move it when it shows it).
    void keepOwnGroup()
    {
        if (open.empty())
            moveTo(group);
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dialog != &list && dialog != list.GetParent()) {
            if (open.empty())
                moveTo(gtk_window_get_group(GTK_WINDOW(list.GetParent()->GetHandle())));
            open.push_back(dialog);
        }
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        // The editor's own modal loop began before the list existed and is never counted.
        auto at = std::find(open.begin(), open.end(), dialog);
        if (at == open.end())
            return;
        open.erase(at);
        keepOwnGroup();
    }

private:
    void moveTo(GtkWindowGroup* to)
    {
        GtkWindow* window = GTK_WINDOW(list.GetHandle());
        if (gtk_window_get_group(window) != to)
            gtk_window_group_add_window(to, window);
    }

    DlgSplitDetails& list;
    GtkWindowGroup* group;
    std::vector<wxDialog*> open;
};

#else

// Elsewhere a modal dialog disables the windows that exist when it opens, and leaves alone
// those it opens itself, as this list.
class DlgSplitDetails::ModalWatch {
public:
    explicit ModalWatch(DlgSplitDetails&) {}
    void keepOwnGroup() {}
};

#endif

DlgSplitDetails::DlgSplitDetails(DlgPriceHistory* editor)
    : FBDlgSplitDetailsBase(editor, wxID_ANY, _("Split Details"), wxDefaultPosition, wxSize(396, 401)),
      editor(editor), modalWatch(std::make_unique<ModalWatch>(*this))
{
    const int width = m_listSplits->GetClientSize().GetWidth();
    m_listSplits->InsertColumn(0, _("Date"), wxLIST_FORMAT_LEFT, width / 2);
    m_listSplits->InsertColumn(1, _("Split Ratio"), wxLIST_FORMAT_CENTRE, width / 2);
    m_bitmapIcon->SetBitmap(wxArtProvider::GetBitmap("CtArt_bulb", wxART_OTHER));
    // The note keeps its own line breaks only where the dialog is wide enough for them.
    Layout();
    ctGrowToFit(*this);
}

DlgSplitDetails::~DlgSplitDetails() = default;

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
    // Showing may have put the list back into the editor's group.
    modalWatch->keepOwnGroup();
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
