#include "ct_yahoo_download_thread.h"

#include "ct_ascii_parser.h"
#include "ct_data_interfaces.h"
#include "ct_price_history.h"
#include "ct_utils.h"

#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

CtYahooDownloadThread::CtYahooDownloadThread(wxEvtHandler* handler, int id, const CtSymbolRecord& record,
                                             const CtHttpOptions& options)
    : CtHttpDownloadThread(handler, id, wxString(), nullptr, options), symbol(record.symbol), fullName(record.fullName)
{
}

std::string CtYahooDownloadThread::receivedBytes() const
{
    auto* mem = dynamic_cast<wxMemoryOutputStream*>(GetOutputStream());
    if (!mem || mem->GetLength() <= 0)
        return {};
    std::string bytes(static_cast<std::size_t>(mem->GetLength()), '\0');
    mem->CopyTo(bytes.data(), bytes.size());
    return bytes;
}

namespace {

// The answer as 8-bit text: a UTF-8 byte-order mark dropped, UTF-16 (marked, or known by the
// zero bytes of its ASCII characters) converted to UTF-8. False for UTF-16 that does not convert.
bool answerText(const char* data, std::size_t size, std::string& text)
{
    const auto* b = reinterpret_cast<const unsigned char*>(data);
    if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        text.assign(data + 3, size - 3);
        return true;
    }
    bool little = false, big = false;
    std::size_t mark = 0;
    if (size >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
        little = true;
        mark = 2;
    } else if (size >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
        big = true;
        mark = 2;
    } else if (size >= 2 && b[0] != 0 && b[1] == 0) {
        little = true;
    } else if (size >= 2 && b[0] == 0 && b[1] != 0) {
        big = true;
    }
    if (!little && !big) {
        text.assign(data, size);
        return true;
    }
    if ((size - mark) % 2 != 0)
        return false;
    wxMBConvUTF16LE le;
    wxMBConvUTF16BE be;
    const wxMBConv& conv = little ? static_cast<const wxMBConv&>(le) : static_cast<const wxMBConv&>(be);
    std::size_t wideLength = 0;
    const wxWCharBuffer wide = conv.cMB2WC(data + mark, size - mark, &wideLength);
    if (!wide.data() || (wideLength == 0 && size > mark))
        return false;
    text = wxString(wide.data(), wideLength).utf8_string();
    return true;
}

// True when the first line names the columns the import reads, in its order: a table of
// other columns would be stored with its numbers in the wrong places.
bool startsWithPriceHeader(const std::string& text)
{
    static const char* const columns[] = {"date", "open", "high", "low", "close", "volume"};
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    std::size_t at = 0;
    for (const char* column : columns) {
        if (at > line.size())
            return false;
        const std::size_t end = std::min(line.find_first_of(",;\t|", at), line.size());
        std::string name = line.substr(at, end - at);
        const std::size_t first = name.find_first_not_of(' ');
        const std::size_t last = name.find_last_not_of(' ');
        name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
        if (name.size() != std::strlen(column) ||
            !std::equal(name.begin(), name.end(), column,
                        [](char a, char c) { return std::tolower(static_cast<unsigned char>(a)) == c; }))
            return false;
        at = end + 1;
    }
    return true;
}

} // namespace

wxString CtImportOutcome::rowText() const
{
    wxString text = wxGetTranslation(message);
    if (badLines.empty())
        return text;
    wxString list;
    for (unsigned line : badLines)
        list += (list.empty() ? "" : ", ") + wxString::Format("%u", line);
    return text + " " + wxString::Format(_("Bad lines: %s."), list);
}

namespace CtYahooImport {

int64 lastStoredTime(const CtCategory* category, const wxString& symbol)
{
    if (!category)
        return 0;
    CtObjectSmartPtr<CtSecurity> security(category->getSecurity(CtYahooRequest::tickerOf(symbol)));
    CtQuote quote{};
    if (!security || security->getQuote(0, quote) != 0)
        return 0;
    return quote.timestamp;
}

CtImportOutcome importAnswer(CtCategory* category, const wxString& symbol, const wxString& fullName, long httpCode,
                             const char* data, std::size_t size)
{
    if (!CtHttp::isSuccessStatus(httpCode))
        return {false, false, wxTRANSLATE("ERROR: Failed to download price history.")};

    // An error page, a JSON error, NUL bytes or a table of other columns is no price table:
    // a failed download, not an up-to-date security.
    std::string text;
    if (!answerText(data, size, text) || text.find('\0') != std::string::npos || !startsWithPriceHeader(text))
        return {false, false, wxTRANSLATE("ERROR: The answer holds no price data.")};

    static const CtAsciiParser::CtAsciiFieldId fields[] = {CtAsciiParser::eDate, CtAsciiParser::eOpen,
                                                            CtAsciiParser::eHigh, CtAsciiParser::eLow,
                                                            CtAsciiParser::eClose, CtAsciiParser::eVolume};
    CtObjectSmartPtr<CtPriceHistory> history(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    Corv_vector<unsigned> badLines;
    const unsigned length = text.size() > std::numeric_limits<unsigned>::max() ? std::numeric_limits<unsigned>::max()
                                                                               : unsigned(text.size());
    // A bar stored wrongly is never asked for again (the next request starts after the newest
    // bar), so the service's rows are checked beyond the parser's own tests.
    const CtCalendarDate today = CtYahooRequest::localToday();
    const int64 latestDay = CtUtils::daysFromCivil(today.year, today.month, today.day) + 1;
    CtAsciiLineChecks checks;
    checks.wholeLastLine = true;
    checks.acceptBar = [latestDay](const CtQuote& q) {
        return q.open >= q.low && q.open <= q.high && q.close >= q.low && q.close <= q.high && q.volume >= 0 &&
               CtUtils::barDayNumber(q.timestamp) <= latestDay;
    };
    CtAsciiParser::parseAsciiStmForHistory(text.data(), length, fields, 6, true, Ct::eYMD, kMaxBadLines, badLines,
                                           history.get(), checks);
    // The parser gives up after kMaxBadLines: the rows after the last one read were never
    // looked at. Storing the rows before would make the next run ask only for newer days, so
    // the rest would be lost for good; nothing is stored and the next run asks again.
    if (badLines.size() > kMaxBadLines)
        return {false, false, wxTRANSLATE("ERROR: Too many bad lines in the answer; nothing was stored."),
                std::vector<unsigned>(badLines.begin(), badLines.end())};

    const std::vector<unsigned> skipped(badLines.begin(), badLines.end());
    if (history->numBars() == 0 && !skipped.empty())
        return {false, false, wxTRANSLATE("ERROR: The answer holds no price data."), skipped};

    const wxString ticker = CtYahooRequest::tickerOf(symbol);
    CtObjectSmartPtr<CtSecurity> security(category ? category->getSecurity(ticker) : nullptr);
    if (!security && category && category->addSecurity(ticker, fullName) == 0)
        security = category->getSecurity(ticker);
    if (!security)
        return {false, false, wxTRANSLATE("ERROR: Failed to add security to database.")};
    if (history->numBars() == 0)
        return {true, false, wxTRANSLATE("No new data downloaded, may be data is up-to-date.")};
    if (security->storePriceHistory(history.get()) != 0)
        return {false, false, wxTRANSLATE("ERROR: Failed to store price history.")};
    return {true, true, wxTRANSLATE("Successfully downloaded price history."), skipped};
}

} // namespace CtYahooImport
