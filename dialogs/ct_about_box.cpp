/*
 * Shows the about box and, from its licence button, a modal dialog with one page per licence text
 * found on disk. The pages are added during construction, so the list is complete before the
 * dialog appears. A missing folder gives a dialog without pages, and a file that cannot be read
 * gives an empty page.
 */
#include "ct_about_box.h"

#include "ct_window_placement.h"

#include "wxe_standard_paths.h"

#include <wx/artprov.h>
#include <wx/convauto.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <vector>

AboutBox::AboutBox(wxWindow* parent) : FBAboutBoxBase(parent, wxID_ANY, _("About Corvanta Tavelor"))
{
    ctCentreOnParent(*this);
}

void AboutBox::onInitDialog(wxInitDialogEvent& event)
{
    m_bitmapIcon->SetBitmap(wxArtProvider::GetBitmap("wxART_tavelor", wxART_OTHER, wxSize(128, 128)));
    m_bitmapLogo->SetBitmap(wxArtProvider::GetBitmap("wxART_corvanta_logo_main", wxART_OTHER, wxSize(64, 64)));
    m_staticTextBuild->SetLabel(wxString::Format("BuildId:%u", kTavelorBuildId));
    m_buttonClose->SetDefault();
    // Return presses the focused button on GTK, not the default one: focus Close, or Return
    // would open the licences.
    m_buttonClose->SetFocus();
    // The bitmaps and the build label set above may change the controls' sizes, so the layout is
    // done again after them.
    Layout();
    event.Skip();
}

void AboutBox::onThirdPartyLicense(wxCommandEvent&)
{
    DlgThirdPartyLicense dlg(this);
    dlg.ShowModal();
}

DlgThirdPartyLicense::DlgThirdPartyLicense(wxWindow* parent) : DlgThirdPartyLicense(parent, defaultFolder()) {}

DlgThirdPartyLicense::DlgThirdPartyLicense(wxWindow* parent, const wxString& folder)
    : FBDlgThirdPartyLicenseBase(parent, wxID_ANY, _("Third party licences"))
{
    addPages(folder);
    // The licence text would take the focus and keep Return for itself.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        m_sdbSizerOK->SetDefault();
        m_sdbSizerOK->SetFocus();
        event.Skip();
    });
}

wxString DlgThirdPartyLicense::defaultFolder()
{
    // DirName takes "data" as a directory; parsed as a file name, it would be dropped by GetPath.
    wxFileName dir = wxFileName::DirName(wxeStandardPaths().besideExecutable("data"));
    dir.AppendDir("third_party_licenses");
    return dir.GetPath();
}

void DlgThirdPartyLicense::addPages(const wxString& folder)
{
    // Tested first because wxDir logs an error when it opens a folder that does not exist.
    if (!wxDir::Exists(folder))
        return;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, "*.txt", wxDIR_FILES); more; more = dir.GetNext(&name)) {
        const wxFileName file(folder, name);
        if (!file.FileExists())
            continue;
        // The page title is the name without its extension: "zlib.txt" shows as "zlib".
        m_listbook->AddPage(new PanelThirdPartyLicense(m_listbook, file), file.GetName());
    }
}

PanelThirdPartyLicense::PanelThirdPartyLicense(wxWindow* parent, const wxFileName& file)
    : PanelThirdPartyLicenseBase(parent)
{
    wxFile in(file.GetFullPath());
    if (!in.IsOpened())
        return;
    const wxFileOffset length = in.Length();
    // Length is negative on failure, so this test must come before the cast to an unsigned size.
    if (length < 0 || length >= 10240)
        return;
    std::vector<char> bytes(static_cast<std::size_t>(length));
    // A short read leaves the page empty instead of showing a cut-off licence.
    if (length > 0 && in.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return;
    wxConvAuto conv;
    m_textLicense->ChangeValue(wxString(bytes.data(), conv, bytes.size()));
}
