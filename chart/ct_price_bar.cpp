#include "ct_price_bar.h"

#include "ct_color_scheme.h"
#include "ct_errors.h"
#include "ct_paint_tools.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdlib>

namespace {

enum { kOpen, kHigh, kLow, kClose };

// Pixels of the four prices of bar i; false when one of them has none (NaN, infinite).
bool barPixels(const CtSeries (&s)[4], unsigned i, const CtScale& ys, int (&px)[4])
{
    for (int k = 0; k < 4; ++k) {
        if (i < s[k].first || i > s[k].last || !ctFinitePixel(ys, ctValueAt(s[k], i), px[k]))
            return false;
    }
    return true;
}

} // namespace

const Corv_vector<CtDataInfo>& CtOhlcDrawable::getParamInfos() const
{
    static Corv_vector<CtDataInfo> infos;
    if (infos.empty()) {
        infos.push_back(CtDataInfo{CtAtom("OPEN"), _("Open"), eOpen});
        infos.push_back(CtDataInfo{CtAtom("HIGH"), _("High"), eHigh});
        infos.push_back(CtDataInfo{CtAtom("LOW"), _("Low"), eLow});
        infos.push_back(CtDataInfo{CtAtom("CLOSE"), _("Close"), eClose});
    }
    return infos;
}

int CtOhlcDrawable::prepare(unsigned first, unsigned last, CtSeries (&s)[4], unsigned& from, unsigned& to) const
{
    const Corv_vector<CtDataInfo>& params = CtOhlcDrawable::getParamInfos();
    for (int k = 0; k < 4; ++k) {
        if (getDataSeries(params[k].key, s[k]) != eNoError)
            return eSeriesNotAvailable;
    }
    for (int k = 0; k < 4; ++k) {
        if (!ctUsable(s[k]))
            return eInvalidData;
    }
    from = std::max(first, s[kClose].first);
    to = std::min(last, s[kClose].last);
    return eNoError;
}

const CtAtom& CtBar::getName() const
{
    static const CtAtom atom("PRICE_BAR");
    return atom;
}

const wxString& CtBar::getDisplayText() const
{
    static const wxString text = _("Price Bar");
    return text;
}

int CtBar::display(wxDC& dc, unsigned first, unsigned last, const CtScale& xs, const CtScale& ys) const
{
    CtSeries s[4];
    unsigned from = 0, to = 0;
    const int rc = prepare(first, last, s, from, to);
    if (rc != eNoError)
        return rc;
    if (from > to)
        return eNoError;

    const int w = ctPixelSpan(xs, double(from), double(from) + 1);
    const int pw = w / 6;
    const int tick = (w - pw) / 2;
    const int penWidth = pw > 0 ? pw : 1;

    CtDcPenBrush kept(dc);
    CtCrispPixels crisp(dc);
    CtObjectSmartPtr<CtColorScheme> scheme(getColorScheme(false));
    const bool uni = !scheme || scheme->isUniColor();
    wxPen pen = ctPen(uni ? (scheme ? scheme->getBarColor(0) : *wxBLACK) : scheme->getBarColor(from), penWidth);
    // Bars of one colour are painted together; their ticks never reach the next bar.
    CtShapeBatch lines(dc, pen);
    for (unsigned i = from;; ++i) {
        if (!uni) {
            const wxColour c = scheme->getBarColor(i);
            if (c != pen.GetColour()) {
                pen.SetColour(c);
                lines.setPen(pen);
            }
        }
        int p[4];
        if (barPixels(s, i, ys, p)) {
            const int x = valueToPixel(xs, double(i));
            // Lines leave out their end point (cairo leaves out the lower one whichever way the
            // line runs): drawn downwards to one row past the lower price, the line covers the
            // rows of both the high and the low.
            lines.line(x, std::min(p[kHigh], p[kLow]), x, std::max(p[kHigh], p[kLow]) + 1);
            lines.line(x - tick, p[kOpen], x + 1, p[kOpen]);
            lines.line(x, p[kClose], x + tick + 1, p[kClose]);
        }
        if (i == to)
            break;
    }
    lines.flush();
    return eNoError;
}

const CtAtom& CtCandle::getName() const
{
    static const CtAtom atom("PRICE_CANDLE");
    return atom;
}

const wxString& CtCandle::getDisplayText() const
{
    static const wxString text = _("Price Candle");
    return text;
}

int CtCandle::display(wxDC& dc, unsigned first, unsigned last, const CtScale& xs, const CtScale& ys) const
{
    CtSeries s[4];
    unsigned from = 0, to = 0;
    const int rc = prepare(first, last, s, from, to);
    if (rc != eNoError)
        return rc;
    CtObjectSmartPtr<CtColorScheme> scheme(getColorScheme(false));
    if (!scheme)
        return eInvalidColorScheme;
    // Bars before the first or after the last of the history: nothing to draw, nothing wrong.
    if (to < from)
        return eNoError;

    const int w = ctPixelSpan(xs, double(from), double(from) + 1);
    const int bw = w - w / 6;
    const int half = bw / 2;

    CtDcPenBrush kept(dc);
    CtCrispPixels crisp(dc);
    // Bodies go before the black of wicks and outlines, which they never reach while the bars
    // stand a body's width apart.
    CtShapeBatch shapes(dc, ctPen(*wxBLACK, 1));
    bool havePrev = false;
    int prevX = 0;
    for (unsigned i = from;; ++i) {
        const wxColour colour = scheme->getBarColor(i);
        int p[4];
        if (barPixels(s, i, ys, p)) {
            const int x = valueToPixel(xs, double(i));
            if (havePrev && x - prevX < bw)
                shapes.flush();
            havePrev = true;
            prevX = x;
            // The body covers the rows of the open and of the close, whichever lies higher; the
            // wicks run downwards (see the bar) from the high to the body and from the body to
            // one row past the low.
            const int top = std::min(p[kOpen], p[kClose]);
            const int bottom = std::max(p[kOpen], p[kClose]);
            shapes.line(x, std::min(p[kHigh], top), x, top);
            shapes.line(x, bottom, x, std::max(p[kLow], bottom) + 1);
            shapes.rectangle(x - half, top, bw, bottom - top + 1, colour);
        }
        if (i == to)
            break;
    }
    shapes.flush();
    return eNoError;
}
