/*
 * Text sizes come from shared helpers given the wrapped DC; the resolution comes from ever more
 * general sources, tried until one is positive on both axes.
 */
#include "ct_metrics.h"

#include "ct_text_sizes.h"

#include <wx/dc.h>
#include <wx/dcscreen.h>
#include <wx/font.h>

namespace {
wxRealPoint ratio(const wxSize& px, const wxSize& mm)
{
    // Zeros mark an unusable size and send pixelsPerMM to its next source; 1920 px over 480 mm
    // gives 4.
    if (mm.x <= 0 || mm.y <= 0 || px.x <= 0 || px.y <= 0)
        return wxRealPoint(0, 0);
    return wxRealPoint(double(px.x) / mm.x, double(px.y) / mm.y);
}
} // namespace

wxSize CtDcMetrics::textExtent(const wxString& text, const wxFont& font) const
{
    return ctTextExtent(dc, text, font);
}

int CtDcMetrics::charWidth(const wxFont& font) const
{
    return ctCharWidth(dc, font);
}

int CtDcMetrics::charHeight(const wxFont& font) const
{
    return ctCharHeight(dc, font);
}

wxRealPoint CtDcMetrics::pixelsPerMM() const
{
    wxRealPoint r = ratio(dc.GetSize(), dc.GetSizeMM());
    if (r.x > 0 && r.y > 0)
        return r;
    // Memory DCs without a bitmap and some printers report 0 mm; the screen is the sane guess.
    wxScreenDC screen;
    r = ratio(screen.GetSize(), screen.GetSizeMM());
    if (r.x > 0 && r.y > 0)
        return r;
    const wxSize ppi = wxGetDisplayPPI();
    if (ppi.x > 0 && ppi.y > 0)
        return wxRealPoint(ppi.x / 25.4, ppi.y / 25.4);
    // About 3.78 pixels per millimetre, so the result stays above zero whatever the platform
    // reports.
    return wxRealPoint(96 / 25.4, 96 / 25.4);
}

wxString CtDcMetrics::surfaceClass() const
{
    const wxClassInfo* info = dc.GetClassInfo();
    // Without class information, the base class's name stands in.
    return info ? wxString(info->GetClassName()) : wxString("wxDC");
}
