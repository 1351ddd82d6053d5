// The one horizontal axis of a chart: bar-index-to-x scale, calendar ticks and date labels.
#pragma once

#include "corv_alloc.h"
#include "ct_chart_config.h"
#include "ct_chart_types.h"
#include "ct_object.h"
#include "ct_range.h"
#include "ct_scale.h"

#include <wx/string.h>

#include <climits>

class wxDC;
class wxPoint;
class CtMetrics;
class CtPriceHistory;

/// Date axis shared by every zone of a chart; x pixels are the chart's own.
class CT_API CtDateAxis : public CtObject {
public:
    /// Takes the axis record of the current all-charts settings.
    CtDateAxis();
    CtDateAxis(const CtDateAxis& other) = default;
    CtDateAxis& operator=(const CtDateAxis& other) = default;
    ~CtDateAxis() override = default;

    /// Replaces tick colour, label colour and label font; always 0.
    int setConfig(const CtAxisConfiguration& config);
    const CtAxisConfiguration& getConfig() const { return config; }

    /// Lays the axis out for bars of history, bars.min at xFirst and bars.max at xLast.
    void setup(wxDC& dc, const CtRange<unsigned>& bars, const CtPriceHistory* history, int xFirst, int xLast);
    /// The same with explicit measurements.
    void setup(const CtMetrics& metrics, const CtRange<unsigned>& bars, const CtPriceHistory* history,
               int xFirst, int xLast);
    /// Draws tick marks and labels with the axis top (or bottom, for eLeftOrTop) at origin.y;
    /// a label that would pass x = right is left out with its mark, as an overlapping one is.
    void display(wxDC& dc, const wxPoint& origin, Ct::CtAxisOrientation orientation, int right = INT_MAX) const;

    /// Height the axis needs below the zones.
    int minHeight() const { return height; }
    const CtScale& scale() const { return scaleValue; }
    /// Bar indices that carry a tick, ascending.
    const Corv_vector<unsigned>& ticks() const { return tickBars; }
    /// One label per tick.
    const Corv_vector<wxString>& labels() const { return labelTexts; }
    /// Seconds between ticks chosen by the last setup (0 without ticks).
    int tickInterval() const { return interval; }
    /// True when labels name a month or year and stand between their ticks.
    bool hasShortLabels() const { return shortLabels; }

private:
    CtAxisConfiguration config;
    int height = 0;
    int xFirst = 0;
    int xLast = 0;
    CtRange<unsigned> bars{0u, UINT_MAX};
    CtScale scaleValue;
    Corv_vector<unsigned> tickBars;
    Corv_vector<wxString> labelTexts;
    int tickLength = 0;
    bool shortLabels = false;
    int interval = 0;
};
