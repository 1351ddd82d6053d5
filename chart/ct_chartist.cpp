/*
 * Holds the chart of one security with its title text and legend flag, and passes requests on to
 * the chart, its zones and its calculator. The constructor builds the calculator first, then the
 * chart around it, then the title, and adds the template's indicators last. An added indicator
 * goes to a zone chosen by its zone type, while the price graphic is looked up as the first
 * drawable of the first indicator in zone 0. The period is kept in the calculator alone, so the
 * title is composed again from there when it changes.
 */
#include "ct_chartist.h"

#include "ct_application.h"
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_data_interfaces.h"
#include "ct_errors.h"
#include "ct_indicator.h"
#include "ct_preferences.h"
#include "ct_template.h"
#include "ct_zone.h"

#include <wx/intl.h>

namespace {

// A period outside these five gets an empty suffix, so the title then shows the name alone.
wxString periodSuffix(long period)
{
    switch (period) {
    case Ct::eDaily:
        return _(" (Daily)");
    case Ct::eWeekly:
        return _(" (Weekly)");
    case Ct::eMonthly:
        return _(" (Monthly)");
    case Ct::eQuarterly:
        return _(" (Quarterly)");
    case Ct::eYearly:
        return _(" (Yearly)");
    default:
        return wxString();
    }
}

} // namespace

CtChartist::CtChartist(CtSecurity* security, Ct::CtPeriod period, const CtTemplate* tmpl, CtDatabase* database)
    : legend(showLegends)
{
    if (!database && CtApplication::getApp())
        database = CtApplication::getApp()->currentDatabase();
    CtObjectSmartPtr<CtCalculator> calc(new CtCalculator(security, period ? period : Ct::eDaily, database));
    chart = new CtChart(calc);
    // A null security leaves titleText empty; the main zone's title is then just the suffix, such
    // as " (Daily)".
    if (security)
        titleText = security->getName().empty() ? security->getTicker() : security->getName();
    updateChartTitle();
    if (tmpl)
        addIndicsFromTemplate(tmpl, false);
}

CtChartist::CtChartist(const CtChartist& o) : CtObject(o), titleText(o.titleText), legend(o.legend)
{
    if (o.chart)
        chart = new CtChart(*o.chart);
}

CtChartist& CtChartist::operator=(const CtChartist& o)
{
    if (this != &o) {
        CtObject::operator=(o);
        // Only the pointer is taken, unlike in the copy constructor: a later setPeriod or
        // addIndicator through either object shows in both.
        chart = o.chart;
        titleText = o.titleText;
        legend = o.legend;
    }
    return *this;
}

CtChartist::~CtChartist() = default;

int CtChartist::addIndicator(const CtIndicator* indicator)
{
    if (!indicator)
        return eInvalidInputObject;
    if (!chart)
        return eInvalidObject;
    // Checked before addZone, so a refused indicator leaves no empty zone behind.
    if (numIndicators() >= kMaxChartIndicators)
        return eDataOutOfRange;
    CtZone* zone = nullptr;
    if (indicator->getZoneType() == eIndicatorZone) {
        zone = chart->addZone();
        zone->setTitle(indicator->getLabel().wc_str());
    } else {
        zone = chart->getMainZone();
    }
    if (!zone)
        return eMainZoneNotPresent;
    return zone->addIndicator(indicator);
}

int CtChartist::addIndicsFromTemplate(const CtTemplate* tmpl, bool)
{
    if (!tmpl)
        return eNoError;
    // Zone type and limit apply here as in addIndicator; its codes are not looked at, so a refused
    // indicator does not stop the ones after it.
    for (unsigned i = 0; i < tmpl->numIndics(); ++i)
        addIndicator(tmpl->indicAt(i));
    return eNoError;
}

unsigned CtChartist::numIndicators() const
{
    unsigned count = 0;
    if (!chart)
        return count;
    for (unsigned z = 0; z < chart->numZones(); ++z) {
        const CtZone* zone = chart->zoneAt(z);
        // The first indicator of the main and volume zones is the chart's own. With 3 indicators
        // in the main zone, 1 in the volume zone and 1 in a further zone the sum is 2 + 0 + 1 = 3.
        // getDisplayedIndicators skips by the same rule, so change both together.
        const bool ownFirst = zone == chart->getMainZone() || zone == chart->getVolumeZone();
        const unsigned n = zone->numIndicator();
        count += ownFirst && n > 0 ? n - 1 : n;
    }
    return count;
}

unsigned CtChartist::getDisplayedIndicators(Corv_vector<CtObjectSmartPtr<CtIndicator>>& out) const
{
    if (!chart)
        return unsigned(out.size());
    for (unsigned z = 0; z < chart->numZones(); ++z) {
        const CtZone* zone = chart->zoneAt(z);
        const bool ownFirst = zone == chart->getMainZone() || zone == chart->getVolumeZone();
        for (unsigned i = ownFirst ? 1 : 0; i < zone->numIndicator(); ++i) {
            if (const CtIndicator* ind = zone->indicatorAt(i))
                out.push_back(CtObjectSmartPtr<CtIndicator>(ind->clone(7)));
        }
    }
    return unsigned(out.size());
}

CtPriceObj* CtChartist::priceObj() const
{
    if (!chart || chart->numZones() == 0)
        return nullptr;
    CtIndicator* price = chart->zoneAt(0)->indicatorAt(0);
    if (!price)
        return nullptr;
    const CtDrawableVector& drawables = price->getDrawables(false);
    // The cast gives null for another kind of drawable, which setPriceObjType passes over with
    // code 0 and getPriceObjType reports as candle.
    return drawables.empty() ? nullptr : dynamic_cast<CtPriceObj*>(drawables.front().get());
}

int CtChartist::setPriceObjType(Ct::CtPriceObjType type)
{
    if (!chart)
        return eInvalidObject;
    if (CtPriceObj* obj = priceObj())
        obj->setType(type);
    return eNoError;
}

Ct::CtPriceObjType CtChartist::getPriceObjType() const
{
    const CtPriceObj* obj = priceObj();
    return obj ? Ct::CtPriceObjType(obj->getType()) : Ct::eCandle;
}

int CtChartist::setPeriod(Ct::CtPeriod period)
{
    CtCalculator* calc = chart ? chart->getCalc() : nullptr;
    if (calc && period != calc->currentTimeframe()) {
        calc->setCurrentTimeframe(period);
        // Must follow setCurrentTimeframe, because the suffix is read back from the calculator.
        updateChartTitle();
    }
    return eNoError;
}

Ct::CtPeriod CtChartist::getPeriod() const
{
    const CtCalculator* calc = chart ? chart->getCalc() : nullptr;
    return calc ? calc->currentTimeframe() : Ct::eDaily;
}

int CtChartist::setup(wxDC& dc)
{
    return chart ? chart->setup(dc) : eInvalidObject;
}

int CtChartist::display(wxDC& dc)
{
    if (!chart)
        return eInvalidObject;
    return chart->display(dc, legend);
}

void CtChartist::updateChartTitle()
{
    if (!chart || !chart->getMainZone())
        return;
    const wxString text = titleText + periodSuffix(getPeriod());
    chart->getMainZone()->setTitle(text.wc_str());
}
