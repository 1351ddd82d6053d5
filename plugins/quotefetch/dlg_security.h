// The dialog that adds a symbol to a list: the service's symbol and the security's name.
#pragma once

#include "forms/fb_dlg_yahoo_data_download.h"

class DlgSecurity : public FBDlgSecurityBase {
public:
    explicit DlgSecurity(wxWindow* parent);
    /// The symbol as typed (blanks and control characters removed).
    wxString getSymbol() const;
    /// The full name as typed (blanks and control characters removed at both ends).
    wxString getFullName() const;
    wxTextCtrl* symbolText() const { return m_textSymbol; }
    wxTextCtrl* fullNameText() const { return m_textFullName; }

protected:
    void OnHelp(wxCommandEvent& event) override;
    void OnOK(wxCommandEvent& event) override;
};
