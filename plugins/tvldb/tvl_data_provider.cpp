#include "tvl_data_provider.h"

#include "ct_errors.h"
#include "ct_file_dialog.h"
#include "tvl_database.h"

#include <sqlite3.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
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
    // Typing a new name creates a new database. GTK's open chooser has no name field, so the
    // save style is used, without its overwrite question: a chosen existing file is opened as
    // it is, never replaced.
    CtFileRequest request;
    request.parent = parent;
    request.message = wxGetTranslation("Please select Tavelor History Database");
    request.wildcard = getName() + " files (*." + "tvldb" + ")|*." + "tvldb";
    request.style = wxFD_SAVE;
    location = ctChooseFile(request);
    // A new name typed without the extension would make a file the chooser's filter hides.
    if (!location.empty() && !wxFileName::Exists(location))
        location = ctWithExtension(location, "tvldb");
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
