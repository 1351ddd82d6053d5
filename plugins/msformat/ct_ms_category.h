// The one category of a MetaStock folder: named after the folder, holding its index entries.
#pragma once

#include "ct_api.h"
#include "ct_asset_class.h"

#include <filesystem>
#include <map>
#include <wx/string.h>

#pragma GCC visibility push(hidden)

class CtMsSecurity;

/// A folder or file path in the file-name encoding; empty when it has no such form.
std::filesystem::path ctMsFilePath(const wxString& path);

struct CtMsCategoryData {
    wxString folder;
    wxString name;
    unsigned id = 0;
    CtAssetClass assetClass{wxString(), wxString(), Ct::eSpot};
    std::map<unsigned, CtObjectSmartPtr<CtMsSecurity>> securities;  ///< by ticker id
};

/// Read-only category; additions keep the interface's defaults.
class CtMsCategory : public CtCategory {
public:
    CtMsCategory();
    ~CtMsCategory() override;

    unsigned getId() const override { return data.id; }
    wxString getName() const override { return data.name; }
    /// A record with empty code and name, of the spot type the histories have.
    const CtAssetClass* getAssetClass() const override { return &data.assetClass; }
    int getSecurities(Corv_vector<CtObjectSmartPtr<CtSecurity>>& securities) const override;
    /// The security of a ticker the registry knows, or null (the registry is not changed).
    CtSecurity* getSecurity(const wxString& ticker) const override;
    /// The security whose ticker id is the low 16 bits of id, or null.
    CtSecurity* getSecurityById(unsigned id) const override;

    /// Reads the folder's index files into securities: 0, 64 without index files, 66 without
    /// any security; sets name and folder.
    int readFolder(const wxString& folder);
    /// Whether every id it hands out fits 16 bits.
    bool idsFit() const;
    void setId(unsigned id) { data.id = id; }
    const wxString& getFolder() const { return data.folder; }
    /// Releases every security (breaks the security-to-category cycle).
    void clearSecurities();

private:
    CtMsCategoryData data;
};

#pragma GCC visibility pop
