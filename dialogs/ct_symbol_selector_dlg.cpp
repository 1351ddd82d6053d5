/*
 * Keeps one dialog alive between uses and shows the securities of a chosen category as rows sorted
 * by symbol or name. instance() hands the dialog out; showing it runs onInitDialog(), which loads
 * the categories once and calls onCategoryChoice() to fill the list, and onOK() turns the selected
 * rows into ids. Each row carries a plain pointer to a security held by securityLists, so the
 * control has to be emptied before those lists are. databaseChanged() only raises a flag, which
 * the next instance() acts on.
 */
#include "ct_symbol_selector_dlg.h"

#include "ct_window_placement.h"

#include "ct_application.h"
#include "ct_help.h"
#include "ct_message_box.h"

#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/utils.h>

CtSymbolSelectorDlg* CtSymbolSelectorDlg::cachedInstance = nullptr;
// Static like the pointer above, so it concerns the kept dialog as a whole; instance() and
// discardInstance() lower it after deleting that dialog.
bool CtSymbolSelectorDlg::instanceStale = false;

namespace {

// Bits joined into the sort argument: 3 is symbol ascending, 1 symbol descending, 2 name
// ascending, 0 name descending.
enum SortFlags : wxIntPtr { kBySymbol = 1, kAscending = 2 };

const CtSecurity* securityOf(wxUIntPtr data)
{
    return reinterpret_cast<const CtSecurity*>(data);
}

// The list control passes the item data of two rows, not their indexes, so both values are the
// security pointers that fillFromCategory() stored. Case is ignored, and descending order is the
// negated ascending result.
int wxCALLBACK compareRows(wxIntPtr item1, wxIntPtr item2, wxIntPtr flags)
{
    const CtSecurity* a = securityOf(wxUIntPtr(item1));
    const CtSecurity* b = securityOf(wxUIntPtr(item2));
    const int result = (flags & kBySymbol) ? a->getTicker().CmpNoCase(b->getTicker())
                                           : a->getName().CmpNoCase(b->getName());
    return (flags & kAscending) ? result : -result;
}

CtDatabase* currentDatabase()
{
    CtApplication* app = CtApplication::getApp();
    return app ? app->currentDatabase() : nullptr;
}

} // namespace

CtSymbolSelectorDlg::CtSymbolSelectorDlg(wxWindow* parent)
    : FBSymbolSelectorDlg(parent, wxID_ANY, _("Select Security"), wxDefaultPosition, wxSize(538, 428))
{
    m_sdbSizerOK->SetDefault();

    const int w = m_listSymbols->GetClientSize().GetWidth();
    // The name column takes what the integer division leaves, so both fill the width exactly: 400
    // gives 133 and 267.
    m_listSymbols->InsertColumn(0, _("Symbol"), wxLIST_FORMAT_LEFT, w / 3);
    m_listSymbols->InsertColumn(1, _("Name"), wxLIST_FORMAT_LEFT, w - w / 3);

    const CtDatabase* db = currentDatabase();
    if (db && db->isReadOnly())
        m_htmlWindow->SetPage(
            "<html><body>There is no price history data available. Also the database you had selected in the "
            "startup dialog is not editable. You can select 'Tavelor History Format' in the startup dialog so "
            "that you can download free data from Yahoo! by selecting: <strong> Data->Download </strong> from top "
            "menu if your.</body></html>");
    else
        m_htmlWindow->SetPage("<html><body>There is no price history data available.You can download free data "
                              "from Yahoo! by selecting: <strong> Data->Download </strong> from top "
                              "menu.</body></html>");

    // Paired with the removal in the destructor; without that the manager would go on notifying a
    // destroyed dialog.
    CtDataChangeReactorMgr::instance()->addDatabaseChangeReactor(this);
    ctCentreOnParent(*this);
}

CtSymbolSelectorDlg::~CtSymbolSelectorDlg()
{
    CtDataChangeReactorMgr::instance()->remDatabaseChangeReactor(this);
    // The rows point into the lists; empty the control before they go.
    m_listSymbols->DeleteAllItems();
    securityLists.clear();
    database = nullptr;
    // Also destroyed with its parent, the main window: the cache must not point at it then.
    if (cachedInstance == this)
        cachedInstance = nullptr;
}

// Can delete the dialog that an earlier call returned, so callers should fetch the pointer for
// each use instead of keeping it.
CtSymbolSelectorDlg* CtSymbolSelectorDlg::instance()
{
    if (cachedInstance && instanceStale) {
        delete cachedInstance;
        cachedInstance = nullptr;
        instanceStale = false;
    }
    if (!cachedInstance) {
        CtApplication* app = CtApplication::getApp();
        cachedInstance = new CtSymbolSelectorDlg(app ? app->topFrame() : nullptr);
    }
    wxListCtrl* list = cachedInstance->m_listSymbols;
    // Several selected rows are reduced to row 0 before the style changes: once the generic list
    // is single-selection it sees only its current row, and the others would stay highlighted.
    if (list->GetSelectedItemCount() > 1) {
        // Each search starts after the row just cleared, so changing the state inside the loop
        // skips nothing.
        for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
             row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
            list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
        list->EnsureVisible(0);
        list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    // Set on each call because the dialog is shared: a caller may have switched the list to
    // multiple selection through getList().
    list->SetSingleStyle(wxLC_SINGLE_SEL, true);
    return cachedInstance;
}

void CtSymbolSelectorDlg::discardInstance()
{
    delete cachedInstance;
    cachedInstance = nullptr;
    instanceStale = false;
}

void CtSymbolSelectorDlg::databaseChanged()
{
    instanceStale = true;
}

// An index outside the list is ignored. The other rows are cleared by hand, since in a
// multiple-selection list setting one row's state leaves the rest selected.
void CtSymbolSelectorDlg::selectRow(long row)
{
    if (row < 0 || row >= m_listSymbols->GetItemCount())
        return;
    for (long r = m_listSymbols->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); r != -1;
         r = m_listSymbols->GetNextItem(r, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (r != row)
            m_listSymbols->SetItemState(r, 0, wxLIST_STATE_SELECTED);
    m_listSymbols->EnsureVisible(row);
    m_listSymbols->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

bool CtSymbolSelectorDlg::hasSelection() const
{
    return m_listSymbols->GetSelectedItemCount() > 0;
}

void CtSymbolSelectorDlg::onInitDialog(wxInitDialogEvent& event)
{
    // Emptied at each showing, so a cancelled run does not report the ids of an earlier OK.
    selectedIds.clear();
    m_listSymbols->SetFocus();
    database = currentDatabase();
    event.Skip();

    // A filled choice means an earlier showing loaded it: category, order and selection are then
    // kept. After a showing without categories the choice is still empty, so the database is asked
    // again.
    if (m_choiceCategory->GetCount() > 0)
        return;
    Corv_vector<CtObjectSmartPtr<CtCategory>> categories;
    if (database)
        database->getCategories(categories);
    // Id 0 stands for all categories, as onCategoryChoice() tests for it. With a single category
    // the entry would only repeat that category.
    if (categories.size() >= 2)
        m_choiceCategory->Append(_("All"), reinterpret_cast<void*>(wxUIntPtr(0)));

    wxSizer* sizer = GetSizer();
    if (categories.empty()) {
        // Hides the whole form first, then brings back just the message and the buttons; OK is
        // disabled because there is nothing to pick.
        sizer->ShowItems(false);
        sizer->Show(m_htmlWindow, true);
        sizer->Show(m_sdbSizer, true);
        m_sdbSizerOK->Enable(false);
        Layout();
        return;
    }
    sizer->ShowItems(true);
    sizer->Show(m_htmlWindow, false);
    sizer->Show(m_sdbSizer, true);
    m_sdbSizerOK->Enable(true);
    // The id itself travels in the client data pointer, so nothing is allocated and nothing has to
    // be freed.
    for (const auto& category : categories)
        m_choiceCategory->Append(category->getName(), reinterpret_cast<void*>(wxUIntPtr(category->getId())));
    Layout();
    m_choiceCategory->SetSelection(0);
    // SetSelection() sends no event, so the handler is called directly to fill the list for the
    // first entry.
    wxCommandEvent choice(wxEVT_COMMAND_CHOICE_SELECTED, m_choiceCategory->GetId());
    onCategoryChoice(choice);
}

void CtSymbolSelectorDlg::onCategoryChoice(wxCommandEvent&)
{
    const int sel = m_choiceCategory->GetSelection();
    if (sel == wxNOT_FOUND)
        return;
    const int id = int(reinterpret_cast<wxUIntPtr>(m_choiceCategory->GetClientData(unsigned(sel))));
    // Choosing the same category again keeps rows, order and selection. The initial -1 differs
    // from the 0 of "All", so the first fill goes through.
    if (id == currentCategoryId)
        return;

    wxBusyCursor busy;
    currentCategoryId = id;
    m_listSymbols->Freeze();
    // Rows go before the lists their pointers lead into.
    m_listSymbols->DeleteAllItems();
    securityLists.clear();
    // fillFromCategory() inserts by ascending symbol, so the flags must return to that state or
    // the next column click would toggle from a wrong order.
    sortedBySymbol = true;
    sortedAscending = true;

    if (database) {
        if (id != 0) {
            CtObjectSmartPtr<CtCategory> category(database->getCategoryById(unsigned(id)));
            if (category)
                fillFromCategory(*category);
        } else {
            Corv_vector<CtObjectSmartPtr<CtCategory>> categories;
            database->getCategories(categories);
            for (const auto& category : categories)
                fillFromCategory(*category);
        }
    }
    colourRows();
    m_listSymbols->Thaw();
}

// Adds to the rows already there, which lets "All" merge several categories into one sorted list.
// Rows keep the address of the security, not of its slot in securityLists, so they stay valid when
// a later call makes that vector grow.
void CtSymbolSelectorDlg::fillFromCategory(const CtCategory& category)
{
    securityLists.emplace_back();
    Corv_vector<CtObjectSmartPtr<CtSecurity>>& securities = securityLists.back();
    category.getSecurities(securities);
    for (const auto& security : securities) {
        // Sorted insertion: after every row whose symbol is not greater, so equal symbols
        // keep the order in which they came.
        long lo = 0, hi = m_listSymbols->GetItemCount();
        // With AA, BB, BB, CC and a new BB: mid 2 is not greater, so lo becomes 3; mid 3 is CC, so
        // hi becomes 3 and the row goes in at 3, after its equals.
        while (lo < hi) {
            const long mid = lo + (hi - lo) / 2;
            if (securityOf(m_listSymbols->GetItemData(mid))->getTicker().CmpNoCase(security->getTicker()) <= 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        const long row = m_listSymbols->InsertItem(lo, security->getTicker());
        m_listSymbols->SetItem(row, 1, security->getName());
        m_listSymbols->SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(security.get()));
    }
}

// Stripes follow the row position at the time of the call, so this has to run again after each
// fill or sort.
void CtSymbolSelectorDlg::colourRows()
{
    static const wxColour even(255, 225, 185);
    const long count = m_listSymbols->GetItemCount();
    for (long row = 0; row < count; ++row)
        m_listSymbols->SetItemBackgroundColour(row, row % 2 == 0 ? even : *wxWHITE);
}

void CtSymbolSelectorDlg::onColumnClick(wxListEvent& event)
{
    const bool bySymbol = event.GetColumn() == 0;
    // A click on the other column starts ascending; a click on the current one reverses it. From
    // symbol ascending, Symbol gives symbol descending and Name gives name ascending.
    const bool ascending = bySymbol != sortedBySymbol ? true : !sortedAscending;
    m_listSymbols->SortItems(compareRows, (bySymbol ? kBySymbol : 0) | (ascending ? kAscending : 0));
    sortedBySymbol = bySymbol;
    sortedAscending = ascending;
    colourRows();
}

void CtSymbolSelectorDlg::onListKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Enter is consumed here even without a selection; it then does nothing, and onOK() does not
    // get to show its error.
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        if (hasSelection()) {
            wxCommandEvent ok(wxEVT_COMMAND_BUTTON_CLICKED, wxID_OK);
            onOK(ok);
        }
        return;
    }
    // Selecting all needs a list that a caller has taken out of single selection after instance()
    // returned it. The key is still passed on below.
    if ((key == 'a' || key == 'A') && event.ControlDown() && !m_listSymbols->HasFlag(wxLC_SINGLE_SEL)) {
        const long count = m_listSymbols->GetItemCount();
        for (long row = 0; row < count; ++row)
            m_listSymbols->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    event.Skip();
}

void CtSymbolSelectorDlg::onListDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    if (hasSelection()) {
        wxCommandEvent ok(wxEVT_COMMAND_BUTTON_CLICKED, wxID_OK);
        onOK(ok);
    }
}

void CtSymbolSelectorDlg::onItemDeselected(wxListEvent&) {}

void CtSymbolSelectorDlg::onItemSelected(wxListEvent&) {}

void CtSymbolSelectorDlg::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/creating_charts.htm#symbol_selection_dlg");
}

// Collects the ids from top to bottom, so their order is that of the current sort. With none
// selected the dialog stays open.
void CtSymbolSelectorDlg::onOK(wxCommandEvent&)
{
    selectedIds.clear();
    for (long row = m_listSymbols->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = m_listSymbols->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        selectedIds.push_back(securityOf(m_listSymbols->GetItemData(row))->getId());
    if (selectedIds.empty()) {
        ctMessageBox(_("Please select at-least one symbol."), CT_PRODUCT_TITLE, wxOK | wxICON_ERROR | wxCENTRE,
                     this);
        return;
    }
    // Ends a modal run only; the dialog and its rows live on for the next use.
    EndModal(wxID_OK);
}
