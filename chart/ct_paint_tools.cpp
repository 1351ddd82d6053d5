#include "ct_paint_tools.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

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

CtShapeBatch::CtShapeBatch(wxDC& d, const wxPen& p)
    : dc(d), gc(d.GetLogicalFunction() == wxCOPY ? d.GetGraphicsContext() : nullptr), pen(p)
{
    if (gc)
        strokes = gc->CreatePath();
    else
        dc.SetPen(pen);
}

void CtShapeBatch::setPen(const wxPen& p)
{
    if (p == pen)
        return;
    flush();
    pen = p;
    if (!gc)
        dc.SetPen(pen);
}

void CtShapeBatch::line(int x1, int y1, int x2, int y2)
{
    // Cairo rasterises paths of level and upright edges only on a path of its own, which puts
    // pixels on the edges elsewhere than its path for slanted lines: one slanted line among the
    // bars would move some of theirs.
    if (!gc) {
        dc.DrawLine(x1, y1, x2, y2);
        return;
    }
    if (x1 != x2 && y1 != y2) {
        flush();
        gc->SetPen(pen);
        gc->StrokeLine(x1, y1, x2, y2);
        gc->SetPen(dc.GetPen());
        dc.CalcBoundingBox(x1, y1);
        dc.CalcBoundingBox(x2, y2);
        return;
    }
    strokes.MoveToPoint(x1, y1);
    strokes.AddLineToPoint(x2, y2);
    anyStroke = true;
    dc.CalcBoundingBox(x1, y1);
    dc.CalcBoundingBox(x2, y2);
}

CtShapeBatch::Fill& CtShapeBatch::fillOf(const wxColour& colour)
{
    auto it = std::find_if(fills.begin(), fills.end(), [&colour](const Fill& f) { return f.colour == colour; });
    if (it != fills.end())
        return *it;
    fills.push_back(Fill{colour, gc->CreatePath(), gc->CreatePath(), false});
    return fills.back();
}

bool CtShapeBatch::shrink(int x, int y, int& w, int& h) const
{
    dc.CalcBoundingBox(x, y);
    dc.CalcBoundingBox(x + w, y + h);
    const bool outlined = pen.IsOk() && pen.GetStyle() != wxPENSTYLE_TRANSPARENT && pen.GetWidth() > 0;
    // The outline lies on the last column and row, as on raster DCs.
    if (outlined) {
        w -= 1;
        h -= 1;
    }
    return outlined;
}

bool CtShapeBatch::solidFill(int w, int h) const
{
    // Only where the pixels are sure to match: whole pixels (smoothing off, the half-pixel offset
    // of thin pens on, no scaling), a solid pen one pixel wide, and a rectangle with an inside.
    if (w < 2 || h < 2 || !pen.IsOk() || pen.GetStyle() != wxPENSTYLE_SOLID || pen.GetWidth() > 1)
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
    fillOf(fill).path.AddRectangle(x, y, w, h);
    if (outlined) {
        strokes.AddRectangle(x, y, w, h);
        anyStroke = true;
    }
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
        dc.CalcBoundingBox(x, y);
        dc.CalcBoundingBox(x + w, y + h);
        fillOf(colour).path.AddRectangle(x, y, w, h);
        return;
    }
    const bool outlined = shrink(x, y, w, h);
    Fill& f = fillOf(colour);
    f.path.AddRectangle(x, y, w, h);
    if (outlined) {
        f.outline.AddRectangle(x, y, w, h);
        f.outlined = true;
    }
}

void CtShapeBatch::flush()
{
    if (!gc || (fills.empty() && !anyStroke))
        return;
    // Fills without a pen: a pen of odd width would shift them half a pixel.
    gc->SetPen(wxNullGraphicsPen);
    for (const Fill& f : fills) {
        gc->SetBrush(wxBrush(f.colour, wxBRUSHSTYLE_SOLID));
        gc->FillPath(f.path, wxWINDING_RULE);
        if (f.outlined) {
            wxPen p = pen;
            p.SetColour(f.colour);
            gc->SetPen(p);
            gc->StrokePath(f.outline);
            gc->SetPen(wxNullGraphicsPen);
        }
    }
    fills.clear();
    if (anyStroke) {
        gc->SetPen(pen);
        gc->StrokePath(strokes);
        strokes = gc->CreatePath();
        anyStroke = false;
    }
    gc->SetPen(dc.GetPen());
    gc->SetBrush(dc.GetBrush());
}
