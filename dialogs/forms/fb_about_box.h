// Forms of the about box and of the licence pages: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Base of the about box. It is usable as it stands, but the handlers only pass events on and the
// pictures are blank; a derived class supplies both.
class CT_API FBAboutBoxBase : public wxDialog {
public:
    // The default style has no resize border, so the user cannot change the size. The constructor
    // does not fit the dialog to its contents, so longer texts need a larger size here.
    FBAboutBoxBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = "About Corvanta Tavelor",
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(605, 362),
                   long style = wxDEFAULT_DIALOG_STYLE);
    ~FBAboutBoxBase() override;

protected:
    // The controls are children of the dialog, which destroys them; they must not be deleted
    // separately.
    wxStaticBitmap* m_bitmapIcon;
    wxStaticText* m_staticTextName;
    wxStaticText* m_staticTextBuild;
    wxStaticBitmap* m_bitmapLogo;
    wxStaticText* m_staticTextCopyright;
    wxButton* m_buttonLicense;
    wxButton* m_buttonClose;

    // Skip lets wxWidgets go on to its own handling, which for the init event transfers data to
    // the controls. An override that does not call it suppresses that step.
    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onThirdPartyLicense(wxCommandEvent& event) { event.Skip(); }
};

class CT_API FBDlgThirdPartyLicenseBase : public wxDialog {
public:
    // Unlike the about box this one can be resized; the listbook takes the extra space.
    FBDlgThirdPartyLicenseBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                               const wxString& title = "Third party licences",
                               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(650, 563),
                               long style = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);
    ~FBDlgThirdPartyLicenseBase() override;

protected:
    wxStaticText* m_staticTextIntro;
    wxListbook* m_listbook;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
};

class CT_API PanelThirdPartyLicenseBase : public wxPanel {
public:
    PanelThirdPartyLicenseBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxSize(639, 581), long style = wxTAB_TRAVERSAL);
    ~PanelThirdPartyLicenseBase() override;

protected:
    wxTextCtrl* m_textLicense;
};
