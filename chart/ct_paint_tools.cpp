#include "ct_paint_tools.h"

#include "ct_raster_and.h"
#include "ct_surface_pixels.h"

#include <cairo.h>

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

bool ctFinitePixel(const CtScale& scale, double v, int& out)
{
    if (!std::isfinite(v) || (scale.logarithmic && !(v > 0)))
        return false;
    out = valueToPixel(scale, v);
    return true;
}

int ctPixelSpan(const CtScale& scale, double a, double b)
{
    return valueToPixel(scale, b) - valueToPixel(scale, a);
}

int ctBaseRow(const CtScale& y, double base)
{
    const int atMin = valueToPixel(y, y.min);
    const int atMax = valueToPixel(y, y.max);
    int row = atMin;
    ctFinitePixel(y, base, row);
    if (row > atMin)
        row = atMin;
    if (row < atMax)
        row = atMax;
    return row;
}

bool ctWidenToRows(const CtScale& y, const CtSeries& s, unsigned from, unsigned to, int& top, int& bottom)
{
    bool any = false;
    for (unsigned i = from;; ++i) {
        int p;
        if (ctFinitePixel(y, ctValueAt(s, i), p)) {
            top = std::min(top, p);
            bottom = std::max(bottom, p);
            any = true;
        }
        if (i >= to)
            break;
    }
    return any;
}

namespace {
unsigned char toByte(double v)
{
    if (v <= 0)
        return 0;
    if (v >= 255)
        return 255;
    return static_cast<unsigned char>(v); // truncates toward zero
}
} // namespace

wxColour ctDarken(const wxColour& c)
{
    return wxColour(toByte(c.Red() * 0.95 + 0.5), toByte(c.Green() * 0.95 + 0.5), toByte(c.Blue() * 0.95 + 0.5));
}

wxColour ctLighten(const wxColour& c)
{
    auto up = [](unsigned char v) { return toByte(v + 0.05 * (255 - v) + 0.5); };
    return wxColour(up(c.Red()), up(c.Green()), up(c.Blue()));
}

wxPen ctPen(const wxColour& colour, int width, wxPenStyle style)
{
    wxPen pen(colour, width, wxPENSTYLE_SOLID);
    pen.SetCap(wxCAP_BUTT);
    pen.SetJoin(wxJOIN_MITER);
    pen.SetStyle(style);
    return pen;
}

const Corv_vector<CtDataInfo>& ctDataParamInfos()
{
    static Corv_vector<CtDataInfo> infos;
    if (infos.empty())
        infos.push_back(CtDataInfo{CtAtom("DATA"), _("Data"), eIndicatorOutput});
    return infos;
}

namespace {

// Device pixels written straight into an image surface, inside the clip: copied, or ANDed into
// what is there (the unused top byte kept).
class PixelWriter {
public:
    PixelWriter(const CtSurfacePixels& px, std::vector<wxRect>&& clip, bool andInto)
        : px(px), clip(std::move(clip)), andInto(andInto)
    {
    }
    ~PixelWriter()
    {
        if (dirty.width > 0 && dirty.height > 0)
            cairo_surface_mark_dirty_rectangle(px.surface, dirty.x, dirty.y, dirty.width, dirty.height);
    }
    PixelWriter(const PixelWriter&) = delete;
    PixelWriter& operator=(const PixelWriter&) = delete;

    // Pixels x0..x1 - 1 of rows y0..y1 - 1 (empty when x1 <= x0 or y1 <= y0).
    void put(int x0, int y0, int x1, int y1, uint32_t word)
    {
        if (x1 <= x0 || y1 <= y0)
            return;
        for (const wxRect& c : clip) {
            const int l = std::max(x0, c.x), r = std::min(x1, c.x + c.width);
            const int t = std::max(y0, c.y), b = std::min(y1, c.y + c.height);
            if (l >= r || t >= b)
                continue;
            for (int y = t; y < b; ++y) {
                uint32_t* row = reinterpret_cast<uint32_t*>(px.data + size_t(y) * px.stride);
                if (andInto)
                    for (int x = l; x < r; ++x)
                        row[x] &= word;
                else
                    std::fill(row + l, row + r, word);
            }
            dirty = dirty.IsEmpty() ? wxRect(l, t, r - l, b - t) : dirty.Union(wxRect(l, t, r - l, b - t));
        }
    }
    // The one-pixel outline of a rectangle path from x, y, w x h (neither negative): the ring of
    // the pixels its path runs along, its last column and row included; without a width or a
    // height, the path runs there and back like a line, without the pixel of its far end; of
    // neither, it paints nothing.
    void outline(int x, int y, int w, int h, uint32_t word)
    {
        if (w == 0 && h == 0)
            return;
        if (w == 0 || h == 0)
            put(x, y, x + std::max(w, 1), y + std::max(h, 1), word);
        else
            ring(x, y, x + w + 1, y + h + 1, word);
    }

private:
    // The one-pixel ring just inside [x0, x1) x [y0, y1).
    void ring(int x0, int y0, int x1, int y1, uint32_t word)
    {
        put(x0, y0, x1, y0 + 1, word);
        if (y1 - 1 > y0)
            put(x0, y1 - 1, x1, y1, word);
        put(x0, y0 + 1, x0 + 1, y1 - 1, word);
        if (x1 - 1 > x0)
            put(x1 - 1, y0 + 1, x1, y1 - 1, word);
    }

    const CtSurfacePixels& px;
    std::vector<wxRect> clip;
    bool andInto;
    wxRect dirty;
};

unsigned gStraightFlushes = 0;

// True for a pen whose outlines and lines cover whole pixels as worked out below.
bool thinPen(const wxPen& pen)
{
    return pen.IsOk() && pen.GetStyle() == wxPENSTYLE_SOLID && pen.GetWidth() == 1 && pen.GetCap() == wxCAP_BUTT &&
           pen.GetJoin() == wxJOIN_MITER && pen.GetColour().Alpha() == wxALPHA_OPAQUE;
}

} // namespace

bool CtShapeBatch::outlineKnown(const Box& b)
{
    // Rectangles running backwards would have their outline elsewhere.
    return b.w >= 0 && b.h >= 0;
}

CtShapeBatch::CtShapeBatch(wxDC& d, const wxPen& p)
    : dc(d), gc(d.GetLogicalFunction() == wxCOPY ? d.GetGraphicsContext() : nullptr), pen(p)
{
    penChanged();
    if (!gc)
        dc.SetPen(pen);
}

CtShapeBatch::CtShapeBatch(CtRasterAnd& andPass, const wxPen& p)
    : dc(andPass.dc()),
      gc(andPass.straight() || dc.GetLogicalFunction() == wxCOPY ? dc.GetGraphicsContext() : nullptr),
      pass(andPass.straight() ? &andPass : nullptr), pen(p)
{
    penChanged();
    if (!gc)
        dc.SetPen(pen);
}

void CtShapeBatch::setPen(const wxPen& p)
{
    if (p == pen)
        return;
    flush();
    pen = p;
    penChanged();
    if (!gc)
        dc.SetPen(pen);
}

void CtShapeBatch::line(int x1, int y1, int x2, int y2)
{
    if (!gc) {
        dc.DrawLine(x1, y1, x2, y2);
        return;
    }
    // Cairo rasterises paths of level and upright edges only on a path of its own, which puts
    // pixels on the edges elsewhere than its path for slanted lines: one slanted line among the
    // bars would move some of theirs.
    if (x1 != x2 && y1 != y2) {
        flush();
        dc.CalcBoundingBox(x1, y1);
        dc.CalcBoundingBox(x2, y2);
        auto stroke = [&](wxDC& on) {
            wxGraphicsContext* g = on.GetGraphicsContext();
            g->SetPen(pen);
            g->StrokeLine(x1, y1, x2, y2);
            g->SetPen(on.GetPen());
        };
        // A pass without a layer has none to paint a slanted line into: one of its own.
        if (pass)
            inOwnLayer(stroke);
        else
            stroke(dc);
        return;
    }
    reach(x1, y1);
    reach(x2, y2);
    strokes.push_back(Stroke{true, Box{x1, y1, x2, y2}});
}

CtShapeBatch::Fill& CtShapeBatch::fillOf(const wxColour& colour)
{
    auto it = std::find_if(fills.begin(), fills.end(), [&colour](const Fill& f) { return f.colour == colour; });
    if (it != fills.end())
        return *it;
    fills.push_back(Fill{colour, {}, {}});
    return fills.back();
}

void CtShapeBatch::reach(int x, int y)
{
    if (!reached) {
        minX = maxX = x;
        minY = maxY = y;
        reached = true;
        return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
}

void CtShapeBatch::penChanged()
{
    outlines = pen.IsOk() && pen.GetStyle() != wxPENSTYLE_TRANSPARENT && pen.GetWidth() > 0;
    thinSolid = pen.IsOk() && pen.GetStyle() == wxPENSTYLE_SOLID && pen.GetWidth() <= 1;
}

bool CtShapeBatch::shrink(int x, int y, int& w, int& h)
{
    reach(x, y);
    reach(x + w, y + h);
    // The outline lies on the last column and row, as on raster DCs.
    if (outlines) {
        w -= 1;
        h -= 1;
    }
    return outlines;
}

bool CtShapeBatch::solidFill(int w, int h) const
{
    // Only where the pixels are sure to match: whole pixels (smoothing off, the half-pixel offset
    // of thin pens on, no scaling), a solid pen one pixel wide, and a rectangle with an inside.
    if (w < 2 || h < 2 || !thinSolid)
        return false;
    if (gc->GetAntialiasMode() != wxANTIALIAS_NONE || !gc->OffsetEnabled())
        return false;
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    if (sx != 1 || sy != 1)
        return false;
    dc.GetLogicalScale(&sx, &sy);
    return sx == 1 && sy == 1;
}

void CtShapeBatch::rectangle(int x, int y, int w, int h, const wxColour& fill)
{
    if (!gc) {
        dc.SetBrush(wxBrush(fill, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(x, y, w, h);
        return;
    }
    if (w == 0 || h == 0)
        return;
    const bool outlined = shrink(x, y, w, h);
    fillOf(fill).boxes.push_back(Box{x, y, w, h});
    if (outlined)
        strokes.push_back(Stroke{false, Box{x, y, w, h}});
}

void CtShapeBatch::bar(int x, int y, int w, int h, const wxColour& colour)
{
    if (!gc) {
        wxPen p = pen;
        p.SetColour(colour);
        dc.SetPen(p);
        dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(x, y, w, h);
        return;
    }
    if (w == 0 || h == 0)
        return;
    if (solidFill(w, h)) {
        // The outline of a one-pixel pen in the fill's colour paints the rim the shrunk fill
        // leaves: together they are the whole rectangle, and one fill costs far less than a
        // stroke along every bar.
        reach(x, y);
        reach(x + w, y + h);
        fillOf(colour).boxes.push_back(Box{x, y, w, h});
        return;
    }
    const bool outlined = shrink(x, y, w, h);
    Fill& f = fillOf(colour);
    f.boxes.push_back(Box{x, y, w, h});
    if (outlined)
        f.outlines.push_back(Box{x, y, w, h});
}

bool CtShapeBatch::paintPixels()
{
    // Whole pixels only: smoothing off, thin pens offset by half a pixel, plain painting over.
    if (gc->GetAntialiasMode() != wxANTIALIAS_NONE || !gc->OffsetEnabled() ||
        gc->GetCompositionMode() != wxCOMPOSITION_OVER)
        return false;
    // A pass without a layer ANDs colours into the target, where a layer would have kept the last
    // colour painted on a pixel: only fills and their outlines in the same colour agree.
    if (pass && !strokes.empty())
        return false;
    bool stroked = !strokes.empty();
    for (const Fill& f : fills) {
        if (f.colour.Alpha() != wxALPHA_OPAQUE)
            return false;
        // Rectangles of opposite directions in one path would cancel out where they overlap.
        for (const Box& b : f.boxes)
            if (b.w < 0 || b.h < 0)
                return false;
        for (const Box& b : f.outlines)
            if (!outlineKnown(b))
                return false;
        stroked = stroked || !f.outlines.empty();
    }
    for (const Stroke& s : strokes)
        if (!s.line && !outlineKnown(s.box))
            return false;
    if (stroked && !thinPen(pen))
        return false;
    CtSurfacePixels px;
    if (!ctSurfacePixelsOf(dc, px))
        return false;
    // Logical to device pixels by whole pixels only.
    cairo_matrix_t m;
    cairo_get_matrix(px.cr, &m);
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || m.x0 != std::floor(m.x0) || m.y0 != std::floor(m.y0) ||
        std::fabs(m.x0) > 1e8 || std::fabs(m.y0) > 1e8)
        return false;
    std::vector<wxRect> clip;
    if (!ctClipRectangles(px.cr, clip))
        return false;
    const wxRect inside = pass ? pass->deviceArea() : wxRect(0, 0, px.width, px.height);
    for (wxRect& c : clip)
        c.Intersect(inside.Intersect(wxRect(0, 0, px.width, px.height)));
    const int ox = int(m.x0), oy = int(m.y0);
    PixelWriter out(px, std::move(clip), pass != nullptr);
    // What cairo covers of each shape, sampling pixel centres: a fill covers its rectangle; a
    // one-pixel stroke, moved by half a pixel, covers the pixels its path runs along, a line
    // without the pixel of its right or lower end, a rectangle's outline its last column and row.
    for (const Fill& f : fills) {
        const uint32_t word = ctPixelWord(f.colour);
        for (const Box& b : f.boxes)
            out.put(b.x + ox, b.y + oy, b.x + b.w + ox, b.y + b.h + oy, word);
        for (const Box& b : f.outlines)
            out.outline(b.x + ox, b.y + oy, b.w, b.h, word);
    }
    if (!strokes.empty()) {
        const uint32_t word = ctPixelWord(pen.GetColour());
        for (const Stroke& s : strokes) {
            const Box& b = s.box;
            if (!s.line)
                out.outline(b.x + ox, b.y + oy, b.w, b.h, word);
            else if (b.y == b.h)
                out.put(std::min(b.x, b.w) + ox, b.y + oy, std::max(b.x, b.w) + ox, b.y + 1 + oy, word);
            else
                out.put(b.x + ox, std::min(b.y, b.h) + oy, b.x + 1 + ox, std::max(b.y, b.h) + oy, word);
        }
    }
    return true;
}

void CtShapeBatch::inOwnLayer(const std::function<void(wxDC&)>& paint)
{
    // Ending a pass sets the target's logical function again, which makes the toolkit smooth its
    // lines again: the target keeps the smoothing it had.
    const wxAntialiasMode mode = gc->GetAntialiasMode();
    {
        CtRasterAnd layer(dc, pass->bounds());
        if (wxGraphicsContext* g = layer.dc().GetGraphicsContext())
            g->SetAntialiasMode(mode);
        paint(layer.dc());
    }
    gc->SetAntialiasMode(mode);
}

void CtShapeBatch::paintPaths(wxDC& on)
{
    wxGraphicsContext* g = on.GetGraphicsContext();
    // Fills without a pen: a pen of odd width would shift them half a pixel.
    g->SetPen(wxNullGraphicsPen);
    for (const Fill& f : fills) {
        wxGraphicsPath path = g->CreatePath();
        for (const Box& b : f.boxes)
            path.AddRectangle(b.x, b.y, b.w, b.h);
        g->SetBrush(wxBrush(f.colour, wxBRUSHSTYLE_SOLID));
        g->FillPath(path, wxWINDING_RULE);
        if (!f.outlines.empty()) {
            wxGraphicsPath outline = g->CreatePath();
            for (const Box& b : f.outlines)
                outline.AddRectangle(b.x, b.y, b.w, b.h);
            wxPen p = pen;
            p.SetColour(f.colour);
            g->SetPen(p);
            g->StrokePath(outline);
            g->SetPen(wxNullGraphicsPen);
        }
    }
    if (!strokes.empty()) {
        wxGraphicsPath path = g->CreatePath();
        for (const Stroke& s : strokes) {
            if (s.line) {
                path.MoveToPoint(s.box.x, s.box.y);
                path.AddLineToPoint(s.box.w, s.box.h);
            } else {
                path.AddRectangle(s.box.x, s.box.y, s.box.w, s.box.h);
            }
        }
        g->SetPen(pen);
        g->StrokePath(path);
    }
    g->SetPen(on.GetPen());
    g->SetBrush(on.GetBrush());
}

unsigned CtShapeBatch::straightFlushes()
{
    return gStraightFlushes;
}

void CtShapeBatch::flush()
{
    // The DC learns where the shapes reach at once: each call to it costs more than the shape.
    if (reached) {
        dc.CalcBoundingBox(minX, minY);
        dc.CalcBoundingBox(maxX, maxY);
        reached = false;
    }
    if (!gc || (fills.empty() && strokes.empty()))
        return;
    if (paintPixels()) {
        ++gStraightFlushes;
    } else {
        if (pass) {
            // No layer was made for the pass: one for these shapes, painted as the layer would be.
            inOwnLayer([this](wxDC& on) { paintPaths(on); });
        } else {
            paintPaths(dc);
        }
    }
    fills.clear();
    strokes.clear();
}
