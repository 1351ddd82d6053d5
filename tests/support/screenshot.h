// Pictures of windows under test, taken in the test process itself.
#pragma once

#include <wx/string.h>

class wxWindow;

namespace tvltest {

/// Renders the window and its children as the toolkit draws them into a PNG file; true when
/// the file was written. The picture is the window's own, whatever other windows overlap it.
bool saveWindowShot(wxWindow* window, const wxString& file);

/// Saves the whole screen of the test's display, for what lives outside one window (an open
/// menu); true when the file was written. Each window test has a display of its own.
bool saveScreenShot(const wxString& file);

/// Lets the toolkit lay out and paint pending changes (GTK paints on its frame clock).
void settleForShot();

} // namespace tvltest
