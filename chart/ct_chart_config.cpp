/*
 * Holds the appearance settings of all charts in two global records, built-in defaults and current
 * values, and moves the current ones between memory and a wxConfigBase store. Loading first builds
 * the defaults, then enters the root group and runs one reader per sub-record, each field falling
 * back to the matching default. Saving runs the matching writers, flushes the store and makes the
 * given record current. Readers and writers meet only through the key and group names, so a name
 * changed on one side alone makes that setting fall back to its default. The defaults take stock
 * colours, pens and fonts from wxWidgets, so the toolkit must be initialised before the first load
 * or save.
 */
#include "ct_chart_config.h"

#include "ct_chart_types.h"
#include "wx_config_ex.h"

#include <wx/config.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

#include <algorithm>

CtChartAllConfiguration gChartAllConfigDefaults;
// Until the first load or save this holds default-constructed members: a tickWidth of 0 and
// colours, pens and fonts that are not valid. Code that draws from it has to go through
// ensureChartAllConfigLoaded first.
CtChartAllConfiguration gChartAllConfig;

namespace {

// The leading slash makes this path absolute, so loading and saving reach the same group whatever
// path the store had before.
const char* const kRootGroup = "/preferences/chart_all_config";
bool gDefaultsBuilt = false;
// Set in loadChartAllConfig alone; saveChartAllConfig gets it set by calling that function.
bool gConfigLoaded = false;

wxConfigBase* storeOrGlobal(wxConfigBase* store)
{
    // Get(false) does not create a config object on demand, so the result can be null and both
    // callers test for it.
    return store ? store : wxConfigBase::Get(false);
}

// Enters a group relative to the current path and returns to the old path at scope end.
class PathScope {
public:
    // The old path has to be read before the body calls SetPath. Scopes nest: inside the root
    // scope, "chart_config" leads to "/preferences/chart_all_config/chart_config", and leaving it
    // returns to the root group for the next sub-record.
    PathScope(wxConfigBase* store, const wxString& path) : store(store), old(store->GetPath())
    {
        store->SetPath(path);
    }
    ~PathScope() { store->SetPath(old); }

private:
    // Not owned; the store has to outlive the scope, because the destructor still calls it.
    wxConfigBase* store;
    wxString old;
};

// Colours are read field by field: a text the toolkit cannot parse keeps the field's default
// instead of an invalid colour that would paint nothing.
void readColor(wxConfigBase* store, const wxString& key, const wxColour& def, wxColour& out)
{
    readConfigColor(def, key, out, store);
    if (!out.IsOk())
        out = def;
}

// Fonts keep a point size that a chart can lay out; a hand-edited 0 or 5000 is clamped.
wxFont readFont(wxConfigBase* store, const wxString& key, const wxFont& def)
{
    wxFont font = readConfigFont(def, store, key);
    // An invalid font has no point size to query, so it is returned unchanged.
    if (font.IsOk()) {
        const int size = font.GetPointSize();
        const int clamped = std::clamp(size, kCtMinFontSize, kCtMaxFontSize);
        if (size != clamped)
            font.SetPointSize(clamped);
    }
    return font;
}

// A set of flags: a stored value with bits outside mask (a negative number, a huge one) is no
// set of these flags and gives the default; cutting it to an int first would keep stray bits.
unsigned readFlags(wxConfigBase* store, const wxString& key, unsigned def, unsigned mask)
{
    // Stays at def only until Read succeeds. Where long has 64 bits, a stored 4294967297 (2^32 +
    // 1) fails the mask test here, while cut to 32 bits it would pass as 1.
    long v = long(def);
    if (!store->Read(key, &v) || v < 0 || (static_cast<unsigned long>(v) & ~static_cast<unsigned long>(mask)) != 0)
        return def;
    return unsigned(v);
}

void readBool(wxConfigBase* store, const wxString& key, bool def, bool& out)
{
    bool v = def;
    // This form of Read puts def into v when the key is absent, so its result needs no check.
    store->Read(key, &v, def);
    out = v;
}

// The font is built on the first call rather than at program start, when the stock font would not
// yet be available. wxFont copies share their data until one is changed, so SetWeight leaves the
// stock normal font as it is.
wxFont boldNormalFont()
{
    static wxFont bold;
    if (!bold.IsOk()) {
        bold = *wxNORMAL_FONT;
        bold.SetWeight(wxFONTWEIGHT_BOLD);
    }
    return bold;
}

void buildChartDefaults(CtChartConfiguration& c)
{
    c.bg = *wxWHITE;
    c.borderPen = *wxBLACK_PEN;
    c.axisLocation = 15;
    c.gridPen = *wxCYAN_PEN;
}

void buildPriceObjDefaults(CtPriceObjConfiguration& c)
{
    c.tickWidth = 7;
    c.candleUpColor = wxColour(0, 160, 0);
    c.candleDownColor = wxColour(160, 0, 0);
    c.barUpColor = *wxBLACK;
    c.barDownColor = *wxBLACK;
    c.lineColor = wxColour(0, 0, 160);
}

void buildVolumeObjDefaults(CtVolumeObjConfiguration& c)
{
    c.priceUpColor = wxColour(0, 160, 0);
    c.priceDownColor = wxColour(160, 0, 0);
}

// The mainZone flag selects only the two title colours; the strip, font and alignment are the same
// for every zone.
void buildZoneDefaults(CtZoneConfiguration& c, bool mainZone)
{
    c.hasTitleStrip = true;
    c.titleBgColor = mainZone ? wxColour(54, 54, 27) : wxColour(170, 170, 85);
    c.titleTextColor = mainZone ? wxColour(198, 198, 40) : *wxBLACK;
    c.titleFont = boldNormalFont();
    c.titleAlignment = wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL;
}

void buildAxisDefaults(CtAxisConfiguration& c)
{
    c.tickColor = *wxRED;
    c.labelColor = *wxBLACK;
    c.labelFont = boldNormalFont();
}

} // namespace

void initChartAllConfigDefaults()
{
    if (gDefaultsBuilt)
        return;
    gDefaultsBuilt = true;
    CtChartAllConfiguration& d = gChartAllConfigDefaults;
    buildChartDefaults(d.chart);
    buildPriceObjDefaults(d.priceObj);
    buildVolumeObjDefaults(d.volumeObj);
    buildZoneDefaults(d.mainZone, true);
    buildZoneDefaults(d.volumeZone, false);
    buildZoneDefaults(d.indicZone, false);
    buildAxisDefaults(d.axis);
}

// The group is relative to the store's current path, and store must not be null, since PathScope
// uses it at once. The null case is settled earlier, in loadChartAllConfig. The same holds for the
// other sub-record readers and writers.
void readChartConfig(wxConfigBase* store, const CtChartConfiguration& def, CtChartConfiguration& out,
                     const wxString& group)
{
    PathScope scope(store, group);
    readColor(store, "bg", def.bg, out.bg);
    out.borderPen = readConfigPen(def.borderPen, store, "borderPen");
    // A stored 0 has no bit outside the mask, so it is accepted as "no flag set" and does not
    // bring back the default.
    out.axisLocation = readFlags(store, "axisLocation", def.axisLocation,
                                 Ct::eValueAxisLeft | Ct::eValueAxisRight | Ct::eDateAxisBelowLastZone |
                                     Ct::eDateAxisBelowMainZone | Ct::eDateAxisBelowEveryZone);
    out.gridPen = readConfigPen(def.gridPen, store, "gridPen");
}

void readPriceObjConfig(wxConfigBase* store, const CtPriceObjConfiguration& def, CtPriceObjConfiguration& out,
                        const wxString& group)
{
    PathScope scope(store, group);
    out.tickWidth = int(readClampedLong(store, "tickWidth", def.tickWidth, kCtMinTickWidth, kCtMaxTickWidth));
    readColor(store, "candleUpColor", def.candleUpColor, out.candleUpColor);
    readColor(store, "candleDownColor", def.candleDownColor, out.candleDownColor);
    readColor(store, "barUpColor", def.barUpColor, out.barUpColor);
    readColor(store, "barDownColor", def.barDownColor, out.barDownColor);
    readColor(store, "lineColor", def.lineColor, out.lineColor);
}

void readVolumeObjConfig(wxConfigBase* store, const CtVolumeObjConfiguration& def, CtVolumeObjConfiguration& out,
                         const wxString& group)
{
    PathScope scope(store, group);
    readColor(store, "priceUpColor", def.priceUpColor, out.priceUpColor);
    readColor(store, "priceDownColor", def.priceDownColor, out.priceDownColor);
}

// Serves all three zone records; the caller's def decides the fallback, so a missing main-zone
// colour gives the main zone's own default and not that of the indicator zones.
void readZoneConfig(wxConfigBase* store, const CtZoneConfiguration& def, CtZoneConfiguration& out,
                    const wxString& group)
{
    PathScope scope(store, group);
    readBool(store, "hasTitleStrip", def.hasTitleStrip, out.hasTitleStrip);
    readColor(store, "titleBgColor", def.titleBgColor, out.titleBgColor);
    readColor(store, "titleTextColor", def.titleTextColor, out.titleTextColor);
    out.titleFont = readFont(store, "titleFont", def.titleFont);
    // Left and top alignment are 0 in wxWidgets and need no bit in the mask: a stored 0 is valid
    // and means top left.
    out.titleAlignment = int(readFlags(store, "titleAlignment", unsigned(def.titleAlignment),
                                       wxALIGN_CENTRE_HORIZONTAL | wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL |
                                           wxALIGN_BOTTOM));
}

void readAxisConfig(wxConfigBase* store, const CtAxisConfiguration& def, CtAxisConfiguration& out,
                    const wxString& group)
{
    PathScope scope(store, group);
    readColor(store, "tickColor", def.tickColor, out.tickColor);
    readColor(store, "labelColor", def.labelColor, out.labelColor);
    out.labelFont = readFont(store, "labelFont", def.labelFont);
}

void writeChartConfig(wxConfigBase* store, const CtChartConfiguration& c, const wxString& group)
{
    PathScope scope(store, group);
    writeConfigColor("bg", c.bg, store);
    writeConfigPen("borderPen", c.borderPen, store);
    // Written as long because readFlags reads the value back as long; titleAlignment is handled
    // the same way.
    store->Write("axisLocation", long(c.axisLocation));
    writeConfigPen("gridPen", c.gridPen, store);
}

void writePriceObjConfig(wxConfigBase* store, const CtPriceObjConfiguration& c, const wxString& group)
{
    PathScope scope(store, group);
    store->Write("tickWidth", long(c.tickWidth));
    writeConfigColor("candleUpColor", c.candleUpColor, store);
    writeConfigColor("candleDownColor", c.candleDownColor, store);
    writeConfigColor("barUpColor", c.barUpColor, store);
    writeConfigColor("barDownColor", c.barDownColor, store);
    writeConfigColor("lineColor", c.lineColor, store);
}

void writeVolumeObjConfig(wxConfigBase* store, const CtVolumeObjConfiguration& c, const wxString& group)
{
    PathScope scope(store, group);
    writeConfigColor("priceUpColor", c.priceUpColor, store);
    writeConfigColor("priceDownColor", c.priceDownColor, store);
}

void writeZoneConfig(wxConfigBase* store, const CtZoneConfiguration& c, const wxString& group)
{
    PathScope scope(store, group);
    store->Write("hasTitleStrip", c.hasTitleStrip);
    writeConfigColor("titleBgColor", c.titleBgColor, store);
    writeConfigColor("titleTextColor", c.titleTextColor, store);
    // No size limit applies on writing. A 120-point font given to saveChartAllConfig stays 120
    // points in the current record, while readFont allows at most 96 on a later load.
    writeConfigFont("titleFont", c.titleFont, store);
    store->Write("titleAlignment", long(c.titleAlignment));
}

void writeAxisConfig(wxConfigBase* store, const CtAxisConfiguration& c, const wxString& group)
{
    PathScope scope(store, group);
    writeConfigColor("tickColor", c.tickColor, store);
    writeConfigColor("labelColor", c.labelColor, store);
    writeConfigFont("labelFont", c.labelFont, store);
}

// Each call replaces the whole current record, so changes made to gChartAllConfig but not saved
// are lost. Use ensureChartAllConfigLoaded where a reload is not wanted.
void loadChartAllConfig(wxConfigBase* store)
{
    initChartAllConfigDefaults();
    // Set before the store is looked up, so a run without a store counts as loaded too: it keeps
    // the defaults, and ensureChartAllConfigLoaded does not try again when a store appears later.
    gConfigLoaded = true;
    store = storeOrGlobal(store);
    const CtChartAllConfiguration& d = gChartAllConfigDefaults;
    CtChartAllConfiguration& c = gChartAllConfig;
    if (!store) {
        c = d;
        return;
    }
    PathScope scope(store, kRootGroup);
    readChartConfig(store, d.chart, c.chart, "chart_config");
    readPriceObjConfig(store, d.priceObj, c.priceObj, "price_obj_config");
    readVolumeObjConfig(store, d.volumeObj, c.volumeObj, "volume_obj_config");
    readZoneConfig(store, d.mainZone, c.mainZone, "main_zone_config");
    readZoneConfig(store, d.volumeZone, c.volumeZone, "volume_zone_config");
    readZoneConfig(store, d.indicZone, c.indicZone, "indic_zone_config");
    readAxisConfig(store, d.axis, c.axis, "axis_config");
}

// After the first load or save the store argument is ignored; reading from another store takes a
// direct call to loadChartAllConfig.
void ensureChartAllConfigLoaded(wxConfigBase* store)
{
    if (!gConfigLoaded)
        loadChartAllConfig(store);
}

bool isChartAllConfigLoaded()
{
    return gConfigLoaded;
}

// Without any store the writing is skipped, but the record still becomes current for this run.
void saveChartAllConfig(const CtChartAllConfiguration& config, wxConfigBase* store)
{
    store = storeOrGlobal(store);
    if (store) {
        PathScope scope(store, kRootGroup);
        writeChartConfig(store, config.chart, "chart_config");
        writePriceObjConfig(store, config.priceObj, "price_obj_config");
        writeVolumeObjConfig(store, config.volumeObj, "volume_obj_config");
        writeZoneConfig(store, config.mainZone, "main_zone_config");
        writeZoneConfig(store, config.volumeZone, "volume_zone_config");
        writeZoneConfig(store, config.indicZone, "indic_zone_config");
        writeAxisConfig(store, config.axis, "axis_config");
        // Pushes the values to permanent storage now instead of leaving that to the store's
        // destruction. The record becomes current whatever Flush returns.
        store->Flush();
    }
    // Builds the defaults and sets the loaded flag; otherwise a later ensureChartAllConfigLoaded
    // would read the store again over the record assigned below. The assignment must come last,
    // because the load overwrites gChartAllConfig.
    if (!gConfigLoaded)
        loadChartAllConfig(store);
    gChartAllConfig = config;
}
