// The fixed table of asset classes: the last part of a category name, which decides the
// security type (and so the price columns) of the category's securities.
#pragma once

#include "ct_defs.h"

#include <cstdint>

#include <wx/string.h>

/// One asset class: its code, its display name (translated) and its Ct::CtSecurityType.
struct CT_API CtAssetClass {
    wxString code;
    wxString name;
    std::int32_t securityType;
};

/// Front of the one process-wide asset-class table, filled by the first object made.
class CT_API CtAssetClassTable {
public:
    /// Fills the shared table when it is still empty (names through the translation lookup).
    CtAssetClassTable();
    /// Row of a code (case-sensitive); an unknown code gives the "STOCK" row.
    const CtAssetClass& getAssestClassFromCode(const wxString& code) const;
    /// Number of rows (28).
    unsigned numAssetClass() const;
    /// Row at a position of the table's order; out of range gives row 0 ("EQ").
    const CtAssetClass& assetClassAt(unsigned index) const;

    CtAssetClassTable& operator=(const CtAssetClassTable&) { return *this; }
};
