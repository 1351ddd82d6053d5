// One page of the download dialog: the symbols of one list file, each with a check box.
#pragma once

#include "ct_symbol_list_ctrl.h"
#include "ct_yahoo_request.h"
#include "forms/fb_dlg_yahoo_data_download.h"

#include <vector>

class wxBookCtrlBase;
class wxListEvent;

/// The symbols of one category's list, sorted by symbol, with the buttons that add to the lists.
class PanelSymbolSelection : public FBPanelSymbolSelectionBase {
public:
    explicit PanelSymbolSelection(wxWindow* parent);

    /// Reads "<folder>/<name>.txt" into the list, the first time only.
    void loadSymbolList(const wxString& folder, const wxString& name);
    /// Appends the ticked rows (symbol, full name) in row order.
    void getTickedSymbols(std::vector<CtSymbolRecord>& out) const;
    bool isLoaded() const { return loaded; }
    const wxString& getCategoryName() const { return categoryName; }
    /// The check list itself.
    wxListCtrl* getList() const { return m_listSymbols; }
    /// Inserts a row at its sorted place, unticked; returns its index.
    long addRow(const wxString& symbol, const wxString& fullName);
    /// The index of the row whose symbol is exactly symbol, or -1.
    long findSymbol(const wxString& symbol) const;

protected:
    void OnItemTicked(wxListEvent& event);
    void OnAddCategory(wxCommandEvent& event) override;
    void OnAddSecurity(wxCommandEvent& event) override;
    void OnSelectAll(wxCommandEvent& event) override;
    void OnDeselectAll(wxCommandEvent& event) override;

private:
    wxString listPath() const;

    bool loaded = false;
    bool spreading = false;
    wxString categoryName;
    wxString folder;
};

/// Adds a page named name (not selected by the addition), then selects the last page; false
/// when a page of that text exists or the book refuses it.
bool addCategoryPage(wxBookCtrlBase* book, const wxString& name);
