// Forms of the indicator selector and of one of its pages: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

// Each handler here only skips its event, so a derived dialog overrides just the ones it needs. An
// override that does not call Skip() ends the processing there, and wxWidgets' own handling of the
// event does not run.
class CT_API FBDlgIndicatorSelector : public wxDialog {
public:
    FBDlgIndicatorSelector(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(441, 424),
                           long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~FBDlgIndicatorSelector() override;

protected:
    wxNotebook* m_notebook;
    wxButton* m_buttonExplain;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    // The default wxWidgets handling loads the controls through their validators; an override that
    // drops Skip() loses that step.
    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onPageChanged(wxNotebookEvent& event) { event.Skip(); }
    virtual void onExplain(wxCommandEvent& event) { event.Skip(); }
    virtual void onCancel(wxCommandEvent& event) { event.Skip(); }
    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void onOK(wxCommandEvent& event) { event.Skip(); }
};

class CT_API FBIndicatorSelectionPanel : public wxPanel {
public:
    FBIndicatorSelectionPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxSize(432, 386), long style = wxTAB_TRAVERSAL);
    ~FBIndicatorSelectionPanel() override;

protected:
    wxListCtrl* m_list;

    // A dialog sends this event to itself, and it does not travel to child windows; a panel gets
    // it when InitDialog() is called on the panel.
    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    // Keys left unskipped never reach the native list, which would stop arrow-key navigation.
    virtual void onListKeyDown(wxKeyEvent& event) { event.Skip(); }
    // A mouse event carries a position but no item index, so the row has to come from m_list, by
    // hit test or selection.
    virtual void onListDoubleClick(wxMouseEvent& event) { event.Skip(); }
    virtual void onItemDeselected(wxListEvent& event) { event.Skip(); }
    virtual void onItemSelected(wxListEvent& event) { event.Skip(); }
};
