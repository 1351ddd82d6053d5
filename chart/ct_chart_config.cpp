#include "ct_chart_config.h"

#include <wx/config.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

#include <algorithm>

CtChartAllConfiguration gChartAllConfigDefaults;
CtChartAllConfiguration gChartAllConfig;

namespace {

const char* const kRootGroup = "/preferences/chart_all_config";
bool gDefaultsBuilt = false;
bool gConfigLoaded = false;

wxConfigBase* storeOrGlobal(wxConfigBase* store)
{
    return store ? store : wxConfigBase::Get(false);
}

// Enters a group relative to the current path and returns to the old path at scope end.
class PathScope {
public:
    PathScope(wxConfigBase* store, const wxString& path) : store(store), old(store->GetPath())
    {
        store->SetPath(path);
    }
    ~PathScope() { store->SetPath(old); }

private:
    wxConfigBase* store;
    wxString old;
};

bool isType(wxConfigBase* store, const wxString& key, wxConfigBase::EntryType type)
{
    return store->HasEntry(key) && store->GetEntryType(key) == type;
}

bool readTypedLong(wxConfigBase* store, const wxString& key, long& out)
{
    return isType(store, key, wxConfigBase::Type_Integer) && store->Read(key, &out);
}

wxString colourText(const wxColour& c)
{
    return c.IsOk() ? c.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX) : wxString();
}

bool validFamily(long v) { return v >= wxFONTFAMILY_DEFAULT && v < wxFONTFAMILY_MAX; }
bool validStyle(long v) { return v == wxFONTSTYLE_NORMAL || v == wxFONTSTYLE_ITALIC || v == wxFONTSTYLE_SLANT; }
// The toolkit asserts on weights that are neither its legacy codes nor a multiple of 100 up to 1000.
bool validWeight(long v)
{
    return (v >= 90 && v <= 92) || (v >= 100 && v <= 1000 && v % 100 == 0);
}
bool validPenStyle(long v)
{
    // Stipple styles need a bitmap the store cannot hold; they are not accepted.
    return (v >= wxPENSTYLE_SOLID && v <= wxPENSTYLE_TRANSPARENT && v != wxPENSTYLE_USER_DASH) ||
           (v >= wxPENSTYLE_FIRST_HATCH && v <= wxPENSTYLE_LAST_HATCH);
}

void readInt(wxConfigBase* store, const wxString& key, int def, int& out)
{
    long v = def;
    store->Read(key, &v, long(def));
    out = int(v);
}

void readBool(wxConfigBase* store, const wxString& key, bool def, bool& out)
{
    bool v = def;
    store->Read(key, &v, def);
    out = v;
}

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

void readConfigColor(const wxColour& def, const wxString& key, wxColour& out, wxConfigBase* store)
{
    wxString text;
    if (store)
        store->Read(key, &text, colourText(def));
    else
        text = colourText(def);
    // An unparsable text would leave an invalid colour that paints nothing; keep the field's default.
    wxColour c;
    if (!text.empty() && c.Set(text))
        out = c;
    else
        out = def;
}

void writeConfigColor(const wxString& key, const wxColour& colour, wxConfigBase* store)
{
    if (store)
        store->Write(key, colourText(colour));
}

wxFont readConfigFont(const wxFont& def, wxConfigBase* store, const wxString& key)
{
    if (!store)
        return def;
    long size, family, style, weight, underlined, encoding;
    wxString face;
    if (!readTypedLong(store, key + "/size", size) || !readTypedLong(store, key + "/family", family) ||
        !readTypedLong(store, key + "/style", style) || !readTypedLong(store, key + "/weight", weight))
        return def;
    const wxString ukey = key + "/underlined";
    if (!store->HasEntry(ukey))
        return def;
    const wxConfigBase::EntryType ut = store->GetEntryType(ukey);
    if (ut != wxConfigBase::Type_Integer && ut != wxConfigBase::Type_Boolean)
        return def;
    store->Read(ukey, &underlined, 0L);
    if (!isType(store, key + "/face", wxConfigBase::Type_String) || !store->Read(key + "/face", &face))
        return def;
    if (!readTypedLong(store, key + "/encoding", encoding))
        return def;
    if (encoding >= 90 || encoding < wxFONTENCODING_SYSTEM)
        return def;
    // Values the toolkit would assert on are as unusable as a missing entry.
    if (!validFamily(family) || !validStyle(style) || !validWeight(weight))
        return def;
    size = std::clamp(size, long(kCtMinFontSize), long(kCtMaxFontSize));
    wxFont font(int(size), wxFontFamily(family), wxFontStyle(style), wxFontWeight(weight), underlined != 0,
                face, wxFontEncoding(encoding));
    return font.IsOk() ? font : def;
}

void writeConfigFont(const wxString& key, const wxFont& font, wxConfigBase* store)
{
    if (!store || !font.IsOk())
        return;
    store->Write(key + "/size", long(font.GetPointSize()));
    store->Write(key + "/family", long(font.GetFamily()));
    store->Write(key + "/style", long(font.GetStyle()));
    store->Write(key + "/weight", long(font.GetWeight()));
    store->Write(key + "/underlined", font.GetUnderlined());
    store->Write(key + "/face", font.GetFaceName());
    store->Write(key + "/encoding", long(font.GetEncoding()));
}

wxPen readConfigPen(const wxPen& def, wxConfigBase* store, const wxString& key)
{
    if (!store)
        return def;
    const wxString ckey = key + "/color";
    if (!isType(store, ckey, wxConfigBase::Type_String))
        return def;
    wxString text;
    store->Read(ckey, &text, "BLACK");
    long width = 1, style = wxPENSTYLE_SOLID;
    if (!readTypedLong(store, key + "/width", width) || !readTypedLong(store, key + "/style", style))
        return def;
    wxColour colour;
    if (!colour.Set(text) || width < 0 || width > 100 || !validPenStyle(style))
        return def;
    return wxPen(colour, int(width), wxPenStyle(style));
}

void writeConfigPen(const wxString& key, const wxPen& pen, wxConfigBase* store)
{
    if (!store || !pen.IsOk())
        return;
    store->Write(key + "/color", colourText(pen.GetColour()));
    store->Write(key + "/width", long(pen.GetWidth()));
    store->Write(key + "/style", long(pen.GetStyle()));
}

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

void readChartConfig(wxConfigBase* store, const CtChartConfiguration& def, CtChartConfiguration& out,
                     const wxString& group)
{
    PathScope scope(store, group);
    readConfigColor(def.bg, "bg", out.bg, store);
    out.borderPen = readConfigPen(def.borderPen, store, "borderPen");
    long loc = long(def.axisLocation);
    store->Read("axisLocation", &loc, long(def.axisLocation));
    out.axisLocation = unsigned(loc);
    out.gridPen = readConfigPen(def.gridPen, store, "gridPen");
}

void readPriceObjConfig(wxConfigBase* store, const CtPriceObjConfiguration& def, CtPriceObjConfiguration& out,
                        const wxString& group)
{
    PathScope scope(store, group);
    readInt(store, "tickWidth", def.tickWidth, out.tickWidth);
    out.tickWidth = std::clamp(out.tickWidth, kCtMinTickWidth, kCtMaxTickWidth);
    readConfigColor(def.candleUpColor, "candleUpColor", out.candleUpColor, store);
    readConfigColor(def.candleDownColor, "candleDownColor", out.candleDownColor, store);
    readConfigColor(def.barUpColor, "barUpColor", out.barUpColor, store);
    readConfigColor(def.barDownColor, "barDownColor", out.barDownColor, store);
    readConfigColor(def.lineColor, "lineColor", out.lineColor, store);
}

void readVolumeObjConfig(wxConfigBase* store, const CtVolumeObjConfiguration& def, CtVolumeObjConfiguration& out,
                         const wxString& group)
{
    PathScope scope(store, group);
    readConfigColor(def.priceUpColor, "priceUpColor", out.priceUpColor, store);
    readConfigColor(def.priceDownColor, "priceDownColor", out.priceDownColor, store);
}

void readZoneConfig(wxConfigBase* store, const CtZoneConfiguration& def, CtZoneConfiguration& out,
                    const wxString& group)
{
    PathScope scope(store, group);
    readBool(store, "hasTitleStrip", def.hasTitleStrip, out.hasTitleStrip);
    readConfigColor(def.titleBgColor, "titleBgColor", out.titleBgColor, store);
    readConfigColor(def.titleTextColor, "titleTextColor", out.titleTextColor, store);
    out.titleFont = readConfigFont(def.titleFont, store, "titleFont");
    readInt(store, "titleAlignment", def.titleAlignment, out.titleAlignment);
}

void readAxisConfig(wxConfigBase* store, const CtAxisConfiguration& def, CtAxisConfiguration& out,
                    const wxString& group)
{
    PathScope scope(store, group);
    readConfigColor(def.tickColor, "tickColor", out.tickColor, store);
    readConfigColor(def.labelColor, "labelColor", out.labelColor, store);
    out.labelFont = readConfigFont(def.labelFont, store, "labelFont");
}

void writeChartConfig(wxConfigBase* store, const CtChartConfiguration& c, const wxString& group)
{
    PathScope scope(store, group);
    writeConfigColor("bg", c.bg, store);
    writeConfigPen("borderPen", c.borderPen, store);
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

void loadChartAllConfig(wxConfigBase* store)
{
    initChartAllConfigDefaults();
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

void ensureChartAllConfigLoaded(wxConfigBase* store)
{
    if (!gConfigLoaded)
        loadChartAllConfig(store);
}

bool isChartAllConfigLoaded()
{
    return gConfigLoaded;
}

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
        store->Flush();
    }
    if (!gConfigLoaded)
        loadChartAllConfig(store);
    gChartAllConfig = config;
}
