// The quote service's request: the address for one symbol and the ticker it is stored under.
#pragma once

#include "ct_defs.h"
#include "ct_utils.h"

#include <wx/string.h>

/// One ticked row of a symbol list.
struct CtSymbolRecord {
    wxString symbol;   ///< as listed, with its exchange suffix or leading "^"
    wxString fullName; ///< the security's name as listed
};

namespace CtYahooRequest {

/// Configuration key and environment variable of the quote service's base address.
extern const char* const kBaseUrlKey;
extern const char* const kBaseUrlEnv;

/// The base address of the service (scheme and host, no path), from the settings.
wxString serviceBase();

/// The stored ticker of a symbol: its text before the first "." (all of it without one).
wxString tickerOf(const wxString& symbol);

/// The local calendar date of today.
CtCalendarDate localToday();

/// The request for the daily bars of symbol after the bar stamped lastStored (0: none) up to
/// today: base + "/table.csv?s=...&a=..&b=..&c=..&d=..&e=..&f=..&g=d&ignore=.csv", months from 0.
wxString buildRequestUrl(const wxString& base, const wxString& symbol, int64 lastStored, const CtCalendarDate& today);

/// The same against the configured service and today's date.
wxString buildRequestUrl(const wxString& symbol, int64 lastStored);

} // namespace CtYahooRequest
