// The vertical axis of one zone: value-to-y scale, tidy tick values and number labels.
#pragma once

#include "corv_alloc.h"
#include "ct_chart_config.h"
#include "ct_chart_types.h"
#include "ct_object.h"
#include "ct_range.h"
#include "ct_scale.h"

#include <wx/string.h>

class wxDC;
class wxPoint;
class CtMetrics;

/// Upper bound of ticks one axis lays out, whatever the range and the step.
constexpr unsigned kCtMaxValueTicks = 1000;

/// Vertical axis of a zone; pixels are relative to the zone's plot top.
class CT_API CtValueAxis : public CtObject {
public:
    /// Takes the axis record of the current all-charts settings.
    CtValueAxis();
    CtValueAxis(const CtValueAxis& other) = default;
    CtValueAxis& operator=(const CtValueAxis& other) = default;
    ~CtValueAxis() override = default;

    void setConfig(const CtAxisConfiguration& config);
    const CtAxisConfiguration& getConfig() const { return config; }
    /// Asks for a logarithmic scale (used when the range allows it).
    void setLogScale(bool log) { logScale = log; }
    bool getLogScale() const { return logScale; }
    /// The width the chart grants; getWidth is the larger of it and minWidth.
    void setWidth(int w) { width = w; }
    int getWidth() const { return width > minWidthValue ? width : minWidthValue; }
    /// The width labels and tick marks need.
    int minWidth() const { return minWidthValue; }

    /// Lays the axis out for range, the minimum at pixelOfMin and the maximum at pixelOfMax.
    void setup(wxDC& dc, const CtRange<double>& range, int pixelOfMin, int pixelOfMax);
    /// The same with explicit measurements.
    void setup(const CtMetrics& metrics, const CtRange<double>& range, int pixelOfMin, int pixelOfMax);
    /// Draws tick marks and labels; origin is the top-left of the axis area at the plot top.
    void display(wxDC& dc, const wxPoint& origin, Ct::CtAxisOrientation orientation) const;

    const CtScale& scale() const { return scaleValue; }
    const Corv_vector<double>& ticks() const { return tickValues; }
    const Corv_vector<wxString>& labels() const { return labelTexts; }
    /// The value range after widening a flat one.
    const CtRange<double>& range() const { return rangeValue; }

private:
    void setupTicks(const CtMetrics& metrics);

    CtAxisConfiguration config;
    int minWidthValue = 0;
    int width = 0;
    int length = 0;
    CtRange<double> rangeValue{0.0, -1.0};
    bool logScale = false;
    CtScale scaleValue;
    Corv_vector<double> tickValues;
    Corv_vector<wxString> labelTexts;
    int tickLength = 0;
};
