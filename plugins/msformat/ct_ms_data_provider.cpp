/*
 * Turns a chosen folder into a database. The category reads the index files, gets its registry id
 * and is checked for 16-bit ids; only then does the database take it.
 */
#include "ct_ms_data_provider.h"

#include "ct_ms_category.h"
#include "ct_ms_database.h"
#include "ct_ms_name_registry.h"

#include <wx/dirdlg.h>
#include <wx/intl.h>

CtAtom CtMsDataProvider::getId() const
{
    static const CtAtom id("com.Corvanta.Tavelor.msformat");
    return id;
}

wxString CtMsDataProvider::getName() const
{
    return _("MetaStock Format");
}

void CtMsDataProvider::browseLocation(wxString& location, wxWindow* parent) const
{
    wxDirDialog dlg(parent, _("Please select folder where (E/X)MASTER file(s) are located"), wxEmptyString,
                    wxDD_DEFAULT_STYLE);
    location = dlg.ShowModal() == wxID_OK ? dlg.GetPath() : wxString();
}

CtDatabase* CtMsDataProvider::openDatabase(const wxString& location, CtCab*, int* err) const
{
    auto* db = new CtMsDatabase(getId());
    CtObjectSmartPtr<CtMsCategory> category(new CtMsCategory);
    int rc = category->readFolder(location);
    if (rc == eNoError) {
        // Must come before idsFit, which checks this id, and setContent, which uses it as the map
        // key.
        category->setId(CtMsNameRegistry::getId(category->getName()));
        // Ids travel as 16 bits: past that a name would alias another's id, so the folder
        // is refused rather than shown with the wrong securities.
        if (!category->idsFit())
            rc = eDataOutOfRange;
    }
    if (err)
        *err = rc;
    if (rc != eNoError) {
        // Securities refer back to their category, so dropping the smart pointer alone would leave
        // both alive.
        category->clearSecurities();
        delete db;
        return nullptr;
    }
    db->setContent(location, category.get());
    return db;
}
