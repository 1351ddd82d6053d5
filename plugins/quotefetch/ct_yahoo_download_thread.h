// One symbol's transfer and, back on the GUI thread, the import of its answer.
#pragma once

#include "ct_http.h"
#include "ct_yahoo_request.h"

#include <vector>

class CtCategory;

/// The transfer of one symbol's daily history into memory.
class CtYahooDownloadThread : public CtHttpDownloadThread {
public:
    /// handler gets the end event with id; nothing starts until Download.
    CtYahooDownloadThread(wxEvtHandler* handler, int id, const CtSymbolRecord& record,
                          const CtHttpOptions& options = CtHttpOptions());
    const wxString& getSymbol() const { return symbol; }
    const wxString& getFullName() const { return fullName; }
    /// The bytes received so far (complete once the end event came).
    std::string receivedBytes() const;

private:
    wxString symbol;
    wxString fullName;
};

/// Outcome of one symbol's import, as counted and listed by the progress dialog.
struct CtImportOutcome {
    bool success = false;
    bool stored = false;            ///< bars were written to the database
    const char* message;            ///< untranslated text of the details row
    std::vector<unsigned> badLines; ///< numbers of the answer's lines left out (header = 1)
    /// The details row: the translated message, then the bad lines when there are any.
    wxString rowText() const;
};

namespace CtYahooImport {

/// Bad lines of an answer that end its reading; an answer with more is a failed download.
constexpr unsigned kMaxBadLines = 5;

/// The time of the latest bar of symbol's security in category, 0 when there is none.
int64 lastStoredTime(const CtCategory* category, const wxString& symbol);

/// Parses an answer (httpCode and its body) and stores its bars in symbol's security of
/// category, adding the security with fullName when it is new. The body must begin with the
/// header "Date,Open,High,Low,Close,Volume" (any case; UTF-8 or UTF-16). Lines that do not
/// read, a cut last line, bars whose open or close lie outside low..high, negative volumes
/// and days after tomorrow are bad lines, left out; past kMaxBadLines nothing is stored.
CtImportOutcome importAnswer(CtCategory* category, const wxString& symbol, const wxString& fullName, long httpCode,
                             const char* data, std::size_t size);

} // namespace CtYahooImport
