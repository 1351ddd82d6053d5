/*
 * Draws prices as a line, bars or candles, and chooses the colours for those and for the volume
 * graphic. The price object owns one drawable per style and passes display and setup to the one
 * its type selects. Setup must follow a change of type, because that is where the colours of the
 * new style reach its scheme. The volume object keeps two colours and turns them into a scheme in
 * its own setup.
 */
#include "ct_price_obj.h"

#include "ct_color_scheme.h"
#include "ct_errors.h"

#include <wx/intl.h>

CtPriceObj::CtPriceObj()
{
    ensureChartAllConfigLoaded();
    config = gChartAllConfig.priceObj;
    line = new CtSolidCurve;
    bar = new CtBar;
    candle = new CtCandle;
    // Bar and candle share one scheme; setup gives it the colours of the style shown.
    CtObjectSmartPtr<CtColorScheme> prices(new CtPriceColorScheme(*wxGREEN, *wxRED));
    candle->setColorScheme(prices.get());
    bar->setColorScheme(prices.get());
    CtObjectSmartPtr<CtColorScheme> uni(new CtUniColorScheme(*wxBLACK));
    line->setColorScheme(uni.get());
    // Comes last because it takes its pointer from the three drawables made above.
    selectCurrent();
}

CtPriceObj::CtPriceObj(const CtPriceObj& other)
    : CtDrawable(), config(other.config), type(other.type),
      bar(static_cast<CtBar*>(other.bar->clone())), candle(static_cast<CtCandle*>(other.candle->clone())),
      line(static_cast<CtSolidCurve*>(other.line->clone()))
{
    // Selects among the clones just made; the pointer held by other leads to other's own
    // drawables.
    selectCurrent();
}

CtDrawable* CtPriceObj::clone() const
{
    return new CtPriceObj(*this);
}

const CtAtom& CtPriceObj::getName() const
{
    static const CtAtom atom("PRICEOBJ");
    return atom;
}

const wxString& CtPriceObj::getDisplayText() const
{
    static const wxString text = _("Price Graphic");
    return text;
}

const Corv_vector<CtDataInfo>& CtPriceObj::getParamInfos() const
{
    // The list is the same for each type, so a line also reports OPEN, HIGH, LOW and CLOSE.
    return candle->getParamInfos();
}

void CtPriceObj::selectCurrent()
{
    switch (type) {
    case Ct::eLine: current = line.get(); break;
    case Ct::eBar: current = bar.get(); break;
    case Ct::eCandle: current = candle.get(); break;
    // An unknown type leaves the previous choice in place, so display goes on drawing the last
    // valid style.
    default: break;
    }
}

void CtPriceObj::setType(int t)
{
    type = t;
    selectCurrent();
}

int CtPriceObj::display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const
{
    return current ? current->display(dc, first, last, x, y) : eInvalidObject;
}

int CtPriceObj::setup(const CtCalculator* calculator)
{
    int rc = CtDrawable::setup(calculator);
    if (rc != eNoError)
        return rc;
    if (!current)
        return eInvalidObject;
    // The casts below give null for a missing scheme or one of another kind, which then keeps its
    // own colours.
    CtColorScheme* scheme = current->getColorScheme(false);
    switch (type) {
    case Ct::eLine:
        if (dynamic_cast<CtUniColorScheme*>(scheme))
            scheme->setColor(CtAtom("COLOR"), config.lineColor);
        break;
    case Ct::eBar:
        if (dynamic_cast<CtPriceColorScheme*>(scheme)) {
            scheme->setColor(CtAtom("ASC_COLOR"), config.barUpColor);
            scheme->setColor(CtAtom("DSC_COLOR"), config.barDownColor);
        }
        break;
    case Ct::eCandle:
        if (dynamic_cast<CtPriceColorScheme*>(scheme)) {
            scheme->setColor(CtAtom("ASC_COLOR"), config.candleUpColor);
            scheme->setColor(CtAtom("DSC_COLOR"), config.candleDownColor);
        }
        break;
    default: break;
    }
    // Runs after the colours are set, so the drawable is set up with its scheme already up to
    // date.
    return current->setup(calculator);
}

CtVolumeObj::CtVolumeObj()
{
    ensureChartAllConfigLoaded();
    upColour = gChartAllConfig.volumeObj.priceUpColor;
    downColour = gChartAllConfig.volumeObj.priceDownColor;
}

const CtAtom& CtVolumeObj::getName() const
{
    static const CtAtom atom("VOLUMEOBJ");
    return atom;
}

const wxString& CtVolumeObj::getDisplayText() const
{
    static const wxString text = _("Volume Graphic");
    return text;
}

const Corv_vector<CtDataInfo>& CtVolumeObj::getParamInfos() const
{
    static Corv_vector<CtDataInfo> infos;
    if (infos.empty())
        infos.push_back(CtDataInfo{CtAtom("DATA"), _("Volume"), eVolume});
    return infos;
}

int CtVolumeObj::setup(const CtCalculator* calculator)
{
    const int rc = CtDrawable::setup(calculator);
    if (rc != eNoError)
        return rc;
    CtColorScheme* held = getColorScheme(false);
    // A scheme already held stays in use until setConfig marks new colours as pending.
    if (!schemePending && held)
        return held->setup(calculator);
    CtObjectSmartPtr<CtColorScheme> scheme;
    // Two equal colours, say red for both up and down, need no comparison of prices, so a
    // single-colour scheme does.
    if (downColour == upColour)
        scheme = new CtUniColorScheme(downColour);
    else
        scheme = new CtPriceColorScheme(upColour, downColour);
    setColorScheme(scheme.get());
    schemePending = false;
    return scheme->setup(calculator);
}

CtVolumeObjConfiguration CtVolumeObj::getConfig() const
{
    CtVolumeObjConfiguration c;
    c.priceUpColor = upColour;
    c.priceDownColor = downColour;
    return c;
}

void CtVolumeObj::setConfig(const CtVolumeObjConfiguration& c)
{
    upColour = c.priceUpColor;
    downColour = c.priceDownColor;
    // The held scheme is untouched here: getConfig reports the new colours at once, but the next
    // setup builds the scheme from them, replacing whichever one is held.
    schemePending = true;
}
