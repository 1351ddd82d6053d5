// Forms of the preferences dialog and of its chart page: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Gives a derived dialog an empty notebook and the standard buttons; the derived class adds pages
// to m_notebook and overrides the handlers it needs. The controls are child windows, which the
// toolkit deletes with the dialog, so the raw pointers must not be deleted by hand.
class CT_API FBPreferencesDlg : public wxDialog {
public:
    FBPreferencesDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(-1, -1),
                     long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~FBPreferencesDlg() override;

protected:
    wxNotebook* m_notebook;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    // Skipping passes OK on to wxDialog, which validates, transfers the data and ends the dialog.
    virtual void onOk(wxCommandEvent& event) { event.Skip(); }
};

class CT_API FBChartPrefPanel : public wxPanel {
public:
    FBChartPrefPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~FBChartPrefPanel() override;

protected:
    wxStaticBitmap* m_bitmapInfo;
    wxRadioButton* m_radioCandle;
    wxRadioButton* m_radioBar;
    wxRadioButton* m_radioLine;
    wxSpinCtrl* m_spinPriceZone;
    wxSpinCtrl* m_spinVolumeZone;
    wxSpinCtrl* m_spinIndicatorZone;
    wxTextCtrl* m_textTemplate;
    wxButton* m_buttonBrowse;

    // Leaves m_textTemplate as it is; choosing a file and writing its path there takes an
    // override.
    virtual void onBrowse(wxCommandEvent& event) { event.Skip(); }
};
