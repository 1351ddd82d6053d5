#include "tvl_data_provider.h"

#include "ct_errors.h"
#include "tvl_database.h"

#include <sqlite3.h>
#include <wx/filedlg.h>
#include <wx/intl.h>

const char* const kTvlProviderId = "com.Corvanta.Tavelor.tvldb";

CtObjectSmartPtr<TvlDataProvider> gTvlDataProvider;

TvlDataProvider::TvlDataProvider()
{
    sqlite3_initialize();
}

TvlDataProvider::~TvlDataProvider()
{
    sqlite3_shutdown();
}

CtAtom TvlDataProvider::getId() const
{
    return CtAtom(kTvlProviderId);
}

wxString TvlDataProvider::getName() const
{
    return wxGetTranslation("Tavelor History Database");
}

int TvlDataProvider::getLocationType() const
{
    return 1;
}

void TvlDataProvider::browseLocation(wxString& location, wxWindow* parent) const
{
    const wxString wildcard = getName() + " files (*." + "tvldb" + ")|*." + "tvldb";
    // No must-exist flag: typing a new name creates a new database.
    wxFileDialog dialog(parent, wxGetTranslation("Please select Tavelor History Database"), wxString(), wxString(),
                        wildcard, wxFD_OPEN);
    location = dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

bool TvlDataProvider::hasExtraParam() const
{
    return false;
}

int TvlDataProvider::editExtraParam(wxWindow*, CtCab*) const
{
    return 0;
}

CtDatabase* TvlDataProvider::openDatabase(const wxString& location, CtCab*, int* err) const
{
    auto* db = new TvlDatabase;
    const int rc = db->open(location);
    if (err)
        *err = rc;
    if (rc != 0) {
        delete db;
        return nullptr;
    }
    return db;
}
