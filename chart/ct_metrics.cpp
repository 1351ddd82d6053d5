#include "ct_metrics.h"

#include <wx/dc.h>
#include <wx/dcscreen.h>
#include <wx/font.h>

namespace {
// Selects a font for one measurement and puts the DC's own font back afterwards.
class FontScope {
public:
    FontScope(wxDC& dc, const wxFont& font) : dc(dc), old(dc.GetFont())
    {
        if (font.IsOk())
            dc.SetFont(font);
    }
    ~FontScope()
    {
        if (old.IsOk())
            dc.SetFont(old);
        else
            dc.SetFont(wxNullFont);
    }

private:
    wxDC& dc;
    wxFont old;
};

wxRealPoint ratio(const wxSize& px, const wxSize& mm)
{
    if (mm.x <= 0 || mm.y <= 0 || px.x <= 0 || px.y <= 0)
        return wxRealPoint(0, 0);
    return wxRealPoint(double(px.x) / mm.x, double(px.y) / mm.y);
}
} // namespace

wxSize CtDcMetrics::textExtent(const wxString& text, const wxFont& font) const
{
    FontScope scope(dc, font);
    return dc.GetTextExtent(text);
}

int CtDcMetrics::charWidth(const wxFont& font) const
{
    FontScope scope(dc, font);
    return dc.GetCharWidth();
}

int CtDcMetrics::charHeight(const wxFont& font) const
{
    FontScope scope(dc, font);
    return dc.GetCharHeight();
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
    return wxRealPoint(96 / 25.4, 96 / 25.4);
}

wxString CtDcMetrics::surfaceClass() const
{
    const wxClassInfo* info = dc.GetClassInfo();
    return info ? wxString(info->GetClassName()) : wxString("wxDC");
}
