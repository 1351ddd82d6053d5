// Measurements that do not depend on the fonts installed: every character has one width,
// every text one height, and chosen texts can be given a width of their own.
#pragma once

#include "ct_metrics.h"

#include <map>

namespace tvltest {

struct FixedMetrics : CtMetrics {
    int cw = 7;
    int ch = 14;
    wxRealPoint ppmm{96 / 25.4, 96 / 25.4};
    wxString surface = "FixedMetrics";
    std::map<wxString, int> widths;

    wxSize textExtent(const wxString& text, const wxFont&) const override
    {
        auto it = widths.find(text);
        return wxSize(it != widths.end() ? it->second : int(text.length()) * cw, ch);
    }
    int charWidth(const wxFont&) const override { return cw; }
    int charHeight(const wxFont&) const override { return ch; }
    wxRealPoint pixelsPerMM() const override { return ppmm; }
    wxString surfaceClass() const override { return surface; }
};

} // namespace tvltest
