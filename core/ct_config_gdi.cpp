#include "ct_config_gdi.h"

#include <wx/config.h>

namespace {

bool isType(wxConfigBase* config, const wxString& key, wxConfigBase::EntryType type)
{
    return config->GetEntryType(key) == type;
}

// A stored style outside these would assert in the toolkit or need a stipple bitmap we never store.
bool isUsablePenStyle(long style)
{
    switch (style) {
    case wxPENSTYLE_SOLID:
    case wxPENSTYLE_DOT:
    case wxPENSTYLE_LONG_DASH:
    case wxPENSTYLE_SHORT_DASH:
    case wxPENSTYLE_DOT_DASH:
    case wxPENSTYLE_TRANSPARENT:
        return true;
    default:
        return style >= wxPENSTYLE_FIRST_HATCH && style <= wxPENSTYLE_LAST_HATCH;
    }
}

bool isUsableBrushStyle(long style)
{
    return style == wxBRUSHSTYLE_SOLID || style == wxBRUSHSTYLE_TRANSPARENT ||
           (style >= wxBRUSHSTYLE_FIRST_HATCH && style <= wxBRUSHSTYLE_LAST_HATCH);
}

void deleteEntries(wxConfigBase* config, const wxString& key,
                   std::initializer_list<const char*> names)
{
    for (const char* name : names)
        config->DeleteEntry(key + name, false);
}

} // namespace

wxString configColorText(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX);
}

void readConfigColor(const wxColour& def, const wxString& key, wxColour& out, wxConfigBase* config)
{
    wxString text;
    if (config->Read(key, &text))
        out = wxColour(text);
    else
        out = def;
}

void writeConfigColor(const wxString& key, const wxColour& colour, wxConfigBase* config)
{
    config->Write(key, configColorText(colour));
}

wxFont readConfigFont(const wxFont& def, wxConfigBase* config, const wxString& key)
{
    using ET = wxConfigBase::EntryType;
    const wxString size = key + "/size", family = key + "/family", style = key + "/style",
                   weight = key + "/weight", underlined = key + "/underlined", face = key + "/face",
                   encoding = key + "/encoding";
    if (!isType(config, size, ET::Type_Integer) || !isType(config, family, ET::Type_Integer) ||
        !isType(config, style, ET::Type_Integer) || !isType(config, weight, ET::Type_Integer))
        return def;
    auto underlinedType = config->GetEntryType(underlined);
    if (underlinedType != ET::Type_Integer && underlinedType != ET::Type_Boolean)
        return def;
    if (!isType(config, face, ET::Type_String) || !isType(config, encoding, ET::Type_Integer))
        return def;

    long vSize = 0, vFamily = 0, vStyle = 0, vWeight = 0, vEncoding = 0;
    bool vUnderlined = false;
    wxString vFace;
    config->Read(size, &vSize);
    config->Read(family, &vFamily);
    config->Read(style, &vStyle);
    config->Read(weight, &vWeight);
    config->Read(underlined, &vUnderlined);
    config->Read(face, &vFace);
    config->Read(encoding, &vEncoding);

    if (vEncoding >= wxFONTENCODING_MAX)
        return def;
    // Values the toolkit cannot build a font from (a hand-edited or foreign file) would
    // trip its asserts; they count as missing.
    if (vEncoding < wxFONTENCODING_SYSTEM || vSize <= 0 || vSize > 1000 ||
        vFamily < wxFONTFAMILY_DEFAULT || vFamily > wxFONTFAMILY_UNKNOWN ||
        (vStyle != wxFONTSTYLE_NORMAL && vStyle != wxFONTSTYLE_ITALIC &&
         vStyle != wxFONTSTYLE_SLANT) ||
        vWeight < 1 || vWeight > wxFONTWEIGHT_MAX)
        return def;
    // The toolkit answers "unknown" for faces it cannot classify; the face decides then.
    if (vFamily == wxFONTFAMILY_UNKNOWN)
        vFamily = wxFONTFAMILY_DEFAULT;
    wxFont font(int(vSize), wxFontFamily(vFamily), wxFontStyle(vStyle), wxFontWeight(vWeight),
                vUnderlined, vFace, wxFontEncoding(vEncoding));
    return font.IsOk() ? font : def;
}

void writeConfigFont(const wxString& key, const wxFont& font, wxConfigBase* config)
{
    if (!font.IsOk()) {
        // The toolkit cannot describe an invalid font; leaving old entries would bring back
        // a font that was not saved.
        deleteEntries(config, key,
                      {"/size", "/family", "/style", "/weight", "/underlined", "/face", "/encoding"});
        return;
    }
    config->Write(key + "/size", long(font.GetPointSize()));
    config->Write(key + "/family", long(font.GetFamily()));
    config->Write(key + "/style", long(font.GetStyle()));
    config->Write(key + "/weight", long(font.GetWeight()));
    config->Write(key + "/underlined", font.GetUnderlined());
    config->Write(key + "/face", font.GetFaceName());
    config->Write(key + "/encoding", long(font.GetEncoding()));
}

wxPen readConfigPen(const wxPen& def, wxConfigBase* config, const wxString& key)
{
    using ET = wxConfigBase::EntryType;
    const wxString color = key + "/color", width = key + "/width", style = key + "/style";
    if (!isType(config, color, ET::Type_String) || !isType(config, width, ET::Type_Integer) ||
        !isType(config, style, ET::Type_Integer))
        return def;
    wxString vColor;
    long vWidth = 1, vStyle = wxPENSTYLE_SOLID;
    config->Read(color, &vColor, "BLACK");
    config->Read(width, &vWidth, 1);
    config->Read(style, &vStyle, long(wxPENSTYLE_SOLID));
    wxColour colour(vColor);
    if (!colour.IsOk() || vWidth < 0 || vWidth > 1000 || !isUsablePenStyle(vStyle))
        return def;
    return wxPen(colour, int(vWidth), wxPenStyle(vStyle));
}

void writeConfigPen(const wxString& key, const wxPen& pen, wxConfigBase* config)
{
    if (!pen.IsOk()) {
        deleteEntries(config, key, {"/color", "/width", "/style"});
        return;
    }
    config->Write(key + "/color", configColorText(pen.GetColour()));
    config->Write(key + "/width", long(pen.GetWidth()));
    config->Write(key + "/style", long(pen.GetStyle()));
}

wxBrush readConfigBrush(const wxBrush& def, wxConfigBase* config, const wxString& key)
{
    using ET = wxConfigBase::EntryType;
    const wxString color = key + "/color", style = key + "/style";
    if (!isType(config, color, ET::Type_String) || !isType(config, style, ET::Type_Integer))
        return def;
    wxString vColor;
    long vStyle = wxBRUSHSTYLE_SOLID;
    config->Read(color, &vColor);
    config->Read(style, &vStyle);
    wxColour colour(vColor);
    if (!colour.IsOk() || !isUsableBrushStyle(vStyle))
        return def;
    return wxBrush(colour, wxBrushStyle(vStyle));
}

void writeConfigBrush(const wxString& key, const wxBrush& brush, wxConfigBase* config)
{
    if (!brush.IsOk()) {
        deleteEntries(config, key, {"/color", "/style"});
        return;
    }
    config->Write(key + "/color", configColorText(brush.GetColour()));
    config->Write(key + "/style", long(brush.GetStyle()));
}
