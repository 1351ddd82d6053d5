// Reads price records from delimited text (CSV answers of a quote service, exported files).
#pragma once

#include "corv_alloc.h"
#include "ct_defs.h"

#include <functional>

class CtPriceHistory;
struct CtQuote;

/// Tests a caller adds to the parser's own for every line.
struct CtAsciiLineChecks {
    /// A last line without its line end must hold every field: a text cut off in the middle of
    /// a line would otherwise give a bar of the fields before the cut.
    bool wholeLastLine = false;
    /// Asked about each bar that passed the parser's tests; false makes its line bad.
    std::function<bool(const CtQuote&)> acceptBar;
};

namespace Ct {

/// Order of the three numbers of a date in the text.
enum CtDateFormat : int {
    eMDY = 0, ///< month, day, year
    eDMY = 1, ///< day, month, year
    eYMD = 2, ///< year, month, day
};

} // namespace Ct

/// Turns lines of price text into the bars of a spot history.
class CT_API CtAsciiParser {
public:
    /// Meaning of one column of the text.
    enum CtAsciiFieldId : int {
        eIgnore = 0,
        eDate = 1,
        eOpen = 2,
        eHigh = 3,
        eLow = 4,
        eClose = 5,
        eVolume = 6,
        eOpenInterest = 7,
        eNav = 8,
    };

    /// Appends one bar per valid line of text[0..length) to history (an eSpot history) and
    /// lists the numbers of the bad lines (header = line 1); stops once more than
    /// maxBadLines are bad. 57 for a null history, 37 for one that is not eSpot, else 0.
    static int parseAsciiStmForHistory(const char* text, unsigned length, const CtAsciiFieldId* fields,
                                       unsigned numFields, bool skipHeader, Ct::CtDateFormat dateFormat,
                                       unsigned maxBadLines, Corv_vector<unsigned>& badLines,
                                       CtPriceHistory* history);
    /// The same with the caller's further tests of each line.
    static int parseAsciiStmForHistory(const char* text, unsigned length, const CtAsciiFieldId* fields,
                                       unsigned numFields, bool skipHeader, Ct::CtDateFormat dateFormat,
                                       unsigned maxBadLines, Corv_vector<unsigned>& badLines,
                                       CtPriceHistory* history, const CtAsciiLineChecks& checks);

    CtAsciiParser& operator=(const CtAsciiParser&) { return *this; }
};
