/*
 * Gives direct access to the pixels behind a cairo-drawn DC, and to the clip that direct writes
 * must honour themselves. ctSurfacePixelsOf admits a surface only after checking renderer,
 * context, target, format and device transform; the cr it hands out can then go to
 * ctClipRectangles.
 */
#include "ct_surface_pixels.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <cmath>

bool ctSurfacePixelsOf(wxDC& dc, CtSurfacePixels& out)
{
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
        return false;
    cairo_t* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    if (!cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_surface_t* s = cairo_get_target(cr);
    // A pushed group (a layer of the toolkit's own) is not the picture yet.
    if (!s || cairo_get_group_target(cr) != s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    // Pixels with alpha would need unpremultiplying; the chart's bitmaps have none.
    if (cairo_image_surface_get_format(s) != CAIRO_FORMAT_RGB24)
        return false;
    double sx = 0, sy = 0, ox = 1, oy = 1;
    cairo_surface_get_device_scale(s, &sx, &sy);
    cairo_surface_get_device_offset(s, &ox, &oy);
    // With a device scale or offset, a device pixel would no longer sit at the same index in data.
    if (sx != 1 || sy != 1 || ox != 0 || oy != 0)
        return false;
    cairo_surface_flush(s);
    out.cr = cr;
    out.surface = s;
    out.data = cairo_image_surface_get_data(s);
    out.stride = cairo_image_surface_get_stride(s);
    out.width = cairo_image_surface_get_width(s);
    out.height = cairo_image_surface_get_height(s);
    return out.data != nullptr;
}

bool ctClipRectangles(cairo_t* cr, std::vector<wxRect>& out)
{
    cairo_save(cr);
    // Cairo reports the clip in user space, which under the identity matrix means device pixels;
    // save and restore keep the caller's matrix.
    cairo_identity_matrix(cr);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_restore(cr);
    bool ok = list->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; ok && i < list->num_rectangles; ++i) {
        const cairo_rectangle_t& r = list->rectangles[i];
        const double x1 = r.x + r.width, y1 = r.y + r.height;
        // A box from 10 with width 5.5 ends at 15.5 and is refused; the 1e9 bound keeps the casts
        // to int in range. Rectangles appended before a refusal stay in out.
        if (r.x != std::floor(r.x) || r.y != std::floor(r.y) || x1 != std::floor(x1) || y1 != std::floor(y1) ||
            std::fabs(r.x) > 1e9 || std::fabs(r.y) > 1e9 || std::fabs(x1) > 1e9 || std::fabs(y1) > 1e9)
            ok = false;
        else
            out.emplace_back(int(r.x), int(r.y), int(x1 - r.x), int(y1 - r.y));
    }
    cairo_rectangle_list_destroy(list);
    return ok;
}
