/*
 * Fills one process-wide table of asset classes from a constant list and answers lookups by code
 * or by position. The first CtAssetClassTable built copies the rows in and translates their names;
 * later ones find the table filled and leave it alone. The objects hold no data themselves, so all
 * of them read the same rows.
 */
#include "ct_asset_class.h"

#include "ct_price_history.h"

#include <wx/intl.h>

#include <map>
#include <vector>

namespace {

struct Row {
    const char* code;
    const char* name;
    Ct::CtSecurityType type;
};

// Row order is the index order of assetClassAt. Codes must stay unique: a repeated one would be
// dropped by the map but still listed and counted in the order vector.
constexpr Row kRows[] = {
    {"EQ", "Equity", Ct::eSpot},
    {"STOCK", "Stock", Ct::eSpot},
    {"INDEX", "Index", Ct::eSpot},
    {"EQFU", "Stock Future", Ct::eFuture},
    {"EQCA", "Equity Option Call American", Ct::eOption},
    {"EQCE", "Equity Option Call European", Ct::eOption},
    {"EQPA", "Equity Option Put American", Ct::eOption},
    {"EQPE", "Equity Option Put European", Ct::eOption},
    {"MF", "Mutual Fund", Ct::eFund},
    {"ETF", "Exchange Traded Fund", Ct::eSpot},
    {"CMDT", "Commodity", Ct::eSpot},
    {"COFU", "Commodity Future", Ct::eFuture},
    {"COCA", "Commodity Option Call American", Ct::eOption},
    {"COCE", "Commodity Option Call European", Ct::eOption},
    {"COPA", "Commodity Option Put American", Ct::eOption},
    {"COPE", "Commodity Option Put European", Ct::eOption},
    {"FUCA", "Equity Future Call American", Ct::eOption},
    {"FUCE", "Equity Future Call European", Ct::eOption},
    {"FUPA", "Equity Future Put American", Ct::eOption},
    {"FUPE", "Equity Future Put European", Ct::eOption},
    {"CFCA", "Commodity Future Call American", Ct::eOption},
    {"CFCE", "Commodity Future Call European", Ct::eOption},
    {"CFPA", "Commodity Future Put American", Ct::eOption},
    {"CFPE", "Commodity Future Put European", Ct::eOption},
    {"SPOT", "Spot traded", Ct::eSpot},
    {"FUTR", "Future", Ct::eFuture},
    {"OPTN", "Option", Ct::eOption},
    {"FUND", "Fund", Ct::eFund},
};

struct Table {
    std::map<wxString, CtAssetClass> byCode; // wxString orders case-sensitively
    std::vector<wxString> order;
};

// Built on first use so that objects made during static initialisation find it.
Table& table()
{
    static Table t;
    return t;
}

} // namespace

CtAssetClassTable::CtAssetClassTable()
{
    Table& t = table();
    // Names keep the translation in force at the first fill, even if the language changes later.
    if (!t.order.empty())
        return;
    for (const Row& r : kRows) {
        const wxString code = wxString::FromAscii(r.code);
        t.byCode.emplace(code, CtAssetClass{code, wxGetTranslation(wxString::FromAscii(r.name)), r.type});
        t.order.push_back(code);
    }
}

const CtAssetClass& CtAssetClassTable::getAssestClassFromCode(const wxString& code) const
{
    const Table& t = table();
    auto it = t.byCode.find(code);
    // The fallback is dereferenced unchecked, so the "STOCK" row must remain in the list.
    if (it == t.byCode.end())
        it = t.byCode.find(wxString::FromAscii("STOCK"));
    return it->second;
}

unsigned CtAssetClassTable::numAssetClass() const { return static_cast<unsigned>(table().order.size()); }

const CtAssetClass& CtAssetClassTable::assetClassAt(unsigned index) const
{
    const Table& t = table();
    if (index >= t.order.size())
        index = 0;
    // This find cannot miss, because the constructor enters each code in both containers and
    // nothing removes one.
    return t.byCode.find(t.order[index])->second;
}
