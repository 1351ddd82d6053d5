// The program's main window as the application object sees it: the application creates,
// shows and queries it only through these functions.
#pragma once

#include "ct_defs.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class CtDataDownloader;
class wxFrame;
class wxWindow;

namespace CtMainWindow {

/// Builds the main window (not shown yet) with a title, the default position and a size.
CT_API wxFrame* create(const wxString& title, const wxSize& size);
/// Shows the window, maximised when "frame/maximized" (default 1) is non-zero; true on success.
CT_API bool restoreAndShow(wxFrame* frame);
/// Adds a downloader's item to the window, which keeps a reference.
CT_API void addDataDownloader(wxFrame* frame, CtDataDownloader* downloader);
/// The active child window of the main window, or null.
CT_API wxWindow* activeChild(wxFrame* frame);

} // namespace CtMainWindow
