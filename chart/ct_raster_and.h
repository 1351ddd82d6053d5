// Painting filled graphics so that what lies under them shows through, as with a bitwise AND
// of the new colour and the old one.
#pragma once

#include "ct_defs.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

#include <memory>

class wxMemoryDC;

/// A painting pass whose pixels are ANDed into the target. DCs that know the AND raster
/// operation get it directly. Cairo (every DC of the GTK toolkit) has no such operator: on a
/// memory DC the pass paints into a white off-screen layer over the given area, and when it ends
/// the layer is ANDed pixel by pixel into the target's bitmap (solid boxes painted through a
/// CtShapeBatch may need no layer: see Content); on other cairo DCs (windows, printers) it paints
/// plainly. Pen, brush and logical function of the target are put back.
class CT_API CtRasterAnd {
public:
    /// What the passes cost on their own (making layers, combining them), not the drawing into them.
    struct Cost {
        unsigned passes = 0;
        double seconds = 0;
    };
    /// The cost of the passes since the last resetCost (for measurements).
    static Cost cost();
    static void resetCost();

    /// What a pass paints: anything, or only boxes of solid colours through CtShapeBatch, no two
    /// colours on one pixel. Such boxes need no layer where the target paints into a plain image
    /// surface: the batch ANDs their colours straight into its pixels.
    enum Content { eAnyShapes, eSolidBoxes };

    /// Starts a pass over bounds (logical coordinates of target; only what lies inside counts).
    CtRasterAnd(wxDC& target, const wxRect& bounds, Content content = eAnyShapes);
    /// Ends the pass (see finish).
    ~CtRasterAnd();
    CtRasterAnd(const CtRasterAnd&) = delete;
    CtRasterAnd& operator=(const CtRasterAnd&) = delete;

    /// Where to draw, in the target's logical coordinates.
    wxDC& dc();
    /// True when the pass paints into an off-screen layer.
    bool layered() const { return layer != nullptr; }
    /// True when a pass of solid boxes makes no layer: its batch ANDs them into the target's pixels.
    bool straight() const { return isStraight; }
    /// The bounds the pass was started with.
    const wxRect& bounds() const { return logicalBounds; }
    /// The device pixels of the target the pass may change.
    const wxRect& deviceArea() const { return area; }
    /// ANDs the layer into the target and restores the target's pen, brush and function; idempotent.
    void finish();

private:
    bool andIntoSurface();
    void andThroughImages();

    wxDC& target;
    wxPen pen;
    wxBrush brush;
    wxRasterOperationMode function;
    wxRect logicalBounds;
    wxRect area; // device pixels of the target covered by the layer
    wxBitmap* bitmap = nullptr; // the layer's pixels: the bitmap passes share, or own
    wxBitmap own;
    bool usesShared = false;
    std::unique_ptr<wxMemoryDC> layer;
    bool finished = false;
    bool isStraight = false;
};
