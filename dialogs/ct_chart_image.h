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

/// The zlib level and the libpng row filter (PNG_FILTER_UP) of the PNG files written: a chart
/// repeats most of its rows, so "up" with light compression writes it in less than half the
/// time of the defaults, for a file about a quarter larger.
constexpr int kPngCompressionLevel = 3;
constexpr int kPngFilter = 0x20;

/// Writes the bitmap as a fully opaque image of that type: true when the file was written.
/// PNG files hold RGB rows without an alpha channel.
CT_API bool save(const wxBitmap& bitmap, const wxString& path, wxBitmapType type);

} // namespace CtChartImage
