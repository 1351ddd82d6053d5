#include "ct_database_info_dlg.h"

#include "ct_window_placement.h"

#include "ct_application.h"
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_object.h"

#include <wx/intl.h>

#include <algorithm>

CtDatabaseInfoDlg::CtDatabaseInfoDlg(wxWindow* parent)
    : FBDatabaseInfoDlg(parent, wxID_ANY, _("Database Info"))
{
    // Never smaller than the controls need with the toolkit's fonts. Sized by its client area:
    // the window manager's frame is not known yet, and a window size taken to include it
    // would leave the buttons a sliver once the frame is added.
    const wxSize fit = GetSizer()->ComputeFittingClientSize(this);
    SetMinClientSize(fit);
    SetClientSize(wxSize(std::max(579, fit.GetWidth()), std::max(154, fit.GetHeight())));
    ctCentreOnParent(*this);

    CtApplication* app = CtApplication::getApp();
    CtObjectSmartPtr<CtDatabase> db(app ? app->currentDatabase() : nullptr);
    if (!db)
        return;
    const CtAtom id = db->getProviderId();
    const CtDataProvider* provider = unsigned(id) != 0 ? CtDataProviderRepository::instance()->getObj(id) : nullptr;
    // A database whose provider is gone still shows where it lives.
    m_textFormat->ChangeValue(provider ? provider->getName() : wxString());
    const wchar_t* location = db->getLocation();
    m_textLocation->ChangeValue(location ? wxString(location) : wxString());
}
