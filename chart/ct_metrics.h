// Layout measurements of a drawing surface, kept behind one small interface so that layout
// does not depend on the fonts a machine happens to have.
#pragma once

#include "ct_defs.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxFont;

/// What layout needs to know about a surface: text sizes and its resolution.
class CT_API CtMetrics {
public:
    virtual ~CtMetrics() = default;
    /// Width and height of the text drawn in the font.
    virtual wxSize textExtent(const wxString& text, const wxFont& font) const = 0;
    /// Average character width of the font.
    virtual int charWidth(const wxFont& font) const = 0;
    /// Character height (line height) of the font.
    virtual int charHeight(const wxFont& font) const = 0;
    /// Pixels per millimetre, horizontally and vertically.
    virtual wxRealPoint pixelsPerMM() const = 0;
    /// Name of the surface's class; a zone lays out again when it changes.
    virtual wxString surfaceClass() const = 0;
};

/// Measurements of a real device context; the DC's own font is left as it was.
class CT_API CtDcMetrics : public CtMetrics {
public:
    explicit CtDcMetrics(wxDC& dc) : dc(dc) {}
    wxSize textExtent(const wxString& text, const wxFont& font) const override;
    int charWidth(const wxFont& font) const override;
    int charHeight(const wxFont& font) const override;
    /// Size in pixels over size in millimetres; the screen's when the device reports 0 mm.
    wxRealPoint pixelsPerMM() const override;
    wxString surfaceClass() const override;

private:
    wxDC& dc;
};
