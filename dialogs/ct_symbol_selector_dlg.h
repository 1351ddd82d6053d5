// The symbol selector: the dialog in which the user picks a security of the current database.
#pragma once

#include "corv_alloc.h"
#include "ct_data_change.h"
#include "ct_data_interfaces.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "forms/fb_symbol_selector_dlg.h"

#include <vector>

/// "Select Security": the categories of the current database in a choice (with "All" when
/// there are several) and the securities of the chosen one in a list of symbol and name.
/// One instance is kept for the run, so the category, order and selection survive between uses;
/// a change of categories or securities makes the next instance() build a new one.
class CT_API CtSymbolSelectorDlg : public FBSymbolSelectorDlg, public CtDatabaseChangeReactor {
public:
    /// Builds the form, the two columns and the empty-database message; listens for changes.
    explicit CtSymbolSelectorDlg(wxWindow* parent);
    ~CtSymbolSelectorDlg() override;

    /// The dialog to show (not to be destroyed by the caller), parented to the main window,
    /// built anew when the database changed since the last one; its list allows one selection.
    static CtSymbolSelectorDlg* instance();
    /// Destroys the kept dialog, if any, and forgets that the database changed.
    static void discardInstance();

    /// The full ids of the securities selected when OK was accepted (in list order).
    const Corv_vector<unsigned>& getSelectedIds() const { return selectedIds; }

    /// Marks the kept dialog stale; the dialog itself is left alone.
    void databaseChanged() override;

    /// Selects that row (and only it) and focuses it, as a click on it would.
    void selectRow(long row);
    /// The list of symbols.
    wxListCtrl* getList() const { return m_listSymbols; }
    /// The category choice.
    wxChoice* getCategoryChoice() const { return m_choiceCategory; }
    /// The window holding the message shown for a database without categories.
    wxHtmlWindow* getHtmlWindow() const { return m_htmlWindow; }
    /// The list's order: by symbol (else by name), ascending (else descending).
    bool isSortedBySymbol() const { return sortedBySymbol; }
    /// Whether the list's order is ascending.
    bool isSortedAscending() const { return sortedAscending; }

    void onInitDialog(wxInitDialogEvent& event) override;
    void onCategoryChoice(wxCommandEvent& event) override;
    void onListKeyDown(wxKeyEvent& event) override;
    void onListDoubleClick(wxMouseEvent& event) override;
    void onColumnClick(wxListEvent& event) override;
    void onItemDeselected(wxListEvent& event) override;
    void onItemSelected(wxListEvent& event) override;
    void onHelp(wxCommandEvent& event) override;
    void onOK(wxCommandEvent& event) override;

private:
    void fillFromCategory(const CtCategory& category);
    void colourRows();
    bool hasSelection() const;

    Corv_vector<unsigned> selectedIds;
    int currentCategoryId = -1;
    CtObjectSmartPtr<CtDatabase> database;
    std::vector<Corv_vector<CtObjectSmartPtr<CtSecurity>>> securityLists;
    bool sortedBySymbol = true;
    bool sortedAscending = true;

    static CtSymbolSelectorDlg* cachedInstance;
    static bool instanceStale;
};
