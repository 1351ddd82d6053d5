#include "ct_ascii_parser.h"

#include "ct_errors.h"
#include "ct_price_history.h"
#include "ct_utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Character classes of the text: field separators within a line, the line end, the text end.
enum CharClass : unsigned char { cOther = 0, cSep = 1, cLineEnd = 2, cTextEnd = 3 };

struct CharTable {
    unsigned char cls[256] = {};
    constexpr CharTable()
    {
        cls[static_cast<unsigned char>('\t')] = cSep;
        // A lone CR ends a line as old Mac files and some exporters write them; CR LF is
        // one line end (the Reader joins the pair).
        cls[static_cast<unsigned char>('\r')] = cLineEnd;
        cls[static_cast<unsigned char>(' ')] = cSep;
        cls[static_cast<unsigned char>(',')] = cSep;
        cls[static_cast<unsigned char>('|')] = cSep;
        cls[static_cast<unsigned char>('\n')] = cLineEnd;
        cls[0] = cTextEnd;
    }
};

constexpr CharTable kChars;

class Reader {
public:
    Reader(const char* text, unsigned length) : p(text), end(text + length) {}

    /// True at the end of the text: its length reached or a NUL.
    bool atTextEnd() const { return p >= end || *p == '\0'; }
    bool atLineEnd() const { return p < end && kChars.cls[static_cast<unsigned char>(*p)] == cLineEnd; }

    /// Skips separators of the current line; stops at a line end.
    void skipFieldSeparators()
    {
        while (p < end && kChars.cls[static_cast<unsigned char>(*p)] == cSep)
            ++p;
    }

    /// Skips separators and whole blank lines, counting the line ends it passes.
    void skipSeparatorsAndBlankLines(unsigned& line)
    {
        while (p < end) {
            const unsigned char c = kChars.cls[static_cast<unsigned char>(*p)];
            if (c == cSep)
                ++p;
            else if (c == cLineEnd) {
                passLineEnd();
                ++line;
            } else
                break;
        }
    }

    /// Moves past the next line end (LF, CR or CR LF; or to the end); true when one was passed.
    bool skipLine()
    {
        while (p < end) {
            const char c = *p;
            if (c == '\0')
                return false;
            if (c == '\n' || c == '\r') {
                passLineEnd();
                return true;
            }
            ++p;
        }
        return false;
    }

    /// True when a line end comes before the end of the text (or a NUL).
    bool lineEndAhead() const
    {
        for (const char* q = p; q < end && *q != '\0'; ++q)
            if (*q == '\n' || *q == '\r')
                return true;
        return false;
    }

    /// The run of characters up to the next separator, line end, NUL or the end.
    void field(const char*& b, const char*& e)
    {
        b = p;
        while (p < end && kChars.cls[static_cast<unsigned char>(*p)] == cOther)
            ++p;
        e = p;
    }

private:
    /// At a line end: moves past it, CR LF taken as one.
    void passLineEnd()
    {
        if (*p++ == '\r' && p < end && *p == '\n')
            ++p;
    }

    const char* p;
    const char* end;
};

// A whole field as a finite decimal number, read in the C locale whatever the user's locale.
bool parseNumber(const char* b, const char* e, double& out)
{
    if (b < e && *b == '+')
        ++b;
    if (b == e)
        return false;
    const auto r = std::from_chars(b, e, out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

// Digits up to the next non-digit; at most nine, so the value cannot overflow.
bool parseDateNumber(const char*& b, const char* e, int& out)
{
    int v = 0, n = 0;
    while (b < e && *b >= '0' && *b <= '9') {
        if (++n > 9)
            return false;
        v = v * 10 + (*b - '0');
        ++b;
    }
    out = v;
    return n > 0;
}

// Three numbers joined by single non-digit characters ("2024-01-08", "1/8/2024"), the
// whole field. The date is checked before any stamp is built: month 13 or 30 February
// gives 0, never a neighbouring date.
int64 parseDate(const char* b, const char* e, Ct::CtDateFormat format, CtDayStamper& stamper)
{
    int n[3];
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (b == e || (*b >= '0' && *b <= '9'))
                return 0;
            ++b;
        }
        if (!parseDateNumber(b, e, n[i]))
            return 0;
    }
    if (b != e)
        return 0;
    int y, m, d;
    switch (format) {
    case Ct::eMDY: m = n[0]; d = n[1]; y = n[2]; break;
    case Ct::eDMY: d = n[0]; m = n[1]; y = n[2]; break;
    case Ct::eYMD: y = n[0]; m = n[1]; d = n[2]; break;
    default: return 0;
    }
    return stamper.stamp(y, m, d);
}

} // namespace

int CtAsciiParser::parseAsciiStmForHistory(const char* text, unsigned length, const CtAsciiFieldId* fields,
                                           unsigned numFields, bool skipHeader, Ct::CtDateFormat dateFormat,
                                           unsigned maxBadLines, Corv_vector<unsigned>& badLines,
                                           CtPriceHistory* history)
{
    return parseAsciiStmForHistory(text, length, fields, numFields, skipHeader, dateFormat, maxBadLines, badLines,
                                   history, CtAsciiLineChecks());
}

int CtAsciiParser::parseAsciiStmForHistory(const char* text, unsigned length, const CtAsciiFieldId* fields,
                                           unsigned numFields, bool skipHeader, Ct::CtDateFormat dateFormat,
                                           unsigned maxBadLines, Corv_vector<unsigned>& badLines,
                                           CtPriceHistory* history, const CtAsciiLineChecks& checks)
{
    badLines.clear();
    // The maximum is a limit, not a size: a caller passing "no limit" must not get a
    // reservation of billions.
    badLines.reserve(std::min<std::size_t>(static_cast<std::size_t>(maxBadLines) + 1, 1024));
    if (!history)
        return eInvalidInputObject;
    // Only the spot columns are filled; any other layout would be left inconsistent.
    if (history->getSecurityType() != Ct::eSpot)
        return eInvalidSecurityType;
    if (history->capacity() == 0)
        history->reserve(1000);
    if (!text || (!fields && numFields > 0))
        return eNoError;

    // Bars are appended after any the history already holds, so none is overwritten.
    unsigned stored = history->numBars();
    CtDayStamper stamper;
    Reader in(text, length);
    unsigned line = 1;
    if (skipHeader) {
        in.skipLine();
        line = 2;
    }
    in.skipSeparatorsAndBlankLines(line);

    while (!in.atTextEnd()) {
        const unsigned recordLine = line;
        CtQuote q{};
        q.securityType = Ct::eSpot;
        bool bad = false;
        bool shortLine = false;

        for (unsigned f = 0; f < numFields && !bad; ++f) {
            in.skipFieldSeparators();
            // A short line is judged as it stands; its missing fields never come from the next line.
            if (in.atTextEnd() || in.atLineEnd()) {
                shortLine = true;
                break;
            }
            const CtAsciiFieldId id = fields[f];
            if (id < eIgnore || id > eNav)
                continue;
            const char* b;
            const char* e;
            in.field(b, e);
            switch (id) {
            case eIgnore:
                break;
            case eDate:
                q.timestamp = parseDate(b, e, dateFormat, stamper);
                bad = q.timestamp == 0;
                break;
            default: {
                double v;
                if (!parseNumber(b, e, v)) {
                    bad = true;
                    break;
                }
                switch (id) {
                case eOpen: q.open = v; break;
                case eHigh: q.high = v; break;
                case eLow: q.low = v; break;
                case eClose: q.close = v; break;
                case eVolume: q.volume = v; break;
                case eOpenInterest: q.openInterest = v; break;
                case eNav: q.nav = v; break;
                default: break;
                }
            }
            }
        }

        if (!bad && shortLine && checks.wholeLastLine && !in.lineEndAhead())
            bad = true;
        if (!bad && q.isValid() && (!checks.acceptBar || checks.acceptBar(q))) {
            history->resize(stored + 1);
            history->timestamp()[stored] = q.timestamp;
            history->open()[stored] = q.open;
            history->high()[stored] = q.high;
            history->low()[stored] = q.low;
            history->close()[stored] = q.close;
            history->volume()[stored] = q.volume;
            ++stored;
        } else {
            badLines.push_back(recordLine);
            if (badLines.size() > maxBadLines)
                break;
        }

        if (!in.skipLine())
            break;
        ++line;
        in.skipSeparatorsAndBlankLines(line);
    }
    return eNoError;
}
