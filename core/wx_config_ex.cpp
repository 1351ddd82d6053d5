#include "wx_config_ex.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// Numbers are parsed with the C library's locale-independent routines so that a store written
// under one user locale reads the same under another.
std::string trimmedUtf8(const wxString& text)
{
    std::string s(text.utf8_str());
    const char* blanks = " \t\r\n";
    auto first = s.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// from_chars takes no leading '+', which a hand-edited file may carry.
const char* skipPlus(const std::string& s)
{
    const char* p = s.data();
    if (s.size() > 1 && p[0] == '+' && p[1] != '-' && p[1] != '+')
        ++p;
    return p;
}

bool parseWholeLong(const wxString& text, long* out)
{
    std::string s = trimmedUtf8(text);
    if (s.empty())
        return false;
    const char* end = s.data() + s.size();
    long v = 0;
    auto [ptr, ec] = std::from_chars(skipPlus(s), end, v, 10);
    if (ec != std::errc() || ptr != end)
        return false;
    *out = v;
    return true;
}

bool parseWholeDouble(const wxString& text, double* out)
{
    std::string s = trimmedUtf8(text);
    if (s.empty())
        return false;
    const char* end = s.data() + s.size();
    double v = 0;
    auto [ptr, ec] = std::from_chars(skipPlus(s), end, v, std::chars_format::general);
    if (ec != std::errc() || ptr != end)
        return false;
    *out = v;
    return true;
}

// The entry name is what follows the last slash; "" would address the group itself.
bool hasEntryName(const wxString& key)
{
    return !key.empty() && key.Last() != '/';
}

} // namespace

wxConfigEx::wxConfigEx(const wxString& appName, const wxString& vendorName,
                       const wxString& localFilename, const wxString& globalFilename, long style)
    : wxFileConfig(appName, vendorName, localFilename, globalFilename, style)
{
    // Values are data, not templates: expanding "$NAME" in them would change what the user stored.
    SetExpandEnvVars(false);
}

wxConfigEx::~wxConfigEx()
{
    Flush();
}

wxConfigBase::EntryType wxConfigEx::GetEntryType(const wxString& name) const
{
    if (!HasEntry(name))
        return Type_Unknown;
    wxString text;
    if (!wxFileConfig::DoReadString(name, &text))
        return Type_Unknown;
    long l;
    if (parseWholeLong(text, &l))
        return Type_Integer;
    double d;
    if (parseWholeDouble(text, &d))
        return Type_Float;
    return Type_String;
}

bool wxConfigEx::DoReadLong(const wxString& key, long* val) const
{
    wxString text;
    if (!wxFileConfig::DoReadString(key, &text))
        return false;
    return parseWholeLong(text, val);
}

bool wxConfigEx::DoReadDouble(const wxString& key, double* val) const
{
    wxString text;
    if (!wxFileConfig::DoReadString(key, &text))
        return false;
    return parseWholeDouble(text, val);
}

bool wxConfigEx::DoWriteDouble(const wxString& key, double val)
{
    // 17 significant digits name every double exactly, so the value reads back bit for bit.
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, val, std::chars_format::general, 17);
    if (ec != std::errc())
        return false;
    return DoWriteString(key, wxString::FromUTF8(buf, ptr - buf));
}

bool wxConfigEx::DoWriteString(const wxString& key, const wxString& value)
{
    // Without a name the file store would try to give the group itself a value.
    if (!hasEntryName(key))
        return false;
    return wxFileConfig::DoWriteString(key, value);
}

long readClampedLong(const wxConfigBase* config, const wxString& key, long def, long lo, long hi)
{
    long value = def;
    if (!config || !config->Read(key, &value))
        value = def;
    return std::clamp(value, lo, hi);
}
