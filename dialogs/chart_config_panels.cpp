/*
 * Moves chart settings between one shared configuration record and the four notebook pages that
 * edit it. Each page fills its controls from the record in TransferDataToWindow and writes them
 * back in TransferDataFromWindow, straight into the record and without a copy to roll back to. The
 * helpers at the top come in pairs for pens and fonts, so that both directions treat a value split
 * over several controls alike. Neither direction checks the input, and both report success.
 */
#include "chart_config_panels.h"

#include "ct_chart_config_tables.h"
#include "wx_pen_picker.h"
#include "wxe_font_picker_ctrl.h"

#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/notebook.h>

namespace {

namespace tables = CtChartConfigTables;

// A pen is split over two controls. One that is not OK has no colour to read, so the colour
// control then keeps what it showed before.
void penToWindow(const wxPen& pen, wxPenPicker* picker, wxColourPickerCtrl* colour)
{
    picker->setPen(pen);
    if (pen.IsOk())
        colour->SetColour(pen.GetColour());
}

// The pen picker gives width and style, the colour picker the colour.
wxPen penFromWindow(const wxPenPicker* picker, const wxColourPickerCtrl* colour)
{
    // This is a copy, and wxPen separates shared data before a change, so setting the colour
    // leaves the picker's own pen as it was.
    wxPen pen = picker->getPen();
    pen.SetColour(colour->GetColour());
    return pen;
}

// Reading the page back afterwards stores a valid black where the record held an invalid colour.
void colourToWindow(wxColourPickerCtrl* picker, const wxColour& colour)
{
    // An invalid colour would assert in the picker; the record's invalid colours come from a
    // chart part that is missing and stay black on the page.
    picker->SetColour(colour.IsOk() ? colour : *wxBLACK);
}

void fontToWindow(wxeFontPickerCtrl* picker, const wxFont& font, const wxColour& colour)
{
    // fontFromWindow reads textColour back, not the foreground colour, so both are set here to
    // keep the stored value and the control's look in step.
    picker->textColour = colour;
    picker->SetForegroundColour(colour);
    picker->setSelectedFont(font);
}

void fontFromWindow(const wxeFontPickerCtrl* picker, wxFont& font, wxColour& colour)
{
    colour = picker->textColour;
    font = picker->getSelectedFont();
}

// Translated once per run, the first time a zone page is built.
const wxArrayString& alignmentLabels()
{
    // Labels are added in table order, so a list position is the item number that itemOfAlignment
    // and alignmentOfItem work with.
    static wxArrayString labels;
    if (labels.empty())
        for (int i = 0; i < tables::kAlignmentCount; ++i)
            labels.Add(wxGetTranslation(tables::alignmentLabel(i)));
    return labels;
}

} // namespace

PanelChartConfiguration::PanelChartConfiguration(wxNotebook* parent, CtChartAllConfiguration* config)
    : FBPanelChartConfigurationBase(parent), config(config)
{
}

bool PanelChartConfiguration::TransferDataToWindow()
{
    penToWindow(config->chart.borderPen, m_penBorder, m_colourBorder);
    colourToWindow(m_colourBackground, config->chart.bg);
    return true;
}

bool PanelChartConfiguration::TransferDataFromWindow()
{
    config->chart.borderPen = penFromWindow(m_penBorder, m_colourBorder);
    config->chart.bg = m_colourBackground->GetColour();
    return true;
}

PanelPriceConfiguration::PanelPriceConfiguration(wxNotebook* parent, CtChartAllConfiguration* config)
    : FBPanelPriceConfigurationBase(parent), config(config)
{
}

bool PanelPriceConfiguration::TransferDataToWindow()
{
    // The page edits two parts of the record: the price colours and tick width in priceObj, and
    // the two volume colours in volumeObj.
    const CtPriceObjConfiguration& p = config->priceObj;
    m_spinTickWidth->SetValue(p.tickWidth);
    colourToWindow(m_colourLine, p.lineColor);
    colourToWindow(m_colourCandleUp, p.candleUpColor);
    colourToWindow(m_colourCandleDown, p.candleDownColor);
    colourToWindow(m_colourBarUp, p.barUpColor);
    colourToWindow(m_colourBarDown, p.barDownColor);
    colourToWindow(m_colourVolumeUp, config->volumeObj.priceUpColor);
    colourToWindow(m_colourVolumeDown, config->volumeObj.priceDownColor);
    return true;
}

bool PanelPriceConfiguration::TransferDataFromWindow()
{
    CtPriceObjConfiguration& p = config->priceObj;
    p.tickWidth = m_spinTickWidth->GetValue();
    p.lineColor = m_colourLine->GetColour();
    p.candleUpColor = m_colourCandleUp->GetColour();
    p.candleDownColor = m_colourCandleDown->GetColour();
    p.barUpColor = m_colourBarUp->GetColour();
    p.barDownColor = m_colourBarDown->GetColour();
    config->volumeObj.priceUpColor = m_colourVolumeUp->GetColour();
    config->volumeObj.priceDownColor = m_colourVolumeDown->GetColour();
    return true;
}

PanelZoneConfiguration::PanelZoneConfiguration(wxNotebook* parent, CtChartAllConfiguration* config)
    : FBPanelZoneConfigurationBase(parent), config(config)
{
    // The lists are filled here because TransferDataToWindow only selects an item, which needs the
    // items to exist already.
    for (ZoneControls& z : m_zones)
        z.alignment->Append(alignmentLabels());
}

// Index 0 is the main zone, 1 the volume zone and any other value the indicator zone. The order
// has to match that of m_zones, since both transfers use one index for the two. The method is
// const, yet its result is writable, because the record lies outside the panel.
CtZoneConfiguration& PanelZoneConfiguration::zone(int index) const
{
    return index == 0 ? config->mainZone : index == 1 ? config->volumeZone : config->indicZone;
}

bool PanelZoneConfiguration::TransferDataToWindow()
{
    for (int i = 0; i < 3; ++i) {
        const CtZoneConfiguration& z = zone(i);
        ZoneControls& c = m_zones[i];
        fontToWindow(c.font, z.titleFont, z.titleTextColor);
        c.alignment->SetSelection(tables::itemOfAlignment(z.titleAlignment));
        c.strip->SetValue(z.hasTitleStrip);
        colourToWindow(c.background, z.titleBgColor);
    }
    return true;
}

bool PanelZoneConfiguration::TransferDataFromWindow()
{
    for (int i = 0; i < 3; ++i) {
        CtZoneConfiguration& z = zone(i);
        const ZoneControls& c = m_zones[i];
        fontFromWindow(c.font, z.titleFont, z.titleTextColor);
        // The record holds an alignment value, not a list position, so the selection goes through
        // the table in both directions.
        z.titleAlignment = tables::alignmentOfItem(c.alignment->GetSelection());
        z.hasTitleStrip = c.strip->GetValue();
        z.titleBgColor = c.background->GetColour();
    }
    return true;
}

PanelAxisConfiguration::PanelAxisConfiguration(wxNotebook* parent, CtChartAllConfiguration* config)
    : FBPanelAxisConfigurationBase(parent), config(config)
{
}

bool PanelAxisConfiguration::TransferDataToWindow()
{
    fontToWindow(m_fontLabel, config->axis.labelFont, config->axis.labelColor);
    colourToWindow(m_colourTick, config->axis.tickColor);
    // axisLocation is a bit mask; a box is ticked when its own bit is set, whatever the other bits
    // are.
    for (int i = 0; i < tables::kAxisBoxCount; ++i)
        m_checkAxis[i]->SetValue((config->chart.axisLocation & tables::axisBit(i)) != 0);
    penToWindow(config->chart.gridPen, m_penGrid, m_colourGrid);
    return true;
}

bool PanelAxisConfiguration::TransferDataFromWindow()
{
    fontFromWindow(m_fontLabel, config->axis.labelFont, config->axis.labelColor);
    config->axis.tickColor = m_colourTick->GetColour();
    bool ticked[tables::kAxisBoxCount];
    for (int i = 0; i < tables::kAxisBoxCount; ++i)
        ticked[i] = m_checkAxis[i]->GetValue();
    // The mask is rebuilt from all the boxes together and replaces the old one, so clearing a box
    // needs no separate step to remove its bit.
    config->chart.axisLocation = tables::axisLocationOf(ticked);
    config->chart.gridPen = penFromWindow(m_penGrid, m_colourGrid);
    return true;
}
