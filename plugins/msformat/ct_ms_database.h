// A MetaStock folder opened as a read-only database of one category.
#pragma once

#include "ct_api.h"

#include <map>
#include <string>
#include <wx/string.h>

#pragma GCC visibility push(hidden)

class CtMsCategory;

struct CtMsDatabaseData {
    wxString location;
    std::wstring locationText;  ///< the location as getLocation hands it out
    std::map<unsigned short, CtObjectSmartPtr<CtMsCategory>> categories;
};

/// Read-only database: writes, client data and transactions keep the interface's defaults.
class CtMsDatabase : public CtDatabase {
public:
    explicit CtMsDatabase(CtAtom providerId);
    /// Empties every category's securities first, so that the cycle between them is broken.
    ~CtMsDatabase() override;

    CtAtom getProviderId() const override { return providerId; }
    const wchar_t* getLocation() const override { return data.locationText.c_str(); }
    int getCategories(Corv_vector<CtObjectSmartPtr<CtCategory>>& categories) const override;
    CtCategory* getCategory(const wxString& name) const override;
    CtCategory* getCategoryById(unsigned id) const override;
    CtSecurity* getSecurityById(unsigned fullId) const override;

    /// Takes the folder's category (its id already set) and the location.
    void setContent(const wxString& location, CtMsCategory* category);

private:
    CtAtom providerId;
    CtMsDatabaseData data;
};

#pragma GCC visibility pop
