// Filled areas: between a series and a base level, and between two series.
#pragma once

#include "ct_drawable.h"

/// Fills between the CLIFF series and the constant BASE wherever the cliff lies at or above the
/// base (at or below for the inverted kind); a lightened fill with a darkened outline, ANDed into
/// what lies under it.
class CT_API CtMountainBase : public CtDrawable {
public:
    /// CLIFF (an indicator output) and BASE (a constant).
    const Corv_vector<CtDataInfo>& getParamInfos() const override;

protected:
    CtMountainBase() = default;
    CtMountainBase(const CtMountainBase& other) = default;

    /// Paints the side of the base that inverted selects: 0; 32 without the cliff, 44 without a
    /// base, 38 for a cliff without values.
    int paint(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y, bool inverted) const;
};

/// The area where the cliff lies at or above the base ("MOUNTAIN").
class CT_API CtMountain : public CtMountainBase {
public:
    CtMountain() = default;
    CtDrawable* clone() const override { return new CtMountain(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override
    {
        return paint(dc, first, last, x, y, false);
    }

protected:
    CtMountain(const CtMountain& other) = default;
};

/// The area where the cliff lies at or below the base ("INVERTEDMOUNTAIN").
class CT_API CtInvertedMountain : public CtMountainBase {
public:
    CtInvertedMountain() = default;
    CtDrawable* clone() const override { return new CtInvertedMountain(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override
    {
        return paint(dc, first, last, x, y, true);
    }

protected:
    CtInvertedMountain(const CtInvertedMountain& other) = default;
};

/// The area between LOWER_CLIFF and UPPER_CLIFF wherever the upper lies at or above the lower.
class CT_API CtMountainBand : public CtDrawable {
public:
    CtMountainBand() = default;
    CtDrawable* clone() const override { return new CtMountainBand(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    /// LOWER_CLIFF and UPPER_CLIFF (indicator outputs).
    const Corv_vector<CtDataInfo>& getParamInfos() const override;
    /// Paints the band over the visible bars: 0; 32 when a cliff is unresolved, 38 for a cliff
    /// without values.
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override;

protected:
    CtMountainBand(const CtMountainBand& other) = default;
};
