// The data provider of the history database plug-in.
#pragma once

#include "ct_data_interfaces.h"

/// Names the history database format, lets the user pick a file and opens it.
class TvlDataProvider : public CtDataProvider {
public:
    /// Initialises SQLite for as long as the provider lives.
    TvlDataProvider();
    /// Shuts SQLite down; every database is closed by then.
    ~TvlDataProvider() override;

    /// "com.Corvanta.Tavelor.tvldb".
    CtAtom getId() const override;
    wxString getName() const override;
    /// 1: the location is one file.
    int getLocationType() const override;
    /// File-open dialog for *.tvldb files (a new name may be typed); empty when cancelled.
    void browseLocation(wxString& location, wxWindow* parent) const override;
    bool hasExtraParam() const override;
    int editExtraParam(wxWindow* parent, CtCab* extraParam) const override;
    /// The opened (or created) database, or null with 33.
    CtDatabase* openDatabase(const wxString& location, CtCab* extraParam, int* err) const override;
};

/// The plug-in's provider while it is loaded (the repository holds a second reference).
extern CtObjectSmartPtr<TvlDataProvider> gTvlDataProvider;

/// The provider id text.
extern const char* const kTvlProviderId;
