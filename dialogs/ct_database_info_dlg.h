// The database information dialog: which database the program works on.
#pragma once

#include "ct_defs.h"
#include "forms/fb_database_info_dlg.h"

/// "Database Info": the data format (the provider's display name) and the location of the
/// current database, read-only.
class CT_API CtDatabaseInfoDlg : public FBDatabaseInfoDlg {
public:
    /// Builds the form and fills both fields from the current database (empty without one).
    explicit CtDatabaseInfoDlg(wxWindow* parent);

    /// The text of the "Data Format:" field.
    wxString getFormatText() const { return m_textFormat->GetValue(); }
    /// The text of the "Location:" field.
    wxString getLocationText() const { return m_textLocation->GetValue(); }
};
