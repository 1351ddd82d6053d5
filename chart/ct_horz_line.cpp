/*
 * Draws one level across the visible bars, taking its height from the constant bound to the offset
 * parameter. Because that parameter is a constant, the base setup resolves no series for it and
 * display reads the binding directly.
 */
#include "ct_horz_line.h"

#include "ct_color_scheme.h"
#include "ct_errors.h"
#include "ct_paint_tools.h"

#include <wx/intl.h>

namespace {
const CtAtom& offsetKey()
{
    static const CtAtom key("YOffset");
    return key;
}
} // namespace

const CtAtom& CtHorzLine::getName() const
{
    static const CtAtom atom("HORZLINE");
    return atom;
}

const wxString& CtHorzLine::getDisplayText() const
{
    static const wxString text = _("Horizontal Line");
    return text;
}

const Corv_vector<CtDataInfo>& CtHorzLine::getParamInfos() const
{
    static Corv_vector<CtDataInfo> infos;
    // Filled on the first call and kept; the check stops later calls from adding the parameter
    // twice.
    if (infos.empty())
        infos.push_back(CtDataInfo{offsetKey(), _("Offset"), eConstant});
    return infos;
}

int CtHorzLine::display(wxDC& dc, unsigned first, unsigned last, const CtScale& xs, const CtScale& ys) const
{
    const CtSeriesId& id = getSeries(offsetKey());
    if (id.isInvalid())
        return eHorzLineOffsetNotSet;
    const double v = id.value;
    // A NaN level fails both comparisons below yet has no row: out of range as well.
    int py = 0;
    // Both ends of the scale count as inside: on a scale of 0 to 100, level 100 is drawn and 100.5
    // is refused.
    if (v < ys.min || v > ys.max || !ctFinitePixel(ys, v, py))
        return eDataOutOfRange;
    CtColorScheme* scheme = getColorScheme(false);
    // One line has one colour, so the scheme is asked for bar 0.
    const wxColour colour = scheme ? scheme->getBarColor(0) : *wxLIGHT_GREY;
    const wxPen kept = dc.GetPen();
    CtCrispPixels crisp(dc);
    dc.SetPen(ctPen(colour, 1, static_cast<wxPenStyle>(penStyle)));
    dc.DrawLine(valueToPixel(xs, double(first)), py, valueToPixel(xs, double(last)), py);
    dc.SetPen(kept);
    return eNoError;
}
