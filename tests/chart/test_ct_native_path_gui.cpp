#include "ct_native_path.h"
#include "ct_paint_tools.h"
#include "screenshot.h"

#include <gtest/gtest.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <functional>
#include <string>
#include <vector>

using tvltest::differingPixels;

namespace {

// How the DC is set up before the shapes are painted.
struct DcSetup {
    std::string name;
    bool crisp = false;     // smoothing off
    bool noOffset = false;  // the half-pixel offset of odd pens off
    wxPoint deviceOrigin;   // and a logical origin of minus half of it
    double userScale = 1;
    bool clip = false;
    wxPen pen;
};

// Paints on a grey 90 x 70 bitmap; returns its pixels.
wxImage painted(const DcSetup& s, const std::function<void(wxDC&)>& paint)
{
    wxBitmap bmp(90, 70, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(wxBrush(wxColour(200, 210, 220)));
        dc.Clear();
        dc.SetDeviceOrigin(s.deviceOrigin.x, s.deviceOrigin.y);
        dc.SetLogicalOrigin(-s.deviceOrigin.x / 2, -s.deviceOrigin.y / 2);
        dc.SetUserScale(s.userScale, s.userScale);
        if (s.clip)
            dc.SetClippingRegion(10, 8, 47, 33);
        wxGraphicsContext* gc = dc.GetGraphicsContext();
        if (gc && s.noOffset)
            gc->DisableOffset();
        CtCrispPixels crisp(dc);
        if (!s.crisp && gc)
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        dc.SetPen(s.pen);
        dc.SetBrush(wxBrush(wxColour(240, 200, 60)));
        paint(dc);
    }
    return bmp.ConvertToImage();
}


std::vector<DcSetup> setups()
{
    const wxPen thin = ctPen(wxColour(20, 40, 160), 1), wide = ctPen(wxColour(160, 30, 30), 2),
                odd = ctPen(wxColour(10, 120, 40), 3), dashed = ctPen(wxColour(0, 0, 0), 1, wxPENSTYLE_SHORT_DASH),
                hair = ctPen(wxColour(90, 60, 20), 0);
    return {
        {"smooth thin", false, false, {}, 1, false, thin},
        {"smooth wide", false, false, {}, 1, false, wide},
        {"smooth odd width, origins, clip", false, false, {13, 9}, 1, true, odd},
        {"smooth dashed", false, false, {}, 1, false, dashed},
        {"crisp hairline", true, false, {}, 1, false, hair},
        {"crisp thin, clip", true, false, {}, 1, true, thin},
        {"crisp without offset", true, true, {-7, 4}, 1, false, thin},
        {"scaled", false, false, {}, 1.5, false, thin},
    };
}

// A zig-zag with steep, level and upright pieces, points on and beyond the bitmap's edges.
const std::vector<wxPoint> kZigZag = {{-5, 60}, {8, 12}, {15, 12}, {15, 50}, {30, 20}, {31, 58},
                                      {52, 57}, {60, 5},  {75, 40}, {96, 33}};

} // namespace

// Curves and bands go to cairo straight, with the DC's pen and brush: their pixels are those of
// the DC's own calls with the same points, smoothed or not, with any pen, origin, clip or scale.
TEST(CtNativePath, PaintsThePixelsOfTheDcsOwnCalls)
{
    for (const DcSetup& s : setups()) {
        SCOPED_TRACE(s.name);
        // A polyline, as DrawLines.
        const wxImage lines = painted(s, [](wxDC& dc) { dc.DrawLines(int(kZigZag.size()), kZigZag.data()); });
        const wxImage direct = painted(s, [](wxDC& dc) { ctDrawLines(dc, int(kZigZag.size()), kZigZag.data()); });
        EXPECT_EQ(differingPixels(lines, direct), 0) << "polyline";

        // Quads in one fill and one stroke, as a path of the DC's graphics context.
        const std::vector<std::vector<wxPoint>> quads = {
            {{5, 40}, {12, 35}, {12, 10}, {5, 18}}, {{19, 44}, {26, 50}, {26, 20}, {19, 31}},
            {{33, 30}, {40, 30}, {40, 29}, {33, 9}}, {{47, 60}, {54, 52}, {54, 3}, {47, 14}}};
        const wxImage viaPaths = painted(s, [&](wxDC& dc) {
            wxGraphicsContext* gc = dc.GetGraphicsContext();
            ASSERT_NE(gc, nullptr);
            wxGraphicsPath path = gc->CreatePath();
            for (const std::vector<wxPoint>& q : quads) {
                path.MoveToPoint(q[0].x, q[0].y);
                for (size_t k = 1; k < q.size(); ++k)
                    path.AddLineToPoint(q[k].x, q[k].y);
                path.AddLineToPoint(q[0].x, q[0].y);
            }
            gc->FillPath(path, wxODDEVEN_RULE);
            gc->StrokePath(path);
        });
        const wxImage native = painted(s, [&](wxDC& dc) {
            CtNativePath path;
            for (const std::vector<wxPoint>& q : quads) {
                path.moveTo(q[0]);
                for (size_t k = 1; k < q.size(); ++k)
                    path.lineTo(q[k]);
                path.lineTo(q[0]);
            }
            ASSERT_TRUE(path.fill(dc, wxODDEVEN_RULE));
            ASSERT_TRUE(path.stroke(dc));
        });
        EXPECT_EQ(differingPixels(viaPaths, native), 0) << "quads";

        // Grid lines: apart, next to each other, on one row twice, end to end, crossing.
        const std::vector<std::vector<CtLine>> grids = {
            {{0, 5, 90, 5}, {0, 20, 90, 20}, {3, 21, 60, 21}, {10, 64, 80, 64}},
            {{30, 0, 30, 70}, {31, 10, 31, 50}, {70, 2, 70, 68}},
            {{0, 40, 90, 40}, {20, 40, 50, 40}},
            {{0, 40, 50, 40}, {50, 40, 90, 40}, {20, 10, 20, 40}, {20, 40, 20, 60}},
            {{0, 33, 90, 33}, {45, 0, 45, 70}},
        };
        for (const std::vector<CtLine>& grid : grids) {
            const wxImage oneByOne = painted(s, [&](wxDC& dc) {
                for (const CtLine& l : grid)
                    dc.DrawLine(l.x1, l.y1, l.x2, l.y2);
            });
            const wxImage together = painted(s, [&](wxDC& dc) { ctDrawLines(dc, grid); });
            EXPECT_EQ(differingPixels(oneByOne, together), 0) << "lines from " << grid.front().x1 << ","
                                                                << grid.front().y1;
        }
    }
}

// The bounding box grows as with the DC's own calls; a DC that draws with another function, or
// not through cairo, is left to the caller.
TEST(CtNativePath, KeepsTheBoundingBoxAndLeavesOtherDcsToTheCaller)
{
    wxBitmap bmp(40, 40, 24);
    wxMemoryDC dc(bmp);
    dc.SetPen(ctPen(*wxBLACK, 1));
    CtNativePath path;
    path.moveTo(wxPoint(7, 30));
    path.lineTo(wxPoint(25, 4));
    path.lineTo(wxPoint(12, 18));
    ASSERT_TRUE(path.stroke(dc));
    EXPECT_EQ(dc.MinX(), 7);
    EXPECT_EQ(dc.MaxX(), 25);
    EXPECT_EQ(dc.MinY(), 4);
    EXPECT_EQ(dc.MaxY(), 30);

    dc.SetLogicalFunction(wxAND);
    EXPECT_FALSE(CtNativePath::canPaintOn(dc));
    EXPECT_FALSE(path.stroke(dc));
    dc.SetLogicalFunction(wxCOPY);
    EXPECT_TRUE(CtNativePath::canPaintOn(dc));
}

// The chart's background goes into the pixels straight: the same pixels as the DC's rectangle
// over the whole bitmap, whatever was there; a clipped, shifted or scaled DC, or a colour that
// is not opaque, is left to the DC.
TEST(CtNativePath, AWholeSurfaceFillPaintsWhatTheDcsRectanglePaints)
{
    auto filled = [](const wxColour& colour, bool direct, const std::function<void(wxDC&)>& setUp, bool* done) {
        wxBitmap bmp(157, 93, 24);
        wxMemoryDC dc(bmp);
        dc.SetPen(ctPen(wxColour(12, 200, 77), 3));
        dc.SetBrush(wxBrush(wxColour(90, 20, 150)));
        dc.DrawEllipse(-10, 5, 120, 70); // what the last picture left
        setUp(dc);
        *done = direct && ctFillWholeSurface(dc, colour);
        if (!*done) {
            dc.SetPen(wxPen(colour, 0, wxPENSTYLE_SOLID));
            dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
            dc.DrawRectangle(0, 0, dc.GetSize().x, dc.GetSize().y);
        }
        dc.SelectObject(wxNullBitmap);
        return bmp.ConvertToImage();
    };
    const auto none = [](wxDC&) {};
    for (const wxColour& c : {wxColour(255, 255, 255), wxColour(37, 141, 250), wxColour(0, 0, 0)}) {
        bool done = false, plain = false;
        const wxImage a = filled(c, true, none, &done), b = filled(c, false, none, &plain);
        EXPECT_TRUE(done);
        EXPECT_EQ(differingPixels(a, b), 0) << c.GetAsString().ToStdString();
    }
    const std::vector<std::pair<std::string, std::function<void(wxDC&)>>> leftToTheDc = {
        {"clipped", [](wxDC& dc) { dc.SetClippingRegion(5, 5, 40, 40); }},
        {"device origin", [](wxDC& dc) { dc.SetDeviceOrigin(3, 0); }},
        {"scaled", [](wxDC& dc) { dc.SetUserScale(2, 2); }},
        {"other function", [](wxDC& dc) { dc.SetLogicalFunction(wxAND); }},
    };
    for (const auto& [name, setUp] : leftToTheDc) {
        bool done = true;
        filled(wxColour(37, 141, 250), true, setUp, &done);
        EXPECT_FALSE(done) << name;
    }
    bool done = true;
    filled(wxColour(37, 141, 250, 128), true, none, &done);
    EXPECT_FALSE(done) << "translucent";
}
