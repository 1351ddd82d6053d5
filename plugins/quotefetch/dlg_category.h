// The dialog that names a new category: country, exchange and security class.
#pragma once

#include "forms/fb_dlg_yahoo_data_download.h"

class DlgCategory : public FBDlgCategoryBase {
public:
    explicit DlgCategory(wxWindow* parent);
    /// "<country code>.<exchange>.<asset-class code>", set by OK.
    const wxString& getCategoryName() const { return categoryName; }
    wxChoice* countryChoice() const { return m_choiceCountry; }
    wxChoice* classChoice() const { return m_choiceClass; }
    wxTextCtrl* exchangeText() const { return m_textExchange; }

protected:
    void OnHelp(wxCommandEvent& event) override;
    void OnOK(wxCommandEvent& event) override;

private:
    wxString categoryName;
};
