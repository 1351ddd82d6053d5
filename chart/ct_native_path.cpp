#include "ct_native_path.h"

#include "ct_surface_pixels.h"

#include <wx/graphics.h>

#include <cairo.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The graphics context of dc when it paints through cairo and with the copy function (the
// toolkit paints nothing through a context for the other functions).
wxGraphicsContext* cairoContextOf(wxDC& dc)
{
    if (dc.GetLogicalFunction() != wxCOPY)
        return nullptr;
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (!gc || gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() || !gc->GetNativeContext())
        return nullptr;
    return gc;
}

// A path without points: the context's stroke and fill then paint the path already built in the
// cairo context, with the context's own pen or brush and offset. Made once: every path of the
// toolkit makes a cairo context of its own.
const wxGraphicsPath& emptyPath()
{
    static const wxGraphicsPath* path = new wxGraphicsPath(wxGraphicsRenderer::GetCairoRenderer()->CreatePath());
    return *path;
}

// The half-pixel shift the context applies to what it strokes or fills with an odd pen; the
// path is built under it, as the context builds its own paths.
double offsetOf(wxGraphicsContext& gc, cairo_t* cr)
{
    if (!gc.ShouldOffset())
        return 0;
    double x = gc.GetContentScaleFactor(), y = x;
    cairo_user_to_device_distance(cr, &x, &y);
    return 0.5 / std::min(std::fabs(x), std::fabs(y));
}

} // namespace

void CtNativePath::moveTo(const wxPoint& p)
{
    points.push_back(Point{p.x, p.y, true});
}

void CtNativePath::lineTo(const wxPoint& p)
{
    points.push_back(Point{p.x, p.y, points.empty()});
}

bool CtNativePath::canPaintOn(wxDC& dc)
{
    return cairoContextOf(dc) != nullptr;
}

bool CtNativePath::stroke(wxDC& dc) const
{
    return paint(dc, false, wxODDEVEN_RULE);
}

bool CtNativePath::fill(wxDC& dc, wxPolygonFillMode rule) const
{
    return paint(dc, true, rule);
}

bool CtNativePath::paint(wxDC& dc, bool fill, wxPolygonFillMode rule) const
{
    wxGraphicsContext* gc = cairoContextOf(dc);
    if (!gc)
        return false;
    if (points.empty())
        return true;
    cairo_t* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    const double offset = offsetOf(*gc, cr);
    cairo_new_path(cr);
    if (offset > 0)
        cairo_translate(cr, offset, offset);
    int minX = points.front().x, maxX = minX, minY = points.front().y, maxY = minY;
    for (const Point& p : points) {
        if (p.move)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (offset > 0)
        cairo_translate(cr, -offset, -offset);
    if (fill)
        gc->FillPath(emptyPath(), rule);
    else
        gc->StrokePath(emptyPath());
    // A context without a pen or brush paints nothing and leaves the path: the next call must not
    // find it.
    cairo_new_path(cr);
    dc.CalcBoundingBox(minX, minY);
    dc.CalcBoundingBox(maxX, maxY);
    return true;
}

void ctDrawLines(wxDC& dc, int n, const wxPoint* points)
{
    if (n < 2)
        return;
    CtNativePath path;
    path.moveTo(points[0]);
    for (int i = 1; i < n; ++i)
        path.lineTo(points[i]);
    if (!path.stroke(dc))
        dc.DrawLines(n, points);
}

namespace {

// True when the lines are all level, or all upright, and no two of them come within the pen's
// width of each other: painted as one path, they cover the pixels that one call each would.
bool apart(const std::vector<CtLine>& lines, int width)
{
    const bool level = std::all_of(lines.begin(), lines.end(), [](const CtLine& l) { return l.y1 == l.y2; });
    const bool upright = std::all_of(lines.begin(), lines.end(), [](const CtLine& l) { return l.x1 == l.x2; });
    if (level == upright) // mixed, or single points
        return false;
    std::vector<int> at;
    at.reserve(lines.size());
    for (const CtLine& l : lines)
        at.push_back(level ? l.y1 : l.x1);
    std::sort(at.begin(), at.end());
    for (size_t i = 1; i < at.size(); ++i)
        if (at[i] - at[i - 1] < width)
            return false;
    return true;
}

} // namespace

void ctDrawLines(wxDC& dc, const std::vector<CtLine>& lines)
{
    const wxPen& pen = dc.GetPen();
    double ux = 1, uy = 1, lx = 1, ly = 1;
    dc.GetUserScale(&ux, &uy);
    dc.GetLogicalScale(&lx, &ly);
    const int width = std::max(1, pen.IsOk() ? pen.GetWidth() : 1);
    if (lines.size() > 1 && pen.IsOk() && pen.GetStyle() == wxPENSTYLE_SOLID && pen.GetColour().Alpha() == 255 &&
        ux == 1 && uy == 1 && lx == 1 && ly == 1 && apart(lines, width)) {
        CtNativePath path;
        for (const CtLine& l : lines) {
            path.moveTo(wxPoint(l.x1, l.y1));
            path.lineTo(wxPoint(l.x2, l.y2));
        }
        if (path.stroke(dc))
            return;
    }
    for (const CtLine& l : lines)
        dc.DrawLine(l.x1, l.y1, l.x2, l.y2);
}

namespace {

// n pixels from p set to v. The chart's bitmap is larger than the processor's caches and was
// last written a whole paint ago: stores that bypass the caches spare reading every line of it
// from memory before it is overwritten.
void fillPixels(uint32_t* p, size_t n, uint32_t v)
{
#if defined(__SSE2__)
    while (n && (reinterpret_cast<uintptr_t>(p) & 15)) {
        *p++ = v;
        --n;
    }
    const __m128i four = _mm_set1_epi32(int(v));
    for (; n >= 16; n -= 16, p += 16) {
        _mm_stream_si128(reinterpret_cast<__m128i*>(p), four);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 4), four);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 8), four);
        _mm_stream_si128(reinterpret_cast<__m128i*>(p + 12), four);
    }
#endif
    std::fill_n(p, n, v);
}

} // namespace

bool ctFillWholeSurface(wxDC& dc, const wxColour& colour)
{
    if (!colour.IsOk() || colour.Alpha() != wxALPHA_OPAQUE || dc.GetLogicalFunction() != wxCOPY)
        return false;
    double ux = 1, uy = 1, lx = 1, ly = 1;
    dc.GetUserScale(&ux, &uy);
    dc.GetLogicalScale(&lx, &ly);
    if (ux != 1 || uy != 1 || lx != 1 || ly != 1 || dc.GetDeviceOrigin() != wxPoint(0, 0) ||
        dc.GetLogicalOrigin() != wxPoint(0, 0))
        return false;
    CtSurfacePixels px;
    if (!ctSurfacePixelsOf(dc, px) || dc.GetSize() != wxSize(px.width, px.height))
        return false;
    // Only a clip of the whole surface, or none, lets every pixel be painted.
    std::vector<wxRect> clip;
    if (!ctClipRectangles(px.cr, clip) || clip.size() != 1 || !clip.front().Contains(wxRect(0, 0, px.width, px.height)))
        return false;
    const uint32_t v = ctPixelWord(colour);
    if (px.stride == px.width * 4) {
        fillPixels(reinterpret_cast<uint32_t*>(px.data), size_t(px.width) * px.height, v);
    } else {
        for (int y = 0; y < px.height; ++y)
            fillPixels(reinterpret_cast<uint32_t*>(px.data + size_t(y) * px.stride), size_t(px.width), v);
    }
#if defined(__SSE2__)
    _mm_sfence();
#endif
    cairo_surface_mark_dirty(px.surface);
    dc.CalcBoundingBox(0, 0);
    dc.CalcBoundingBox(px.width, px.height);
    return true;
}
