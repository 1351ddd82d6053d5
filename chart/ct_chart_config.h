// Appearance of all charts: colours, fonts, pens, axis placement, bar width; kept in the
// configuration store under "/preferences/chart_all_config".
#pragma once

#include "ct_config_gdi.h"
#include "ct_defs.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/string.h>

class wxConfigBase;

/// The price graphic: normal bar width and the colours of candles, bars and the line.
struct CT_API CtPriceObjConfiguration {
    int tickWidth = 0;
    wxColour candleUpColor, candleDownColor, barUpColor, barDownColor, lineColor;
};

/// The volume graphic: colours of rising and falling bars.
struct CT_API CtVolumeObjConfiguration {
    wxColour priceUpColor, priceDownColor;
};

/// A zone's title strip.
struct CT_API CtZoneConfiguration {
    bool hasTitleStrip = false;
    wxColour titleBgColor, titleTextColor;
    wxFont titleFont;
    int titleAlignment = 0;
};

/// Date and value axes.
struct CT_API CtAxisConfiguration {
    wxColour tickColor, labelColor;
    wxFont labelFont;
};

/// The chart as a whole.
struct CT_API CtChartConfiguration {
    wxColour bg;
    wxPen borderPen;
    unsigned axisLocation = 0;
    wxPen gridPen;
};

/// Everything above, copied by value wherever a chart object keeps its own settings.
struct CT_API CtChartAllConfiguration {
    CtPriceObjConfiguration priceObj;
    CtVolumeObjConfiguration volumeObj;
    CtZoneConfiguration mainZone, volumeZone, indicZone;
    CtAxisConfiguration axis;
    CtChartConfiguration chart;
};

/// The built-in defaults (filled by initChartAllConfigDefaults).
CT_API extern CtChartAllConfiguration gChartAllConfigDefaults;
/// The current settings of new charts (filled by loadChartAllConfig, replaced by saveChartAllConfig).
CT_API extern CtChartAllConfiguration gChartAllConfig;

/// Bar widths accepted from the store; a width of 0 would divide by zero in the chart layout.
constexpr int kCtMinTickWidth = 1;
constexpr int kCtMaxTickWidth = 64;
/// Font point sizes accepted from the store.
constexpr int kCtMinFontSize = 4;
constexpr int kCtMaxFontSize = 96;

/// Fills gChartAllConfigDefaults once per run.
CT_API void initChartAllConfigDefaults();
/// Reads gChartAllConfig from the store (null: the toolkit's global store; none: the defaults).
CT_API void loadChartAllConfig(wxConfigBase* store = nullptr);
/// Runs loadChartAllConfig unless the current settings were loaded or saved in this run.
CT_API void ensureChartAllConfigLoaded(wxConfigBase* store = nullptr);
/// True once the current settings were loaded or saved in this run.
CT_API bool isChartAllConfigLoaded();
/// Writes a record to the store (null: the toolkit's global store) and makes it current.
CT_API void saveChartAllConfig(const CtChartAllConfiguration& config, wxConfigBase* store = nullptr);

/// Sub-record readers: each field from the subgroup, the same field of def as fallback.
CT_API void readChartConfig(wxConfigBase* store, const CtChartConfiguration& def, CtChartConfiguration& out, const wxString& group);
CT_API void readPriceObjConfig(wxConfigBase* store, const CtPriceObjConfiguration& def, CtPriceObjConfiguration& out, const wxString& group);
CT_API void readVolumeObjConfig(wxConfigBase* store, const CtVolumeObjConfiguration& def, CtVolumeObjConfiguration& out, const wxString& group);
CT_API void readZoneConfig(wxConfigBase* store, const CtZoneConfiguration& def, CtZoneConfiguration& out, const wxString& group);
CT_API void readAxisConfig(wxConfigBase* store, const CtAxisConfiguration& def, CtAxisConfiguration& out, const wxString& group);
/// Sub-record writers into the subgroup.
CT_API void writeChartConfig(wxConfigBase* store, const CtChartConfiguration& config, const wxString& group);
CT_API void writePriceObjConfig(wxConfigBase* store, const CtPriceObjConfiguration& config, const wxString& group);
CT_API void writeVolumeObjConfig(wxConfigBase* store, const CtVolumeObjConfiguration& config, const wxString& group);
CT_API void writeZoneConfig(wxConfigBase* store, const CtZoneConfiguration& config, const wxString& group);
CT_API void writeAxisConfig(wxConfigBase* store, const CtAxisConfiguration& config, const wxString& group);
