// File choosers of the program, through one function so that window tests can answer them.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

#include <functional>

class wxWindow;

/// What a file chooser is asked: the toolkit's file-dialog arguments.
struct CtFileRequest {
    wxWindow* parent = nullptr;
    wxString message;
    wxString defaultDir;
    wxString defaultFile;
    wxString wildcard;
    long style = 0; ///< wxFD_OPEN or wxFD_SAVE with their flags
};

/// Answers a file chooser instead of the user: the chosen path, or empty for Cancel.
using CtFileDialogHook = std::function<wxString(const CtFileRequest& request)>;

/// Shows a file dialog (or asks the hook); the chosen path, or empty when cancelled.
CT_API wxString ctChooseFile(const CtFileRequest& request);
/// Installs a hook that answers every file chooser from now on (empty: show them again).
CT_API void setFileDialogHook(CtFileDialogHook hook);
/// The path with ".ext" appended unless it already ends so (any case): GTK's save chooser
/// takes the name as typed, and a file without its extension is hidden by our own filters.
CT_API wxString ctWithExtension(const wxString& path, const wxString& ext);
/// A chosen save path with its extension; when that names another, existing file the user is
/// asked first (the chooser asked about the name as typed). Empty: cancelled or declined.
CT_API wxString ctSavePathWithExtension(const wxString& chosen, const wxString& ext);
