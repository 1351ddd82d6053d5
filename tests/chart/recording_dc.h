// A device context that draws nothing and records every drawing call with the pen, brush and
// raster operation in effect, so that geometry can be checked without a display.
#pragma once

#include <wx/dc.h>

#include <vector>

namespace tvltest {

// One recorded drawing call. The pen, brush and raster operation are copied in when the call is
// made, so a later SetPen or SetBrush does not alter earlier records.
struct DrawOp {
    // The kind decides how points is read. Text and Bitmap hold one position; Other holds one
    // point for DoDrawPoint and none for arcs, ellipses, rounded rectangles and cross hairs, so
    // check the size before indexing.
    enum Kind { Line, Lines, Polygon, Rectangle, Text, Bitmap, Other } kind;
    std::vector<wxPoint> points; // Line: 2 ends; Rectangle: corner and (width, height)
    wxColour penColour;
    // 0 also stands for a missing pen; penStyle is then wxPENSTYLE_INVALID, which tells the two
    // cases apart.
    int penWidth;
    wxPenStyle penStyle;
    wxColour brushColour;
    wxRasterOperationMode function;
    // Set by polygons; the other kinds keep this default whatever was drawn.
    wxPolygonFillMode fill = wxODDEVEN_RULE;
};

// Overrides the virtuals that wxDC forwards to. Drawing calls end in add(), while measurements
// return constants, so results depend neither on a display nor on fonts. The coordinates kept are
// the logical ones passed in.
class RecordingDCImpl : public wxDCImpl {
public:
    explicit RecordingDCImpl(wxDC* owner) : wxDCImpl(owner) { m_ok = true; }
    std::vector<DrawOp> ops;

    bool CanDrawBitmap() const override { return true; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* w, int* h) const override
    {
        if (w)
            *w = 2000;
        if (h)
            *h = 2000;
    }
    void DoGetSizeMM(int* w, int* h) const override { DoGetSize(w, h); }
    int GetDepth() const override { return 24; }
    wxSize GetPPI() const override { return wxSize(96, 96); }
    void SetFont(const wxFont& font) override { m_font = font; }
    void SetPen(const wxPen& pen) override { m_pen = pen; }
    void SetBrush(const wxBrush& brush) override { m_brush = brush; }
    void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
    void SetBackgroundMode(int mode) override { m_backgroundMode = mode; }
#if wxUSE_PALETTE
    void SetPalette(const wxPalette&) override {}
#endif
    void SetLogicalFunction(wxRasterOperationMode f) override { m_logicalFunction = f; }
    wxCoord GetCharHeight() const override { return 14; }
    wxCoord GetCharWidth() const override { return 7; }
    // Agrees with GetCharWidth and GetCharHeight: "abc" measures 21 by 14. The font is ignored, so
    // bold text is as wide as plain text.
    void DoGetTextExtent(const wxString& s, wxCoord* x, wxCoord* y, wxCoord* descent, wxCoord* leading,
                         const wxFont*) const override
    {
        if (x)
            *x = wxCoord(s.length() * 7);
        if (y)
            *y = 14;
        if (descent)
            *descent = 3;
        if (leading)
            *leading = 0;
    }
    void Clear() override {}
    // The base class keeps the clipping box, but the records are not cut to it: a line that leaves
    // the box is stored with its full ends.
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        wxDCImpl::DoSetClippingRegion(x, y, w, h);
    }
    void DoSetDeviceClippingRegion(const wxRegion&) override {}
    bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle) override { return false; }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override { return false; }
    void DoDrawPoint(wxCoord x, wxCoord y) override { add(DrawOp::Other, {wxPoint(x, y)}); }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        add(DrawOp::Line, {wxPoint(x1, y1), wxPoint(x2, y2)});
    }
    void DoDrawArc(wxCoord, wxCoord, wxCoord, wxCoord, wxCoord, wxCoord) override { add(DrawOp::Other, {}); }
    void DoDrawEllipticArc(wxCoord, wxCoord, wxCoord, wxCoord, double, double) override { add(DrawOp::Other, {}); }
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        add(DrawOp::Rectangle, {wxPoint(x, y), wxPoint(w, h)});
    }
    void DoDrawRoundedRectangle(wxCoord, wxCoord, wxCoord, wxCoord, double) override { add(DrawOp::Other, {}); }
    void DoDrawEllipse(wxCoord, wxCoord, wxCoord, wxCoord) override { add(DrawOp::Other, {}); }
    void DoCrossHair(wxCoord, wxCoord) override { add(DrawOp::Other, {}); }
    void DoDrawIcon(const wxIcon&, wxCoord x, wxCoord y) override { add(DrawOp::Bitmap, {wxPoint(x, y)}); }
    void DoDrawBitmap(const wxBitmap&, wxCoord x, wxCoord y, bool) override { add(DrawOp::Bitmap, {wxPoint(x, y)}); }
    void DoDrawText(const wxString&, wxCoord x, wxCoord y) override { add(DrawOp::Text, {wxPoint(x, y)}); }
    void DoDrawRotatedText(const wxString&, wxCoord x, wxCoord y, double) override
    {
        add(DrawOp::Text, {wxPoint(x, y)});
    }
    // Nothing is recorded here, so a picture composed elsewhere and copied in leaves no trace in
    // ops.
    bool DoBlit(wxCoord, wxCoord, wxCoord, wxCoord, wxDC*, wxCoord, wxCoord, wxRasterOperationMode, bool, wxCoord,
                wxCoord) override
    {
        return false;
    }
    void DoDrawLines(int n, const wxPoint pts[], wxCoord dx, wxCoord dy) override
    {
        std::vector<wxPoint> v;
        // The offset is added before storing: (3, 4) with dx 10 and dy 0 becomes (13, 4).
        for (int i = 0; i < n; ++i)
            v.push_back(wxPoint(pts[i].x + dx, pts[i].y + dy));
        add(DrawOp::Lines, v);
    }
    void DoDrawPolygon(int n, const wxPoint pts[], wxCoord dx, wxCoord dy, wxPolygonFillMode fill) override
    {
        std::vector<wxPoint> v;
        for (int i = 0; i < n; ++i)
            v.push_back(wxPoint(pts[i].x + dx, pts[i].y + dy));
        add(DrawOp::Polygon, v);
        // add() does not take the fill rule, so it is written into the record just pushed. No
        // other op may be added in between.
        ops.back().fill = fill;
    }

private:
    void add(DrawOp::Kind kind, std::vector<wxPoint> pts)
    {
        // The values follow the declaration order of DrawOp, and fill is left to its default. The
        // IsOk() tests keep an unset pen or brush from being queried.
        DrawOp op{kind,
                  std::move(pts),
                  m_pen.IsOk() ? m_pen.GetColour() : wxColour(),
                  m_pen.IsOk() ? m_pen.GetWidth() : 0,
                  m_pen.IsOk() ? m_pen.GetStyle() : wxPENSTYLE_INVALID,
                  m_brush.IsOk() ? m_brush.GetColour() : wxColour(),
                  m_logicalFunction};
        ops.push_back(op);
    }
};

/// The recording device context; ops() lists what was drawn, in order.
class RecordingDC : public wxDC {
public:
    // wxDC takes ownership of the implementation and deletes it.
    RecordingDC() : wxDC(new RecordingDCImpl(this)) {}
    // The cast holds because the constructor installs this implementation. The reference is to the
    // live list, so a test can clear it between two drawings.
    std::vector<DrawOp>& ops() { return static_cast<RecordingDCImpl*>(GetImpl())->ops; }
    /// The ops of one kind.
    std::vector<DrawOp> opsOf(DrawOp::Kind kind)
    {
        // Copies in drawing order, which stay valid when ops() is cleared or grows.
        std::vector<DrawOp> out;
        for (const DrawOp& op : ops())
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }
};

} // namespace tvltest
