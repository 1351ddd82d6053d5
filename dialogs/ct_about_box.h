// The about box and the pages of the third-party licences.
#pragma once

#include "ct_defs.h"
#include "forms/fb_about_box.h"

/// The program's build number, the one the update check compares with the latest build.
constexpr unsigned kTavelorBuildId = 201301050;

class wxFileName;

/// "About Corvanta Tavelor": icon, name, build, maker's logo and copyright.
class CT_API AboutBox : public FBAboutBoxBase {
public:
    explicit AboutBox(wxWindow* parent);

    /// The build line as shown.
    wxString buildText() const { return m_staticTextBuild->GetLabel(); }

    void onInitDialog(wxInitDialogEvent& event) override;
    void onThirdPartyLicense(wxCommandEvent& event) override;
};

/// "Third party licences": one page per *.txt in data/third_party_licenses beside the executable.
class CT_API DlgThirdPartyLicense : public FBDlgThirdPartyLicenseBase {
public:
    /// Pages from the default folder.
    explicit DlgThirdPartyLicense(wxWindow* parent);
    /// Pages from another folder (tests).
    DlgThirdPartyLicense(wxWindow* parent, const wxString& folder);

    /// The default folder of the licence texts.
    static wxString defaultFolder();
    /// The list book of the pages.
    wxListbook* book() const { return m_listbook; }

private:
    void addPages(const wxString& folder);
};

/// One licence text; a file of 10240 bytes or more leaves the page empty.
class CT_API PanelThirdPartyLicense : public PanelThirdPartyLicenseBase {
public:
    PanelThirdPartyLicense(wxWindow* parent, const wxFileName& file);

    /// The text shown.
    wxString text() const { return m_textLicense->GetValue(); }
};
