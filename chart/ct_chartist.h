// The document behind one chart window: the chart of a security at a period, its title and
// the placement of indicators into zones.
#pragma once

#include "corv_alloc.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "ct_price_history.h"
#include "ct_color_scheme.h" // complete before the price graphic's header needs it
#include "ct_price_obj.h"

#include <wx/string.h>

class wxDC;
class CtChart;
class CtDatabase;
class CtIndicator;
class CtSecurity;
class CtTemplate;

/// Owns the chart (which owns the calculator) of one security; places indicators by zone type.
class CT_API CtChartist : public CtObject {
public:
    /// A chart of the security at the period (0: daily) with the template's indicators (may be
    /// null). The calculator keys its cache by database: null takes the current database.
    CtChartist(CtSecurity* security, Ct::CtPeriod period, const CtTemplate* tmpl, CtDatabase* database = nullptr);
    /// Copies title and legend flag and makes a copy of the chart (own calculator, cloned indicators).
    CtChartist(const CtChartist& other);
    /// Shares the other's chart; copies title and legend flag.
    CtChartist& operator=(const CtChartist& other);
    ~CtChartist() override;

    /// A clone into a new zone of its own (zone type 3) or into the main zone: 0; 57 for null;
    /// 40 when the chart holds kMaxChartIndicators already (nothing added).
    int addIndicator(const CtIndicator* indicator);
    /// The number of indicators besides the chart's price and volume.
    unsigned numIndicators() const;
    /// Adds every indicator of the template in order; 0.
    int addIndicsFromTemplate(const CtTemplate* tmpl, bool unused = false);
    /// Appends clones of the indicators besides the chart's price and volume; out's size.
    unsigned getDisplayedIndicators(Corv_vector<CtObjectSmartPtr<CtIndicator>>& out) const;

    /// Sets the price style (1 line, 2 bar, 3 candle; others only recorded): 0; 56 without a chart.
    int setPriceObjType(Ct::CtPriceObjType type);
    /// The price style; 3 without a chart.
    Ct::CtPriceObjType getPriceObjType() const;
    /// Changes the calculator's period and the title's suffix; 0.
    int setPeriod(Ct::CtPeriod period);
    /// The calculator's period; daily without one.
    Ct::CtPeriod getPeriod() const;

    void showLegend(bool show) { legend = show; }
    bool showLegend() const { return legend; }
    /// The security's name (its ticker when it has none), without the period.
    const wxString& title() const { return titleText; }
    CtChart* getChart() const { return chart.get(); }

    /// Lays the chart out: its code.
    int setup(wxDC& dc);
    /// Paints the chart: the chart's code; 56 without a chart.
    int display(wxDC& dc);

private:
    CtPriceObj* priceObj() const;
    void updateChartTitle();

    CtObjectSmartPtr<CtChart> chart;
    wxString titleText;
    bool legend = true;
};
