// A chart drawn into an image of its own, over a range of bars, and written to a file.
#pragma once

#include "ct_defs.h"

#include <wx/bitmap.h>
#include <wx/string.h>

class CtChartist;

namespace CtChartImage {

/// Draws bars first..last of the chartist's chart into a new bitmap as wide as those bars
/// need at the chart's bar width and as tall as the chart (both clamped to what an image can
/// hold), on white, legends as the chartist shows them. Changes the chart's width and last
/// visible bar. Returns 0, or the layout's error code with out left unchanged.
CT_API int render(CtChartist& chartist, unsigned first, unsigned last, wxBitmap& out);

/// Writes the bitmap as a fully opaque image of that type: true when the file was written.
CT_API bool save(const wxBitmap& bitmap, const wxString& path, wxBitmapType type);

} // namespace CtChartImage
