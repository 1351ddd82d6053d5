#include "ct_raster_and.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

CtRasterAnd::CtRasterAnd(wxDC& t, const wxRect& bounds)
    : target(t), pen(t.GetPen()), brush(t.GetBrush()), function(t.GetLogicalFunction())
{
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
    const int w = area.width > 0 ? area.width : 1, h = area.height > 0 ? area.height : 1;
    bitmap.reset(new wxBitmap(w, h, 24));
    layer.reset(new wxMemoryDC(*bitmap));
    // White is the identity of AND: only what the pass paints changes the target.
    layer->SetBackground(*wxWHITE_BRUSH);
    layer->Clear();
    const wxPoint lo = target.GetLogicalOrigin();
    const wxPoint dorg = target.GetDeviceOrigin();
    layer->SetLogicalOrigin(lo.x, lo.y);
    layer->SetDeviceOrigin(dorg.x - area.x, dorg.y - area.y);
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

void CtRasterAnd::finish()
{
    if (finished)
        return;
    finished = true;
    if (layer) {
        layer->SelectObject(wxNullBitmap);
        layer.reset();
        if (area.width > 0 && area.height > 0) {
            const wxImage top = bitmap->ConvertToImage();
            wxImage under = target.GetAsBitmap(&area).ConvertToImage();
            if (top.IsOk() && under.IsOk() && under.GetWidth() == top.GetWidth() &&
                under.GetHeight() == top.GetHeight()) {
                unsigned char* d = under.GetData();
                const unsigned char* s = top.GetData();
                const size_t n = size_t(under.GetWidth()) * under.GetHeight() * 3;
                for (size_t i = 0; i < n; ++i)
                    d[i] &= s[i];
                if (under.HasAlpha())
                    under.ClearAlpha();
                target.DrawBitmap(wxBitmap(under, 24), target.DeviceToLogicalX(area.x),
                                  target.DeviceToLogicalY(area.y), false);
            }
        }
        bitmap.reset();
    }
    target.SetLogicalFunction(function);
    target.SetBrush(brush);
    target.SetPen(pen);
}
