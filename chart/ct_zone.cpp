/*
 * Lays out and paints one zone of a chart: an optional title strip, a plot area with its grid, the
 * value axis beside it, and the indicators with their legends. Many changes only mark the layout
 * dirty; setup does the work when that mark is set or the kind of surface has changed. It sets up
 * the indicators' drawables, joins their data ranges over the visible bars and hands the result to
 * the value axis. Display then paints from the stored scales, ticks and strip sizes without
 * computing them anew, so a setup has to come before it.
 */
#include "ct_zone.h"

#include "ct_calculator.h"
#include "ct_drawable.h"
#include "ct_errors.h"
#include "ct_indicator.h"
#include "ct_metrics.h"
#include "ct_native_path.h"
#include "ct_text_sizes.h"

#include <wx/control.h>
#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Runs the setup of every drawable of the indicator in order, creating its default drawables
// first, and returns the first failure. Every drawable is set up even after a failure: one
// left out would keep series of the last layout, which may point into a discarded cache.
int setupIndicator(CtIndicator& indicator, const CtCalculator* calculator)
{
    // Without a calculator the result is fixed as eInvalidInputObject, yet the loop still runs and
    // passes the null on to the drawables.
    int first = calculator ? eNoError : eInvalidInputObject;
    const CtDrawableVector drawables = indicator.getDrawables(true);
    for (const CtObjectSmartPtr<CtDrawable>& d : drawables) {
        if (!d)
            continue;
        const int rc = d->setup(calculator);
        if (first == eNoError)
            first = rc;
    }
    return first;
}

// The tolerance is inclusive: with tol 3 a distance of 3 still counts, 4 does not.
bool near(int a, int b, int tol)
{
    return std::abs(a - b) <= tol;
}

// Saves what a zone's painting changes on the DC and puts it back.
class DcState {
public:
    explicit DcState(wxDC& dc)
        : dc(dc), pen(dc.GetPen()), brush(dc.GetBrush()), font(dc.GetFont()), text(dc.GetTextForeground()),
          mode(dc.GetBackgroundMode())
    {
    }
    ~DcState()
    {
        dc.SetBackgroundMode(mode);
        dc.SetTextForeground(text);
        // A DC may hold no valid font; there is then nothing to put back and the last font set
        // stays.
        if (font.IsOk())
            dc.SetFont(font);
        dc.SetBrush(brush);
        dc.SetPen(pen);
    }

private:
    wxDC& dc;
    wxPen pen;
    wxBrush brush;
    wxFont font;
    wxColour text;
    int mode;
};

// The title as it fits the width it is drawn in: shortened with an ellipsis when the zone is
// narrower than the text, so that it never runs past the zone's edges.
wxString fittedTitle(wxDC& dc, const wxString& title, int width)
{
    // Measures in the DC's current font, so the title font must be selected before the call. A
    // title with a line break is returned whole, whatever its width.
    if (title.empty() || title.find('\n') != wxString::npos || ctTextExtent(dc, title).x <= width)
        return title;
    return wxControl::Ellipsize(title, dc, wxELLIPSIZE_END, std::max(0, width));
}

} // namespace

// Inverts the colour unless it is so close to middle grey that its inverse would hardly differ. d
// is the mean of inverse minus original over the channels: grey 100 gives 55 and becomes grey 155,
// while grey 127 gives 1 and becomes white, and grey 128 gives -1 and becomes black.
wxColour contrastColour(const wxColour& c)
{
    const int r = c.Red(), g = c.Green(), b = c.Blue();
    const int d = ((255 - r) - r + (255 - g) - g + (255 - b) - b) / 3;
    if (std::abs(d) >= 7)
        return wxColour(255 - r, 255 - g, 255 - b);
    return d > 0 ? *wxWHITE : *wxBLACK;
}

// Outline for the title strip, 5% darker than its fill: a channel of 200 becomes 190. The factor
// is below 1, so the result stays within a byte.
wxPen titleStripPen(const wxColour& c)
{
    auto darker = [](unsigned char v) { return static_cast<unsigned char>(std::lround(v * 0.95)); };
    return wxPen(wxColour(darker(c.Red()), darker(c.Green()), darker(c.Blue())), 1, wxPENSTYLE_SOLID);
}

CtZone::CtZone(const CtZoneConfiguration& c, int height) : config(c), valueAxisPtr(new CtValueAxis)
{
    // Runs in the body because setHeight reads config.hasTitleStrip and the strip sizes, which
    // must be initialised by then.
    setHeight(height);
}

// The layout state goes along with the settings: dirty and lastSurface are copied too, so a copy
// of a zone already laid out is not laid out again until something changes. A new member has to be
// added here and in operator= alike.
CtZone::CtZone(const CtZone& o)
    : CtObject(o), config(o.config), logScale(o.logScale), origin(o.origin), plotHeight(o.plotHeight),
      width(o.width), titleHeight(o.titleHeight), titleGap(o.titleGap), title(o.title),
      axisLocation(o.axisLocation), dateAxis(o.dateAxis), valueAxisPtr(o.valueAxisPtr),
      indicators(o.indicators), visibleBars(o.visibleBars), gridPen(o.gridPen), lastSurface(o.lastSurface),
      dirty(o.dirty)
{
}

CtZone& CtZone::operator=(const CtZone& o)
{
    if (this != &o) {
        CtObject::operator=(o);
        config = o.config;
        logScale = o.logScale;
        origin = o.origin;
        plotHeight = o.plotHeight;
        width = o.width;
        titleHeight = o.titleHeight;
        titleGap = o.titleGap;
        title = o.title;
        axisLocation = o.axisLocation;
        dateAxis = o.dateAxis;
        valueAxisPtr = o.valueAxisPtr;
        indicators = o.indicators;
        visibleBars = o.visibleBars;
        gridPen = o.gridPen;
        lastSurface = o.lastSurface;
        dirty = o.dirty;
    }
    return *this;
}

CtZone::~CtZone() = default;

void CtZone::setConfig(const CtZoneConfiguration& c)
{
    config = c;
    dirty = true;
}

void CtZone::setTitle(const wchar_t* t)
{
    title = t ? wxString(t) : wxString();
    dirty = true;
}

void CtZone::setWidth(int w)
{
    width = w;
    dirty = true;
}

// h is the height of the whole zone; with a title strip the plot gets what the strip and its gap
// leave. With a strip of 18 and a gap of 1, a height of 200 gives a plot of 181, and getHeight
// adds the 19 back. The strip sizes used are those stored at the time of the call, which setup may
// change later.
void CtZone::setHeight(int h)
{
    plotHeight = config.hasTitleStrip ? std::abs(h - (titleGap + titleHeight)) : std::abs(h);
}

int CtZone::getHeight() const
{
    return config.hasTitleStrip ? titleGap + titleHeight + plotHeight : plotHeight;
}

void CtZone::setLogScale(bool log)
{
    logScale = log;
    dirty = true;
}

void CtZone::setVisibleRange(const CtRange<unsigned>& bars)
{
    // Setting the same bars again keeps the present layout, so a repaint without scrolling costs
    // no new setup.
    if (bars != visibleBars) {
        visibleBars = bars;
        dirty = true;
    }
}

CtIndicator* CtZone::indicatorAt(unsigned index) const
{
    return index < indicators.size() ? indicators[index].get() : nullptr;
}

// Passing the index after an earlier hit as start continues the search. A start beyond the list
// simply finds nothing.
CtIndicator* CtZone::findIndicator(unsigned start) const
{
    // The price indicator is the one registered under "PRICE".
    static const CtAtom price("PRICE");
    for (size_t i = start; i < indicators.size(); ++i) {
        if (indicators[i] && unsigned(indicators[i]->getName()) == unsigned(price))
            return indicators[i].get();
    }
    return nullptr;
}

// The list receives a clone, not the object passed in. To remove it later, use its index or the
// pointer that indicatorAt or findIndicator returns, since removeIndicator compares addresses. A
// null argument or a failed clone leaves the list and the dirty mark untouched.
int CtZone::addIndicator(const CtIndicator* indicator)
{
    if (!indicator)
        return eInvalidObject;
    CtObjectSmartPtr<CtIndicator> copy(indicator->clone(7));
    if (!copy)
        return eInvalidObject;
    indicators.push_back(copy);
    dirty = true;
    return eNoError;
}

int CtZone::removeIndicator(const CtIndicator* indicator)
{
    for (auto it = indicators.begin(); it != indicators.end(); ++it) {
        if (it->get() == indicator) {
            // erase invalidates the iterator, so the loop must be left at once.
            indicators.erase(it);
            dirty = true;
            return eNoError;
        }
    }
    return eObjectNotFound;
}

int CtZone::removeIndicatorAt(unsigned index)
{
    if (index >= indicators.size())
        return eInvalidIndex;
    indicators.erase(indicators.begin() + index);
    dirty = true;
    return eNoError;
}

int CtZone::copyObjectsFrom(const CtZone* other)
{
    if (!other)
        return eInvalidInputObject;
    // A copy of the list first: copying a zone into itself must not walk a growing list.
    const Corv_vector<CtObjectSmartPtr<CtIndicator>> source = other->indicators;
    // Null entries are refused by addIndicator and so skipped.
    for (const CtObjectSmartPtr<CtIndicator>& ind : source)
        addIndicator(ind.get());
    return eNoError;
}

void CtZone::setup(wxDC& dc, CtCalculator* calculator)
{
    CtDcMetrics metrics(dc);
    setup(metrics, calculator);
}

void CtZone::setup(const CtMetrics& metrics, CtCalculator* calculator)
{
    // Sizes measured for one kind of surface do not hold for another, so a change of class forces
    // a new layout even if no setting was touched.
    const wxString surface = metrics.surfaceClass();
    if (surface != lastSurface) {
        lastSurface = surface;
        dirty = true;
    }
    if (!dirty)
        return;

    const wxRealPoint ppmm = metrics.pixelsPerMM();
    // A fifth of a millimetre at the finer of the two resolutions, rounded, but at least one
    // pixel: 12 pixels per mm give 2.4 and so 2, and 2 pixels per mm give 0.4, raised to 1.
    titleGap = std::max(1, int(std::trunc(std::max(ppmm.x, ppmm.y) / 5 + 0.5)));
    if (config.titleFont.IsOk()) {
        // One and a half character heights, rounded: a height of 15 gives 22.5 and so 23.
        titleHeight = int(std::trunc(1.5 * metrics.charHeight(config.titleFont) + 0.5));
    } else {
        // No strip can be sized without a font. The flag is cleared in the zone's own config, so
        // getHeight, setHeight and display all treat the zone as having no strip until setConfig
        // brings another record.
        config.hasTitleStrip = false;
        titleHeight = 0;
        titleGap = 0;
    }

    // Starts inverted, minimum above maximum, so that the first range found replaces it whole;
    // later ones widen it, 10..20 and 5..15 giving 5..20. If the zone has no indicators it stays
    // inverted, and the value axis then lays out no ticks.
    CtRange<double> range(1e100, -1e100);
    for (const CtObjectSmartPtr<CtIndicator>& ind : indicators) {
        if (!ind)
            continue;
        // Must come before the ranges are read below. The result is not used: a drawable that
        // fails does not stop the layout of the others.
        setupIndicator(*ind, calculator);
        const CtDrawableVector drawables = ind->getDrawables(true);
        for (const CtObjectSmartPtr<CtDrawable>& d : drawables) {
            if (!d)
                continue;
            // Only the visible bars count, so the value axis follows the part of the data on
            // screen.
            const CtRange<double> r = d->getDataRange(visibleBars.min, visibleBars.max);
            if (range.isEmpty()) {
                range = r;
            } else if (!r.isEmpty()) {
                range.min = std::min(range.min, r.min);
                range.max = std::max(range.max, r.max);
            }
        }
    }

    valueAxisPtr->setLogScale(logScale);
    // Pixels grow downwards, so the minimum lies at plotHeight and the maximum at 0, both relative
    // to the plot top. display adds the real position.
    valueAxisPtr->setup(metrics, range, plotHeight, 0);
    dirty = false;
}

// Tests corners first, then edges, then the inside, because a point near a corner is near two
// edges as well. For a zone of 100 by 50 at 0,0 and tol 3, (2,1) is the top left corner, (2,20)
// the left edge, (50,52) the bottom edge although just outside, (50,20) inside and (50,54)
// nothing.
Ct::CtZoneHitTest CtZone::hitTest(const wxPoint& p, int tol) const
{
    const int x0 = origin.x, y0 = origin.y, w = width, h = getHeight();
    if (near(p.x, x0, tol) && near(p.y, y0, tol))
        return Ct::eHitTopLeft;
    if (near(p.x, x0 + w, tol) && near(p.y, y0, tol))
        return Ct::eHitTopRight;
    if (near(p.x, x0 + w, tol) && near(p.y, y0 + h, tol))
        return Ct::eHitBottomRight;
    if (near(p.x, x0, tol) && near(p.y, y0 + h, tol))
        return Ct::eHitBottomLeft;
    if (p.y >= y0 && p.y <= y0 + h) {
        if (near(p.x, x0, tol))
            return Ct::eHitLeft;
        if (near(p.x, x0 + w, tol))
            return Ct::eHitRight;
    }
    if (p.x >= x0 && p.x <= x0 + w) {
        if (near(p.y, y0, tol))
            return Ct::eHitTop;
        if (near(p.y, y0 + h, tol))
            return Ct::eHitBottom;
        if (p.y >= y0 && p.y <= y0 + h)
            return Ct::eHitInside;
    }
    return Ct::eHitNone;
}

int CtZone::display(wxDC& dc, bool showLegends, const wxColour& background)
{
    // Puts the DC's pen, brush, font, text colour and background mode back when display returns,
    // so the steps below may change them freely.
    DcState state(dc);
    int top = origin.y;
    if (config.hasTitleStrip) {
        dc.SetBrush(wxBrush(config.titleBgColor, wxBRUSHSTYLE_SOLID));
        dc.SetPen(titleStripPen(config.titleBgColor));
        dc.DrawRectangle(origin.x, origin.y, width, titleHeight);
        // Selected before fittedTitle runs, which measures the title in the DC's font.
        dc.SetFont(config.titleFont);
        dc.SetTextForeground(config.titleTextColor);
        dc.SetBackgroundMode(wxTRANSPARENT);
        ctDrawLabel(dc, fittedTitle(dc, title, width), wxRect(origin.x, origin.y, width, titleHeight),
                    config.titleAlignment);
        top = origin.y + titleHeight + titleGap;
    }

    const bool grid = gridPen.IsOk();
    if (grid)
        dc.SetPen(gridPen);
    std::vector<CtLine> lines;
    if (grid && dateAxis) {
        for (unsigned bar : dateAxis->ticks()) {
            const int x = valueToPixel(dateAxis->scale(), bar);
            lines.push_back(CtLine{x, top, x, top + plotHeight});
        }
        ctDrawLines(dc, lines);
    }
    // A copy is shifted to the plot top; the axis keeps its own scale relative to that top, since
    // its display adds the origin itself.
    CtScale y = valueAxisPtr->scale();
    y.shift = top;
    if (grid) {
        lines.clear();
        for (double v : valueAxisPtr->ticks()) {
            const int py = valueToPixel(y, v);
            lines.push_back(CtLine{origin.x, py, origin.x + width, py});
        }
        ctDrawLines(dc, lines);
    }

    // The axes are drawn outside the zone's width: the left one begins its own width before
    // origin.x, the right one at the zone's right edge. The room for them has to be left free
    // around the zone.
    if (axisLocation & Ct::eValueAxisLeft)
        valueAxisPtr->display(dc, wxPoint(origin.x - valueAxisPtr->getWidth(), top), Ct::eLeftOrTop);
    if (axisLocation & Ct::eValueAxisRight)
        valueAxisPtr->display(dc, wxPoint(origin.x + width, top), Ct::eRightOrBottom);

    const CtScale x = dateAxis ? dateAxis->scale() : CtScale();
    // A failing drawable ends only the painting of the indicators; legends and title still follow.
    displayIndicators(dc, x, y);
    if (showLegends)
        displayLegends(dc, x, y, background);

    // Without a strip the title is laid over the plot area, and last, so that grid and graphics do
    // not cover it.
    if (!config.hasTitleStrip) {
        if (config.titleFont.IsOk())
            dc.SetFont(config.titleFont);
        dc.SetTextForeground(config.titleTextColor);
        dc.SetBackgroundMode(wxTRANSPARENT);
        ctDrawLabel(dc, fittedTitle(dc, title, width), wxRect(origin.x, top, width, plotHeight),
                    config.titleAlignment);
    }
    return eNoError;
}

int CtZone::displayIndicators(wxDC& dc, const CtScale& x, const CtScale& y)
{
    // Walks the list backwards, so the first indicator is painted last and lies on top of the
    // others. The drawables within one indicator keep their order.
    for (auto it = indicators.rbegin(); it != indicators.rend(); ++it) {
        if (!*it)
            continue;
        const CtDrawableVector drawables = (*it)->getDrawables(true);
        for (const CtObjectSmartPtr<CtDrawable>& d : drawables) {
            // An indicator that too few bars leave uncomputed has nothing to show: the graphics
            // after it (the price below an overlay) are drawn all the same.
            if (!d || d->hasNoValues())
                continue;
            const int rc = d->display(dc, visibleBars.min, visibleBars.max, x, y);
            if (rc != eNoError)
                return rc;
        }
    }
    return eNoError;
}

int CtZone::displayLegends(wxDC& dc, const CtScale& x, const CtScale& y, const wxColour& background)
{
    const wxColour fg = contrastColour(background);
    // The bitmaps are gathered before any is drawn, because the common left edge depends on the
    // widest of them.
    std::vector<wxBitmap> legends;
    int widest = 0;
    for (auto it = indicators.rbegin(); it != indicators.rend(); ++it) {
        if (!*it)
            continue;
        const CtDrawableVector drawables = (*it)->getDrawables(true);
        for (const CtObjectSmartPtr<CtDrawable>& d : drawables) {
            if (!d)
                continue;
            const wxBitmap legend = d->getLegend(*wxNORMAL_FONT, fg, background, 20);
            if (legend.IsOk()) {
                legends.push_back(legend);
                widest = std::max(widest, legend.GetWidth());
            }
        }
    }
    if (legends.empty())
        return eNoError;
    // From the first visible bar, moved left as far as the widest legend needs to end inside
    // the zone; legends that would reach below the plot area are left out.
    const int plotTop = valueToPixel(y, y.max);
    const int plotBottom = y.shift + plotHeight;
    const int right = origin.x + width;
    // With the zone at 0, 400 wide, and a widest legend of 100, a first bar at 350 moves the
    // legends to 300. A legend of 500 would ask for -100; the outer max keeps it at the zone's
    // left edge, where the clipping cuts its right end.
    wxPoint pos(std::max(origin.x, std::min(valueToPixel(x, visibleBars.min), right - widest)), plotTop);
    // One clipping rectangle for them all: a zone narrower than a legend cuts it at its edge.
    wxDCClipper clip(dc, wxRect(origin.x, y.shift, std::max(0, width), std::max(0, plotHeight)));
    for (const wxBitmap& legend : legends) {
        // The first legend that does not fit ends the column, so a shorter one after it is left
        // out too.
        if (pos.y + legend.GetHeight() > plotBottom)
            break;
        dc.DrawBitmap(legend, pos, false);
        pos.y += legend.GetHeight();
    }
    return eNoError;
}
