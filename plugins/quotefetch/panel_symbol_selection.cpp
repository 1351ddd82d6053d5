/*
 * Shows one symbol list as rows with check boxes and edits the list files behind them. A page
 * starts empty: loadSymbolList must run first, since it sets the folder and category name that
 * listPath and the add handlers rely on. The ticks are then read through getTickedSymbols. Adding
 * a security writes the file and then the row; adding a category makes a sibling page through
 * addCategoryPage, which selects it so that its list gets loaded.
 */
#include "panel_symbol_selection.h"

#include "ct_message_box.h"
#include "ct_symbol_list_ctrl.h"
#include "ct_symbol_list.h"
#include "dlg_category.h"
#include "dlg_security.h"

#include <wx/bookctrl.h>
#include <wx/listbook.h>
#include <wx/filename.h>
#include <wx/intl.h>

PanelSymbolSelection::PanelSymbolSelection(wxWindow* parent) : FBPanelSymbolSelectionBase(parent)
{
}

// With folder /lists and category Stock this gives /lists/Stock.txt where / is the separator.
wxString PanelSymbolSelection::listPath() const
{
    return wxFileName(folder, categoryName, "txt").GetFullPath();
}

void PanelSymbolSelection::loadSymbolList(const wxString& cacheFolder, const wxString& name)
{
    if (loaded)
        return;
    // Set before the read, so a second call does not insert the columns or bind the handlers
    // again.
    loaded = true;
    categoryName = name;
    folder = cacheFolder;
    // A page not laid out yet may have no client width, so 480 is used: the columns then get 160
    // and 480 - 160 - 15 = 305.
    const int w = m_listSymbols->GetClientSize().GetWidth() > 0 ? m_listSymbols->GetClientSize().GetWidth() : 480;
    m_listSymbols->InsertColumn(0, _("Symbol"), wxLIST_FORMAT_LEFT, w / 3);
    m_listSymbols->InsertColumn(1, _("Name"), wxLIST_FORMAT_LEFT, w - w / 3 - 15);
    m_listSymbols->Bind(wxEVT_LIST_ITEM_CHECKED, &PanelSymbolSelection::OnItemTicked, this);
    m_listSymbols->Bind(wxEVT_LIST_ITEM_UNCHECKED, &PanelSymbolSelection::OnItemTicked, this);
    m_listSymbols->setRows(CtSymbolList::readFile(listPath()));
}

long PanelSymbolSelection::addRow(const wxString& symbol, const wxString& fullName)
{
    return m_listSymbols->insertRow(symbol, fullName);
}

long PanelSymbolSelection::findSymbol(const wxString& symbol) const
{
    // Column 0 holds the symbol. The comparison heeds case, so abc does not match ABC.
    for (long i = 0; i < m_listSymbols->GetItemCount(); ++i)
        if (m_listSymbols->GetItemText(i) == symbol)
            return i;
    return -1;
}

void PanelSymbolSelection::getTickedSymbols(std::vector<CtSymbolRecord>& out) const
{
    for (long i = 0; i < m_listSymbols->GetItemCount(); ++i)
        if (m_listSymbols->IsItemChecked(i))
            out.push_back({m_listSymbols->GetItemText(i, 0), m_listSymbols->GetItemText(i, 1)});
}

// Spreads a tick to all selected rows when the ticked row is one of them; ticking an unselected
// row changes that row alone.
void PanelSymbolSelection::OnItemTicked(wxListEvent& event)
{
    event.Skip();
    const long row = event.GetIndex();
    if (spreading || row < 0 || m_listSymbols->GetItemState(row, wxLIST_STATE_SELECTED) == 0)
        return;
    // The event says the new state: the list may keep the tick only after this handler.
    const bool ticked = event.GetEventType() == wxEVT_LIST_ITEM_CHECKED;
    // CheckItem can raise the same events again; the flag makes those nested calls return at once.
    spreading = true;
    // GetNextItem searches after the given index, so -1 starts at the first row, and a result of
    // -1 ends the loop.
    for (long i = m_listSymbols->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); i >= 0;
         i = m_listSymbols->GetNextItem(i, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        if (m_listSymbols->IsItemChecked(i) != ticked)
            m_listSymbols->CheckItem(i, ticked);
    spreading = false;
}

void PanelSymbolSelection::OnSelectAll(wxCommandEvent&)
{
    // If OnItemTicked spreads one of these ticks, it sets the same state as this loop, so the
    // result is the same.
    for (long i = 0; i < m_listSymbols->GetItemCount(); ++i)
        m_listSymbols->CheckItem(i, true);
}

void PanelSymbolSelection::OnDeselectAll(wxCommandEvent&)
{
    for (long i = 0; i < m_listSymbols->GetItemCount(); ++i)
        m_listSymbols->CheckItem(i, false);
}

void PanelSymbolSelection::OnAddCategory(wxCommandEvent&)
{
    DlgCategory dlg(wxGetTopLevelParent(this));
    if (dlg.ShowModal() != wxID_OK)
        return;
    auto* book = dynamic_cast<wxBookCtrlBase*>(GetParent());
    const wxString name = dlg.getCategoryName();
    // The page comes first: its name check turns down a duplicate before a file is touched.
    if (book && addCategoryPage(book, name)) {
        if (!CtSymbolList::touchFile(wxFileName(folder, name, "txt").GetFullPath()))
            ctMessageBox(wxString::Format(_("Cannot create the symbol list of category '%s'."), name), _("Error"),
                         wxOK | wxICON_ERROR | wxCENTRE);
    } else {
        ctMessageBox(wxString::Format(_("Category '%s' already exists"), name), _("Error"),
                     wxOK | wxICON_ERROR | wxCENTRE);
    }
}

void PanelSymbolSelection::OnAddSecurity(wxCommandEvent&)
{
    DlgSecurity dlg(GetParent());
    if (dlg.ShowModal() != wxID_OK)
        return;
    const wxString symbol = dlg.getSymbol();
    const wxString name = dlg.getFullName();
    if (findSymbol(symbol) >= 0) {
        ctMessageBox(wxString::Format(_("Symbol '%s' already exists in category %s"), symbol, categoryName),
                     _("Error"), wxOK | wxICON_ERROR, GetParent());
        return;
    }
    // Written before the row is inserted, so after a failed write the list does not show a symbol
    // that the file lacks.
    if (!CtSymbolList::appendSymbol(listPath(), symbol, name)) {
        ctMessageBox(wxString::Format(_("Cannot write the symbol list of category '%s'."), categoryName), _("Error"),
                     wxOK | wxICON_ERROR, GetParent());
        return;
    }
    addRow(symbol, name);
}

bool addCategoryPage(wxBookCtrlBase* book, const wxString& name)
{
    for (std::size_t i = 0; i < book->GetPageCount(); ++i)
        if (book->GetPageText(i) == name)
            return false;
    auto* panel = new PanelSymbolSelection(book);
    if (!book->AddPage(panel, name, false)) {
        // The book did not take the page, but the panel is still its child window and has to be
        // destroyed.
        panel->Destroy();
        return false;
    }
    // In an empty book the new page has index 0 and may be selected already. After two other pages
    // last is 2, and SetSelection moves there and sends the event itself.
    const int last = int(book->GetPageCount()) - 1;
    if (book->GetSelection() == last) {
        // The book selected its first page itself, without telling anyone: tell the dialog,
        // which loads a page's list when it is selected.
        wxBookCtrlEvent changed(wxEVT_LISTBOOK_PAGE_CHANGED, book->GetId(), last, wxNOT_FOUND);
        changed.SetEventObject(book);
        book->GetEventHandler()->ProcessEvent(changed);
    } else {
        book->SetSelection(last);
    }
    return true;
}
