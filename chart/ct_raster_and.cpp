#include "ct_raster_and.h"

#include "ct_surface_pixels.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

CtRasterAnd::Cost gCost;

// The layer bitmap that passes share; the toolkit is only used from the GUI thread.
wxBitmap& sharedLayer()
{
    static wxBitmap layer;
    return layer;
}
bool sharedInUse = false;
// The top-left part of the shared layer known to be white. A pass paints only inside its area
// and whitens what it painted as it combines it, so the next pass that fits starts at once.
wxSize sharedWhite;

// Paints the top-left w x h pixels of the layer's image surface white.
bool whiten(wxDC& layer, int w, int h)
{
    CtSurfacePixels px;
    if (!ctSurfacePixelsOf(layer, px) || px.width < w || px.height < h)
        return false;
    for (int y = 0; y < h; ++y)
        std::memset(px.data + size_t(y) * px.stride, 0xFF, size_t(w) * 4);
    cairo_surface_mark_dirty_rectangle(px.surface, 0, 0, w, h);
    return true;
}

constexpr int kBlock = 16;
constexpr uint32_t kUnused = 0xFF000000u, kWhite = 0xFFFFFFFFu;

// True when the kBlock pixels from p are white (the unused top byte aside). Read as pairs of
// pixels, the test compiles to a few wide loads: it runs over every pixel of every pass.
inline bool whiteBlock(const uint32_t* p)
{
    uint64_t all = ~uint64_t(0);
    for (int k = 0; k < kBlock; k += 2) {
        uint64_t pair;
        std::memcpy(&pair, p + k, sizeof pair);
        all &= pair;
    }
    return (all | (uint64_t(kUnused) << 32 | kUnused)) == ~uint64_t(0);
}

// Every channel of n target pixels ANDed with the layer's, the unused top byte kept, and the
// layer's pixels made white again for the next pass, in one sweep over the layer. The pointers
// never overlap (two surfaces), which lets the loops work on many pixels at a time. A pass
// paints a small part of its area: blocks of the layer that are all white would leave the
// target as it is, and are skipped without touching either.
void andRow(uint32_t* __restrict target, uint32_t* __restrict layer, int n)
{
    int x = 0;
    for (; x + kBlock <= n; x += kBlock) {
        if (whiteBlock(layer + x))
            continue;
        for (int k = 0; k < kBlock; ++k) {
            target[x + k] &= layer[x + k] | kUnused;
            layer[x + k] = kWhite;
        }
    }
    for (; x < n; ++x) {
        target[x] &= layer[x] | kUnused;
        layer[x] = kWhite;
    }
}

// Makes n pixels of a layer row white again, writing only the blocks that were painted.
void whitenRow(uint32_t* row, int n)
{
    int x = 0;
    for (; x + kBlock <= n; x += kBlock)
        if (!whiteBlock(row + x))
            std::fill(row + x, row + x + kBlock, kWhite);
    std::fill(row + x, row + std::max(x, n), kWhite);
}

// Adds the time of its scope to the cost of the passes.
class CostScope {
public:
    CostScope() : start(std::chrono::steady_clock::now()) {}
    ~CostScope() { gCost.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start;
};

} // namespace

CtRasterAnd::Cost CtRasterAnd::cost()
{
    return gCost;
}

void CtRasterAnd::resetCost()
{
    gCost = Cost();
}

CtRasterAnd::CtRasterAnd(wxDC& t, const wxRect& bounds, Content content)
    : target(t), pen(t.GetPen()), brush(t.GetBrush()), function(t.GetLogicalFunction()), logicalBounds(bounds)
{
    CostScope timed;
    ++gCost.passes;
    if (!target.GetGraphicsContext()) {
        // A raster DC: it has the operation itself.
        target.SetLogicalFunction(wxAND);
        return;
    }
    wxMemoryDC* memory = dynamic_cast<wxMemoryDC*>(&target);
    double sx = 1, sy = 1;
    target.GetUserScale(&sx, &sy);
    if (!memory || !memory->GetSelectedBitmap().IsOk() || sx != 1 || sy != 1) {
        // Nothing to read back from: an opaque fill is better than none (cairo ignores AND and
        // would not draw at all).
        target.SetLogicalFunction(wxCOPY);
        return;
    }
    const wxBitmap& selected = memory->GetSelectedBitmap();
    const wxRect device(target.LogicalToDeviceX(bounds.x), target.LogicalToDeviceY(bounds.y), bounds.width,
                        bounds.height);
    area = device.Intersect(wxRect(0, 0, selected.GetWidth(), selected.GetHeight()));
    if (content == eSolidBoxes) {
        CtSurfacePixels px;
        std::vector<wxRect> clip;
        if (ctSurfacePixelsOf(target, px) && ctClipRectangles(px.cr, clip)) {
            isStraight = true;
            return;
        }
    }
    const int w = area.width > 0 ? area.width : 1, h = area.height > 0 ? area.height : 1;
    // Passes follow one another: one layer bitmap, grown to the largest area, serves them all, so
    // that a repaint allocates no pixels. A pass started inside another gets its own.
    wxBitmap& shared = sharedLayer();
    if (!sharedInUse) {
        if (!shared.IsOk() || shared.GetWidth() < w || shared.GetHeight() < h) {
            shared = wxBitmap(std::max(w, shared.IsOk() ? shared.GetWidth() : 0),
                              std::max(h, shared.IsOk() ? shared.GetHeight() : 0), 24);
            sharedWhite = wxSize();
        }
        sharedInUse = usesShared = true;
        bitmap = &shared;
    } else {
        own = wxBitmap(w, h, 24);
        bitmap = &own;
    }
    layer.reset(new wxMemoryDC(*bitmap));
    // White is the identity of AND: only what the pass paints changes the target. Only the area
    // is read back, and only it needs to start white.
    if (usesShared && w <= sharedWhite.x && h <= sharedWhite.y) {
        // Left white by the passes before.
    } else if (usesShared && whiten(*layer, bitmap->GetWidth(), bitmap->GetHeight())) {
        // All of it at once, so that passes of other shapes find it white too.
        sharedWhite = bitmap->GetSize();
    } else if (!whiten(*layer, w, h)) {
        layer->SetBackground(*wxWHITE_BRUSH);
        layer->Clear();
    }
    const wxPoint lo = target.GetLogicalOrigin();
    const wxPoint dorg = target.GetDeviceOrigin();
    layer->SetLogicalOrigin(lo.x, lo.y);
    layer->SetDeviceOrigin(dorg.x - area.x, dorg.y - area.y);
    // Nothing may land outside the area: only the area is combined and whitened again.
    layer->SetClippingRegion(layer->DeviceToLogicalX(0), layer->DeviceToLogicalY(0), w, h);
    layer->SetPen(pen);
    layer->SetBrush(brush);
}

CtRasterAnd::~CtRasterAnd()
{
    finish();
}

wxDC& CtRasterAnd::dc()
{
    return layer ? static_cast<wxDC&>(*layer) : target;
}

bool CtRasterAnd::andIntoSurface()
{
    CtSurfacePixels top, under;
    if (!ctSurfacePixelsOf(*layer, top) || !ctSurfacePixelsOf(target, under) || top.width < area.width ||
        top.height < area.height)
        return false;
    std::vector<wxRect> clip;
    if (!ctClipRectangles(under.cr, clip))
        return false;
    const wxRect inside = area.Intersect(wxRect(0, 0, under.width, under.height));
    std::vector<wxRect> parts;
    for (const wxRect& c : clip) {
        const wxRect r = inside.Intersect(c);
        if (r.width > 0 && r.height > 0)
            parts.push_back(r);
    }
    // Clip rectangles do not overlap: those a row crosses follow one another from left to right.
    std::sort(parts.begin(), parts.end(), [](const wxRect& a, const wxRect& b) { return a.x < b.x; });
    // Row by row: each row of the layer is combined into the target where the target may be
    // painted, and made white again while it is at hand, for the next pass.
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint32_t* s = reinterpret_cast<uint32_t*>(top.data + size_t(y - area.y) * top.stride);
        uint32_t* d = reinterpret_cast<uint32_t*>(under.data + size_t(y) * under.stride);
        int x = area.x; // the first pixel of the row not yet combined or whitened
        for (const wxRect& r : parts)
            if (y >= r.y && y < r.y + r.height) {
                whitenRow(s + (x - area.x), r.x - x);
                andRow(d + r.x, s + (r.x - area.x), r.width);
                x = r.x + r.width;
            }
        whitenRow(s + (x - area.x), area.x + area.width - x);
    }
    for (const wxRect& r : parts)
        cairo_surface_mark_dirty_rectangle(under.surface, r.x, r.y, r.width, r.height);
    cairo_surface_mark_dirty_rectangle(top.surface, 0, 0, area.width, area.height);
    return true;
}

void CtRasterAnd::andThroughImages()
{
    const wxImage top = bitmap->GetSubBitmap(wxRect(0, 0, area.width, area.height)).ConvertToImage();
    wxImage under = target.GetAsBitmap(&area).ConvertToImage();
    if (!top.IsOk() || !under.IsOk() || under.GetWidth() != top.GetWidth() || under.GetHeight() != top.GetHeight())
        return;
    unsigned char* d = under.GetData();
    const unsigned char* s = top.GetData();
    const size_t n = size_t(under.GetWidth()) * under.GetHeight() * 3;
    for (size_t i = 0; i < n; ++i)
        d[i] &= s[i];
    if (under.HasAlpha())
        under.ClearAlpha();
    target.DrawBitmap(wxBitmap(under, 24), target.DeviceToLogicalX(area.x), target.DeviceToLogicalY(area.y), false);
}

void CtRasterAnd::finish()
{
    if (finished)
        return;
    finished = true;
    CostScope timed;
    if (layer) {
        const bool covers = area.width > 0 && area.height > 0;
        // Straight on the pixels where both DCs paint into plain image surfaces; else through
        // copies of the two areas.
        // Without an area there is nothing to combine, and only the one pixel the layer is
        // clipped to to whiten again. Combined through copies, the layer is left as painted and
        // the next pass whitens it first.
        const bool done = covers ? andIntoSurface() : whiten(*layer, 1, 1);
        if (usesShared && !done)
            sharedWhite = wxSize();
        layer->SelectObject(wxNullBitmap);
        layer.reset();
        if (covers && !done)
            andThroughImages();
        if (usesShared)
            sharedInUse = false;
        own = wxNullBitmap;
        bitmap = nullptr;
    }
    target.SetLogicalFunction(function);
    target.SetBrush(brush);
    target.SetPen(pen);
}
