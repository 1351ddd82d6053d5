// The start-up data selector: which data format and location the program works on.
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_cab.h"
#include "ct_data_interfaces.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "forms/fb_data_selector_dlg.h"

#include <wx/filename.h>

/// "Select Price History Data": chooses a provider and a location, opens the database and
/// remembers the choice in "app/db/..." and "app/dont_show_startup_dlg".
class CT_API CtDataSelectorDlg : public FBDataSelectorDlg {
public:
    /// Builds the form and loads the remembered choice (or the first-run defaults).
    explicit CtDataSelectorDlg(wxWindow* parent);
    ~CtDataSelectorDlg() override;

    /// The database to work on, or null when cancelled. Without always, a remembered choice
    /// with "app/dont_show_startup_dlg" set is opened without showing the dialog.
    CtObjectSmartPtr<CtDatabase> getDatabase(bool always);

    /// The first-run location: <Documents>/Corvanta/Tavelor/hist.tvldb.
    static wxFileName defaultLocation();
    /// The first-run provider id: the history database.
    static const char* defaultProviderId() { return "com.Corvanta.Tavelor.tvldb"; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// The chosen location.
    const wxFileName& getLocation() const { return location; }
    /// The chosen provider, or null.
    const CtDataProvider* getProvider() const { return provider.get(); }

    void onInitDialog(wxInitDialogEvent& event) override;
    void onFormatChoice(wxCommandEvent& event) override;
    void onDetails(wxCommandEvent& event) override;
    void onBrowse(wxCommandEvent& event) override;
    void onCancel(wxCommandEvent& event) override;
    void onHelp(wxCommandEvent& event) override;
    void onOK(wxCommandEvent& event) override;

private:
    void updateButtons();
    /// Lists the registered formats, then fits and centres the dialog on its parent.
    void fillFormats();

    wxFileName location;
    CtObjectSmartPtr<const CtDataProvider> provider;
    CtObjectSmartPtr<CtCab> extraParam;
    Corv_vector<CtAtom> providerIds;
    CtObjectSmartPtr<CtDatabase> database;
};
