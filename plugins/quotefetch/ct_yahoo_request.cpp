#include "ct_yahoo_request.h"

#include "ct_http.h"

#include <wx/datetime.h>

namespace CtYahooRequest {

const char* const kBaseUrlKey = "downloader/yahoo/base_url";
const char* const kBaseUrlEnv = "TAVELOR_QUOTE_URL";

wxString serviceBase()
{
    return CtHttp::baseUrl(kBaseUrlKey, kBaseUrlEnv, "http://ichart.finance.yahoo.com");
}

wxString tickerOf(const wxString& symbol)
{
    return symbol.BeforeFirst('.');
}

CtCalendarDate localToday()
{
    const wxDateTime now = wxDateTime::Now();
    return {now.GetYear(), int(now.GetMonth()) + 1, now.GetDay()};
}

wxString buildRequestUrl(const wxString& base, const wxString& symbol, int64 lastStored, const CtCalendarDate& today)
{
    // The day after the last stored bar, by the one rule that reads a bar's date; a bar stamp
    // read as local time would ask again for that bar in summer and skip a day in some zones.
    const CtCalendarDate start = CtUtils::civilFromDays(CtUtils::barDayNumber(lastStored) + 1);
    return wxString::Format("%s/table.csv?s=%s&a=%d&b=%d&c=%d&d=%d&e=%d&f=%d&g=d&ignore=.csv", base,
                            CtHttp::encodeQueryValue(symbol), start.month - 1, start.day, start.year,
                            today.month - 1, today.day, today.year);
}

wxString buildRequestUrl(const wxString& symbol, int64 lastStored)
{
    return buildRequestUrl(serviceBase(), symbol, lastStored, localToday());
}

} // namespace CtYahooRequest
