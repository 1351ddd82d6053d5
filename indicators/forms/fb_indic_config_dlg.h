// Forms of the indicator configuration dialog and of its parameters page: controls, layout
// and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// Derived classes override the handlers and must not connect them again, as the base constructor
// has already done so.
class CT_API FBDlgIndicConfigBase : public wxDialog {
public:
    // The resize border lets the user enlarge the dialog; the notebook takes the added space.
    FBDlgIndicConfigBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(465, 359),
                         long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~FBDlgIndicConfigBase() override;

protected:
    // Not owned through these pointers: wxWidgets deletes the controls with their parent window,
    // and the sizers with the window's main sizer.
    wxNotebook* m_notebook;
    wxButton* m_buttonReset;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    // Skip() lets the search for handlers go on, so wxDialog's default processing still runs.
    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onPageChanged(wxNotebookEvent& event) { event.Skip(); }
    virtual void onPageChanging(wxNotebookEvent& event) { event.Skip(); }
    virtual void onReset(wxCommandEvent& event) { event.Skip(); }
    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    // An override that neither skips the event nor ends the dialog itself leaves it open after OK.
    virtual void onOK(wxCommandEvent& event) { event.Skip(); }
};

class CT_API FBPanalIndicOptParamConfiguratorBase : public wxPanel {
public:
    FBPanalIndicOptParamConfiguratorBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(450, 300),
                                         long style = wxTAB_TRAVERSAL);
    ~FBPanalIndicOptParamConfiguratorBase() override;

protected:
    wxStaticBitmap* m_bitmap;
    wxStaticText* m_staticTextTitle;
    wxStaticText* m_staticTextLine;
    // Controls placed here need this panel as their parent, and fill the grid row by row, two to a
    // row.
    wxFlexGridSizer* m_gridParams;
};
