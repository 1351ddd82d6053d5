// Pictures of windows under test, taken in the test process itself.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class wxWindow;

namespace tvltest {

/// Renders the window and its children as the toolkit draws them into a PNG file; true when
/// the file was written. The picture is the window's own, whatever other windows overlap it.
bool saveWindowShot(wxWindow* window, const wxString& file);

/// The picture saveWindowShot takes, also saved to file unless that is empty; an invalid image
/// when the window cannot be drawn (or the file not written).
wxImage windowShot(wxWindow* window, const wxString& file = wxString());

/// Where a child's client area lies in the picture of one of its parent windows.
wxRect placeInShot(wxWindow* child, wxWindow* shotOf);

/// The part of a picture of shotOf that shows the child's client area (or only its top-left
/// part of that size); an invalid image (and a test failure) when it lies outside the picture.
wxImage partOfShot(const wxImage& shot, wxWindow* child, wxWindow* shotOf, const wxSize& size = wxDefaultSize);

/// How many pixels of the region (clipped to both images) differ by more than tolerance in a
/// channel; images of different sizes differ everywhere.
int differingPixels(const wxImage& a, const wxImage& b, const wxRect& region, int tolerance = 0);
/// The same over the whole of the images.
int differingPixels(const wxImage& a, const wxImage& b, int tolerance = 0);
/// The smallest rectangle holding every pixel that differs (empty when none does).
wxRect differingRegion(const wxImage& a, const wxImage& b, int tolerance = 0);

/// How many pixels of the region (clipped to the image) lie within tolerance of the colour.
int pixelsOfColour(const wxImage& image, const wxRect& region, const wxColour& colour, int tolerance = 0);
/// The same over the whole image.
int pixelsOfColour(const wxImage& image, const wxColour& colour, int tolerance = 0);
/// How many distinct colours the region holds (a plain area holds one).
int distinctColours(const wxImage& image, const wxRect& region);

/// Saves the whole screen of the test's display, for what lives outside one window (an open
/// menu); true when the file was written. Each window test has a display of its own.
bool saveScreenShot(const wxString& file);

/// Lets the toolkit lay out and paint pending changes (GTK paints on its frame clock).
void settleForShot();

} // namespace tvltest
