// Form of the database information dialog: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CT_API FBDatabaseInfoDlg : public wxDialog {
public:
    FBDatabaseInfoDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(579, 154),
                      long style = wxDEFAULT_DIALOG_STYLE);
    ~FBDatabaseInfoDlg() override;

protected:
    wxStaticText* m_staticTextIntro;
    wxStaticText* m_staticTextFormat;
    wxTextCtrl* m_textFormat;
    wxStaticText* m_staticTextLocation;
    wxTextCtrl* m_textLocation;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerHelp;

    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
};
