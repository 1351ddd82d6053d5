// The laid-out chart of one security at one period: a stack of zones over one date axis,
// the bar geometry (width, gap, visible bars, zoom) and the chart-wide appearance.
#pragma once

#include "corv_alloc.h"
#include "ct_chart_config.h"
#include "ct_chart_types.h"
#include "ct_defs.h"
#include "ct_object.h"

#include <wx/gdicmn.h>

#include <climits>

class wxDC;
class CtCalculator;
class CtDateAxis;
class CtMetrics;
class CtZone;

namespace Ct {

/// Zoom requests besides a percentage of the normal bar width (1 to 0xFFFE).
enum CtZoomWidth : unsigned {
    eZoomNormal = 0xFFFF,
    eZoomIn = 0x10000,
    eZoomOut = 0x10001,
    eZoomMaxOut = 0x10002,
    eZoomMaxIn = 0x10003,
    /// Bars as wide as normal daily (weekly, monthly, quarterly, yearly) bars would cover the same time.
    eZoomDaily = 0x10004,
    eZoomWeekly = 0x10005,
    eZoomMonthly = 0x10006,
    eZoomQuarterly = 0x10007,
    eZoomYearly = 0x10008,
};

} // namespace Ct

/// A chart: zones top to bottom (main, volume, indicator zones), one shared date axis.
class CT_API CtChart : public CtObject {
public:
    /// A main zone with a price indicator and a volume zone with a volume indicator, in the
    /// appearance of the current all-charts settings; dirty, not laid out.
    explicit CtChart(CtCalculator* calculator);
    /// A deep copy: its own calculator, date axis and zones with cloned indicators; origin (0, 0).
    CtChart(const CtChart& other);
    /// Copies every field, sharing zones, date axis and calculator.
    CtChart& operator=(const CtChart& other);
    ~CtChart() override;

    const CtChartConfiguration& getConfig() const { return config; }
    /// Replaces background, border pen, axis placement and grid pen; marks dirty.
    void setConfig(const CtChartConfiguration& config);

    /// Top-left corner on the drawing surface; marks dirty when it changes.
    void setChartOrigin(const wxPoint& p);
    const wxPoint& origin() const { return originPoint; }
    /// Width given by the window; marks dirty when it changes.
    void setChartWidth(int w);
    int getChartWidth() const { return chartWidth; }
    /// Total height found by the last layout.
    int chartHeight() const { return height; }

    /// Asks the next layout for a bar width (a percentage or a CtZoomWidth): 0; 55 for 0.
    int setZoomWidth(unsigned w);
    /// The pending request (0 once a layout applied it).
    unsigned getZoomWidth() const { return zoomWidth; }
    bool canZoomIn() const { return zoomInPossible; }
    bool canZoomOut() const { return zoomOutPossible; }
    /// Current bar width over the price graphic's normal width.
    double getZoomFactor() const { return zoomFactor; }

    /// The bar shown at the right edge (UINT_MAX: the newest); marks dirty when it changes; 0.
    int setLastVisibleBar(unsigned bar);
    unsigned lastVisibleBar() const { return lastVisible; }
    unsigned firstVisibleBar() const { return lastVisible - numVisible + 1; }
    /// Bars that fit the width at the last layout.
    unsigned numVisibleBars() const { return numVisible; }
    /// Bar width and the gap between bars at the last layout, in pixels.
    int getCandleWidth() const { return candleWidth; }
    int getBarGap() const { return barGap; }
    /// Width of the bar area, which is every zone's width unless the whole history fits with
    /// room to spare: then the zones span the chart and the bars keep to their right edge.
    int getPlotWidth() const { return plotWidth; }
    /// Room reserved for one value axis.
    int getAxisLabelWidth() const { return axisLabelWidth; }
    /// True until the next successful layout after a change.
    bool isDirty() const { return dirty; }

    unsigned numZones() const { return unsigned(zones.size()); }
    /// The zone at index, or null.
    CtZone* zoneAt(unsigned index) const;
    CtZone* getMainZone() const { return mainZone.get(); }
    CtZone* getVolumeZone() const { return volumeZone.get(); }
    CtDateAxis* getDateAxis() const { return dateAxis.get(); }
    bool isVolZoneVisible() const { return volumeZoneVisible; }
    /// Shows or hides the volume zone; marks dirty when it changes.
    void showVolumeZone(bool show);
    bool mainZoneOnTop() const;
    bool mainZoneOnBottom() const;

    /// Appends an indicator zone (the third zone's look, or the indicator-zone settings).
    CtZone* addZone();
    /// The same; zones are always appended, whatever the index.
    CtZone* insertZone(unsigned index);
    /// Removes a zone: 0; 54 for a bad index.
    int deleteZone(unsigned index);
    /// Zones keep their order: always 50.
    int moveZone(unsigned from, unsigned to);

    CtCalculator* getCalc() const { return calculator.get(); }

    /// Border pen width plus the room of the value axes on that side.
    int leftMargin() const;
    int rightMargin() const;

    /// Lays the chart out for its width: 0, or 26, 30, 23, 24, 25.
    int setup(wxDC& dc);
    /// The same with explicit measurements.
    int setup(const CtMetrics& metrics);
    /// Width that shows bars first..last exactly (0, 0: all bars); 0 when there is nothing to show.
    int calcWidth(unsigned first, unsigned last) const;
    /// Lays out and paints; after a failed layout only the background: the layout's code.
    int display(wxDC& dc, bool showLegends);
    /// The first shown zone whose frame lies within tolerance of p, with where it lies; -1 for none.
    int zoneNearPoint(const wxPoint& p, Ct::CtZoneHitTest& code, int tolerance) const;

private:
    CtZone* insertZone(unsigned index, const CtZoneConfiguration& config, int height);
    int calcCandleSize(const CtMetrics& metrics);
    void calcHeight();
    bool isShown(const CtZone* zone) const;
    bool axisBelow(const CtZone* zone) const;

    CtChartConfiguration config;
    wxPoint originPoint{0, 0};
    int chartWidth = 0;
    int height = 0;
    Corv_vector<CtObjectSmartPtr<CtZone>> zones;
    CtObjectSmartPtr<CtZone> mainZone;
    CtObjectSmartPtr<CtZone> volumeZone;
    bool volumeZoneVisible = true;
    unsigned zoomWidth = Ct::eZoomNormal;
    double zoomFactor = 1.0;
    bool zoomOutPossible = true;
    bool zoomInPossible = true;
    CtObjectSmartPtr<CtCalculator> calculator;
    long lastPeriod = 0;
    CtObjectSmartPtr<CtDateAxis> dateAxis;
    unsigned lastVisible = UINT_MAX;
    unsigned numVisible = 0;
    int candleWidth = 0;
    int barGap = 0;
    int axisLabelWidth = 0;
    int plotWidth = 0;
    bool dirty = true;
};
