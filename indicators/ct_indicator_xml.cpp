#include "ct_indicator_xml.h"

#include "ct_color_scheme.h"
#include "ct_drawable.h"
#include "ct_errors.h"
#include "ct_indicator_registry.h"
#include "ct_series_id.h"

#include <wx/xml/xml.h>

#include <charconv>
#include <climits>
#include <cwctype>
#include <map>
#include <string>

namespace {

const wxString kIndex("Index");
const wxString kType("Type");
const wxString kValue("Value");
const wxString kInteger("Integer");
const wxString kReal("Real");

// Numbers in files are always in the C locale: a document written under a comma-decimal
// locale must read back anywhere, so neither the writer nor the reader asks the C library.
wxString formatInt(long long v)
{
    char text[32];
    const auto res = std::to_chars(text, text + sizeof(text), v);
    return wxString(text, res.ptr - text);
}

wxString formatReal(double v)
{
    char text[512];
    const auto res = std::to_chars(text, text + sizeof(text), v, std::chars_format::fixed, 6);
    return res.ec == std::errc() ? wxString(text, res.ptr - text) : wxString("0.000000");
}

// Leading blanks, an optional sign and the digits that follow, as the wide-string atoi reads
// them; false when there are no digits. Values beyond int saturate.
bool parseInt(const wxString& text, int& out)
{
    const std::string s = text.ToStdString(wxConvUTF8);
    size_t i = 0;
    while (i < s.size() && std::iswspace(static_cast<unsigned char>(s[i]))) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    bool any = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        any = true;
        if (v <= INT_MAX) v = v * 10 + (s[i] - '0');
    }
    if (negative) v = -v;
    out = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    return any;
}

// The leading number of the text in the C locale; false when it does not start with one.
bool parseReal(const wxString& text, double& out)
{
    const std::string s = text.ToStdString(wxConvUTF8);
    size_t i = 0;
    while (i < s.size() && std::iswspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i < s.size() && s[i] == '+') ++i;
    const auto res = std::from_chars(s.data() + i, s.data() + s.size(), out);
    return res.ec == std::errc();
}

wxString atomText(CtAtom a)
{
    return static_cast<wxString>(a);
}

wxXmlNode* addElement(wxXmlNode* parent, const wxString& name)
{
    wxXmlNode* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    parent->AddChild(node);
    return node;
}

void addValue(wxXmlNode* node, const CtValue& v)
{
    if (v.type == eFloat || v.type == eDouble) {
        node->AddAttribute(kType, kReal);
        node->AddAttribute(kValue, formatReal(valueToDouble(v)));
    } else {
        node->AddAttribute(kType, kInteger);
        node->AddAttribute(kValue, formatInt(static_cast<std::int32_t>(valueToUnsigned(v))));
    }
}

bool isOwnOutput(const CtSeriesId& id, const CtIndicator* indicator)
{
    return id.kind == eIndicatorOutput && id.indicator.get() == indicator;
}

// Adds Type and Value of a binding the file can carry: a constant or an output of the
// indicator being written. False for any other binding.
bool addBinding(wxXmlNode* node, const CtSeriesId& id, const CtIndicator* indicator)
{
    if (id.kind == eConstant) {
        node->AddAttribute(kType, kReal);
        node->AddAttribute(kValue, formatReal(id.value));
        return true;
    }
    if (isOwnOutput(id, indicator)) {
        node->AddAttribute(kType, kInteger);
        node->AddAttribute(kValue, formatInt(id.outputIndex));
        return true;
    }
    return false;
}

// The toolkit's colour name where it reads back as the same colour, else the rgb() form: some
// names of its table ("green", "coral", ...) read back as their CSS meaning, another colour.
wxString colourText(const wxColour& c)
{
    const wxString named = c.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX);
    wxColour back;
    if (back.Set(named) && back == c) return named;
    return c.GetAsString(wxC2S_CSS_SYNTAX);
}

void writeColorScheme(wxXmlNode* parent, const CtColorScheme& scheme, const CtIndicator* indicator)
{
    wxXmlNode* node = addElement(parent, "ColorScheme");
    node->AddAttribute("Name", atomText(scheme.getName()));
    const Corv_vector<CtColorInfo>& colors = scheme.getColorInfos();
    if (!colors.empty()) {
        wxXmlNode* list = addElement(node, "Colors");
        for (auto it = colors.rbegin(); it != colors.rend(); ++it) {
            wxColour c;
            if (scheme.getColor(it->key, c) != eNoError) continue;
            addElement(list, atomText(it->key))
                ->AddAttribute("Color", colourText(c));
        }
    }
    const Corv_vector<CtDataInfo>& params = scheme.getParamInfos();
    if (!params.empty()) {
        wxXmlNode* list = addElement(node, "DataParams");
        for (auto it = params.rbegin(); it != params.rend(); ++it) {
            const CtSeriesId& id = scheme.getSeries(it->key);
            if (id.isInvalid()) continue;
            // Other valid bindings leave an empty element: the reader binds nothing for it.
            addBinding(addElement(list, atomText(it->key)), id, indicator);
        }
    }
}

void writeDrawable(wxXmlNode* parent, const CtDrawable& drawable, int index, const CtIndicator* indicator)
{
    wxXmlNode* node = addElement(parent, atomText(drawable.getName()));
    if (const CtColorScheme* scheme = drawable.getColorScheme(false))
        writeColorScheme(node, *scheme, indicator);
    const Corv_vector<CtDataInfo>& params = drawable.getParamInfos();
    if (!params.empty()) {
        wxXmlNode* list = addElement(node, "Params");
        for (auto it = params.rbegin(); it != params.rend(); ++it) {
            const CtSeriesId& id = drawable.getSeries(it->key);
            if (id.isInvalid() || !(id.kind == eConstant || isOwnOutput(id, indicator))) continue;
            addBinding(addElement(list, atomText(it->key)), id, indicator);
        }
    }
    node->AddAttribute(kIndex, formatInt(index));
}

void writeIndicator(wxXmlNode* parent, CtIndicator& indicator, int index)
{
    wxXmlNode* node = addElement(parent, atomText(indicator.getName()));
    node->AddAttribute(kIndex, formatInt(index));
    wxXmlNode* drawables = addElement(node, "Drawables");
    // A copy: building default graphics must not change the list being walked.
    const CtDrawableVector list = indicator.getDrawables(true);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]) writeDrawable(drawables, *list[i], static_cast<int>(i), &indicator);
    wxXmlNode* params = addElement(node, "OptionalParameters");
    for (const CtOptParam& p : indicator.getOptParams()) {
        wxXmlNode* param = addElement(params, "OptParam");
        param->AddAttribute("Name", atomText(p.name));
        addValue(param, p.value);
    }
}

// Type and Value of an element: false when either is missing, the type is unknown or the
// value is not a number.
bool readValue(const wxXmlNode* node, CtValue& value)
{
    wxString type, text;
    if (!node->GetAttribute(kType, &type) || !node->GetAttribute(kValue, &text)) return false;
    value = CtValue{};
    if (type == kInteger) {
        int v = 0;
        if (!parseInt(text, v)) return false;
        value.type = eInt32;
        value.value.i32 = v;
        return true;
    }
    if (type == kReal) {
        double v = 0.0;
        if (!parseReal(text, v)) return false;
        value.type = eDouble;
        value.value.d = v;
        return true;
    }
    return false;
}

template <class Target>
bool declares(const Target& target, const CtAtom& key)
{
    for (const CtDataInfo& info : target.getParamInfos())
        if (unsigned(info.key) == unsigned(key)) return true;
    return false;
}

template <class Target>
void readBindings(const wxXmlNode* list, Target& target, CtIndicator* indicator)
{
    for (const wxXmlNode* c = list->GetChildren(); c; c = c->GetNext()) {
        if (c->GetType() != wxXML_ELEMENT_NODE) continue;
        CtValue v;
        if (!readValue(c, v)) continue;
        const CtAtom key(c->GetName());
        // Only declared parameters are bound: teardown counts the bindings of declared keys
        // when it breaks the indicator's cycle with its drawables, so a binding under any
        // other key would keep both alive for ever.
        if (!declares(target, key)) continue;
        if (v.type == eDouble)
            target.setSeries(key, CtSeriesId(eConstant, nullptr, -1, v.value.d));
        else
            target.setSeries(key, makeIndicatorSeriesId(indicator, static_cast<unsigned>(v.value.i32)));
    }
}

const CtIndicatorRegistry* registryOr(const CtIndicatorRegistry* registry)
{
    return registry ? registry : appIndicatorRegistry();
}

} // namespace

int writeIndicatorsXml(wxXmlNode* parent, const CtIndicatorVector& indicators)
{
    if (!parent) return eNoError;
    for (size_t i = 0; i < indicators.size(); ++i)
        if (indicators[i]) writeIndicator(parent, *indicators[i], static_cast<int>(i));
    return eNoError;
}

wxXmlNode* findXmlChild(const wxXmlNode* node, const wxString& name)
{
    if (!node) return nullptr;
    for (wxXmlNode* c = node->GetChildren(); c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE && c->GetName() == name) return c;
    return nullptr;
}

int readOptParamXml(const wxXmlNode* element, wxString& name, CtValue& value)
{
    if (!element || !element->GetAttribute("Name", &name)) return eIncorrectFormat;
    if (!readValue(element, value)) return eInconsistentData;
    return eNoError;
}

CtObjectSmartPtr<CtColorScheme> readColorSchemeXml(const wxXmlNode* element, CtIndicator* indicator)
{
    const wxString name = element ? element->GetAttribute("Name", wxString()) : wxString();
    if (name.empty()) return {};
    const CtColorScheme* prototype = CtColorSchemeRepository::instance()->getObj(CtAtom(name));
    if (!prototype) return {};
    CtObjectSmartPtr<CtColorScheme> scheme(prototype->clone());
    if (const wxXmlNode* params = findXmlChild(element, "DataParams"))
        readBindings(params, *scheme, indicator);
    if (const wxXmlNode* colors = findXmlChild(element, "Colors")) {
        for (const wxXmlNode* c = colors->GetChildren(); c; c = c->GetNext()) {
            if (c->GetType() != wxXML_ELEMENT_NODE) continue;
            wxColour colour;
            // A colour text the toolkit cannot read keeps the scheme's own colour rather than
            // an undefined one.
            if (!colour.Set(c->GetAttribute("Color", "BLACK"))) continue;
            scheme->setColor(CtAtom(c->GetName()), colour);
        }
    }
    return scheme;
}

CtObjectSmartPtr<CtDrawable> readDrawableXml(const wxXmlNode* element, CtIndicator* indicator)
{
    if (!element) return {};
    const CtDrawable* prototype = CtDrawableRepository::instance()->getObj(CtAtom(element->GetName()));
    if (!prototype) return {};
    CtObjectSmartPtr<CtDrawable> drawable(prototype->clone());
    if (const wxXmlNode* params = findXmlChild(element, "Params"))
        readBindings(params, *drawable, indicator);
    if (const wxXmlNode* schemeNode = findXmlChild(element, "ColorScheme")) {
        CtObjectSmartPtr<CtColorScheme> scheme = readColorSchemeXml(schemeNode, indicator);
        if (scheme) drawable->setColorScheme(scheme.get());
    }
    return drawable;
}

CtObjectSmartPtr<CtIndicator> readIndicatorXml(const wxXmlNode* element, const CtIndicatorRegistry* registry)
{
    registry = registryOr(registry);
    if (!element || !registry) return {};
    const CtIndicator* prototype = registry->getIndicator(CtAtom(element->GetName()));
    if (!prototype) return {};
    CtObjectSmartPtr<CtIndicator> indicator(prototype->clone(1));

    if (const wxXmlNode* params = findXmlChild(element, "OptionalParameters")) {
        std::map<wxString, unsigned> positions;
        const Corv_vector<CtOptParam>& current = indicator->getOptParams();
        for (unsigned i = 0; i < current.size(); ++i) positions.emplace(atomText(current[i].name), i);
        for (const wxXmlNode* c = params->GetChildren(); c; c = c->GetNext()) {
            if (c->GetType() != wxXML_ELEMENT_NODE) continue;
            wxString name;
            CtValue v;
            if (readOptParamXml(c, name, v) != eNoError) continue;
            const auto it = positions.find(name);
            if (it == positions.end()) continue;
            if (v.type != indicator->getOptParams()[it->second].value.type) continue;
            indicator->setOptParam(it->second, v);
        }
    }

    if (const wxXmlNode* list = findXmlChild(element, "Drawables")) {
        std::map<int, CtObjectSmartPtr<CtDrawable>> read;
        for (const wxXmlNode* c = list->GetChildren(); c; c = c->GetNext()) {
            wxString indexText;
            if (c->GetType() != wxXML_ELEMENT_NODE || !c->GetAttribute(kIndex, &indexText)) continue;
            int index = 0;
            parseInt(indexText, index);
            CtObjectSmartPtr<CtDrawable> d = readDrawableXml(c, indicator.get());
            if (d) read[index] = d;
        }
        if (!read.empty()) {
            CtDrawableVector drawables;
            for (auto& entry : read) drawables.push_back(entry.second);
            indicator->setDrawables(drawables);
        }
    }
    return indicator;
}

int readIndicatorsXml(const wxXmlNode* parent, CtIndicatorVector& indicators,
                      const CtIndicatorRegistry* registry)
{
    if (!parent) return eNoError;
    // Everything read is held by smart pointers only: a list given up on a duplicate Index is
    // freed exactly once, by the map going out of scope.
    // Counted before any indicator is built: a list longer than any chart can show is a
    // damaged file, and building it would hold the window for minutes.
    unsigned listed = 0;
    for (const wxXmlNode* c = parent->GetChildren(); c; c = c->GetNext())
        if (c->GetType() == wxXML_ELEMENT_NODE && c->HasAttribute(kIndex) && ++listed > kMaxChartIndicators)
            return eInconsistentData;
    std::map<int, CtObjectSmartPtr<CtIndicator>> read;
    for (const wxXmlNode* c = parent->GetChildren(); c; c = c->GetNext()) {
        if (c->GetType() != wxXML_ELEMENT_NODE) continue;
        CtObjectSmartPtr<CtIndicator> indicator = readIndicatorXml(c, registry);
        if (!indicator) continue;
        wxString indexText;
        if (!c->GetAttribute(kIndex, &indexText)) continue;
        int index = 0;
        parseInt(indexText, index);
        if (!read.emplace(index, indicator).second) return eInconsistentData;
    }
    for (auto& entry : read) indicators.push_back(entry.second);
    return eNoError;
}
