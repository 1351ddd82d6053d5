/*
 * Draws a diagonal cross at each finite value of a series and reports the room those crosses need
 * above and below the data. Cross size follows the bar width through ctMarkSize, which display and
 * getMargins both use, so a change there affects the painting and the reserved room together. Both
 * depend on an earlier setup for the series.
 */
#include "ct_marks.h"

#include "ct_color_scheme.h"
#include "ct_errors.h"
#include "ct_paint_tools.h"
#include "ct_raster_and.h"

#include <wx/intl.h>

#include <algorithm>
#include <climits>

int ctMarkSize(const CtScale& x)
{
    // Takes about five sixths of a bar so that neighbours keep a gap: a width of 13 gives 13 - 2 =
    // 11. Below 6 pixels the division yields 0 and the full width is used.
    const int w = ctPixelSpan(x, 0, 1);
    return w - w / 6;
}

const CtAtom& CtMarks::getName() const
{
    static const CtAtom atom("MARKS");
    return atom;
}

const wxString& CtMarks::getDisplayText() const
{
    static const wxString text = _("Marks");
    return text;
}

const Corv_vector<CtDataInfo>& CtMarks::getParamInfos() const
{
    return ctDataParamInfos();
}

int CtMarks::display(wxDC& target, unsigned first, unsigned last, const CtScale& xs, const CtScale& ys) const
{
    CtSeries s;
    if (getDataSeries(getParamInfos().front().key, s) != eNoError)
        return eSeriesNotAvailable;
    if (!ctUsable(s))
        return eInvalidData;
    const unsigned from = std::max(first, s.first);
    const unsigned to = std::min(last, s.last);
    if (to < from)
        return eNoError;
    // Arm length from the centre, rounded up: size 11 gives 6, size 5 gives 3.
    const int h = (ctMarkSize(xs) + 1) / 2;

    // The pass covers the zone's value span and the arms of the crosses beyond it; of that, only
    // the rows of the values and their arms can change, and only those are combined.
    int rowTop = INT_MAX, rowBottom = INT_MIN;
    // The inverted start values hold no row, so the arithmetic below must not run when no value
    // was found.
    if (!ctWidenToRows(ys, s, from, to, rowTop, rowBottom))
        return eNoError; // no value to mark
    // With the zone on rows 20 to 220, values on rows 100 to 150 and h = 6, the pass covers rows
    // 92 to 158. The inner min and max put the two ends of the scale in pixel order, and the extra
    // 2 leaves room for the pen's width.
    const int top = std::max(rowTop, std::min(valueToPixel(ys, ys.max), valueToPixel(ys, ys.min))) - h - 2;
    const int bottom = std::min(rowBottom, std::max(valueToPixel(ys, ys.max), valueToPixel(ys, ys.min))) + h + 2;
    const int left = valueToPixel(xs, double(from)) - h - 2;
    const int right = valueToPixel(xs, double(to)) + h + 2;
    CtRasterAnd pass(target, wxRect(left, top, right - left + 1, bottom - top + 1));
    wxDC& dc = pass.dc();
    CtCrispPixels crisp(dc);

    CtObjectSmartPtr<CtColorScheme> scheme(getColorScheme(false));
    const bool uni = !scheme || scheme->isUniColor();
    wxPen pen = ctPen(uni ? (scheme ? scheme->getBarColor(0) : *wxBLACK) : scheme->getBarColor(from), 2);
    dc.SetPen(pen);
    for (unsigned i = from;; ++i) {
        if (!uni) {
            const wxColour c = scheme->getBarColor(i);
            // The pen is set again just when the colour differs from the previous bar's.
            if (c != pen.GetColour()) {
                pen.SetColour(c);
                dc.SetPen(pen);
            }
        }
        int y = 0;
        if (ctFinitePixel(ys, ctValueAt(s, i), y)) {
            const int x = valueToPixel(xs, double(i));
            dc.DrawLine(x - h, y - h, x + h, y + h);
            dc.DrawLine(x - h, y + h, x + h, y - h);
        }
        // Tested before the increment, so i never passes to, even at the largest unsigned value.
        if (i == to)
            break;
    }
    return eNoError;
}

int CtMarks::getMargins(unsigned first, unsigned last, const CtScale& xs, const CtScale& ys, wxPoint& topLeft,
                        wxPoint& bottomRight) const
{
    // Relies on the range of the resolved series; the points are left untouched on either error.
    const CtRange<double> range = getDataRange(first, last);
    if (range.isEmpty())
        return eSetupNotCalled;
    if (ys.max < ys.min)
        return eInvalidInput;
    topLeft.x = bottomRight.x = 0;
    const int room = ctMarkSize(xs) + 2;
    const int below = ctPixelSpan(ys, range.min, ys.min);
    const int above = ctPixelSpan(ys, ys.max, range.max);
    // Asks for just the missing part: with room 13 and 5 pixels already below the lowest value the
    // margin is 8, and from 13 pixels on it is 0.
    bottomRight.y = below < room ? room - below : 0;
    topLeft.y = above < room ? room - above : 0;
    return eNoError;
}
