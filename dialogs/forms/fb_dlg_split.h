// Form of the stock-split dialog: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

class CT_API FBDlgSplitBase : public wxDialog {
public:
    FBDlgSplitBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(276, 205),
                   long style = wxDEFAULT_DIALOG_STYLE);
    ~FBDlgSplitBase() override;

protected:
    wxStaticBitmap* m_bitmapIcon;
    wxStaticText* m_staticTextIntro;
    wxStaticText* m_staticTextDate;
    wxDatePickerCtrl* m_datePicker;
    wxStaticText* m_staticTextOld;
    wxTextCtrl* m_textOldShares;
    wxStaticText* m_staticTextNew;
    wxTextCtrl* m_textNewShares;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;

    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
};
