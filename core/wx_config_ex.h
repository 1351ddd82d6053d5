// The application's configuration store: a per-user file with a machine-wide file under it.
#pragma once

#include "ct_defs.h"

#include <wx/fileconf.h>

/// File-based configuration store that keeps typed entries and doubles exactly.
class CT_API wxConfigEx : public wxFileConfig {
public:
    /// Opens the store; empty file names mean the toolkit's per-user and machine-wide files.
    wxConfigEx(const wxString& appName = "Tavelor Evra 2010", const wxString& vendorName = "Corvanta",
               const wxString& localFilename = wxEmptyString,
               const wxString& globalFilename = wxEmptyString,
               long style = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE);
    /// Writes pending changes to the per-user file.
    ~wxConfigEx() override;

    /// Integer for text that is a whole integer, Float for a whole floating-point number, else String.
    EntryType GetEntryType(const wxString& name) const override;

protected:
    bool DoReadLong(const wxString& key, long* val) const override;
    bool DoReadDouble(const wxString& key, double* val) const override;
    bool DoWriteDouble(const wxString& key, double val) override;
    bool DoWriteString(const wxString& key, const wxString& value) override;
};

/// The whole number under key pulled into lo..hi (a hand-edited store may hold anything the
/// type can carry); def, also pulled into the range, when the entry is missing or no number.
CT_API long readClampedLong(const wxConfigBase* config, const wxString& key, long def, long lo, long hi);
