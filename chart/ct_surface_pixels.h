// The pixels that a device context of the GTK toolkit paints into, read and written in place.
#pragma once

#include "ct_defs.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>

#include <cstdint>

#include <vector>

class wxDC;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

/// A cairo image surface of opaque pixels (CAIRO_FORMAT_RGB24: one native-endian 32-bit word
/// a pixel, 0x00RRGGBB) that a DC paints straight into, one surface pixel per device pixel.
struct CtSurfacePixels {
    cairo_t* cr = nullptr;
    cairo_surface_t* surface = nullptr;
    unsigned char* data = nullptr;
    int stride = 0, width = 0, height = 0;
};

/// The word cairo stores for an opaque colour in a pixel of such a surface: the unused top byte set.
inline std::uint32_t ctPixelWord(const wxColour& c)
{
    return 0xFF000000u | std::uint32_t(c.Red()) << 16 | std::uint32_t(c.Green()) << 8 | c.Blue();
}

/// Fills out with the surface dc paints into and flushes it for reading, when dc paints
/// through cairo into such a surface (memory DCs of the GTK toolkit do); false otherwise.
CT_API bool ctSurfacePixelsOf(wxDC& dc, CtSurfacePixels& out);

/// Appends the clipping of cr as whole device pixels to out (no rectangle: everything is clipped
/// away); false when cairo cannot say it as such rectangles.
CT_API bool ctClipRectangles(cairo_t* cr, std::vector<wxRect>& out);
