/*
 * Lays out and paints a chart: a stack of zones over one shared date axis, fed by one calculator.
 * Setters record what is wanted and mark the chart dirty; setup() turns it into a bar width, a
 * window of visible bars and a place for each shown zone, and calcHeight() adds up the result.
 * display() runs setup() itself before painting, so a caller need not. Widths and margins read
 * elsewhere, as in calcWidth(), are those of the last layout. A zoom request is used up by one
 * layout, after which zoomFactor carries the zoom on.
 */
#include "ct_chart.h"

#include "ct_basic_indicators.h"
#include "ct_calculator.h"
#include "ct_date_axis.h"
#include "ct_drawable.h"
#include "ct_errors.h"
#include "ct_indicator.h"
#include "ct_metrics.h"
#include "ct_native_path.h"
#include "ct_preferences.h"
#include "ct_color_scheme.h" // complete before the price graphic's header needs it
#include "ct_price_obj.h"
#include "ct_zone.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace {

// The widest value label the layout reserves room for, beside each zone.
const wchar_t* const kAxisLabelSample = L"xXx-999.9999M";
// The widest bar a zoom can reach.
constexpr double kMaxCandleMM = 10.0;
// Pixels of free space at each end of the bar area.
constexpr int kOuterMargin = 1;

// A pen that is not valid counts as no border, so margins and heights can add the result
// unchecked.
int penWidth(const wxPen& pen)
{
    return pen.IsOk() ? std::max(0, pen.GetWidth()) : 0;
}

// Pixels per millimetre that the bar width is computed at; a device that reports no size in
// millimetres would make every width infinite, so it counts as a screen of 96 dots per inch.
double horizontalPixelsPerMM(const CtMetrics& metrics)
{
    const double a = metrics.pixelsPerMM().x;
    return std::isfinite(a) && a > 0 ? a : 96 / 25.4;
}

// The price indicator's graphic, or null when its first drawable is something else.
CtPriceObj* priceGraphic(CtIndicator* price)
{
    const CtDrawableVector& drawables = price->getDrawables(false);
    return drawables.empty() ? nullptr : dynamic_cast<CtPriceObj*>(drawables.front().get());
}

int zoneHeightPreference(long value)
{
    // Clamped while still a long, so that a huge stored value cannot change on its way to int.
    return int(std::clamp(value, kMinZoneHeight, kMaxZoneHeight));
}

} // namespace

CtChart::CtChart(CtCalculator* calc) : calculator(calc)
{
    // Comes first because the configurations below are read from gChartAllConfig.
    ensureChartAllConfigLoaded();
    config = gChartAllConfig.chart;
    // The axis has to exist before insertZone(), which hands its pointer to the new zone.
    dateAxis = new CtDateAxis;
    mainZone = insertZone(0, gChartAllConfig.mainZone, zoneHeightPreference(mainZoneHeight));
    const CtObjectSmartPtr<CtIndicator> price(new CtPrice);
    // The price goes in first: calcCandleSize() looks for it as indicator 0 of the main zone.
    mainZone->addIndicator(price);
    volumeZone = insertZone(1, gChartAllConfig.volumeZone, zoneHeightPreference(volmZoneHeight));
    const CtObjectSmartPtr<CtIndicator> volume(new CtVolume);
    volumeZone->addIndicator(volume);
    volumeZone->setTitle(volume->getLabel().wc_str());
    dirty = true;
}

// Builds an independent chart: own axis, zones and calculator, with the layout figures taken over
// as a start. The assignment operator, by contrast, shares these objects. The origin is not taken
// over, and the copy starts dirty.
CtChart::CtChart(const CtChart& o)
    : CtObject(o), config(o.config), chartWidth(o.chartWidth), height(o.height),
      volumeZoneVisible(o.volumeZoneVisible), zoomWidth(o.zoomWidth), zoomFactor(o.zoomFactor),
      zoomOutPossible(o.zoomOutPossible), zoomInPossible(o.zoomInPossible), lastPeriod(o.lastPeriod),
      lastVisible(o.lastVisible), numVisible(o.numVisible), candleWidth(o.candleWidth), barGap(o.barGap),
      axisLabelWidth(o.axisLabelWidth), plotWidth(o.plotWidth)
{
    dateAxis = new CtDateAxis;
    if (o.dateAxis)
        dateAxis->setConfig(o.dateAxis->getConfig());
    if (o.calculator) {
        const CtCalculator& c = *o.calculator;
        // A calculator of its own, on the same security, timeframe and database, lets the copy be
        // laid out apart from the source.
        calculator = new CtCalculator(c.getSecurity(), c.currentTimeframe(), c.getDatabase());
    }
    for (const CtObjectSmartPtr<CtZone>& src : o.zones) {
        CtObjectSmartPtr<CtZone> zone(new CtZone(src->getConfig(), src->getHeight()));
        // The copy keeps the plot height: the strip is measured again on the copy's surface,
        // so an exported picture shows the zones as tall as the screen does.
        zone->setPlotHeight(src->getPlotHeight());
        zone->valueAxis()->setConfig(src->valueAxis()->getConfig());
        zone->setDateAxis(dateAxis.get());
        zone->copyObjectsFrom(src.get());
        zone->setTitle(src->getTitle());
        zones.push_back(zone);
        // The two special zones must point at the copies. isShown() and axisBelow() compare
        // pointers, so a pointer to the source's zone would match nothing in this chart.
        if (src == o.mainZone)
            mainZone = zone;
        if (src == o.volumeZone)
            volumeZone = zone;
    }
    dirty = true;
}

// Copies the smart pointers, not what they point to: afterwards both charts hold the same zones,
// axis and calculator, and a layout of one moves the zones of the other. Use the copy constructor
// for a separate chart.
CtChart& CtChart::operator=(const CtChart& o)
{
    if (this != &o) {
        CtObject::operator=(o);
        config = o.config;
        originPoint = o.originPoint;
        chartWidth = o.chartWidth;
        height = o.height;
        zones = o.zones;
        mainZone = o.mainZone;
        volumeZone = o.volumeZone;
        volumeZoneVisible = o.volumeZoneVisible;
        zoomWidth = o.zoomWidth;
        zoomFactor = o.zoomFactor;
        zoomOutPossible = o.zoomOutPossible;
        zoomInPossible = o.zoomInPossible;
        calculator = o.calculator;
        lastPeriod = o.lastPeriod;
        dateAxis = o.dateAxis;
        lastVisible = o.lastVisible;
        numVisible = o.numVisible;
        candleWidth = o.candleWidth;
        barGap = o.barGap;
        axisLabelWidth = o.axisLabelWidth;
        plotWidth = o.plotWidth;
        dirty = o.dirty;
    }
    return *this;
}

CtChart::~CtChart() = default;

void CtChart::setConfig(const CtChartConfiguration& c)
{
    config = c;
    dirty = true;
}

// Like the setters below, marks the chart dirty just when the value changes. setup() does not look
// at the flag; it lays out on each call.
void CtChart::setChartOrigin(const wxPoint& p)
{
    if (p != originPoint) {
        originPoint = p;
        dirty = true;
    }
}

void CtChart::setChartWidth(int w)
{
    if (w != chartWidth) {
        chartWidth = w;
        dirty = true;
    }
}

// Takes a percentage or one of the Ct::eZoom values. 0 is refused because it is the stored sign
// for "no request, keep the zoom". Asking for the same step twice before a layout zooms once, as
// the request is a single value.
int CtChart::setZoomWidth(unsigned w)
{
    if (w == 0)
        return eInvalidInput;
    if (w != zoomWidth) {
        zoomWidth = w;
        dirty = true;
    }
    return eNoError;
}

// Any index is accepted; the next setup() pulls it back into the history and far enough right to
// fill the window.
int CtChart::setLastVisibleBar(unsigned bar)
{
    if (bar != lastVisible) {
        lastVisible = bar;
        dirty = true;
    }
    return eNoError;
}

CtZone* CtChart::zoneAt(unsigned index) const
{
    return index < zones.size() ? zones[index].get() : nullptr;
}

void CtChart::showVolumeZone(bool show)
{
    if (show != volumeZoneVisible) {
        volumeZoneVisible = show;
        dirty = true;
    }
}

bool CtChart::mainZoneOnTop() const
{
    return !zones.empty() && mainZone && zones.front() == mainZone;
}

// Goes by the place in the list, whether or not the volume zone is shown.
bool CtChart::mainZoneOnBottom() const
{
    return !zones.empty() && mainZone && zones.back() == mainZone;
}

// Appends the zone and returns a borrowed pointer: the list holds the reference, so the pointer
// may dangle after deleteZone().
CtZone* CtChart::insertZone(unsigned /*index*/, const CtZoneConfiguration& c, int h)
{
    CtObjectSmartPtr<CtZone> zone(new CtZone(c, h));
    zone->setDateAxis(dateAxis.get());
    zones.push_back(zone);
    dirty = true;
    return zone.get();
}

CtZone* CtChart::addZone()
{
    // A third zone, if there is one, serves as the pattern, so added indicator zones look like
    // those already there. The main and volume zones, first and second in a new chart, are not
    // used for this.
    const CtZoneConfiguration c = zones.size() > 2 ? zones[2]->getConfig() : gChartAllConfig.indicZone;
    return insertZone(unsigned(zones.size()), c, zoneHeightPreference(indcZoneHeight));
}

CtZone* CtChart::insertZone(unsigned /*index*/)
{
    return addZone();
}

int CtChart::deleteZone(unsigned index)
{
    if (index >= zones.size())
        return eInvalidIndex;
    dirty = true;
    // This reference keeps the zone alive through the comparisons and the erase. Without a main
    // zone, later layouts fail with eMainZoneNotPresent; without a volume zone, isShown() lets all
    // remaining zones through.
    const CtObjectSmartPtr<CtZone> zone = zones[index];
    if (zone == mainZone)
        mainZone.reset();
    if (zone == volumeZone)
        volumeZone.reset();
    zones.erase(zones.begin() + index);
    return eNoError;
}

int CtChart::moveZone(unsigned, unsigned)
{
    dirty = true;
    return eNotImplemented;
}

// Border plus, if value labels stand on this side, the strip for them: a border of 1 and labels of
// 60 give 61. The label width is measured in setup().
int CtChart::leftMargin() const
{
    return penWidth(config.borderPen) + ((config.axisLocation & Ct::eValueAxisLeft) ? axisLabelWidth : 0);
}

int CtChart::rightMargin() const
{
    return penWidth(config.borderPen) + ((config.axisLocation & Ct::eValueAxisRight) ? axisLabelWidth : 0);
}

bool CtChart::isShown(const CtZone* zone) const
{
    return zone && (volumeZoneVisible || zone != volumeZone.get());
}

// Leaves out eDateAxisBelowLastZone, which display() and calcHeight() treat on their own because
// it depends on which zone is shown last.
bool CtChart::axisBelow(const CtZone* zone) const
{
    return (config.axisLocation & Ct::eDateAxisBelowEveryZone) ||
           ((config.axisLocation & Ct::eDateAxisBelowMainZone) && zone == mainZone.get());
}

int CtChart::setup(wxDC& dc)
{
    CtDcMetrics metrics(dc);
    return setup(metrics);
}

// The order matters: label width, margins, bar width, window of bars, date axis, zones, then total
// height, each built on the ones before. An error return can leave some of these values updated
// and others from the last layout.
int CtChart::setup(const CtMetrics& metrics)
{
    if (chartWidth <= 0)
        return eWidthOfChartTooSmall;
    if (!calculator)
        return eInvalidCalculatorObject;
    const long period = calculator->currentTimeframe();
    // A bar index means another date in another timeframe, so the view jumps to the newest bar:
    // UINT_MAX is cut to n - 1 below. lastPeriod is stored at the end, so a layout that fails does
    // not count as having seen the new period.
    if (period != lastPeriod) {
        dirty = true;
        lastVisible = UINT_MAX;
    }

    candleWidth = 0;
    barGap = 0;
    const CtPriceHistory* history = calculator->prices();
    // A history whose every quote was deleted has no last bar to show.
    if (!history || history->numBars() == 0)
        return eInvalidPriceHistory;
    dirty = false;

    // Measured before the margins, which are made of it.
    axisLabelWidth = metrics.textExtent(kAxisLabelSample, dateAxis->getConfig().labelFont).x;

    const unsigned n = history->numBars();
    lastVisible = std::min(lastVisible, n - 1);

    const int left = leftMargin(), right = rightMargin();
    const int available = chartWidth - left - right;
    if (available <= 2 * kOuterMargin)
        return eWidthOfChartTooSmall;

    const int rc = calcCandleSize(metrics);
    if (rc != eNoError)
        return rc;

    const int step = candleWidth + barGap;
    // The last bar needs no gap after it, so one gap is added before dividing. With 100 pixels
    // available, bars of 6 and gaps of 2: (100 - 2 + 2) / 8 = 12 bars, taking 12 * 6 + 11 * 2 + 2
    // = 96 pixels.
    const int fit = (available - 2 * kOuterMargin + barGap) / step;
    if (fit <= 0)
        return eWidthOfChartTooSmall;
    numVisible = unsigned(fit);

    unsigned last = lastVisible;
    // Keeps the window full and inside the history. If 12 bars fit and the last one asked for is
    // 5, the window becomes 0 to 11; a shorter history is shown whole. Either way last >=
    // numVisible - 1, so the unsigned subtraction for first cannot wrap.
    if (numVisible > n) {
        numVisible = n;
        last = n - 1;
    } else if (last < numVisible - 1) {
        last = numVisible - 1;
    }
    const unsigned first = last - numVisible + 1;

    plotWidth = int(numVisible) * candleWidth + (int(numVisible) - 1) * barGap + 2 * kOuterMargin;
    // The slack goes to the left, so the newest bars keep to the right edge.
    const int barsX = originPoint.x + left + (available - plotWidth);
    // A history that fits whole leaves most of the width to its left; the zones still span
    // it, or a yearly chart would be a sliver too narrow for its titles and legends.
    const bool wholeHistory = numVisible == n;
    const int zoneX = wholeHistory ? originPoint.x + left : barsX;
    const int zoneWidth = wholeHistory ? available : plotWidth;

    // The middle of the first bar; the other bars follow at whole steps.
    const int xFirst = barsX + kOuterMargin + (candleWidth + 1) / 2;
    const int xLast = xFirst + (int(numVisible) - 1) * step;
    // One bar alone spans nothing to build the bar scale from, and the axis would keep the
    // scale of the last layout: the span to the next bar's place gives the bar its own.
    if (first == last)
        dateAxis->setup(metrics, CtRange<unsigned>(first, first + 1), history, xFirst, xFirst + step);
    else
        dateAxis->setup(metrics, CtRange<unsigned>(first, last), history, xFirst, xLast);

    int y = originPoint.y;
    // Stacks the shown zones downwards. The height is read after the zone's own setup(), and a
    // date axis below the zone pushes the next one down. A hidden zone takes no room.
    for (const CtObjectSmartPtr<CtZone>& zone : zones) {
        if (!isShown(zone.get()))
            continue;
        zone->setVisibleRange(CtRange<unsigned>(first, last));
        zone->setWidth(zoneWidth);
        zone->setDirty();
        zone->setOrigin(wxPoint(zoneX, y));
        zone->setup(metrics, calculator.get());
        if (axisBelow(zone.get()))
            y += dateAxis->minHeight();
        y += zone->getHeight();
    }

    // Stores the bar really shown last, so that scrolling goes on from the picture and not from an
    // index out of reach.
    lastVisible = last;
    // Goes through hidden zones too.
    for (const CtObjectSmartPtr<CtZone>& zone : zones) {
        zone->setDateAxis(dateAxis.get());
        zone->setAxisLocation(config.axisLocation);
        zone->setGridPen(config.gridPen);
    }

    calcHeight();
    lastPeriod = period;
    return eNoError;
}

// Works in millimetres: b is the bar at normal zoom, c the bar wanted, and c starts from the zoom
// in force. At 96 dots per inch and a tick width of 6, b is about 1.59 mm; a request of 200 makes
// c 3.17 mm, which gives 12 pixels, a gap of 4 and a zoomFactor of 2.
int CtChart::calcCandleSize(const CtMetrics& metrics)
{
    if (!mainZone)
        return eMainZoneNotPresent;
    CtIndicator* price = mainZone->findIndicator(0);
    const CtPriceObj* graphic = price ? priceGraphic(price) : nullptr;
    if (!graphic)
        return ePriceObjectNotFound;

    // A configured width of 0 would make the zoom factor infinite.
    const int t = std::max(kCtMinTickWidth, graphic->getTickWidth());
    const double a = horizontalPixelsPerMM(metrics);
    const double b = t / a;
    double c = zoomFactor * b;

    const unsigned w = zoomWidth;
    if (w >= 1 && w <= 0xFFFE) {
        c = b * w / 100.0;
    } else if (w == Ct::eZoomNormal) {
        c = b;
    } else if (w == Ct::eZoomIn) {
        // 1 / a is one pixel in millimetres, so a zoom step changes the bar by one pixel.
        c += 1 / a;
    } else if (w == Ct::eZoomOut) {
        c -= 1 / a;
    } else if (w == Ct::eZoomMaxOut) {
        c = 1 / a;
    } else if (w == Ct::eZoomMaxIn) {
        c = kMaxCandleMM;
    } else if (w >= Ct::eZoomDaily && w <= Ct::eZoomYearly) {
        // Must list the periods in the order of the eZoomDaily to eZoomYearly values, as the
        // difference is the index.
        static const Ct::CtPeriod periods[] = {Ct::eDaily, Ct::eWeekly, Ct::eMonthly, Ct::eQuarterly, Ct::eYearly};
        const CtPriceHistory* at = calculator->prices(periods[w - Ct::eZoomDaily]);
        const CtPriceHistory* current = calculator->prices();
        const unsigned now = current ? current->numBars() : 0;
        // Scales the normal width by the ratio of bar counts. With 500 weekly bars on show and
        // 2,500 daily ones, asking for daily makes each weekly bar five times as wide, the room of
        // five daily bars. A missing history gives 0, raised to one pixel below.
        c = now ? b * (at ? at->numBars() : 0) / now : b;
    } else if (w > 0xFFFF) {
        c = b;
    }
    // The request is spent; later layouts find 0 and keep the width through zoomFactor.
    if (w != 0)
        zoomWidth = 0;

    c = std::min(c, kMaxCandleMM);
    const double px = c * a + 0.5;
    // Rounds to the nearest pixel, but to no less than 1, which also keeps the step that setup()
    // divides by above zero.
    candleWidth = std::isfinite(px) ? std::max(1, int(std::trunc(px))) : 1;
    // Bars of one or two pixels get no gap.
    barGap = candleWidth / 3;
    zoomOutPossible = candleWidth != 1;
    // Taken from the rounded width, so the next step in or out starts from whole pixels.
    zoomFactor = double(candleWidth) / t;
    // Compared in pixels: the next layout rebuilds c from the rounded width, which may fall
    // just short of the limit in millimetres and would offer one more zoom step that does nothing.
    const double maxPx = kMaxCandleMM * a + 0.5;
    // At 96 dots per inch, 10 mm is 37.8 pixels, so the widest bar is 38.
    const int widest = std::isfinite(maxPx) ? std::max(1, int(std::trunc(maxPx))) : 1;
    zoomInPossible = candleWidth < widest;
    return eNoError;
}

int CtChart::calcWidth(unsigned first, unsigned last) const
{
    if (first > last)
        return 0;
    // 0, 0 stands for the whole history, so the first bar alone cannot be asked for this way.
    if (first == 0 && last == 0) {
        const CtPriceHistory* history = calculator ? calculator->prices() : nullptr;
        if (!history || history->numBars() == 0)
            return 0;
        last = history->numBars() - 1;
    }
    // The outer margins count too: at exactly this width the layout shows every bar asked for.
    const long long bars = (long long)(last - first) + 1;
    // Matches the sum in setup(): bars 0 to 11 at 6 + 2 pixels take 96 plus the margins. Computed
    // in long long and capped, since a long history at a wide zoom can exceed int.
    const long long w = bars * (candleWidth + barGap) - barGap + 2 * kOuterMargin + leftMargin() + rightMargin();
    return int(std::min<long long>(w, INT_MAX));
}

// Needs the zone heights that setup() has just settled. Zones of 300 and 100, an axis of 20 and a
// border of 1 give 442 with an axis below every zone, 422 with one below the last.
void CtChart::calcHeight()
{
    const int border = penWidth(config.borderPen);
    const int axis = dateAxis->minHeight();
    int h = border;
    int counted = 0;
    const CtZone* lastZone = nullptr;
    for (const CtObjectSmartPtr<CtZone>& zone : zones) {
        if (!isShown(zone.get()))
            continue;
        h += zone->getHeight();
        ++counted;
        lastZone = zone.get();
    }
    const unsigned loc = config.axisLocation;
    if (loc & Ct::eDateAxisBelowEveryZone) {
        h += counted * axis + border;
    } else {
        if (loc & Ct::eDateAxisBelowLastZone)
            h += axis;
        if (loc & Ct::eDateAxisBelowMainZone)
            h += axis;
        // Both axes would lie at one place, below a main zone that is also the last.
        if (lastZone && lastZone == mainZone.get() && (loc & Ct::eDateAxisBelowLastZone) &&
            (loc & Ct::eDateAxisBelowMainZone))
            h -= axis;
        h += border;
    }
    height = h;
}

int CtChart::display(wxDC& dc, bool showLegends)
{
    const int rc = setup(dc);

    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    // The background is painted before the layout's result is looked at, so a chart without prices
    // shows an empty surface and no remains of an earlier picture.
    if (!ctFillWholeSurface(dc, config.bg)) {
        dc.SetPen(wxPen(config.bg, 0, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(config.bg, wxBRUSHSTYLE_SOLID));
        const wxSize size = dc.GetSize();
        dc.DrawRectangle(0, 0, size.x, size.y);
        dc.SetBrush(oldBrush);
        dc.SetPen(oldPen);
    }
    if (rc != eNoError)
        return rc;

    const CtZone* firstZone = nullptr;
    const CtZone* lastZone = nullptr;
    for (const CtObjectSmartPtr<CtZone>& zone : zones) {
        if (!isShown(zone.get()))
            continue;
        zone->display(dc, showLegends, config.bg);
        const wxPoint o = zone->getOrigin();
        const int bottom = o.y + zone->getHeight();
        // The axis goes into the strip that setup() left free under this zone.
        if (axisBelow(zone.get())) {
            dc.SetPen(config.borderPen);
            dc.DrawLine(o.x, bottom, o.x + zone->getWidth(), bottom);
            dc.SetPen(oldPen);
            dateAxis->display(dc, wxPoint(o.x, bottom), Ct::eRightOrBottom, o.x + zone->getWidth());
        }
        if (!firstZone)
            firstZone = zone.get();
        lastZone = zone.get();
    }
    if (!lastZone)
        return eNoError;

    const wxPoint lo = lastZone->getOrigin();
    const int bottom = lo.y + lastZone->getHeight();
    // Skipped when every zone has already drawn its own axis. A main zone that is also last may
    // draw it twice at one place, which calcHeight() counts once.
    if ((config.axisLocation & Ct::eDateAxisBelowLastZone) && !(config.axisLocation & Ct::eDateAxisBelowEveryZone))
        dateAxis->display(dc, wxPoint(lo.x, bottom), Ct::eRightOrBottom, lo.x + lastZone->getWidth());

    // The frame runs from the top of the first shown zone to the bottom of the last; an axis below
    // the last zone stays outside it.
    const wxPoint tl = firstZone->getOrigin();
    const int right = lo.x + lastZone->getWidth();
    dc.SetPen(config.borderPen);
    dc.DrawLine(tl.x, tl.y, right, tl.y);
    dc.DrawLine(right, tl.y, right, bottom);
    dc.DrawLine(right, bottom, tl.x, bottom);
    dc.DrawLine(tl.x, bottom, tl.x, tl.y);
    dc.SetPen(oldPen);
    return eNoError;
}

// The first shown zone that reports a hit wins, from the top down. The index counts hidden zones,
// so it fits zoneAt() and deleteZone(). On -1, code is left as it was.
int CtChart::zoneNearPoint(const wxPoint& p, Ct::CtZoneHitTest& code, int tolerance) const
{
    for (size_t i = 0; i < zones.size(); ++i) {
        if (!isShown(zones[i].get()))
            continue;
        const Ct::CtZoneHitTest hit = zones[i]->hitTest(p, tolerance);
        if (hit != Ct::eHitNone) {
            code = hit;
            return int(i);
        }
    }
    return -1;
}
