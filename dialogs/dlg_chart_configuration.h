// The dialog that edits the appearance of one open chart and can keep it for all new charts.
#pragma once

#include "ct_chart_config.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "forms/fb_chart_configuration.h"

class CtChart;
class CtChartView;
class PanelChartConfiguration;
class PanelPriceConfiguration;
class PanelZoneConfiguration;
class PanelAxisConfiguration;
class CtPriceObj;
class CtVolumeObj;

/// "Chart Configuration": four pages over one working copy of the appearance record, filled
/// from the chart; Apply and OK write it into the chart, OK with "save" ticked also keeps it
/// for new charts.
class CT_API DlgChartConfiguration : public FBDlgChartConfigurationBase {
public:
    /// Fills the working copy from the view's chart and adds the pages; the view must outlive
    /// the dialog.
    DlgChartConfiguration(CtChartView* view, wxWindow* parent);
    ~DlgChartConfiguration() override;

    /// Every page, first to last; true.
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// Writes the working copy into the chart and repaints the view.
    void applyToChart();

    const CtChartAllConfiguration& workingCopy() const { return config; }
    wxCheckBox* saveBox() const { return m_checkSave; }
    PanelChartConfiguration* generalPage() const { return general; }
    PanelPriceConfiguration* pricePage() const { return price; }
    PanelZoneConfiguration* zonePage() const { return zones; }
    PanelAxisConfiguration* axisPage() const { return axes; }

    /// The price graphic of the chart's main zone, null when its first indicator is no price.
    static CtPriceObj* priceObjOf(const CtChart* chart);
    /// The volume graphic of the volume zone, null when its first indicator is no volume.
    static CtVolumeObj* volumeObjOf(const CtChart* chart);

protected:
    void onInitDialog(wxInitDialogEvent& event) override;
    void onResetAll(wxCommandEvent& event) override;
    void onApply(wxCommandEvent& event) override;
    void onHelp(wxCommandEvent& event) override;
    void onOk(wxCommandEvent& event) override;

private:
    void readChart();

    CtChartView* view;
    CtObjectSmartPtr<CtChart> chart;
    PanelChartConfiguration* general = nullptr;
    PanelPriceConfiguration* price = nullptr;
    PanelZoneConfiguration* zones = nullptr;
    PanelAxisConfiguration* axes = nullptr;
    CtChartAllConfiguration config;
};
