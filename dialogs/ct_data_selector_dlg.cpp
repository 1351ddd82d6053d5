/*
 * Lets the user pick a data provider and a location, opens the database and remembers the choice
 * for the next start. The constructor restores the stored choice, and getDatabase either opens it
 * silently or shows the dialog. The handlers keep the provider, location and extra parameters up
 * to date while the dialog is open, and onOK opens the database from them. The result reaches the
 * caller through the database member, not through the dialog's return code.
 */
#include "ct_data_selector_dlg.h"

#include "ct_window_placement.h"

#include "ct_application.h"
#include "ct_data_provider_repository.h"
#include "ct_help.h"
#include "ct_message_box.h"
#include "wx_config_ex.h"
#include "wxe_standard_paths.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

namespace {

const char* const kPathKey = "app/db/default_data_path";
const char* const kProviderKey = "app/db/default_data_provider";
const char* const kExtraKey = "app/db/default_extra_param";
const char* const kDontShowKey = "app/dont_show_startup_dlg";

// Null when there is no application object, so callers test it before they read or write settings.
wxConfigBase* store()
{
    CtApplication* app = CtApplication::getApp();
    return app ? static_cast<wxConfigBase*>(&app->getConfig()) : nullptr;
}

} // namespace

CtDataSelectorDlg::CtDataSelectorDlg(wxWindow* parent)
    : FBDataSelectorDlg(parent, wxID_ANY, _("Select Price History Data"))
{
    wxString path, id;
    wxConfigBase* config = store();
    if (config) {
        config->Read(kPathKey, &path, wxEmptyString);
        config->Read(kProviderKey, &id, wxEmptyString);
    }
    // Without a stored provider the stored path is ignored too: provider and location are taken as
    // a pair, either both stored or both default.
    if (id.empty()) {
        id = defaultProviderId();
        location = defaultLocation();
    } else {
        location = wxFileName(path);
    }
    provider = CtDataProviderRepository::instance()->getObj(CtAtom(id));
    extraParam = new CtCab;
    if (config)
        extraParam->loadFromConfig(config, kExtraKey);
    // A stored provider may no longer be registered. Its location and extra parameters mean
    // nothing to another provider, so both are dropped and the dialog starts with no format
    // selected.
    if (!provider) {
        location.Clear();
        extraParam = new CtCab;
    }
    m_bitmapInfo->SetBitmap(wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER));
    m_bitmapBulb->SetBitmap(wxArtProvider::GetBitmap("CtART_bulb", wxART_OTHER));
    fillFormats();
}

CtDataSelectorDlg::~CtDataSelectorDlg() = default;

wxFileName CtDataSelectorDlg::defaultLocation()
{
    wxFileName file = wxFileName::DirName(wxeStandardPaths().GetDocumentsDir());
    file.AppendDir("Corvanta");
    file.AppendDir("Tavelor");
    // The default is hist.tvldb in Corvanta/Tavelor under the user's documents folder. Nothing is
    // created here; onOK makes the folder when it is missing.
    file.SetFullName("hist.tvldb");
    return file;
}

CtObjectSmartPtr<CtDatabase> CtDataSelectorDlg::getDatabase(bool always)
{
    bool dontShow = false;
    if (wxConfigBase* config = store())
        config->Read(kDontShowKey, &dontShow, false);
    // The silent open needs the user's "don't show" setting, a known provider and a caller that
    // does not insist on the dialog. When it fails, the user is told and control falls through to
    // the dialog.
    if (dontShow && !always && provider) {
        database = provider->openDatabase(location.GetFullPath(), extraParam.get(), nullptr);
        if (database)
            return database;
        ctMessageBox(_("Tavelor failed to open default database.\nPlease provide valid database information."),
                     CT_PRODUCT_TITLE, wxOK | wxICON_ERROR | wxCENTRE);
    }
    ShowModal();
    return database;
}

bool CtDataSelectorDlg::TransferDataToWindow()
{
    if (provider) {
        const CtAtom id = provider->getId();
        // Client data holds an index into providerIds, not a pointer, and is checked against the
        // list's size before use. SetSelection sends no event, so onFormatChoice does not run and
        // the restored location survives.
        for (unsigned i = 0; i < m_choiceFormat->GetCount(); ++i) {
            const auto index = reinterpret_cast<std::uintptr_t>(m_choiceFormat->GetClientData(i));
            if (index < providerIds.size() && unsigned(providerIds[index]) == unsigned(id)) {
                m_choiceFormat->SetSelection(int(i));
                break;
            }
        }
    }
    m_textLocation->ChangeValue(location.GetFullPath());
    return true;
}

bool CtDataSelectorDlg::TransferDataFromWindow()
{
    location = wxFileName(m_textLocation->GetValue());
    return true;
}

void CtDataSelectorDlg::updateButtons()
{
    const bool selected = m_choiceFormat->GetSelection() != wxNOT_FOUND;
    m_buttonBrowse->Enable(selected);
    // OK needs both a format and a usable location at this point; onFormatChoice sets its own rule
    // once another provider is picked.
    m_sdbSizerOK->Enable(selected && location.IsOk());
}

void CtDataSelectorDlg::fillFormats()
{
    m_choiceFormat->Clear();
    providerIds = CtDataProviderRepository::instance()->getObjNames();
    for (std::size_t i = 0; i < providerIds.size(); ++i) {
        const CtDataProvider* p = CtDataProviderRepository::instance()->getObj(providerIds[i]);
        // The index is stored instead of the id's address, so there is nothing to free with the
        // item. A provider that cannot be looked up is listed under its id.
        m_choiceFormat->Append(p ? p->getName() : wxString(providerIds[i]),
                               reinterpret_cast<void*>(static_cast<std::uintptr_t>(i)));
    }
    // Sized and centred before it is shown: a window manager places a dialog when it maps it,
    // and a dialog that grows while it is being shown stays where the manager put it.
    Layout();
    GetSizer()->Fit(this);
    // Keeps the fitted width but sets the height to the sizer's minimum.
    SetClientSize(wxSize(GetClientSize().GetWidth(), GetSizer()->GetMinSize().GetHeight()));
    ctCentreOnParent(*this);
}

void CtDataSelectorDlg::onInitDialog(wxInitDialogEvent& event)
{
    m_sdbSizerOK->SetDefault();
    // Shown again after a failed silent open, so the list is built anew when providers changed.
    const Corv_vector<CtAtom> ids = CtDataProviderRepository::instance()->getObjNames();
    // The four-iterator form also compares the lengths, so an added or removed provider counts as
    // a change, as does a new order.
    if (!std::equal(ids.begin(), ids.end(), providerIds.begin(), providerIds.end(),
                    [](CtAtom a, CtAtom b) { return unsigned(a) == unsigned(b); }))
        fillFormats();
    // The base handler calls TransferDataToWindow, which selects the format. It must run after
    // fillFormats, which clears the selection, and before updateButtons, which reads it.
    wxDialog::OnInitDialog(event);
    updateButtons();
}

void CtDataSelectorDlg::onFormatChoice(wxCommandEvent&)
{
    const int sel = m_choiceFormat->GetSelection();
    if (sel == wxNOT_FOUND)
        return;
    const auto index = reinterpret_cast<std::uintptr_t>(m_choiceFormat->GetClientData(unsigned(sel)));
    if (index >= providerIds.size())
        return;
    const CtAtom id = providerIds[index];
    // Picking the current provider again keeps its location; going on would clear it.
    if (provider && unsigned(provider->getId()) == unsigned(id))
        return;
    provider = CtDataProviderRepository::instance()->getObj(id);
    if (!provider)
        return;
    // Location type 0 stands for a provider without a location: Browse is disabled and OK is
    // available at once. For other types OK waits until onBrowse has a location.
    const int type = provider->getLocationType();
    m_buttonBrowse->Enable(type != 0);
    location.Clear();
    m_textLocation->ChangeValue(wxEmptyString);
    m_sdbSizerOK->Enable(type == 0);
    m_buttonDetails->Enable(provider->hasExtraParam());
}

void CtDataSelectorDlg::onDetails(wxCommandEvent&)
{
    if (provider)
        provider->editExtraParam(this, extraParam.get());
}

void CtDataSelectorDlg::onBrowse(wxCommandEvent&)
{
    if (!provider)
        return;
    wxString text;
    provider->browseLocation(text, this);
    // An empty text means nothing was chosen, so the earlier location and the buttons stay as they
    // are.
    if (text.empty())
        return;
    location = wxFileName(text);
    m_textLocation->ChangeValue(location.GetFullPath());
    m_sdbSizerOK->Enable(true);
}

void CtDataSelectorDlg::onCancel(wxCommandEvent&)
{
    // Any answer but Yes leaves the dialog open with its entries intact.
    if (ctMessageBox(_("Are you sure you want to cancel?"), CT_PRODUCT_TITLE,
                     wxYES_NO | wxICON_QUESTION | wxCENTRE) == wxYES)
        EndModal(wxCANCEL);
}

void CtDataSelectorDlg::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/data_selection.htm");
}

void CtDataSelectorDlg::onOK(wxCommandEvent&)
{
    if (!provider)
        return;
    // A provider that needs no location has nothing to create.
    if (location.IsOk() && !location.GetPath().empty()) {
        // The volume is kept in the path; without it a Windows folder would lose its drive letter.
        wxFileName folder = wxFileName::DirName(location.GetPath(wxPATH_GET_VOLUME));
        // A folder that cannot be made leaves the dialog as it is, without the toolkit's log box.
        wxLogNull quiet;
        // Parent folders are made as well, so a first start can create Corvanta/Tavelor in one go.
        if (!folder.DirExists() && !folder.Mkdir(0777, wxPATH_MKDIR_FULL))
            return;
    }
    if (CtApplication* app = CtApplication::getApp()) {
        const CtDatabase* current = app->currentDatabase();
        // Both provider and location must match, because the same path under another provider is a
        // different choice. SameAs compares normalised paths, so another spelling of the open file
        // is caught too.
        if (current && unsigned(current->getProviderId()) == unsigned(provider->getId()) &&
            wxFileName(wxString(current->getLocation())).SameAs(location, wxPATH_NATIVE)) {
            ctMessageBox(_("Selected database is already in use."), CT_PRODUCT_TITLE, wxOK | wxCENTRE, this);
            return;
        }
    }
    int err = 0;
    database = provider->openDatabase(location.GetFullPath(), extraParam.get(), &err);
    if (database) {
        // Settings are saved only after a successful open, so a choice that fails never replaces
        // the stored default. Flush writes them out now instead of at exit.
        if (wxConfigBase* config = store()) {
            config->Write(kDontShowKey, m_checkBoxDontShow->GetValue());
            config->Write(kPathKey, location.GetFullPath());
            config->Write(kProviderKey, wxString(provider->getId()));
            extraParam->saveToConfig(config, kExtraKey);
            config->Flush();
        }
        EndModal(wxID_OK);
        return;
    }
    // The dialog stays open after the message, so the user can correct the choice and press OK
    // again. Without an application object the message carries no reason.
    wxString why = CtApplication::getApp() ? CtApplication::getApp()->getErrorDesc(err) : wxString();
    ctMessageBox(_("There was an error while trying to open database:\n") + why, CT_PRODUCT_TITLE,
                 wxOK | wxICON_ERROR, this);
}
