// The data provider "MetaStock Format": opens a folder of MetaStock files read-only.
#pragma once

#include "ct_api.h"

#pragma GCC visibility push(hidden)

class CtMsDataProvider : public CtDataProvider {
public:
    CtMsDataProvider() = default;
    ~CtMsDataProvider() override = default;

    /// The atom of "com.Corvanta.Tavelor.msformat".
    CtAtom getId() const override;
    /// "MetaStock Format", translated.
    wxString getName() const override;
    /// 2: the location is a folder.
    int getLocationType() const override { return 2; }
    /// A directory dialog; its path on OK, else empty.
    void browseLocation(wxString& location, wxWindow* parent) const override;
    bool hasExtraParam() const override { return false; }
    int editExtraParam(wxWindow*, CtCab*) const override { return 0; }
    /// The folder as a database, or null with 64 (no index file), 66 (no security) or 40
    /// (more names in this run than 16-bit ids can tell apart).
    CtDatabase* openDatabase(const wxString& location, CtCab* extraParam, int* err) const override;
};

#pragma GCC visibility pop
