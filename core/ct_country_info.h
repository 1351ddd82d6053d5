// The fixed table of countries whose two-letter codes open category names.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

namespace Ct {
/// Row index of the country table, 0..239; 239 is "NO COUNTRY".
typedef unsigned CtCountryID;
} // namespace Ct

/// One country: its upper-case name and its code (two letters, zero filled).
struct CT_API CtCountryInfo {
    wxString name;
    char code[4];
};

/// Static look-ups over the country table (nine common countries first, then A to Z,
/// then "NO COUNTRY" and an empty terminator row).
class CT_API CtCountryInfoTable {
public:
    /// Number of real countries (239): "NO COUNTRY" and the terminator are not counted.
    static unsigned getNumCountry();
    /// Row at index; 240 or beyond gives the "NO COUNTRY" row.
    static const CtCountryInfo& getCountryInfoAt(unsigned index);
    /// Row of a country id, by the same rule as getCountryInfoAt.
    static const CtCountryInfo& getCountryInfoFromId(Ct::CtCountryID id);
    /// Name of the first row whose code equals code exactly (case-sensitive); "NO COUNTRY" when none does.
    static wxString getCountryNameFromCode(const char* code);

    CtCountryInfoTable& operator=(const CtCountryInfoTable&) { return *this; }
};
