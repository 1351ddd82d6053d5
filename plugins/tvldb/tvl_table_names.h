// Names of the per-category and per-security tables, as stored in existing files.
#pragma once

#include <wx/string.h>

#include <cstddef>

/// "security_list_for_" code ["_" exchange] "_" country: the securities of one category.
wxString tvlListTableName(const wxString& code, const wxString& exchange, const wxString& country);

/// "price_hist_of_" ticker "_" code ["_" exchange unless a fund] "_" country: one security's bars.
wxString tvlPriceTableName(const wxString& ticker, const wxString& code, const wxString& exchange,
                           const wxString& country, int securityType);

/// Whether SQLite takes the two names for one table (it folds ASCII letters only).
bool tvlSameTableName(const wxString& a, const wxString& b);

/// The same comparison on n bytes of UTF-8 at a and at b: a part of a table name.
bool tvlSameNameBytes(const char* a, const char* b, std::size_t n);

/// Splits "country.exchange.code" (or "country.code", the code doubling as exchange).
bool tvlParseCategoryName(const wxString& name, wxString& country, wxString& exchange, wxString& code);
