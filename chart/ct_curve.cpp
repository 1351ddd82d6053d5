/*
 * Draws a data series as a line through its bars and paints the small legend sample that goes with
 * it. display clips the visible bars to those the series covers, turns values into pixels and then
 * takes one of two paths: whole runs of points for a single colour, or separate segments when the
 * colour can change from bar to bar. Values without a pixel interrupt the line in both. getMargins
 * reports the room a thick pen needs at the edges, and getLegend keeps its last bitmap for
 * repeated paints. The line kinds at the end differ in name, label and pen style.
 */
#include "ct_curve.h"

#include "ct_color_scheme.h"
#include "ct_errors.h"
#include "ct_native_path.h"
#include "ct_paint_tools.h"
#include "ct_series_label.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/intl.h>

#include <memory>
#include <vector>

namespace {

const CtAtom& dataKey()
{
    static const CtAtom key("DATA");
    return key;
}

// A toolkit DC wrapped in an anti-aliasing graphics context, or null for DCs that smooth already
// or are of other kinds (drawn into directly).
std::unique_ptr<wxGCDC> smoothingWrapper(wxDC& dc)
{
    if (wxMemoryDC* m = dynamic_cast<wxMemoryDC*>(&dc)) {
        // The toolkit's memory DCs paint through an anti-aliasing graphics context of their
        // own: a wrapper would only make a second context on the same pixels for every curve.
        if (wxGraphicsContext* gc = m->GetGraphicsContext(); gc && gc->GetAntialiasMode() == wxANTIALIAS_DEFAULT)
            return nullptr;
        return std::unique_ptr<wxGCDC>(new wxGCDC(*m));
    }
    if (wxWindowDC* w = dynamic_cast<wxWindowDC*>(&dc))
        return std::unique_ptr<wxGCDC>(new wxGCDC(*w));
#if wxUSE_PRINTING_ARCHITECTURE
    if (wxPrinterDC* p = dynamic_cast<wxPrinterDC*>(&dc))
        return std::unique_ptr<wxGCDC>(new wxGCDC(*p));
#endif
    return nullptr;
}

} // namespace

const Corv_vector<CtDataInfo>& CtCurve::getParamInfos() const
{
    return ctDataParamInfos();
}

int CtCurve::display(wxDC& target, unsigned first, unsigned last, const CtScale& xs, const CtScale& ys) const
{
    // Declared first and so destroyed last: the wrapper must outlive the drawing below, which goes
    // through it.
    std::unique_ptr<wxGCDC> smooth = smoothingWrapper(target);
    wxDC& dc = smooth ? static_cast<wxDC&>(*smooth) : target;

    CtSeries s;
    if (getDataSeries(dataKey(), s) != eNoError)
        return eSeriesNotAvailable;
    if (!ctUsable(s))
        return eInvalidData;
    // Both ends are clipped: visible bars 100 to 200 and a series covering 120 to 180 leave 120 to
    // 180. A series starting at bar 250 gives from 250 and to 200, which ends the call just below.
    const unsigned from = first > s.first ? first : s.first;
    const unsigned to = last < s.last ? last : s.last;
    // Scrolled to bars where the series has no value yet (a long average): nothing to draw, and
    // no reason to stop the zone's other graphics.
    if (to < from)
        return eNoError;

    // Taken after the early returns, which leave the pen alone; from here on the code runs through
    // to the line that restores it.
    const wxPen kept = dc.GetPen();
    CtObjectSmartPtr<CtColorScheme> scheme(getColorScheme(false));
    const bool uni = !scheme || scheme->isUniColor();
    const wxPenStyle style = static_cast<wxPenStyle>(penStyle);

    // Values that are NaN or infinite have no point: the line breaks there.
    auto pointOf = [&](unsigned i, wxPoint& p) {
        int px = 0, py = 0;
        if (!ctFinitePixel(ys, ctValueAt(s, i), py))
            return false;
        px = valueToPixel(xs, double(i));
        p = wxPoint(px, py);
        return true;
    };

    if (uni) {
        // Bar 0 stands for any bar here, since the scheme has one colour.
        const wxColour colour = scheme ? scheme->getBarColor(0) : *wxBLACK;
        dc.SetPen(ctPen(colour, penWidth, style));
        std::vector<wxPoint> run;
        // Draws the points gathered so far as one line and starts afresh. For bars 10 to 16 with
        // NaN at 13 the runs are 10 to 12 and 14 to 16. A lone value between two gaps has no
        // segment and is not drawn.
        auto flush = [&]() {
            if (run.size() >= 2)
                ctDrawLines(dc, int(run.size()), run.data());
            run.clear();
        };
        for (unsigned i = from;; ++i) {
            wxPoint p;
            if (pointOf(i, p))
                run.push_back(p);
            else
                flush();
            // Leaving at the last bar, before the increment, keeps the loop finite even when to is
            // the largest unsigned value.
            if (i == to)
                break;
        }
        // The last run has no gap after it to trigger its drawing.
        flush();
    } else {
        wxPen pen = ctPen(scheme->getBarColor(from), penWidth, style);
        dc.SetPen(pen);
        wxPoint prev;
        bool havePrev = pointOf(from, prev);
        for (unsigned i = from; i < to;) {
            ++i;
            // A segment takes the colour of the bar it ends at: the one from bar 10 to bar 11 is
            // painted in the colour of bar 11. The colour of the first visible bar thus shows on
            // no segment unless a later bar shares it.
            const wxColour c = scheme->getBarColor(i);
            // The pen is handed to the DC only on a colour change, not for each segment.
            if (c != pen.GetColour()) {
                pen.SetColour(c);
                dc.SetPen(pen);
            }
            wxPoint p;
            const bool have = pointOf(i, p);
            if (have && havePrev)
                dc.DrawLine(prev, p);
            // After a gap prev holds no real point; havePrev keeps the next segment from starting
            // there.
            prev = p;
            havePrev = have;
        }
    }
    dc.SetPen(kept);
    return eNoError;
}

int CtCurve::getMargins(unsigned first, unsigned last, const CtScale&, const CtScale& ys, wxPoint& topLeft,
                        wxPoint& bottomRight) const
{
    const CtRange<double> range = getDataRange(first, last);
    if (range.isEmpty())
        return eSetupNotCalled;
    if (ys.max < ys.min)
        return eInvalidInput;
    topLeft.x = bottomRight.x = 0;
    // Only the part of the pen width that the value scale does not already leave free is asked
    // for. With a pen of width 2, a lowest value on the scale's edge needs 2 pixels, one pixel of
    // distance leaves 1, and five pixels leave 0.
    const int below = ctPixelSpan(ys, range.min, ys.min);
    bottomRight.y = below < penWidth ? penWidth - below : 0;
    const int above = ctPixelSpan(ys, ys.max, range.max);
    topLeft.y = above < penWidth ? penWidth - above : 0;
    return eNoError;
}

wxBitmap CtCurve::getLegend(const wxFont& font, const wxColour& fg, const wxColour& bg, int length) const
{
    const CtSeriesId& id = getSeries(dataKey());
    if (id.isInvalid())
        return wxNullBitmap;
    wxString label;
    if (!getSeriesLabel(id, label) || label.empty())
        return wxNullBitmap;

    // Without a scheme the line paints black, and so does its sample.
    wxColour colour = *wxBLACK;
    if (CtColorScheme* scheme = getColorScheme(false)) {
        const Corv_vector<CtColorInfo>& colours = scheme->getColorInfos();
        // A scheme with several colours is represented by its first, for the comparing schemes the
        // rising one.
        if (!colours.empty())
            colour = colours.front().colour;
    }
    const Legend& last = lastLegend;
    // Everything the bitmap shows that can change is compared. Pen style and width are left out
    // because they are fixed at construction; a setter for them would have to be added to this
    // test.
    if (last.bitmap.IsOk() && last.length == length && last.label == label && last.line == colour && last.fg == fg &&
        last.bg == bg && last.font == font)
        return last.bitmap;

    const int p = font.GetPointSize();
    // The layout follows the point size. With 12 points, a length of 20 and a text 50 wide: q is
    // 3, h is 18 and the width 20 + 9 + 50 = 79. The line runs from x 3 to 23, the text starts at
    // 26 and ends at 76, leaving 3 on the right.
    const int q = p / 4, h = p + p / 2;
    wxMemoryDC mdc;
    mdc.SetFont(font);
    wxCoord tw = 0, th = 0;
    mdc.GetTextExtent(label, &tw, &th);
    const int width = length + 3 * q + tw;
    // A bitmap needs a positive size; a font of point size 0, for one, gives a height of 0.
    if (width <= 0 || h <= 0)
        return wxNullBitmap;
    wxBitmap bitmap(width, h);
    mdc.SelectObject(bitmap);
    mdc.SetBrush(wxBrush(bg, wxBRUSHSTYLE_SOLID));
    mdc.SetPen(ctPen(bg, 1));
    mdc.DrawRectangle(0, 0, width, h);

    mdc.SetPen(ctPen(colour, penWidth, static_cast<wxPenStyle>(penStyle)));
    const int ly = h / 2 - penWidth / 2;
    mdc.DrawLine(q, ly, q + length, ly);
    mdc.SetTextForeground(fg);
    mdc.SetBackgroundMode(wxTRANSPARENT);
    mdc.DrawText(label, 2 * q + length, h / 2 - th / 2);
    // The bitmap has to be released from the memory DC before it is stored and handed out.
    mdc.SelectObject(wxNullBitmap);
    lastLegend = Legend{label, font, fg, bg, colour, length, bitmap};
    return bitmap;
}

// Defines getName and getDisplayText for one line kind. Each class gets its own statics, created
// at the first call, so the label keeps the language in force at that moment.
#define TVL_CURVE_KIND(Class, name, text)                                                                    \
    const CtAtom& Class::getName() const                                                                    \
    {                                                                                                        \
        static const CtAtom atom(name);                                                                      \
        return atom;                                                                                         \
    }                                                                                                        \
    const wxString& Class::getDisplayText() const                                                           \
    {                                                                                                        \
        static const wxString label = _(text);                                                               \
        return label;                                                                                        \
    }

// No semicolons: each line expands to two complete function definitions.
TVL_CURVE_KIND(CtSolidCurve, "SOLIDLINE", "Solid Line")
TVL_CURVE_KIND(CtDottedCurve, "DOTTEDLINE", "Dotted Line")
TVL_CURVE_KIND(CtLongDashCurve, "LONGDASHLINE", "LongDash Line")
TVL_CURVE_KIND(CtShortDashCurve, "SHORTDASHLINE", "ShortDash Line")
TVL_CURVE_KIND(CtDashDotCurve, "DASHDOTLINE", "DashDot Line")
