#include "ct_cab.h"

#include "ct_config_gdi.h"
#include "ct_errors.h"

#include <wx/config.h>

#include <algorithm>
#include <climits>

namespace {

// The value entry of a kind-4..7 entry and the subgroup of a nested bag share this name.
const char* const kValue = "value";
const char* const kType = "type";
const long kNoKind = 0x7FFFFFFF;

// Writes one value under "value" of the store's current group.
struct ValueWriter : boost::static_visitor<void> {
    explicit ValueWriter(wxConfigBase* c) : config(c) {}
    void operator()(const wxString& v) const { config->Write(kValue, v); }
    void operator()(int v) const { config->Write(kValue, long(v)); }
    void operator()(long v) const { config->Write(kValue, v); }
    void operator()(double v) const { config->Write(kValue, v); }
    void operator()(const wxColour& v) const { writeConfigColor(kValue, v, config); }
    void operator()(const wxFont& v) const { writeConfigFont(kValue, v, config); }
    void operator()(const wxPen& v) const { writeConfigPen(kValue, v, config); }
    void operator()(const wxBrush& v) const { writeConfigBrush(kValue, v, config); }
    void operator()(bool v) const { config->Write(kValue, v); }
    void operator()(unsigned short v) const { config->Write(kValue, long(v)); }
    // Nested bags are written by the bag itself, which knows how deep it is.
    void operator()(const CtObjectSmartPtr<CtCab>&) const {}
    void operator()(const CtObjectSmartPtr<CtObject>&) const {}
    wxConfigBase* config;
};

// Reads the value of a kind from the store's current group; false for an unknown kind.
bool readValue(wxConfigBase* config, long kind, CtCabValue& out)
{
    switch (kind) {
    case CtCabKind::eString: {
        wxString v;
        config->Read(kValue, &v, wxString());
        out = v;
        return true;
    }
    case CtCabKind::eInt: {
        long v = 0;
        if (!config->Read(kValue, &v) || v < INT_MIN || v > INT_MAX)
            v = 0;
        out = int(v);
        return true;
    }
    case CtCabKind::eLong: {
        long v = 0;
        config->Read(kValue, &v, 0L);
        out = v;
        return true;
    }
    case CtCabKind::eDouble: {
        double v = 0;
        config->Read(kValue, &v, 0.0);
        out = v;
        return true;
    }
    case CtCabKind::eColour: {
        wxColour v;
        readConfigColor(wxColour(), kValue, v, config);
        out = v;
        return true;
    }
    case CtCabKind::eFont:
        out = readConfigFont(wxFont(), config, kValue);
        return true;
    case CtCabKind::ePen:
        out = readConfigPen(wxPen(), config, kValue);
        return true;
    case CtCabKind::eBrush:
        out = readConfigBrush(wxBrush(), config, kValue);
        return true;
    case CtCabKind::eBool: {
        bool v = false;
        config->Read(kValue, &v, false);
        out = v;
        return true;
    }
    case CtCabKind::eUShort: {
        long v = 0;
        if (!config->Read(kValue, &v) || v < 0 || v > USHRT_MAX)
            v = 0;
        out = static_cast<unsigned short>(v);
        return true;
    }
    case CtCabKind::eCab:
        // Read by the bag itself, which knows how deep it is.
        return false;
    default:
        // Kind 11 is never stored; anything else is not a kind.
        return false;
    }
}

// Restores the store's path when a scope ends, however it ends.
class PathKeeper {
public:
    explicit PathKeeper(wxConfigBase* c) : config(c), saved(c->GetPath()) {}
    ~PathKeeper() { config->SetPath(saved); }
    PathKeeper(const PathKeeper&) = delete;
    PathKeeper& operator=(const PathKeeper&) = delete;

private:
    wxConfigBase* config;
    wxString saved;
};

} // namespace

CtCab::CtCab() = default;

CtCab::~CtCab() = default;

wxString CtCab::normalizeKey(const wxString& key)
{
    // ASCII only: the result names a group of the store and must not depend on the user's locale.
    wxString out;
    for (wxUniChar c : key) {
        if (!c.IsAscii())
            continue;
        char a = char(c.GetValue());
        if (a >= 'a' && a <= 'z')
            out += char(a - 'a' + 'A');
        else if ((a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9'))
            out += a;
    }
    return out;
}

int CtCab::addValue(const wxString& key, const CtCabValue& value)
{
    wxString norm = normalizeKey(key);
    // An empty key would put "type" and "value" straight into the bag's own group.
    if (norm.empty())
        return eInvalidName;
    if (const CtObjectSmartPtr<CtCab>* nested = boost::get<CtObjectSmartPtr<CtCab>>(&value)) {
        if (!nested->get() || (*nested)->holds(this) || (*nested)->depth() >= kMaxDepth)
            return eInvalidInput;
    }
    unsigned id = keyTable.getId(std::string(norm.utf8_str()));
    if (values.count(id))
        return eKeyAlreadyPresent;
    values.emplace(id, value);
    return eNoError;
}

int CtCab::addValue(const wxString& key, const wxString& value)
{
    return addValue(key, CtCabValue(value));
}

int CtCab::addValue(const wxString& key, const char* value)
{
    return addValue(key, CtCabValue(wxString(value ? value : "")));
}

int CtCab::addValue(const wxString& key, const wxColour& value)
{
    return addValue(key, CtCabValue(value));
}

int CtCab::addValue(const wxString& key, const wxFont& value)
{
    return addValue(key, CtCabValue(value));
}

int CtCab::addValue(const wxString& key, const wxPen& value)
{
    return addValue(key, CtCabValue(value));
}

int CtCab::addValue(const wxString& key, const wxBrush& value)
{
    return addValue(key, CtCabValue(value));
}

int CtCab::addValue(const wxString& key, CtCab* value)
{
    // A nested bag that reaches this one would never be freed and would save without end.
    if (!value || value->holds(this))
        return eInvalidInput;
    return addValue(key, CtCabValue(CtObjectSmartPtr<CtCab>(value)));
}

unsigned CtCab::depth() const
{
    unsigned deepest = 0;
    for (const auto& [id, value] : values) {
        if (const CtObjectSmartPtr<CtCab>* nested = boost::get<CtObjectSmartPtr<CtCab>>(&value)) {
            if (nested->get())
                deepest = std::max(deepest, (*nested)->depth());
        }
    }
    return deepest + 1;
}

bool CtCab::holds(const CtCab* other) const
{
    if (this == other)
        return true;
    for (const auto& [id, value] : values) {
        if (const CtObjectSmartPtr<CtCab>* nested = boost::get<CtObjectSmartPtr<CtCab>>(&value)) {
            if (nested->get() && (*nested)->holds(other))
                return true;
        }
    }
    return false;
}

const CtCabValue* CtCab::getValue(const wxString& key) const
{
    wxString norm = normalizeKey(key);
    if (norm.empty())
        return nullptr;
    // Look the key up without interning it: a query must not grow the table.
    std::string text(norm.utf8_str());
    for (const auto& [id, value] : values) {
        if (keyTable.getString(id) == text)
            return &value;
    }
    return nullptr;
}

int CtCab::kindOf(const wxString& key) const
{
    const CtCabValue* v = getValue(key);
    return v ? v->which() : -1;
}

std::vector<wxString> CtCab::keys() const
{
    std::vector<wxString> out;
    out.reserve(values.size());
    for (const auto& [id, value] : values)
        out.push_back(wxString::FromUTF8(keyTable.getString(id)));
    return out;
}

int CtCab::saveToConfig(wxConfigBase* config, const wxString& path) const
{
    return saveAt(config, path, 1);
}

// Each level costs a store path and a stack frame, so saving stops at the same depth that
// adding and loading accept; a bag grown deeper from the top down keeps its deep part in memory.
int CtCab::saveAt(wxConfigBase* config, const wxString& path, unsigned level) const
{
    if (!config)
        return eNoError;
    int rc = eNoError;
    PathKeeper keep(config);
    config->SetPath(path);
    for (const auto& [id, value] : values) {
        if (value.which() == CtCabKind::eObject)
            continue;
        const CtObjectSmartPtr<CtCab>* nested = boost::get<CtObjectSmartPtr<CtCab>>(&value);
        if (nested && (!nested->get() || level >= kMaxDepth)) {
            rc = eInvalidInput;
            continue;
        }
        PathKeeper entry(config);
        config->SetPath(wxString::FromUTF8(keyTable.getString(id)));
        config->Write(kType, long(value.which()));
        if (nested) {
            if ((*nested)->saveAt(config, kValue, level + 1) != eNoError)
                rc = eInvalidInput;
        } else {
            boost::apply_visitor(ValueWriter(config), value);
        }
    }
    return rc;
}

int CtCab::loadFromConfig(wxConfigBase* config, const wxString& path)
{
    return loadAt(config, path, 1);
}

// A hand-edited or damaged store may nest groups without end: past kMaxDepth levels the
// nested bag is refused rather than read (each level costs a stack frame and a store path).
int CtCab::loadAt(wxConfigBase* config, const wxString& path, unsigned level)
{
    if (!config)
        return eNoError;
    int rc = eNoError;
    PathKeeper keep(config);
    config->SetPath(path);
    // Collect the names first: entering a group ends the store's enumeration of this one.
    std::vector<wxString> groups;
    wxString name;
    long index = 0;
    for (bool more = config->GetFirstGroup(name, index); more;
         more = config->GetNextGroup(name, index))
        groups.push_back(name);

    for (const wxString& group : groups) {
        CtCabValue value;
        bool known;
        {
            PathKeeper entry(config);
            config->SetPath(group);
            long kind = kNoKind;
            if (!config->Read(kType, &kind))
                kind = kNoKind;
            if (kind == CtCabKind::eCab) {
                known = false;
                if (level >= kMaxDepth) {
                    rc = eInvalidInput;
                } else {
                    CtObjectSmartPtr<CtCab> nested(new CtCab);
                    if (nested->loadAt(config, kValue, level + 1) == eNoError) {
                        value = nested;
                        known = true;
                    } else {
                        rc = eInvalidInput;
                    }
                }
            } else {
                known = readValue(config, kind, value);
            }
        }
        if (known)
            addValue(group, value);
    }
    return rc;
}
