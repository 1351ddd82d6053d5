// Reading XML files that come from outside (templates, chart files) within bounds the
// toolkit's parser can handle: it builds and frees its tree recursively and grows long texts
// and attribute lists one piece at a time, so a deep or a huge document takes the program
// down or freezes it before any check on the tree could run.
#pragma once

#include "ct_defs.h"

#include <cstddef>

class wxString;
class wxXmlDocument;

/// Bounds a document must keep before it is parsed.
struct CtXmlLimits {
    std::size_t maxBytes = 4u << 20;  ///< size of the whole file
    unsigned maxDepth = 64;           ///< nesting of elements
    std::size_t maxToken = 4u << 10;  ///< one tag, attribute value, text run, comment or CDATA
};

/// Scans the bytes without parsing them: true when they keep the limits. Also false for NUL
/// bytes (UTF-16 text cannot be scanned as bytes) and for a DOCTYPE with an internal subset
/// (its entities could expand to any depth).
CT_API bool ctXmlWithinLimits(const char* data, std::size_t size, const CtXmlLimits& limits = CtXmlLimits());

/// How parsing a document within the limits ended.
enum class CtXmlParse {
    eOk,            ///< the document's root is set
    eOutsideLimits, ///< ctXmlWithinLimits refused the bytes: the parser never saw them
    eMalformed,     ///< empty, not well-formed UTF-8 XML, or without a root
};

/// Parses the bytes as a UTF-8 document when they keep the limits, without the toolkit's messages.
CT_API CtXmlParse ctParseXml(const char* data, std::size_t size, wxXmlDocument& doc,
                             const CtXmlLimits& limits = CtXmlLimits());

/// Reads the file and parses it when it keeps the limits: true with the document's root set;
/// false when the file is missing, unreadable, outside the limits or not well-formed XML.
CT_API bool ctLoadXmlFile(const wxString& path, wxXmlDocument& doc, const CtXmlLimits& limits = CtXmlLimits());
