// The two graphics every chart has: the price (line, bars or candles) and the volume.
#pragma once

#include "ct_chart_config.h"
#include "ct_curve.h"
#include "ct_histogram.h"
#include "ct_price_bar.h"

namespace Ct {
/// How the price graphic draws prices.
enum CtPriceObjType {
    eLine = 1,   ///< a line of closes
    eBar = 2,    ///< open-high-low-close bars
    eCandle = 3, ///< candlesticks
};
} // namespace Ct

/// The price indicator's graphic: a close line, bars or candles, as its type selects, coloured
/// from the chart appearance configuration.
class CT_API CtPriceObj : public CtDrawable {
public:
    /// Candles, with the price colours of the current appearance configuration (loaded once).
    CtPriceObj();
    /// A fresh drawable part; configuration and type copied, line, bar and candle cloned.
    CtDrawable* clone() const override;
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    /// Always the four price columns, so the value range spans lows and highs in every style.
    const Corv_vector<CtDataInfo>& getParamInfos() const override;
    /// Paints with the selected drawable and returns its code.
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override;
    /// Resolves the price columns, recolours the selected drawable's scheme from the
    /// configuration and sets it up; the first failure's code.
    int setup(const CtCalculator* calculator) override;

    /// Stores the type; 1, 2 and 3 also select the line, the bar or the candle.
    void setType(int type);
    int getType() const { return type; }
    /// The normal bar width of the configuration record.
    int getTickWidth() const { return config.tickWidth; }
    const CtPriceObjConfiguration& getConfig() const { return config; }
    /// Replaces the record; colours reach the schemes at the next setup.
    void setConfig(const CtPriceObjConfiguration& c) { config = c; }
    /// The drawable the type selects.
    CtDrawable* getCurrent() const { return current.get(); }

protected:
    CtPriceObj(const CtPriceObj& other);

private:
    void selectCurrent();

    CtPriceObjConfiguration config;
    int type = Ct::eCandle;
    CtObjectSmartPtr<CtBar> bar;
    CtObjectSmartPtr<CtCandle> candle;
    CtObjectSmartPtr<CtSolidCurve> line;
    CtObjectSmartPtr<CtDrawable> current;
};

/// The volume indicator's graphic: a histogram of the volume column, each column in the rising
/// or falling colour of its price bar (or one colour when both are the same).
class CT_API CtVolumeObj : public CtHistogram {
public:
    /// With the volume colours of the current appearance configuration (loaded once).
    CtVolumeObj();
    CtDrawable* clone() const override { return new CtVolumeObj(*this); }
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    /// DATA, always the volume column.
    const Corv_vector<CtDataInfo>& getParamInfos() const override;
    /// Resolves the volume, builds the colour scheme when the colours changed, sets it up.
    int setup(const CtCalculator* calculator) override;

    CtVolumeObjConfiguration getConfig() const;
    /// Replaces the two colours; the next setup builds a new scheme from them.
    void setConfig(const CtVolumeObjConfiguration& c);

protected:
    CtVolumeObj(const CtVolumeObj& other) = default;

private:
    wxColour upColour;
    wxColour downColour;
    bool schemePending = true;
};
