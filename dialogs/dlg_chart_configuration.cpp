/*
 * Edits the look of a chart through one working copy, config, whose address all four pages
 * receive. readChart() gathers it from the parts of the chart, TransferDataToWindow() shows it,
 * and applyToChart() spreads it over those parts again. Controls reach the chart only by way of
 * config, so TransferDataFromWindow() has to run before applyToChart(), as Apply and OK both do.
 */
#include "dlg_chart_configuration.h"

#include "chart_config_panels.h"
#include "ct_application.h"
#include "ct_basic_indicators.h"
#include "ct_chart.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_date_axis.h"
#include "ct_window_placement.h"
#include "ct_help.h"
#include "ct_message_box.h"
#include "ct_price_obj.h"
#include "ct_value_axis.h"
#include "ct_zone.h"

#include <wx/intl.h>
#include <wx/notebook.h>

namespace {

// A missing zone and a zone without indicators both give null, which the dynamic_cast in the
// callers passes through as null.
const CtIndicator* firstIndicator(const CtZone* zone)
{
    return zone && zone->numIndicator() > 0 ? zone->indicatorAt(0) : nullptr;
}

} // namespace

CtPriceObj* DlgChartConfiguration::priceObjOf(const CtChart* chart)
{
    auto* price = dynamic_cast<const CtPrice*>(firstIndicator(chart ? chart->getMainZone() : nullptr));
    return price ? price->getPriceObj() : nullptr;
}

CtVolumeObj* DlgChartConfiguration::volumeObjOf(const CtChart* chart)
{
    auto* volume = dynamic_cast<const CtVolume*>(firstIndicator(chart ? chart->getVolumeZone() : nullptr));
    return volume ? volume->getVolumeObj() : nullptr;
}

DlgChartConfiguration::DlgChartConfiguration(CtChartView* view, wxWindow* parent)
    : FBDlgChartConfigurationBase(parent, wxID_ANY, _("Chart Configuration")), view(view)
{
    // Without a view or chartist the chart stays null: readChart() then leaves the settings of new
    // charts in config, and applyToChart() does nothing.
    if (view && view->getChartist())
        chart = view->getChartist()->getChart();
    readChart();

    general = new PanelChartConfiguration(m_notebook, &config);
    price = new PanelPriceConfiguration(m_notebook, &config);
    zones = new PanelZoneConfiguration(m_notebook, &config);
    axes = new PanelAxisConfiguration(m_notebook, &config);
    m_notebook->AddPage(general, _("General"), false);
    m_notebook->AddPage(price, _("Price and Volume"), false);
    m_notebook->AddPage(zones, _("Zone Titles"), false);
    m_notebook->AddPage(axes, _("Axis and Grid"), false);

    SetSize(GetSizer()->ComputeFittingWindowSize(this));
    // Sized after the form centred it: centre again.
    ctCentreOnParent(*this);
}

DlgChartConfiguration::~DlgChartConfiguration() = default;

void DlgChartConfiguration::readChart()
{
    // What the chart lacks (a part a chart built otherwise may not have) shows the settings
    // of new charts, and Apply leaves that part of the chart alone.
    ensureChartAllConfigLoaded();
    // Copied first as a base; each block below replaces one part, and only if the chart has it.
    config = gChartAllConfig;
    if (!chart)
        return;
    if (const CtPriceObj* p = priceObjOf(chart.get()))
        config.priceObj = p->getConfig();
    if (const CtVolumeObj* v = volumeObjOf(chart.get()))
        config.volumeObj = v->getConfig();
    if (const CtZone* z = chart->getMainZone())
        config.mainZone = z->getConfig();
    if (const CtZone* z = chart->getVolumeZone())
        config.volumeZone = z->getConfig();
    // Zones from index 2 on share one record. The first of them supplies it here, and
    // applyToChart() writes it to all of them.
    if (chart->numZones() > 2)
        config.indicZone = chart->zoneAt(2)->getConfig();
    // The date axis of the main zone alone supplies the axis record, though applying it also sets
    // the value axis of each zone.
    if (const CtZone* z = chart->getMainZone(); z && z->getDateAxis())
        config.axis = z->getDateAxis()->getConfig();
    config.chart = chart->getConfig();
}

bool DlgChartConfiguration::TransferDataToWindow()
{
    for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i)
        m_notebook->GetPage(i)->TransferDataToWindow();
    return true;
}

bool DlgChartConfiguration::TransferDataFromWindow()
{
    for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i)
        m_notebook->GetPage(i)->TransferDataFromWindow();
    return true;
}

// Works from config as it stands and does not read the controls. Each part is tested again, so one
// that readChart() did not find is passed over.
void DlgChartConfiguration::applyToChart()
{
    if (!chart)
        return;
    if (CtPriceObj* p = priceObjOf(chart.get()))
        p->setConfig(config.priceObj);
    if (CtVolumeObj* v = volumeObjOf(chart.get()))
        v->setConfig(config.volumeObj);
    CtZone* mainZone = chart->getMainZone();
    CtZone* volumeZone = chart->getVolumeZone();
    if (mainZone)
        mainZone->setConfig(config.mainZone);
    if (volumeZone)
        volumeZone->setConfig(config.volumeZone);
    for (CtZone* z : {mainZone, volumeZone})
        if (z && z->valueAxis())
            z->valueAxis()->setConfig(config.axis);
    for (unsigned i = 2; i < chart->numZones(); ++i) {
        CtZone* z = chart->zoneAt(i);
        z->setConfig(config.indicZone);
        if (z->valueAxis())
            z->valueAxis()->setConfig(config.axis);
    }
    if (mainZone && mainZone->getDateAxis())
        mainZone->getDateAxis()->setConfig(config.axis);
    chart->setConfig(config.chart);
    // Repaints once, after the last part has its new settings.
    if (view)
        view->refreshChart();
}

void DlgChartConfiguration::onInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    TransferDataToWindow();
    m_sdbSizerOK->SetDefault();
}

// Changes only the working copy and the controls. The chart keeps its look until Apply or OK, so
// closing the dialog another way drops the reset.
void DlgChartConfiguration::onResetAll(wxCommandEvent&)
{
    const int answer =
        ctMessageBox(_("It will change all configuration parameters to default values.\nDo you want to reset all?"),
                     CT_PRODUCT_TITLE, wxYES_NO | wxICON_QUESTION | wxCENTRE, this);
    if (answer != wxYES)
        return;
    initChartAllConfigDefaults();
    config = gChartAllConfigDefaults;
    TransferDataToWindow();
}

// Leaves the dialog open and ignores the save box; only OK keeps the settings for new charts.
void DlgChartConfiguration::onApply(wxCommandEvent&)
{
    TransferDataFromWindow();
    applyToChart();
}

void DlgChartConfiguration::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/customize_chart.htm");
}

void DlgChartConfiguration::onOk(wxCommandEvent&)
{
    TransferDataFromWindow();
    applyToChart();
    // config already holds the control values here, so what is saved is what the chart was just
    // given.
    if (m_checkSave->GetValue())
        saveChartAllConfig(config);
    EndModal(wxID_OK);
}
