#include "ct_histogram.h"

#include "ct_color_scheme.h"
#include "ct_errors.h"
#include "ct_paint_tools.h"
#include "ct_raster_and.h"

#include <wx/intl.h>

#include <algorithm>

const CtAtom& CtHistogram::getName() const
{
    static const CtAtom atom("HISTOGRAM");
    return atom;
}

const wxString& CtHistogram::getDisplayText() const
{
    static const wxString text = _("Histogram");
    return text;
}

const Corv_vector<CtDataInfo>& CtHistogram::getParamInfos() const
{
    return ctDataParamInfos();
}

int CtHistogram::display(wxDC& target, unsigned first, unsigned last, const CtScale& xs, const CtScale& ys) const
{
    const Corv_vector<CtDataInfo>& params = getParamInfos();
    CtSeries s;
    if (params.empty() || getDataSeries(params.front().key, s) != eNoError)
        return eSeriesNotAvailable;
    if (!ctUsable(s))
        return eInvalidData;
    const unsigned from = std::max(first, s.first);
    const unsigned to = std::min(last, s.last);
    if (to < from)
        return eNoError;

    const int w = ctPixelSpan(xs, double(from), double(from) + 1);
    const int cw = w - w / 6;
    const int half = cw / 2;
    const int base = ctBaseRow(ys, 0.0);

    // The pass covers the columns and the zone's value span; of that, only the rows from the base
    // to the farthest values can change, and only those are combined.
    int top = base, bottom = base;
    ctWidenToRows(ys, s, from, to, top, bottom);
    top = std::max(top, std::min(valueToPixel(ys, ys.max), valueToPixel(ys, ys.min)));
    bottom = std::min(bottom, std::max(valueToPixel(ys, ys.max), valueToPixel(ys, ys.min)));
    const int left = valueToPixel(xs, double(from)) - half - 1;
    const int right = valueToPixel(xs, double(to)) - half + cw + 1;
    CtObjectSmartPtr<CtColorScheme> scheme(getColorScheme(false));
    const bool perBar = scheme && !scheme->isUniColor();
    // Columns of one colour paint over each other alike, and columns of two colours never meet
    // while they stand a column's width apart. Where none do, the columns need no layer to AND.
    bool meet = false;
    if (perBar) {
        bool havePrev = false;
        int prevX = 0;
        wxColour prev;
        for (unsigned i = from; !meet; ++i) {
            int y = 0;
            if (ctFinitePixel(ys, ctValueAt(s, i), y)) {
                const int x = valueToPixel(xs, double(i));
                const wxColour c = scheme->getBarColor(i);
                meet = havePrev && x - prevX < cw && c != prev;
                havePrev = true;
                prevX = x;
                prev = c;
            }
            if (i == to)
                break;
        }
    }
    CtRasterAnd pass(target, wxRect(left, top - 1, right - left + 1, bottom - top + 3),
                     meet ? CtRasterAnd::eAnyShapes : CtRasterAnd::eSolidBoxes);
    CtCrispPixels crisp(pass.dc());

    wxColour colour = perBar ? scheme->getBarColor(from) : (scheme ? scheme->getBarColor(0) : *wxBLACK);
    CtShapeBatch bars(pass, ctPen(colour, 1));
    bool havePrev = false;
    int prevX = 0;

    for (unsigned i = from;; ++i) {
        if (perBar)
            colour = scheme->getBarColor(i);
        int y = 0;
        if (ctFinitePixel(ys, ctValueAt(s, i), y)) {
            const int x = valueToPixel(xs, double(i));
            if (havePrev && x - prevX < cw)
                bars.flush();
            havePrev = true;
            prevX = x;
            // A column below the base spans from the base down to the value.
            const int h = base - y;
            if (h > 0)
                bars.bar(x - half, y, cw, h, colour);
            else if (h < 0)
                bars.bar(x - half, base, cw, -h, colour);
        }
        if (i == to)
            break;
    }
    bars.flush();
    return eNoError;
}
