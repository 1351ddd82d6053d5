// Names of the per-category and per-security tables, as stored in existing files.
#pragma once

#include <wx/string.h>

/// "security_list_for_" code ["_" exchange] "_" country: the securities of one category.
wxString tvlListTableName(const wxString& code, const wxString& exchange, const wxString& country);

/// "price_hist_of_" ticker "_" code ["_" exchange unless a fund] "_" country: one security's bars.
wxString tvlPriceTableName(const wxString& ticker, const wxString& code, const wxString& exchange,
                           const wxString& country, int securityType);

/// Whether SQLite takes the two names for one table (it folds ASCII letters only).
bool tvlSameTableName(const wxString& a, const wxString& b);

/// Splits "country.exchange.code" (or "country.code", the code doubling as exchange).
bool tvlParseCategoryName(const wxString& name, wxString& country, wxString& exchange, wxString& code);
