// The four pages of the chart configuration dialog: each moves its parts of the dialog's
// working appearance record to and from its controls.
#pragma once

#include "ct_chart_config.h"
#include "ct_defs.h"
#include "forms/fb_chart_configuration.h"

class wxNotebook;

/// "General": the chart's border pen and background.
class CT_API PanelChartConfiguration : public FBPanelChartConfigurationBase {
public:
    PanelChartConfiguration(wxNotebook* parent, CtChartAllConfiguration* config);
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxPenPicker* borderPenPicker() const { return m_penBorder; }
    wxColourPickerCtrl* borderColourPicker() const { return m_colourBorder; }
    wxColourPickerCtrl* backgroundPicker() const { return m_colourBackground; }

private:
    CtChartAllConfiguration* config;
};

/// "Price and Volume": the price object and the volume bars' colours.
class CT_API PanelPriceConfiguration : public FBPanelPriceConfigurationBase {
public:
    PanelPriceConfiguration(wxNotebook* parent, CtChartAllConfiguration* config);
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxSpinCtrl* tickWidthSpin() const { return m_spinTickWidth; }
    wxColourPickerCtrl* candleUpPicker() const { return m_colourCandleUp; }
    wxColourPickerCtrl* candleDownPicker() const { return m_colourCandleDown; }
    wxColourPickerCtrl* volumeUpPicker() const { return m_colourVolumeUp; }

private:
    CtChartAllConfiguration* config;
};

/// "Zone Titles": the title strips of the main, volume and indicator zones.
class CT_API PanelZoneConfiguration : public FBPanelZoneConfigurationBase {
public:
    /// Fills each alignment choice with the nine alignments.
    PanelZoneConfiguration(wxNotebook* parent, CtChartAllConfiguration* config);
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// The font picker and alignment choice of zone box 0 (main), 1 (volume) or 2 (indicator zones).
    wxeFontPickerCtrl* fontPicker(int zone) const { return m_zones[zone].font; }
    wxChoice* alignmentChoice(int zone) const { return m_zones[zone].alignment; }
    wxCheckBox* stripBox(int zone) const { return m_zones[zone].strip; }

private:
    CtZoneConfiguration& zone(int index) const;
    CtChartAllConfiguration* config;
};

/// "Axis and Grid": the axes' fonts and colours, where axes go, the grid pen.
class CT_API PanelAxisConfiguration : public FBPanelAxisConfigurationBase {
public:
    PanelAxisConfiguration(wxNotebook* parent, CtChartAllConfiguration* config);
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxeFontPickerCtrl* labelFontPicker() const { return m_fontLabel; }
    wxCheckBox* axisBox(int i) const { return m_checkAxis[i]; }
    wxPenPicker* gridPenPicker() const { return m_penGrid; }
    wxColourPickerCtrl* gridColourPicker() const { return m_colourGrid; }

private:
    CtChartAllConfiguration* config;
};
