// Form of the quote dialog: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CT_API FBDlgQuoteBase : public wxDialog {
public:
    FBDlgQuoteBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(208, 290),
                   long style = wxDEFAULT_DIALOG_STYLE);
    ~FBDlgQuoteBase() override;

protected:
    wxStaticText* m_staticTextDate;
    wxDatePickerCtrl* m_datePicker;
    wxStaticText* m_staticTextOpen;
    wxTextCtrl* m_textOpen;
    wxStaticText* m_staticTextHigh;
    wxTextCtrl* m_textHigh;
    wxStaticText* m_staticTextLow;
    wxTextCtrl* m_textLow;
    wxStaticText* m_staticTextClose;
    wxTextCtrl* m_textClose;
    wxStaticText* m_staticTextVolume;
    wxTextCtrl* m_textVolume;
    wxStaticText* m_staticTextOpenInterest;
    wxTextCtrl* m_textOpenInterest;
    wxStaticText* m_staticTextNav;
    wxTextCtrl* m_textNav;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;

    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
};
