#include "ct_yahoo_download_thread.h"

#include "ct_ascii_parser.h"
#include "ct_data_interfaces.h"
#include "ct_price_history.h"

#include <wx/intl.h>
#include <wx/mstream.h>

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

    static const CtAsciiParser::CtAsciiFieldId fields[] = {CtAsciiParser::eDate, CtAsciiParser::eOpen,
                                                            CtAsciiParser::eHigh, CtAsciiParser::eLow,
                                                            CtAsciiParser::eClose, CtAsciiParser::eVolume};
    CtObjectSmartPtr<CtPriceHistory> history(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    Corv_vector<unsigned> badLines;
    const unsigned length = size > std::numeric_limits<unsigned>::max() ? std::numeric_limits<unsigned>::max()
                                                                        : unsigned(size);
    CtAsciiParser::parseAsciiStmForHistory(data, length, fields, 6, true, Ct::eYMD, 5, badLines, history.get());
    // An error page or any other text that is no price table parses to nothing but bad lines:
    // that is a failed download, not an up-to-date security.
    if (history->numBars() == 0 && !badLines.empty())
        return {false, false, wxTRANSLATE("ERROR: The answer holds no price data.")};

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
    return {true, true, wxTRANSLATE("Successfully downloaded price history.")};
}

} // namespace CtYahooImport
