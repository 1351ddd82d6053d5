// Paths of whole-pixel points handed straight to the cairo context under a DC, painted with the
// pen or brush the DC has selected.
#pragma once

#include "ct_defs.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <vector>

/// A path of sub-paths, each a move to its first point and lines to the others. The toolkit's own
/// paths keep a cairo context of their own, copy their points out and into the DC's context at
/// every call: for the curves and bands of a chart, with their thousands of points, that costs
/// more than a third of the stroke. Painted here, the points go once into the DC's context, and
/// the toolkit still applies its pen or brush and its half-pixel offset, so that the pixels are
/// those of the DC's own calls with the same points (DrawLines for one sub-path, a path of the
/// DC's graphics context for several).
class CT_API CtNativePath {
public:
    /// Starts a sub-path at p.
    void moveTo(const wxPoint& p);
    /// A line from the last point to p.
    void lineTo(const wxPoint& p);
    bool empty() const { return points.empty(); }
    void clear() { points.clear(); }

    /// Strokes the path with the DC's pen, as the DC's graphics context would stroke the same
    /// path; false (nothing painted) on a DC that does not paint through cairo with the copy
    /// function, which the caller then draws on its own.
    bool stroke(wxDC& dc) const;
    /// Fills the path with the DC's brush, as the DC's graphics context would; false as stroke.
    bool fill(wxDC& dc, wxPolygonFillMode rule) const;

    /// True when stroke and fill can paint on dc.
    static bool canPaintOn(wxDC& dc);

private:
    struct Point {
        int x, y;
        bool move;
    };
    bool paint(wxDC& dc, bool fill, wxPolygonFillMode rule) const;
    std::vector<Point> points;
};

/// As dc.DrawLines(n, points): straight into cairo where CtNativePath can paint, else through the DC.
CT_API void ctDrawLines(wxDC& dc, int n, const wxPoint* points);

/// A line from (x1, y1) to (x2, y2), as wxDC::DrawLine takes it.
struct CtLine {
    int x1, y1, x2, y2;
};

/// As dc.DrawLine of each line in turn. Lines all level or all upright that stand at least a pen
/// width apart never share a pixel, and then paint as one path with the DC's pen (one call to
/// cairo instead of one for each); other lines are drawn one by one.
CT_API void ctDrawLines(wxDC& dc, const std::vector<CtLine>& lines);

/// Paints every pixel of the surface under dc in colour, as filling the DC's whole area with it
/// would: straight into the pixels where dc paints an opaque image surface unclipped, unscaled
/// and at its origin; false (nothing painted) elsewhere, and for colours that are not opaque.
CT_API bool ctFillWholeSurface(wxDC& dc, const wxColour& colour);
