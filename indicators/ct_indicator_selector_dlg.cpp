/*
 * Lets the user pick a registered indicator from a notebook of lists and returns a configured
 * clone of it. The dialog builds an "All" page and one page per group, each filled once from the
 * registry when it is constructed. Pages forward Enter and double-clicks to the dialog's OK
 * handler, which reads the current page's selection, stores the prototype and ends the modal loop.
 * The static entry point then clones and configures that prototype. One cached dialog serves
 * successive calls, so indicators registered later appear only after it has been discarded and
 * rebuilt.
 */
#include "ct_indicator_selector_dlg.h"

#include "ct_application.h"
#include "ct_help.h"
#include "ct_indicator_registry.h"
#include "ct_message_box.h"
#include "ct_window_placement.h"

#include <wx/frame.h>
#include <wx/intl.h>

#include <algorithm>

DlgIndicatorSelector* DlgIndicatorSelector::cachedInstance = nullptr;

namespace {

const wxColour kBand(255, 230, 230);

// Falls back to the global registry when there is no application object; callers must still check
// for null.
CtIndicatorRegistry* registry()
{
    CtApplication* app = CtApplication::getApp();
    return app ? &app->indicatorRegistry() : appIndicatorRegistry();
}

DlgIndicatorSelector* selectorOf(wxWindow* page)
{
    return dynamic_cast<DlgIndicatorSelector*>(wxGetTopLevelParent(page));
}

// Ignores case first and uses it only to break ties, so names differing just in case still have a
// fixed order.
bool nameLess(const CtIndicatorRow& a, const CtIndicatorRow& b)
{
    const int folded = a.name.CmpNoCase(b.name);
    return folded != 0 ? folded < 0 : a.name.Cmp(b.name) < 0;
}

} // namespace

std::vector<CtIndicatorRow> indicatorRows(const CtIndicatorRegistry& registry, CtAtom group)
{
    Corv_vector<CtAtom> groups;
    if (unsigned(group) != 0)
        groups.push_back(group);
    else
        registry.getIndicatorGroups(groups);
    std::vector<CtIndicatorRow> rows;
    for (const CtAtom& g : groups) {
        Corv_vector<CtAtom> names;
        registry.getIndicatorNames(g, names);
        // Duplicates are not merged: a name returned for two groups gets two rows when all groups
        // are listed.
        for (const CtAtom& name : names)
            if (const CtIndicator* prototype = registry.getIndicator(name))
                rows.push_back({wxString(prototype->getName()), prototype->getDisplayText()});
    }
    std::stable_sort(rows.begin(), rows.end(), nameLess);
    return rows;
}

// --- a page

CtIndicatorSelectionPanel::CtIndicatorSelectionPanel(wxWindow* parent, CtAtom group)
    : FBIndicatorSelectionPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(432, 386))
{
    const int w = m_list->GetClientSize().GetWidth();
    m_list->InsertColumn(0, _("Name"), wxLIST_FORMAT_LEFT, w / 3);
    // Taking the remainder rather than two thirds loses no pixel to rounding: a width of 400
    // splits into 133 and 267.
    m_list->InsertColumn(1, _("Description"), wxLIST_FORMAT_LEFT, w - w / 3);
    if (const CtIndicatorRegistry* r = registry()) {
        const std::vector<CtIndicatorRow> rows = indicatorRows(*r, group);
        for (size_t i = 0; i < rows.size(); ++i) {
            const long row = m_list->InsertItem(long(i), rows[i].name);
            m_list->SetItem(row, 1, rows[i].description);
        }
    }
    // Banding is counted from the last row, so it has to wait until all rows are in: 5 rows band
    // 4, 2 and 0, while 4 rows band 3 and 1.
    const long count = m_list->GetItemCount();
    for (long row = 0; row < count; ++row)
        if (indicatorRowBanded(row, count))
            m_list->SetItemBackgroundColour(row, kBand);
    ctWidenColumnsToTexts(*m_list);
}

CtObjectSmartPtr<CtIndicator> CtIndicatorSelectionPanel::getSelectedIndicator() const
{
    const long row = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    CtIndicatorRegistry* r = registry();
    if (row < 0 || !r)
        return CtObjectSmartPtr<CtIndicator>();
    // The row is resolved through its visible text, so column 0 must hold the exact name under
    // which the registry finds the indicator.
    return CtObjectSmartPtr<CtIndicator>(r->getIndicator(CtAtom(m_list->GetItemText(row, 0))));
}

bool CtIndicatorSelectionPanel::hasSelection() const
{
    return m_list->GetSelectedItemCount() > 0;
}

void CtIndicatorSelectionPanel::selectRow(long row)
{
    if (row < 0 || row >= m_list->GetItemCount())
        return;
    // Clears the other rows first, since setting the state of one item does not deselect the rest
    // of a multiple-selection list.
    for (long r = m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); r != -1;
         r = m_list->GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (r != row)
            m_list->SetItemState(r, 0, wxLIST_STATE_SELECTED);
    m_list->EnsureVisible(row);
    m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    updateExplain();
}

void CtIndicatorSelectionPanel::updateExplain()
{
    // The cast gives null when the page sits in some other top-level window; there is then no
    // button to update.
    if (DlgIndicatorSelector* dlg = selectorOf(this))
        dlg->getExplainButton()->Enable(hasSelection());
}

void CtIndicatorSelectionPanel::onInitDialog(wxInitDialogEvent&)
{
    m_list->SetFocus();
}

void CtIndicatorSelectionPanel::onListKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        if (DlgIndicatorSelector* dlg = selectorOf(this)) {
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            dlg->onOK(ok);
        }
        // Returning without Skip() consumes the key, so the list does not process Enter as well;
        // other keys go on to it for navigation.
        return;
    }
    event.Skip();
}

void CtIndicatorSelectionPanel::onListDoubleClick(wxMouseEvent& event)
{
    // Skipping lets the list carry on with its own handling of the double-click.
    event.Skip();
    if (DlgIndicatorSelector* dlg = selectorOf(this)) {
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        dlg->onOK(ok);
    }
}

void CtIndicatorSelectionPanel::onItemDeselected(wxListEvent&)
{
    // Recomputed from the list rather than set to false, so the order of the deselect and select
    // events does not matter when the selection moves.
    updateExplain();
}

void CtIndicatorSelectionPanel::onItemSelected(wxListEvent&)
{
    updateExplain();
}

// --- the dialog

DlgIndicatorSelector::DlgIndicatorSelector(wxWindow* parent)
    : FBDlgIndicatorSelector(parent, wxID_ANY, _("Select Indicator"), wxDefaultPosition, wxSize(441, 424))
{
    m_sdbSizerOK->SetDefault();
    m_notebook->AddPage(new CtIndicatorSelectionPanel(m_notebook, CtAtom()), _("All"));
    if (const CtIndicatorRegistry* r = registry()) {
        Corv_vector<CtAtom> groups;
        r->getIndicatorGroups(groups);
        for (const CtAtom& group : groups)
            m_notebook->AddPage(new CtIndicatorSelectionPanel(m_notebook, group), wxString(group));
    }
    Layout();
    const wxSize now = GetSize(), best = GetBestSize();
    // Only ever enlarges: a current size of 441 x 424 with a best size of 500 x 400 becomes 500 x
    // 424.
    SetSize(wxSize(std::max(now.x, best.x), std::max(now.y, best.y)));
    // Centred at its final size; a user who moves it later finds it there the next time.
    ctCentreOnParent(*this);
    Refresh();
}

DlgIndicatorSelector::~DlgIndicatorSelector()
{
    // Also destroyed with its parent, the main window: the cache must not point at it then.
    if (cachedInstance == this)
        cachedInstance = nullptr;
}

DlgIndicatorSelector* DlgIndicatorSelector::instance()
{
    if (!cachedInstance) {
        CtApplication* app = CtApplication::getApp();
        cachedInstance = new DlgIndicatorSelector(app ? app->topFrame() : nullptr);
    }
    return cachedInstance;
}

void DlgIndicatorSelector::discardInstance()
{
    // Deleting null does nothing, so this may be called when no dialog was ever built.
    delete cachedInstance;
    cachedInstance = nullptr;
}

CtObjectSmartPtr<CtIndicator> DlgIndicatorSelector::selectIndicator()
{
    DlgIndicatorSelector* dlg = instance();
    // The return code has to be tested as well as the pointer: Explain also stores a prototype,
    // which remains set after a cancel.
    if (dlg->ShowModal() != wxID_OK || !dlg->selectedIndicator)
        return CtObjectSmartPtr<CtIndicator>();
    // Held from the start: the configuration binds drawables to the clone and lets them go
    // again, which must not be the clone's last reference.
    CtObjectSmartPtr<CtIndicator> clone(dlg->selectedIndicator->clone(7));
    // Cancelling the configuration returns null, and the clone is released as its smart pointer
    // goes out of scope. The registry's prototype is never configured itself.
    if (!clone || !clone->configure(7))
        return CtObjectSmartPtr<CtIndicator>();
    return clone;
}

CtIndicatorSelectionPanel* DlgIndicatorSelector::currentPage() const
{
    return dynamic_cast<CtIndicatorSelectionPanel*>(m_notebook->GetCurrentPage());
}

void DlgIndicatorSelector::onInitDialog(wxInitDialogEvent& event)
{
    if (CtIndicatorSelectionPanel* page = currentPage())
        page->onInitDialog(event);
}

void DlgIndicatorSelector::onPageChanged(wxNotebookEvent& event)
{
    event.Skip();
    const int index = event.GetSelection();
    // Page changes that arrive before the dialog is shown, as may happen while pages are being
    // added, are ignored.
    if (!IsShown() || index < 0 || size_t(index) >= m_notebook->GetPageCount())
        return;
    // Each page keeps its own selection, so the button must follow the page just opened.
    if (auto* page = dynamic_cast<CtIndicatorSelectionPanel*>(m_notebook->GetPage(size_t(index))))
        m_buttonExplain->Enable(page->hasSelection());
}

void DlgIndicatorSelector::onExplain(wxCommandEvent&)
{
    CtIndicatorSelectionPanel* page = currentPage();
    if (!page)
        return;
    selectedIndicator = page->getSelectedIndicator();
    if (selectedIndicator)
        CtUtils::showIndicatorHelp(selectedIndicator.get());
}

void DlgIndicatorSelector::onCancel(wxCommandEvent&)
{
    EndModal(wxID_CANCEL);
}

void DlgIndicatorSelector::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/indicators.htm#indic_selection_dlg");
}

void DlgIndicatorSelector::onOK(wxCommandEvent&)
{
    CtIndicatorSelectionPanel* page = currentPage();
    // Overwrites any earlier choice, even with null, so a prototype left by Explain cannot pass
    // for the current selection.
    selectedIndicator = page ? page->getSelectedIndicator() : CtObjectSmartPtr<CtIndicator>();
    if (selectedIndicator) {
        EndModal(wxID_OK);
        return;
    }
    // Reached without EndModal(), so the dialog stays open and the user can choose a row and try
    // again.
    ctMessageBox(_("Please select an indicator to continue"), CT_PRODUCT_TITLE, wxOK | wxICON_ERROR | wxCENTRE);
}
