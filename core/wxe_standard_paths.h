// The program's standard paths: per-user folders named by both vendor and application.
#pragma once

#include "ct_defs.h"

#include <wx/stdpaths.h>

/// Standard paths whose per-user folders are <user folder>/Corvanta/Tavelor.
class CT_API wxeStandardPaths : public wxStandardPaths {
public:
    /// Makes the per-user folders use both the vendor and the application name.
    wxeStandardPaths();

    /// The folder that holds the running executable (no trailing separator).
    wxString executableFolder() const;
    /// A folder beside the executable, such as "artworks", "data" or "help".
    wxString besideExecutable(const wxString& name) const;
};
