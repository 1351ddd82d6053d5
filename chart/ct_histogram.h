// Columns from the zero line to the value of each bar.
#pragma once

#include "ct_drawable.h"

/// One column per bar from the zero row (clamped into the zone) to the bar's value, ANDed into
/// what lies under it so that grid lines stay visible.
class CT_API CtHistogram : public CtDrawable {
public:
    CtHistogram() = default;
    CtDrawable* clone() const override { return new CtHistogram(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    /// The parameter DATA (an indicator output).
    const Corv_vector<CtDataInfo>& getParamInfos() const override;
    /// Paints the columns of the visible bars with finite values: 0; 32 without the series, 38 for
    /// a series without values.
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override;

protected:
    CtHistogram(const CtHistogram& other) = default;
};
