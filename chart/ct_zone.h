// One horizontal band of a chart: its indicators, value axis, title strip, grid and legends.
#pragma once

#include "corv_alloc.h"
#include "ct_chart_config.h"
#include "ct_chart_types.h"
#include "ct_date_axis.h"
#include "ct_object.h"
#include "ct_range.h"
#include "ct_scale.h"
#include "ct_value_axis.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>
#include <wx/string.h>

class wxDC;
class CtCalculator;
class CtIndicator;
class CtMetrics;

/// Text colour that stands out on background c: its inverse, or white/black on a middle grey.
CT_API wxColour contrastColour(const wxColour& c);
/// Pen that frames a title strip: width 1, solid, the strip colour darkened by 5 per cent.
CT_API wxPen titleStripPen(const wxColour& stripColour);

/// A zone: a plot area under an optional title strip, sharing the chart's date axis.
class CT_API CtZone : public CtObject {
public:
    /// A zone with that appearance and total height, a new value axis and no indicators.
    CtZone(const CtZoneConfiguration& config, int height);
    /// Shares the date axis, the value axis and the indicators of the other zone.
    CtZone(const CtZone& other);
    CtZone& operator=(const CtZone& other);
    ~CtZone() override;

    /// Replaces the title strip's appearance; marks the zone dirty.
    void setConfig(const CtZoneConfiguration& config);
    const CtZoneConfiguration& getConfig() const { return config; }
    /// Sets the title; marks the zone dirty.
    void setTitle(const wchar_t* title);
    const wchar_t* getTitle() const { return title.wc_str(); }
    /// Top-left corner of the zone, title strip included.
    void setOrigin(const wxPoint& p) { origin = p; }
    const wxPoint& getOrigin() const { return origin; }
    /// Width of the plot area and the strip; marks the zone dirty.
    void setWidth(int w);
    int getWidth() const { return width; }
    /// Sets the total height: the plot gets what the strip and its gap leave.
    void setHeight(int h);
    /// Strip, gap and plot with a title strip; the plot alone without.
    int getHeight() const;
    /// Height of the plot area alone.
    int getPlotHeight() const { return plotHeight; }
    /// Sets the plot height alone, whatever the strip turns out to need.
    void setPlotHeight(int h) { plotHeight = h < 0 ? -h : h; }
    /// Height of the title strip and of the gap under it (0 without a strip).
    int getTitleHeight() const { return titleHeight; }
    int getTitleGap() const { return titleGap; }

    /// Asks for a logarithmic value axis; marks the zone dirty.
    void setLogScale(bool log);
    bool getLogScale() const { return logScale; }
    /// CtAxisLocation bits; a zone uses 1 (value axis left) and 2 (value axis right).
    void setAxisLocation(unsigned location) { axisLocation = location; }
    unsigned getAxisLocation() const { return axisLocation; }
    void setGridPen(const wxPen& pen) { gridPen = pen; }
    const wxPen& getGridPen() const { return gridPen; }
    /// Shares the chart's date axis (one more reference).
    void setDateAxis(CtDateAxis* axis) { dateAxis = axis; }
    CtDateAxis* getDateAxis() const { return dateAxis.get(); }
    CtValueAxis* valueAxis() const { return valueAxisPtr.get(); }
    /// The bars to show; marks the zone dirty only when they change.
    void setVisibleRange(const CtRange<unsigned>& bars);
    const CtRange<unsigned>& getVisibleRange() const { return visibleBars; }
    /// True until the next setup after a change.
    bool isDirty() const { return dirty; }
    /// Forces the next setup to lay the zone out again.
    void setDirty() { dirty = true; }

    unsigned numIndicator() const { return unsigned(indicators.size()); }
    /// The indicator at index, or null.
    CtIndicator* indicatorAt(unsigned index) const;
    /// The first price indicator at or after start, or null.
    CtIndicator* findIndicator(unsigned start) const;
    /// Stores a clone of the indicator (parameters and drawables): 0; 56 for null.
    int addIndicator(const CtIndicator* indicator);
    /// Removes that very indicator: 0; 60 when it is not in the zone.
    int removeIndicator(const CtIndicator* indicator);
    /// Removes the indicator at index: 0; 54 when out of range.
    int removeIndicatorAt(unsigned index);
    /// Adds a clone of each indicator of the other zone, in order: 0; 57 for null.
    int copyObjectsFrom(const CtZone* other);

    /// Lays out title strip, value range and value axis (only when dirty or the surface changed).
    void setup(wxDC& dc, CtCalculator* calculator);
    /// The same with explicit measurements.
    void setup(const CtMetrics& metrics, CtCalculator* calculator);
    /// Where p lies relative to the zone's frame, within tolerance pixels.
    Ct::CtZoneHitTest hitTest(const wxPoint& p, int tolerance) const;
    /// Paints strip, grid, value axes, drawables and (when asked) legends; always 0.
    int display(wxDC& dc, bool showLegends, const wxColour& background);

private:
    int displayIndicators(wxDC& dc, const CtScale& x, const CtScale& y);
    int displayLegends(wxDC& dc, const CtScale& x, const CtScale& y, const wxColour& background);

    CtZoneConfiguration config;
    bool logScale = false;
    wxPoint origin{0, 0};
    int plotHeight = 0;
    int width = 0;
    int titleHeight = 0;
    int titleGap = 1;
    wxString title;
    unsigned axisLocation = Ct::eValueAxisRight;
    CtObjectSmartPtr<CtDateAxis> dateAxis;
    CtObjectSmartPtr<CtValueAxis> valueAxisPtr;
    Corv_vector<CtObjectSmartPtr<CtIndicator>> indicators;
    CtRange<unsigned> visibleBars{0u, UINT_MAX};
    wxPen gridPen;
    wxString lastSurface;
    bool dirty = true;
};
