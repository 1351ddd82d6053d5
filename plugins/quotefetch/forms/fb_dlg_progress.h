// Form of the general progress dialog: controls, layout and event routing only.
#pragma once

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// Derived classes write the values and override the handlers; the controls exist once this
// constructor returns.
class wxDlgProgressBase : public wxDialog {
public:
    wxDlgProgressBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxSize(479, 219),
                      long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~wxDlgProgressBase() override;

protected:
    wxBoxSizer* m_sizerMain;
    // Empty in this form: a derived class can add its own row above the gauge.
    wxBoxSizer* m_sizerTop;
    wxGauge* m_gauge;
    // A derived class may destroy a label with its value and null both members, so test them
    // before use.
    wxStaticText* m_labelRemaining;
    wxStaticText* m_valueRemaining;
    wxStaticText* m_labelSuccessful;
    wxStaticText* m_valueSuccessful;
    wxStaticText* m_labelErrors;
    wxStaticText* m_valueErrors;
    wxStaticText* m_labelEstimated;
    wxStaticText* m_valueEstimated;
    wxStaticText* m_labelElapsed;
    wxStaticText* m_valueElapsed;
    wxStaticText* m_labelRemainingTime;
    wxStaticText* m_valueRemainingTime;
    wxButton* m_buttonDetails;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;

    // The defaults skip the event, so wxDialog's own handling, such as closing on OK or Cancel,
    // still runs; an override that does not skip replaces it.
    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnShowDetails(wxCommandEvent& event) { event.Skip(); }
    virtual void OnCancel(wxCommandEvent& event) { event.Skip(); }
    virtual void OnOK(wxCommandEvent& event) { event.Skip(); }
};
