// A level drawn across the zone.
#pragma once

#include "ct_drawable.h"

#include <wx/peninfobase.h>

/// A horizontal line at the constant bound to YOffset; the constant also widens the value range.
class CT_API CtHorzLine : public CtDrawable {
public:
    /// A line in that pen style (dotted by default).
    explicit CtHorzLine(int penStyle = wxPENSTYLE_DOT) : penStyle(penStyle) {}
    CtDrawable* clone() const override { return new CtHorzLine(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    /// The parameter YOffset (a constant).
    const Corv_vector<CtDataInfo>& getParamInfos() const override;
    /// The line across bars first..last: 0; 45 when YOffset is not bound to a constant, 40 when
    /// the level lies outside the value scale.
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override;

    int getPenStyle() const { return penStyle; }

protected:
    CtHorzLine(const CtHorzLine& other) = default;

private:
    int penStyle;
};
