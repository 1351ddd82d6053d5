// Line graphics: the values of consecutive bars joined by straight segments.
#pragma once

#include "ct_drawable.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/peninfobase.h>

/// A line through the values of its DATA series in a pen style and width of its own; the only
/// drawable with a legend.
class CT_API CtCurve : public CtDrawable {
public:
    /// The parameter DATA (an indicator output).
    const Corv_vector<CtDataInfo>& getParamInfos() const override;
    /// Joins the finite values of the visible bars (smoothed on toolkit DCs); 0 also when no
    /// bar of the series is visible; 32 without the series, 38 for a series without values.
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override;
    /// Room the pen width needs above and below the value scale: 0; 42 before setup, 55 for an
    /// empty value scale.
    int getMargins(unsigned first, unsigned last, const CtScale& x, const CtScale& y, wxPoint& topLeft,
                   wxPoint& bottomRight) const override;
    /// A sample of the line followed by the label of the bound series; null when DATA is unbound.
    wxBitmap getLegend(const wxFont& font, const wxColour& fg, const wxColour& bg, int length) const override;

    int getPenStyle() const { return penStyle; }
    int getPenWidth() const { return penWidth; }

protected:
    explicit CtCurve(int penStyle = wxPENSTYLE_SOLID, int penWidth = 2) : penStyle(penStyle), penWidth(penWidth) {}
    CtCurve(const CtCurve& other) = default;

private:
    int penStyle;
    int penWidth;
    // The zone asks for the legend at every paint; the last one is kept with what it shows.
    struct Legend {
        wxString label;
        wxFont font;
        wxColour fg, bg, line;
        int length = -1;
        wxBitmap bitmap;
    };
    mutable Legend lastLegend;
};

/// A solid line ("SOLIDLINE").
class CT_API CtSolidCurve : public CtCurve {
public:
    CtSolidCurve() : CtCurve(wxPENSTYLE_SOLID, 2) {}
    CtDrawable* clone() const override { return new CtSolidCurve(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;

protected:
    CtSolidCurve(const CtSolidCurve& other) = default;
};

/// A dotted line ("DOTTEDLINE").
class CT_API CtDottedCurve : public CtCurve {
public:
    CtDottedCurve() : CtCurve(wxPENSTYLE_DOT, 2) {}
    CtDrawable* clone() const override { return new CtDottedCurve(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;

protected:
    CtDottedCurve(const CtDottedCurve& other) = default;
};

/// A line of long dashes ("LONGDASHLINE").
class CT_API CtLongDashCurve : public CtCurve {
public:
    CtLongDashCurve() : CtCurve(wxPENSTYLE_LONG_DASH, 2) {}
    CtDrawable* clone() const override { return new CtLongDashCurve(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;

protected:
    CtLongDashCurve(const CtLongDashCurve& other) = default;
};

/// A line of short dashes ("SHORTDASHLINE").
class CT_API CtShortDashCurve : public CtCurve {
public:
    CtShortDashCurve() : CtCurve(wxPENSTYLE_SHORT_DASH, 2) {}
    CtDrawable* clone() const override { return new CtShortDashCurve(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;

protected:
    CtShortDashCurve(const CtShortDashCurve& other) = default;
};

/// A dash-dot line ("DASHDOTLINE").
class CT_API CtDashDotCurve : public CtCurve {
public:
    CtDashDotCurve() : CtCurve(wxPENSTYLE_DOT_DASH, 2) {}
    CtDrawable* clone() const override { return new CtDashDotCurve(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;

protected:
    CtDashDotCurve(const CtDashDotCurve& other) = default;
};
