// The file dialogs of the program's dialogs, through one function so that window tests can
// give the path instead of driving the toolkit's file chooser.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

#include <functional>

class wxWindow;

/// Answers a file dialog instead of the user: gets the message, the default file name, the
/// wildcard and the style; returns the chosen path, empty for Cancel.
using CtFilePromptHook =
    std::function<wxString(const wxString& message, const wxString& defaultFile, const wxString& wildcard, long style)>;

/// Shows a wxFileDialog (or asks the hook); the chosen path, empty when the user cancelled.
CT_API wxString ctPromptFile(wxWindow* parent, const wxString& message, const wxString& defaultDir,
                             const wxString& defaultFile, const wxString& wildcard, long style);
/// Installs a hook that answers every file dialog from now on (empty: show them again).
CT_API void setFilePromptHook(CtFilePromptHook hook);
