// A small diagonal cross at the value of each bar.
#pragma once

#include "ct_drawable.h"

/// Crosses as wide as the bar spacing allows, ANDed into what lies under them.
class CT_API CtMarks : public CtDrawable {
public:
    CtMarks() = default;
    CtDrawable* clone() const override { return new CtMarks(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    /// The parameter DATA (an indicator output).
    const Corv_vector<CtDataInfo>& getParamInfos() const override;
    /// A cross at each visible bar with a finite value: 0; 32 without the series, 38 for a series
    /// without values.
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override;
    /// Room for half a cross above and below the value scale: 0; 42 before setup, 55 for an empty
    /// value scale.
    int getMargins(unsigned first, unsigned last, const CtScale& x, const CtScale& y, wxPoint& topLeft,
                   wxPoint& bottomRight) const override;

protected:
    CtMarks(const CtMarks& other) = default;
};

/// Size of a mark on that bar scale: the bar spacing less a sixth.
CT_API int ctMarkSize(const CtScale& x);
