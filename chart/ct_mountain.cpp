#include "ct_mountain.h"

#include "ct_color_scheme.h"
#include "ct_errors.h"
#include "ct_native_path.h"
#include "ct_paint_tools.h"
#include "ct_raster_and.h"

#include <wx/intl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

const CtAtom& cliffKey()
{
    static const CtAtom key("CLIFF");
    return key;
}

const CtAtom& baseKey()
{
    static const CtAtom key("BASE");
    return key;
}

// Outline and fill of a colour: a shade darker and a shade lighter.
void selectTints(wxDC& dc, const wxColour& c)
{
    dc.SetPen(ctPen(ctDarken(c), 0));
    dc.SetBrush(wxBrush(ctLighten(c), wxBRUSHSTYLE_SOLID));
}

// The pass of a filled graphic covers the bars drawn and the value span of the zone, two pixels
// more on each side for the outline; of that, only the rows that the finite values of its series
// reach (and the base row of a mountain) can change, and only those are combined.
wxRect passBounds(const CtScale& xs, const CtScale& ys, unsigned from, unsigned to,
                  std::initializer_list<const CtSeries*> series, const int* baseRow = nullptr)
{
    const int spanTop = std::min(valueToPixel(ys, ys.max), valueToPixel(ys, ys.min)) - 2;
    const int spanBottom = std::max(valueToPixel(ys, ys.max), valueToPixel(ys, ys.min)) + 2;
    int top = baseRow ? *baseRow : INT_MAX, bottom = baseRow ? *baseRow : INT_MIN;
    for (const CtSeries* s : series)
        ctWidenToRows(ys, *s, from, to, top, bottom);
    const bool any = top <= bottom;
    top = any ? std::max(spanTop, top - 2) : spanTop;
    bottom = any ? std::min(spanBottom, bottom + 2) : spanBottom;
    const int left = valueToPixel(xs, double(from)) - 2;
    const int right = valueToPixel(xs, double(to)) + 2;
    return wxRect(left, top, right - left + 1, std::max(0, bottom - top + 1));
}

} // namespace

const Corv_vector<CtDataInfo>& CtMountainBase::getParamInfos() const
{
    static Corv_vector<CtDataInfo> infos;
    if (infos.empty()) {
        infos.push_back(CtDataInfo{cliffKey(), _("Cliff"), eIndicatorOutput});
        infos.push_back(CtDataInfo{baseKey(), _("Base"), eConstant});
    }
    return infos;
}

int CtMountainBase::paint(wxDC& target, unsigned first, unsigned last, const CtScale& xs, const CtScale& ys,
                          bool inverted) const
{
    CtSeries s;
    if (getDataSeries(cliffKey(), s) != eNoError)
        return eSeriesNotAvailable;
    const CtSeriesId& id = getSeries(baseKey());
    if (id.isInvalid())
        return eMountainBaseNotSet;
    const double base = id.value;
    if (!ctUsable(s))
        return eInvalidData;
    const unsigned from = std::max(first, s.first);
    const unsigned to = std::min(last, s.last);
    if (to < from)
        return eNoError;
    const int yb = ctBaseRow(ys, base);

    auto v = [&](unsigned i) { return ctValueAt(s, i); };
    // A value without a pixel (NaN, infinite, not above 0 on a log scale) is never in.
    auto in = [&](unsigned i) {
        const double x = v(i);
        int p;
        if (!ctFinitePixel(ys, x, p))
            return false;
        return inverted ? x <= base : x >= base;
    };
    auto point = [&](unsigned i) { return wxPoint(valueToPixel(xs, double(i)), valueToPixel(ys, v(i))); };

    CtRasterAnd pass(target, passBounds(xs, ys, from, to, {&s}, &yb));
    wxDC& dc = pass.dc();
    CtCrispPixels crisp(dc);
    CtObjectSmartPtr<CtColorScheme> scheme(getColorScheme(false));

    if (!scheme || scheme->isUniColor()) {
        selectTints(dc, scheme ? scheme->getBarColor(0) : *wxCYAN);
        const bool baseFinite = std::isfinite(base);
        unsigned i = from;
        while (true) {
            while (i < to && !in(i))
                ++i;
            if (!in(i))
                break; // i == to and out
            const unsigned runStart = i;
            while (i < to && in(i + 1))
                ++i;
            const unsigned runEnd = i;
            double xs0 = runStart, xe = runEnd;
            // Run ends meet the base where the cliff crosses it, when the neighbour has a value.
            if (baseFinite && runEnd < to && std::isfinite(v(runEnd + 1)))
                xe = runEnd + (v(runEnd) - base) / (v(runEnd) - v(runEnd + 1));
            if (baseFinite && runStart > from && std::isfinite(v(runStart - 1)))
                xs0 = runStart - (v(runStart) - base) / (v(runStart) - v(runStart - 1));
            // Only the bars of the run itself: the bar before it lies beyond the base, and
            // joining it would draw a spike through the base row.
            std::vector<wxPoint> poly;
            poly.push_back(wxPoint(valueToPixel(xs, xs0), yb));
            for (unsigned k = runStart; k <= runEnd; ++k)
                poly.push_back(point(k));
            poly.push_back(wxPoint(valueToPixel(xs, xe), yb));
            poly.push_back(poly.front());
            dc.DrawPolygon(int(poly.size()), poly.data(), 0, 0, wxODDEVEN_RULE);
            if (runEnd >= to)
                break;
            i = runEnd + 1;
        }
    } else {
        wxColour colour = scheme->getBarColor(from);
        selectTints(dc, colour);
        for (unsigned i = from + 1; i <= to && i > from; ++i) {
            // A bar out of the area, or whose left neighbour has no value, has no piece.
            int p;
            if (!in(i) || !ctFinitePixel(ys, v(i - 1), p))
                continue;
            const wxColour c = scheme->getBarColor(i);
            if (c != colour) {
                colour = c;
                selectTints(dc, colour);
            }
            const wxPoint quad[4] = {wxPoint(valueToPixel(xs, double(i - 1)), yb),
                                     wxPoint(valueToPixel(xs, double(i)), yb), point(i), point(i - 1)};
            dc.DrawPolygon(4, quad, 0, 0, wxODDEVEN_RULE);
        }
    }
    return eNoError;
}

const CtAtom& CtMountain::getName() const
{
    static const CtAtom atom("MOUNTAIN");
    return atom;
}

const wxString& CtMountain::getDisplayText() const
{
    static const wxString text = _("Mountain");
    return text;
}

const CtAtom& CtInvertedMountain::getName() const
{
    static const CtAtom atom("INVERTEDMOUNTAIN");
    return atom;
}

const wxString& CtInvertedMountain::getDisplayText() const
{
    static const wxString text = _("Inverted Mountain");
    return text;
}

const CtAtom& CtMountainBand::getName() const
{
    static const CtAtom atom("MOUNTAINBAND");
    return atom;
}

const wxString& CtMountainBand::getDisplayText() const
{
    static const wxString text = _("Mountain Band");
    return text;
}

const Corv_vector<CtDataInfo>& CtMountainBand::getParamInfos() const
{
    static Corv_vector<CtDataInfo> infos;
    if (infos.empty()) {
        infos.push_back(CtDataInfo{CtAtom("LOWER_CLIFF"), _("Lower Cliff"), eIndicatorOutput});
        infos.push_back(CtDataInfo{CtAtom("UPPER_CLIFF"), _("Upper Cliff"), eIndicatorOutput});
    }
    return infos;
}

int CtMountainBand::display(wxDC& target, unsigned first, unsigned last, const CtScale& xs, const CtScale& ys) const
{
    const Corv_vector<CtDataInfo>& params = getParamInfos();
    CtSeries lo, up;
    if (getDataSeries(params[0].key, lo) != eNoError || getDataSeries(params[1].key, up) != eNoError)
        return eSeriesNotAvailable;
    if (!ctUsable(lo) || !ctUsable(up))
        return eInvalidData;
    const unsigned from = std::max({first, lo.first, up.first});
    const unsigned to = std::min({last, lo.last, up.last});
    if (to <= from)
        return eNoError;

    CtRasterAnd pass(target, passBounds(xs, ys, from, to, {&lo, &up}));
    wxDC& dc = pass.dc();
    CtCrispPixels crisp(dc);
    CtObjectSmartPtr<CtColorScheme> scheme(getColorScheme(false));
    const bool uni = !scheme || scheme->isUniColor();
    wxColour colour = uni ? (scheme ? scheme->getBarColor(0) : *wxGREEN) : scheme->getBarColor(from);
    selectTints(dc, colour);
    // Pieces go to the graphics context a few paths at a time: every call there costs far more
    // than the pixels of a piece. The fills of all pieces make one path (pieces share no more
    // than an edge), then their outlines two, every other piece in each: the outlines of
    // neighbours run along one edge, where one path would paint pixels that two calls leave.
    // Pieces with level edges only are left to the DC, which fills and outlines them on a path
    // of its own for rectangles.
    const bool batched = uni && CtNativePath::canPaintOn(dc);
    CtNativePath fills, outlines[2];
    unsigned gathered = 0;
    // The fill of a run of pieces side by side: under the even-odd rule the upright edge two
    // neighbours share counts twice and drops out, so the run fills as one polygon along its
    // lower and upper edges, the same pixels with a fraction of the edges to rasterise.
    std::vector<wxPoint> lower, upper;
    unsigned runEnd = 0;
    auto endRun = [&] {
        if (lower.empty())
            return;
        fills.moveTo(lower.front());
        for (size_t k = 1; k < lower.size(); ++k)
            fills.lineTo(lower[k]);
        for (auto it = upper.rbegin(); it != upper.rend(); ++it)
            fills.lineTo(*it);
        fills.lineTo(lower.front());
        lower.clear();
        upper.clear();
    };
    auto flush = [&] {
        endRun();
        if (!gathered)
            return;
        fills.fill(dc, wxODDEVEN_RULE);
        for (CtNativePath& o : outlines)
            o.stroke(dc);
        fills.clear();
        outlines[0].clear();
        outlines[1].clear();
        gathered = 0;
    };

    for (unsigned i = from + 1; i <= to; ++i) {
        int pl0, pl1, pu0, pu1;
        // Bars where either cliff has no value (NaN, infinite) have no piece of the band.
        if (!ctFinitePixel(ys, ctValueAt(lo, i - 1), pl0) || !ctFinitePixel(ys, ctValueAt(lo, i), pl1) ||
            !ctFinitePixel(ys, ctValueAt(up, i - 1), pu0) || !ctFinitePixel(ys, ctValueAt(up, i), pu1))
            continue;
        if (ctValueAt(up, i) < ctValueAt(lo, i))
            continue;
        if (!uni) {
            const wxColour c = scheme->getBarColor(i);
            if (c != colour) {
                colour = c;
                selectTints(dc, colour);
            }
        }
        const int x0 = valueToPixel(xs, double(i - 1)), x1 = valueToPixel(xs, double(i));
        const wxPoint quad[4] = {wxPoint(x0, pl0), wxPoint(x1, pl1), wxPoint(x1, pu1), wxPoint(x0, pu0)};
        if (batched && !(pl0 == pl1 && pu0 == pu1)) {
            if (lower.empty() || runEnd != i - 1) {
                endRun();
                lower.push_back(quad[0]);
                upper.push_back(quad[3]);
            }
            lower.push_back(quad[1]);
            upper.push_back(quad[2]);
            runEnd = i;
            // As the DC draws a polygon: back to the first point, not closed.
            CtNativePath& outline = outlines[gathered % 2];
            outline.moveTo(quad[0]);
            for (int k = 1; k < 4; ++k)
                outline.lineTo(quad[k]);
            outline.lineTo(quad[0]);
            ++gathered;
        } else {
            flush();
            dc.DrawPolygon(4, quad, 0, 0, wxODDEVEN_RULE);
        }
    }
    flush();
    return eNoError;
}
