// The indicator selector: every registered indicator, on an "All" page and a page per group,
// from which the user picks one to configure and add to a chart.
#pragma once

#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_indicator.h"
#include "forms/fb_indicator_selector.h"

#include <vector>

class CtIndicatorRegistry;

/// One row of a page: the indicator's name and its description.
struct CtIndicatorRow {
    wxString name;
    wxString description;
};

/// The rows of a group's page (the null atom: every group), in ascending order of the name.
CT_API std::vector<CtIndicatorRow> indicatorRows(const CtIndicatorRegistry& registry, CtAtom group);
/// Whether the row gets the band colour: the last row, the third from last and so on.
inline bool indicatorRowBanded(long row, long count)
{
    return (count - 1 - row) % 2 == 0;
}

/// One page of the selector: a list of name and description.
class CT_API CtIndicatorSelectionPanel : public FBIndicatorSelectionPanel {
public:
    /// The page of a group; the null atom lists every group.
    CtIndicatorSelectionPanel(wxWindow* parent, CtAtom group);

    /// The prototype of the selected row, or null.
    CtObjectSmartPtr<CtIndicator> getSelectedIndicator() const;
    /// Whether a row is selected.
    bool hasSelection() const;
    /// Selects and focuses that row (and only it), as a click would.
    void selectRow(long row);
    wxListCtrl* getList() const { return m_list; }

    void onInitDialog(wxInitDialogEvent& event) override;
    void onListKeyDown(wxKeyEvent& event) override;
    void onListDoubleClick(wxMouseEvent& event) override;
    void onItemDeselected(wxListEvent& event) override;
    void onItemSelected(wxListEvent& event) override;

private:
    void updateExplain();
};

/// "Select Indicator": built once and kept, so the page and row left stay for the next use.
class CT_API DlgIndicatorSelector : public FBDlgIndicatorSelector {
public:
    explicit DlgIndicatorSelector(wxWindow* parent);
    ~DlgIndicatorSelector() override;

    /// Runs the selection: a configured clone of the chosen indicator, or null when the user
    /// cancelled the selector or the configuration. The clone is held from the moment it exists.
    static CtObjectSmartPtr<CtIndicator> selectIndicator();
    /// The kept dialog, built on first use with the main window as parent.
    static DlgIndicatorSelector* instance();
    /// Destroys the kept dialog, if any.
    static void discardInstance();

    /// The prototype chosen last by OK or Explain, or null.
    CtIndicator* getSelectedIndicator() const { return selectedIndicator.get(); }
    /// The page shown, or null.
    CtIndicatorSelectionPanel* currentPage() const;
    wxNotebook* getNotebook() const { return m_notebook; }
    wxButton* getExplainButton() const { return m_buttonExplain; }

    void onInitDialog(wxInitDialogEvent& event) override;
    void onPageChanged(wxNotebookEvent& event) override;
    void onExplain(wxCommandEvent& event) override;
    void onCancel(wxCommandEvent& event) override;
    void onHelp(wxCommandEvent& event) override;
    void onOK(wxCommandEvent& event) override;

private:
    CtObjectSmartPtr<CtIndicator> selectedIndicator;
    static DlgIndicatorSelector* cachedInstance;
};
