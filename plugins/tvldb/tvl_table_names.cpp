/*
 * Composes the table names, compares them as SQLite does, and splits a dotted category name into
 * the parts they are made of. The parts are joined as given, without quoting or checks. Comparison
 * works on UTF-8 bytes.
 */
#include "tvl_table_names.h"

#include "ct_price_history.h"

#include <cstring>

wxString tvlListTableName(const wxString& code, const wxString& exchange, const wxString& country)
{
    wxString name = "security_list_for_" + code;
    if (!exchange.empty())
        name += "_" + exchange;
    return name + "_" + country;
}

wxString tvlPriceTableName(const wxString& ticker, const wxString& code, const wxString& exchange,
                           const wxString& country, int securityType)
{
    wxString name = "price_hist_of_" + ticker + "_" + code;
    // Funds that differ only in exchange share one table. For other types an empty exchange still
    // leaves its underscore, unlike in the list name.
    if (securityType != Ct::eFund)
        name += "_" + exchange;
    return name + "_" + country;
}

bool tvlSameTableName(const wxString& a, const wxString& b)
{
    const wxScopedCharBuffer ua = a.utf8_str();
    const wxScopedCharBuffer ub = b.utf8_str();
    // Equal lengths come first, as the byte loop reads n bytes from both.
    return ua.length() == ub.length() && tvlSameNameBytes(ua.data(), ub.data(), ua.length());
}

bool tvlSameNameBytes(const char* a, const char* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[i]);
        // Bytes of non-ASCII letters fall outside A to Z, so É and é stay different.
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
    }
    return true;
}

bool tvlParseCategoryName(const wxString& name, wxString& country, wxString& exchange, wxString& code)
{
    const int firstDot = name.Find('.');
    if (firstDot == wxNOT_FOUND)
        return false;
    // The outputs are written along the way, so a false result can leave some of them changed.
    country = name.Left(firstDot);
    if (country.empty())
        return false;
    wxString rest = name.Mid(firstDot + 1);
    exchange = rest.BeforeFirst('.');
    if (exchange.empty())
        return false;
    rest = rest.Find('.') == wxNOT_FOUND ? wxString() : rest.AfterFirst('.');
    // "US.NYSE" and "US.NYSE." both give the code NYSE; in "US.A.B.C" the code is B and C is
    // dropped.
    code = rest.empty() ? exchange : rest.BeforeFirst('.');
    return !code.empty();
}
