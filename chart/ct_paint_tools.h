// Small helpers the drawables share: pixels of values that may not be finite, tints, pens, and
// keeping what a graphic changes on a device context.
#pragma once

#include "corv_alloc.h"
#include "ct_defs.h"
#include "ct_scale.h"
#include "ct_series.h"
#include "ct_series_id.h"

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <functional>
#include <vector>

class CtColorScheme;
class CtRasterAnd;

/// The pixel of v on the scale: false (out untouched) when v is NaN or infinite, or not above 0
/// on a logarithmic scale, so that no such value ever reaches the drawing calls.
CT_API bool ctFinitePixel(const CtScale& scale, double v, int& out);
/// Pixel of b minus pixel of a (the scale's shift cancels).
CT_API int ctPixelSpan(const CtScale& scale, double a, double b);
/// The row of a base value, clamped between the rows of the scale's max and min; a base without a
/// finite pixel (log scale at or below 0) lies on the row of the min.
CT_API int ctBaseRow(const CtScale& y, double base);
/// Widens top and bottom to the pixels of the finite values of bars from..to of the series (bars
/// the series covers); true when there was one.
CT_API bool ctWidenToRows(const CtScale& y, const CtSeries& s, unsigned from, unsigned to, int& top, int& bottom);
/// The value of bar i of a series (data[i - offset]).
inline double ctValueAt(const CtSeries& s, unsigned i)
{
    return s.data[i - s.offset];
}
/// True when the series has values over a non-empty span of bars.
inline bool ctUsable(const CtSeries& s)
{
    return s.data && s.last >= s.first;
}

/// The one parameter of the graphics over a single indicator output: "DATA".
CT_API const Corv_vector<CtDataInfo>& ctDataParamInfos();

/// Each channel times 0.95, rounded.
CT_API wxColour ctDarken(const wxColour& c);
/// Each channel moved 5 per cent of the way to 255, rounded.
CT_API wxColour ctLighten(const wxColour& c);
/// A pen of that colour, width and style with butt caps and mitre joins.
CT_API wxPen ctPen(const wxColour& colour, int width, wxPenStyle style = wxPENSTYLE_SOLID);

/// Keeps the pen and brush of a DC and puts them back when it goes.
class CT_API CtDcPenBrush {
public:
    explicit CtDcPenBrush(wxDC& dc) : dc(dc), pen(dc.GetPen()), brush(dc.GetBrush()) {}
    ~CtDcPenBrush()
    {
        dc.SetBrush(brush);
        dc.SetPen(pen);
    }
    CtDcPenBrush(const CtDcPenBrush&) = delete;
    CtDcPenBrush& operator=(const CtDcPenBrush&) = delete;

private:
    wxDC& dc;
    wxPen pen;
    wxBrush brush;
};

/// Turns smoothing off on a DC drawn through a graphics context while it lives, so that lines
/// and rectangles cover whole pixels (a line's end point excluded, as on raster DCs).
class CT_API CtCrispPixels {
public:
    explicit CtCrispPixels(wxDC& dc) : gc(dc.GetGraphicsContext())
    {
        if (gc) {
            mode = gc->GetAntialiasMode();
            gc->SetAntialiasMode(wxANTIALIAS_NONE);
        }
    }
    ~CtCrispPixels()
    {
        if (gc)
            gc->SetAntialiasMode(mode);
    }
    CtCrispPixels(const CtCrispPixels&) = delete;
    CtCrispPixels& operator=(const CtCrispPixels&) = delete;

private:
    wxGraphicsContext* gc;
    wxAntialiasMode mode = wxANTIALIAS_DEFAULT;
};

/// Bars of one drawable gathered and painted together: on a DC drawn through a graphics context
/// each call costs far more than the few pixels of a bar. Each shape looks as drawn by the DC with
/// the batch's pen (and a solid brush for rectangles), but all fills are painted before all
/// outlines and lines: the caller flushes wherever a fill could cover an outline or line gathered
/// before it, or where fills of two colours could meet. Smoothing off (see CtCrispPixels), the
/// union of shapes of one colour is what painting them one by one gives. DCs without a graphics
/// context, or with another logical function than copy, draw each shape at once.
///
/// Where the DC paints crisp whole pixels into a plain image surface (see ctSurfacePixelsOf), with
/// no scaling and a clip of whole-pixel rectangles, and the shapes are level or upright boxes,
/// one-pixel outlines and lines of opaque colours, their pixels are written straight into the
/// surface: the very pixels the graphics context would paint, without building a path. Anything
/// else is painted through the graphics context.
class CT_API CtShapeBatch {
public:
    CtShapeBatch(wxDC& dc, const wxPen& pen);
    /// Shapes painted in a pass of raster AND (see CtRasterAnd): into its layer, or, where the
    /// pass has none, ANDed straight into the target's pixels.
    CtShapeBatch(CtRasterAnd& pass, const wxPen& pen);
    ~CtShapeBatch() { flush(); }
    CtShapeBatch(const CtShapeBatch&) = delete;
    CtShapeBatch& operator=(const CtShapeBatch&) = delete;

    /// The pen of lines and outlines from here on (what was gathered is painted first).
    void setPen(const wxPen& pen);
    /// As wxDC::DrawLine; a slanted line paints at once, after what was gathered.
    void line(int x1, int y1, int x2, int y2);
    /// As wxDC::DrawRectangle, filled with fill.
    void rectangle(int x, int y, int w, int h, const wxColour& fill);
    /// As wxDC::DrawRectangle with the batch's pen in colour and a solid brush of colour. The
    /// outlines of such bars paint with the fills: the caller flushes where bars of two colours
    /// could meet.
    void bar(int x, int y, int w, int h, const wxColour& colour);
    /// Paints what was gathered: the fills, then the outlines and lines.
    void flush();

    /// How many flushes wrote their pixels straight into a surface (for measurements and tests).
    static unsigned straightFlushes();

private:
    // A rectangle (x, y, w, h), or a line from (x, y) to (w, h), in logical coordinates.
    struct Box {
        int x, y, w, h;
    };
    struct Stroke {
        bool line;
        Box box;
    };
    struct Fill {
        wxColour colour;
        std::vector<Box> boxes;
        std::vector<Box> outlines; // of the bars, in the colour
    };
    Fill& fillOf(const wxColour& colour);
    // The size the DC gives a rectangle of w x h with the batch's pen; false when it has none.
    bool shrink(int x, int y, int& w, int& h);
    // Widens the box that the gathered shapes reach to x, y.
    void reach(int x, int y);
    // Notes what the pen paints.
    void penChanged();
    // True when a bar of w x h outlined in its own colour paints as one fill of it.
    bool solidFill(int w, int h) const;
    // Writes what was gathered into the pixels of the DC's surface; false (nothing written) where
    // the graphics context has to paint it.
    bool paintPixels();
    // True when the pixels of the one-pixel outline of b are known without the graphics context.
    static bool outlineKnown(const Box& b);
    // Paints through paint into a layer of its own ANDed into the target of a pass without one.
    void inOwnLayer(const std::function<void(wxDC&)>& paint);
    // Paints what was gathered through the graphics context of dc.
    void paintPaths(wxDC& on);
    wxDC& dc;
    wxGraphicsContext* gc;
    CtRasterAnd* pass = nullptr; // a pass without a layer: shapes AND into the target
    wxPen pen;
    std::vector<Fill> fills;
    std::vector<Stroke> strokes;
    bool outlines = false;  // the pen paints outlines
    bool thinSolid = false; // a solid pen of at most one pixel
    bool reached = false;   // the gathered shapes reach minX..maxX, minY..maxY
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
};
