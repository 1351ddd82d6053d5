// The price graphics that show all four prices of a bar: open-high-low-close bars and candles.
#pragma once

#include "ct_drawable.h"

/// Shared parameters of the bar and the candle: OPEN, HIGH, LOW, CLOSE, always the price columns.
class CT_API CtOhlcDrawable : public CtDrawable {
public:
    /// OPEN, HIGH, LOW, CLOSE (the price columns, whatever is bound).
    const Corv_vector<CtDataInfo>& getParamInfos() const override;

protected:
    CtOhlcDrawable() = default;
    CtOhlcDrawable(const CtOhlcDrawable& other) = default;

    /// Looks up the four series and the bars to draw (the close series decides): 0, 32 when one
    /// is missing, 38 when one has no values.
    int prepare(unsigned first, unsigned last, CtSeries (&s)[4], unsigned& from, unsigned& to) const;
};

/// A vertical line from low to high with the open tick to the left and the close tick to the right,
/// as wide as the bar spacing allows.
class CT_API CtBar : public CtOhlcDrawable {
public:
    CtBar() = default;
    CtDrawable* clone() const override { return new CtBar(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    /// Paints the visible bars (black without a scheme): 0; 32 or 38 as prepare says.
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override;

protected:
    CtBar(const CtBar& other) = default;
};

/// A body between open and close in the bar's scheme colour, outlined in black, with a wick from
/// low to high.
class CT_API CtCandle : public CtOhlcDrawable {
public:
    CtCandle() = default;
    CtDrawable* clone() const override { return new CtCandle(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    /// Paints the visible bars: 0 (also when none is visible); 32 or 38 as prepare says, 43
    /// without a colour scheme.
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override;

protected:
    CtCandle(const CtCandle& other) = default;
};
