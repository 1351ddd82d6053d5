// Message boxes of the program, through one function so that window tests can answer them.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

#include <functional>

class wxWindow;

/// Answers a message box instead of the user: gets text, caption and style, returns the
/// button (wxOK, wxYES, wxNO, wxCANCEL).
using CtMessageBoxHook = std::function<int(const wxString& text, const wxString& caption, long style)>;

/// Shows a message box as wxMessageBox does (or asks the hook); returns the button pressed.
CT_API int ctMessageBox(const wxString& text, const wxString& caption, long style, wxWindow* parent = nullptr);
/// Installs a hook that answers every message box from now on (empty: show them again).
CT_API void setMessageBoxHook(CtMessageBoxHook hook);
