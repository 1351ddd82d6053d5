#include "ct_xml_file.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

bool startsWith(const char* p, const char* end, const char* literal)
{
    const std::size_t n = std::strlen(literal);
    return std::size_t(end - p) >= n && std::memcmp(p, literal, n) == 0;
}

// Just past the first `close` at or after p; end when the text stops before one.
const char* pastClose(const char* p, const char* end, const char* close)
{
    const char* found = std::search(p, end, close, close + std::strlen(close));
    return found == end ? end : found + std::strlen(close);
}

// Just past the '>' that ends the markup starting at p, stepping over quoted values; end
// when there is none. inSubset is set when a '[' comes first (a DOCTYPE's internal subset).
const char* pastTagEnd(const char* p, const char* end, bool* inSubset = nullptr)
{
    for (const char* q = p; q < end; ++q) {
        const char c = *q;
        if (c == '"' || c == '\'') {
            q = static_cast<const char*>(std::memchr(q + 1, c, std::size_t(end - q - 1)));
            if (!q)
                return end;
        } else if (c == '>') {
            return q + 1;
        } else if (c == '[' && inSubset) {
            *inSubset = true;
            return q + 1;
        }
    }
    return end;
}

} // namespace

bool ctXmlWithinLimits(const char* data, std::size_t size, const CtXmlLimits& limits)
{
    if (size > limits.maxBytes || (!data && size > 0))
        return false;
    if (size == 0)
        return true;
    // XML text holds no NUL; UTF-16 or UTF-32 text does, and its markup cannot be seen as bytes.
    if (std::memchr(data, 0, size))
        return false;
    const char* p = data;
    const char* const end = data + size;
    unsigned depth = 0;
    auto tooLong = [&](const char* b, const char* e) { return std::size_t(e - b) > limits.maxToken; };
    while (p < end) {
        const char* open = static_cast<const char*>(std::memchr(p, '<', std::size_t(end - p)));
        if (tooLong(p, open ? open : end))
            return false;
        if (!open)
            break;
        p = open;
        const char* next;
        if (startsWith(p, end, "<!--")) {
            next = pastClose(p + 4, end, "-->");
        } else if (startsWith(p, end, "<![CDATA[")) {
            next = pastClose(p + 9, end, "]]>");
        } else if (startsWith(p, end, "<?")) {
            next = pastClose(p + 2, end, "?>");
        } else if (startsWith(p, end, "<!")) {
            // Entities declared in an internal subset may expand to elements nested to any
            // depth that the bytes do not show; the program's own files never carry one.
            bool subset = false;
            next = pastTagEnd(p + 2, end, &subset);
            if (subset)
                return false;
        } else if (startsWith(p, end, "</")) {
            next = pastTagEnd(p + 2, end);
            if (depth > 0)
                --depth;
        } else {
            // A start tag; counted even when the document turns out malformed, because the
            // parser has built (and must free) every element it saw before the error.
            if (++depth > limits.maxDepth)
                return false;
            next = pastTagEnd(p + 1, end);
            if (next - p >= 2 && next[-1] == '>' && next[-2] == '/')
                --depth;
        }
        if (tooLong(p, next))
            return false;
        p = next;
    }
    return true;
}

CtXmlParse ctParseXml(const char* data, std::size_t size, wxXmlDocument& doc, const CtXmlLimits& limits)
{
    if (!ctXmlWithinLimits(data, size, limits))
        return CtXmlParse::eOutsideLimits;
    if (size == 0)
        return CtXmlParse::eMalformed;
    // A malformed document is answered by the caller; the toolkit's messages would only repeat it.
    wxLogNull quiet;
    wxMemoryInputStream stream(data, size);
    return doc.Load(stream, "UTF-8") && doc.GetRoot() ? CtXmlParse::eOk : CtXmlParse::eMalformed;
}

bool ctLoadXmlFile(const wxString& path, wxXmlDocument& doc, const CtXmlLimits& limits)
{
    namespace fs = std::filesystem;
    const wxCharBuffer name = path.fn_str();
    if (!name.data())
        return false;
    // Only a regular file: a pipe or a device named as a template would block or never end.
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(name.data()), ec) || ec)
        return false;
    std::ifstream in(name.data(), std::ios::binary);
    if (!in)
        return false;
    // One byte past the limit tells a file that is too large, whatever its size said before.
    std::vector<char> bytes(std::min<std::size_t>(limits.maxBytes, 1u << 16) + 1);
    std::size_t used = 0;
    while (in) {
        if (used == bytes.size()) {
            if (bytes.size() > limits.maxBytes)
                break;
            bytes.resize(std::min(bytes.size() * 2, limits.maxBytes + 1));
        }
        in.read(bytes.data() + used, std::streamsize(bytes.size() - used));
        used += std::size_t(in.gcount());
    }
    return !in.bad() && ctParseXml(bytes.data(), used, doc, limits) == CtXmlParse::eOk;
}
