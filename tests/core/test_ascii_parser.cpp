/*
 * Runs the text parser for price histories on small inputs and checks the bars, the numbers of the
 * bad lines and the return code. Most tests go through parse, which supplies the usual six columns
 * and a fresh daily spot history; the others call the parser directly to use other columns, checks
 * or histories. Bad lines do not make the call fail: their numbers, counted from 1 and including
 * the header, go into a separate list while the good lines become bars. Several expected results
 * depend on this counting, so adding a line to a text shifts them.
 */
#include "ct_ascii_parser.h"
#include "ct_errors.h"
#include "ct_price_history.h"
#include "ct_utils.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using F = CtAsciiParser::CtAsciiFieldId;
// The order must match the columns of the test texts. Callers pass the length 6 as a literal, so a
// field added here has to be counted there too.
const F kDohlcv[] = {CtAsciiParser::eDate, CtAsciiParser::eOpen, CtAsciiParser::eHigh,
                     CtAsciiParser::eLow, CtAsciiParser::eClose, CtAsciiParser::eVolume};

// The bad line numbers are kept in a std::vector so that they can be compared with the lists in
// the test tables.
struct Result {
    int rc;
    std::vector<unsigned> bad;
    CtPriceHistory history{Ct::eSpot, Ct::eDaily};
};

Result parse(const std::string& text, bool header = true, unsigned maxBad = 5,
             Ct::CtDateFormat format = Ct::eYMD)
{
    // The length is passed along with the pointer, so a text may contain a NUL or lack a final
    // line feed, and both occur in the tests below.
    Result r;
    Corv_vector<unsigned> bad;
    r.rc = CtAsciiParser::parseAsciiStmForHistory(text.data(), static_cast<unsigned>(text.size()), kDohlcv, 6,
                                                  header, format, maxBad, bad, &r.history);
    r.bad.assign(bad.begin(), bad.end());
    return r;
}

// Takes no account of time zones. It matches the parser's stamps for winter dates, but a Berlin
// summer date is stamped one hour earlier, as the last test shows.
int64 utcMidnight(int y, int m, int d) { return CtUtils::daysFromCivil(y, m, d) * 86400000LL; }

// Has a seventh column that kDohlcv does not list; the parser must skip what follows the last
// known field.
const char* const kHeader = "Date,Open,High,Low,Close,Volume,Adj Close\n";

} // namespace

TEST(AsciiParser, ReadsCsvWithHeaderAndExtraColumn)
{
    const std::string text = std::string(kHeader) +
                             "2024-01-08,10.5,11.25,10,10.75,12345,10.7\n"
                             "2024-01-09,10.75,12,10.5,11.5,0,11.4\n";
    Result r = parse(text);
    EXPECT_EQ(r.rc, eNoError);
    EXPECT_TRUE(r.bad.empty());
    ASSERT_EQ(r.history.numBars(), 2u);
    EXPECT_EQ(r.history.timestamp()[0], utcMidnight(2024, 1, 8));
    EXPECT_EQ(r.history.timestamp()[1], utcMidnight(2024, 1, 9));
    EXPECT_EQ(r.history.open()[0], 10.5);
    EXPECT_EQ(r.history.high()[0], 11.25);
    EXPECT_EQ(r.history.low()[0], 10);
    EXPECT_EQ(r.history.close()[0], 10.75);
    EXPECT_EQ(r.history.volume()[0], 12345);
    EXPECT_EQ(r.history.volume()[1], 0); // volume 0 is a valid record
    EXPECT_EQ(r.history.openInterest(), nullptr);
}

TEST(AsciiParser, BadLineReporting)
{
    const std::string good = "2024-01-08,10,11,9,10.5,100\n";
    // Each body follows the header, so its first line is number 2. Good lines share one date and
    // still give separate bars, which shows that the parser does not merge duplicates.
    struct Case {
        const char* what;
        std::string body; // after the header line
        unsigned bars;
        std::vector<unsigned> bad;
    } cases[] = {
        {"high below low", "2024-01-08,10,9,11,10,100\n" + good, 1, {2}},
        {"close 0", good + "2024-01-09,10,11,9,0,100\n", 1, {3}},
        {"no trailing line feed", good + "2024-01-09,10,11,9,10.5,100", 2, {}},
        {"blank lines are counted", good + "\n\n" + good, 2, {}},
        {"blank line then bad line", good + "\n  \r\n2024-01-09,0,0,0,0,0\n", 1, {5}},
        {"month 13", "2024-13-01,10,11,9,10.5,100\n" + good, 1, {2}},
        {"day 32", "2024-01-32,10,11,9,10.5,100\n" + good, 1, {2}},
        {"30 February", "2024-02-30,10,11,9,10.5,100\n" + good, 1, {2}},
        {"two-digit year", "24-01-08,10,11,9,10.5,100\n" + good, 1, {2}},
        {"date with a fourth part", "2024-01-08-1,10,11,9,10.5,100\n" + good, 1, {2}},
        {"word in a price resumes at the next line", "2024-01-08,null,11,9,10.5,100\n" + good + good, 2, {2}},
        {"word in the volume makes the line bad", "2024-01-08,10,11,9,10.5,abc\n" + good, 1, {2}},
        {"number with trailing text", "2024-01-08,10x,11,9,10.5,100\n" + good, 1, {2}},
        {"NaN volume", "2024-01-08,10,11,9,10.5,nan\n" + good, 1, {2}},
        {"infinite price", "2024-01-08,10,inf,9,10.5,1\n" + good, 1, {2}},
        {"short line keeps its own fields", "2024-01-08,10,11\n" + good, 1, {2}},
        {"short line, volume missing, is still a bar", "2024-01-08,10,11,9,10.5\n" + good, 2, {}},
        {"CR LF line ends", "2024-01-08,10,11,9,10.5,100\r\n2024-01-09,10,11,9,10.5,100\r\n", 2, {}},
        {"NUL ends the text", good + std::string(1, '\0') + good, 1, {}},
        {"signs and exponents", "2024-01-08,+1e1,1.1E1,9,10.5,-0\n", 1, {}},
    };
    for (const auto& c : cases) {
        Result r = parse(kHeader + c.body);
        EXPECT_EQ(r.rc, eNoError) << c.what;
        EXPECT_EQ(r.history.numBars(), c.bars) << c.what;
        EXPECT_EQ(r.bad, c.bad) << c.what;
    }
}

TEST(AsciiParser, LoneCarriageReturnsEndLines)
{
    // Nine records written with CR alone, as old Mac exporters do: every one a bar.
    std::string records;
    // The date is built with a fixed zero before the day, so the loop cannot go beyond 9.
    for (int day = 1; day <= 9; ++day)
        records += "2024-01-0" + std::to_string(day) + ",10,11,9,10.5,100\r";
    Result plain = parse(records, false);
    EXPECT_TRUE(plain.bad.empty());
    ASSERT_EQ(plain.history.numBars(), 9u);
    EXPECT_EQ(plain.history.timestamp()[8], utcMidnight(2024, 1, 9));

    // The header skip must end at the CR as well. Looking only for a line feed would swallow all
    // nine records as part of the header.
    Result withHeader = parse(std::string("Date,Open,High,Low,Close,Volume\r") + records);
    EXPECT_EQ(withHeader.history.numBars(), 9u);
    EXPECT_TRUE(withHeader.bad.empty());

    // Line numbers count CR, LF and CR LF once each; a CR CR is a blank line.
    const std::string good = "2024-01-08,10,11,9,10.5,100";
    Result mixed = parse(std::string("h\r\n") + good + "\r" + good + "\n" + good + "\r\r" +
                         "2024-01-09,0,0,0,0,0\r" + good);
    EXPECT_EQ(mixed.history.numBars(), 4u);
    EXPECT_EQ(mixed.bad, std::vector<unsigned>{6});
}

TEST(AsciiParser, StopsAfterOneBadLineMoreThanTheMaximum)
{
    std::string text = kHeader;
    for (int i = 0; i < 10; ++i)
        text += "2024-01-08,0,0,0,0,0\n";
    text += "2024-01-09,10,11,9,10.5,100\n";
    Result r = parse(text, true, 5);
    EXPECT_EQ(r.bad, (std::vector<unsigned>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(r.history.numBars(), 0u);

    // A maximum of "any number" is a limit, not a reservation.
    Result unlimited = parse(text, true, 0xFFFFFFFFu);
    EXPECT_EQ(unlimited.bad.size(), 10u);
    EXPECT_EQ(unlimited.history.numBars(), 1u);
}

TEST(AsciiParser, SeparatorsAndDateOrders)
{
    // Every text means 5 March 2024. Day and month are both below 13, so a wrong field order would
    // give the valid date 3 May and be caught only by the timestamp.
    struct Case {
        const char* what;
        const char* text;
        Ct::CtDateFormat format;
    } cases[] = {
        {"tabs", "2024-03-05\t1\t2\t0.5\t1.5\t7\n", Ct::eYMD},
        {"blanks", "2024-03-05   1 2 0.5 1.5 7\n", Ct::eYMD},
        {"bars", "2024-03-05|1|2|0.5|1.5|7\n", Ct::eYMD},
        {"month first", "03/05/2024,1,2,0.5,1.5,7\n", Ct::eMDY},
        {"day first", "05.03.2024,1,2,0.5,1.5,7\n", Ct::eDMY},
        {"leading separators", " , 2024-03-05,1,2,0.5,1.5,7\n", Ct::eYMD},
    };
    for (const auto& c : cases) {
        Result r = parse(c.text, false, 5, c.format);
        ASSERT_EQ(r.history.numBars(), 1u) << c.what;
        EXPECT_EQ(r.history.timestamp()[0], utcMidnight(2024, 3, 5)) << c.what;
        EXPECT_EQ(r.history.close()[0], 1.5) << c.what;
        EXPECT_EQ(r.history.volume()[0], 7) << c.what;
    }
}

TEST(AsciiParser, IgnoredColumnsAndNewestFirstOrder)
{
    // There is no volume column here, and the volume of the bars is then 0.
    const F fields[] = {CtAsciiParser::eIgnore, CtAsciiParser::eDate, CtAsciiParser::eOpen, CtAsciiParser::eHigh,
                        CtAsciiParser::eLow, CtAsciiParser::eClose, CtAsciiParser::eOpenInterest};
    const std::string text = "X,2024-01-09,3,4,3,4,55\nX,2024-01-08,1,2,1,2,66\n";
    CtPriceHistory h(Ct::eSpot, Ct::eDaily);
    Corv_vector<unsigned> bad;
    EXPECT_EQ(CtAsciiParser::parseAsciiStmForHistory(text.data(), static_cast<unsigned>(text.size()), fields, 7,
                                                     false, Ct::eYMD, 5, bad, &h),
              eNoError);
    ASSERT_EQ(h.numBars(), 2u);
    // Kept in the order of the text; open interest is read but a spot history has no column for it.
    EXPECT_EQ(h.timestamp()[0], utcMidnight(2024, 1, 9));
    EXPECT_EQ(h.close()[1], 2);
    EXPECT_EQ(h.volume()[0], 0);
    EXPECT_EQ(h.openInterest(), nullptr);
}

TEST(AsciiParser, CallersChecksMakeLinesBad)
{
    CtAsciiLineChecks checks;
    // Asks for all fields on a last line that has no line end, because such a text may have been
    // cut off in transfer.
    checks.wholeLastLine = true;
    // Runs on a bar that the parser has read; returning false puts its line into the bad list and
    // keeps the bar out of the history.
    checks.acceptBar = [](const CtQuote& q) { return q.volume >= 0; };
    struct Case {
        const char* what;
        std::string text;
        std::vector<unsigned> bad;
        unsigned bars;
    } cases[] = {
        {"a last line cut before its volume", "2012-03-09,1,2,1,2,5\n2012-03-08,182.5,184.5,180.5,18", {3}, 1},
        {"a last line that holds every field", "2012-03-09,1,2,1,2,5\n2012-03-08,1,2,1,2,5", {}, 2},
        // A short line that has its line end was not cut: it is judged as the parser always did.
        {"a short line with its line end", "2012-03-09,1,2,1,2\n2012-03-08,1,2,1,2,5\n", {}, 2},
        {"a bar the caller refuses", "2012-03-09,1,2,1,2,-5\n2012-03-08,1,2,1,2,5\n", {2}, 1},
    };
    for (const Case& c : cases) {
        const std::string text = kHeader + c.text;
        Corv_vector<unsigned> bad;
        CtPriceHistory history(Ct::eSpot, Ct::eDaily);
        EXPECT_EQ(eNoError, CtAsciiParser::parseAsciiStmForHistory(text.data(), unsigned(text.size()), kDohlcv, 6, true,
                                                                   Ct::eYMD, 5, bad, &history, checks))
            << c.what;
        EXPECT_EQ(std::vector<unsigned>(bad.begin(), bad.end()), c.bad) << c.what;
        EXPECT_EQ(history.numBars(), c.bars) << c.what;
    }
}

TEST(AsciiParser, RefusesHistoriesItCannotFill)
{
    const std::string text = "2024-01-08,10,11,9,10.5,100\n";
    // Filled beforehand to show that the list is cleared even when the call is refused, so a
    // caller never sees the numbers of an earlier parse.
    Corv_vector<unsigned> bad{1, 2, 3};
    EXPECT_EQ(CtAsciiParser::parseAsciiStmForHistory(text.data(), static_cast<unsigned>(text.size()), kDohlcv, 6,
                                                     false, Ct::eYMD, 5, bad, nullptr),
              eInvalidInputObject);
    EXPECT_TRUE(bad.empty());

    // The loop copies each history, so every call starts with an empty one, and the count of 0
    // shows that the refusal comes before any bar is stored.
    for (CtPriceHistory h : {CtPriceHistory(), CtPriceHistory(Ct::eFund, Ct::eDaily),
                             CtPriceHistory(Ct::eFuture, Ct::eDaily)}) {
        EXPECT_EQ(CtAsciiParser::parseAsciiStmForHistory(text.data(), static_cast<unsigned>(text.size()), kDohlcv,
                                                         6, false, Ct::eYMD, 5, bad, &h),
                  eInvalidSecurityType);
        EXPECT_EQ(h.numBars(), 0u);
    }
}

TEST(AsciiParser, AppendsAfterBarsAlreadyHeld)
{
    CtPriceHistory h(Ct::eSpot, Ct::eDaily);
    CtQuote q{};
    q.timestamp = utcMidnight(2023, 12, 29);
    q.open = q.high = q.low = q.close = 1;
    // The earlier bar must survive: the parser adds to the history it is given and does not clear
    // it.
    h.insertOrReplaceQuote(q);
    const std::string text = "2024-01-08,10,11,9,10.5,100\n";
    Corv_vector<unsigned> bad;
    EXPECT_EQ(CtAsciiParser::parseAsciiStmForHistory(text.data(), static_cast<unsigned>(text.size()), kDohlcv, 6,
                                                     false, Ct::eYMD, 5, bad, &h),
              eNoError);
    ASSERT_EQ(h.numBars(), 2u);
    EXPECT_EQ(h.timestamp()[0], utcMidnight(2023, 12, 29));
    EXPECT_EQ(h.close()[1], 10.5);
}

TEST(AsciiParser, DailyStampsInDaylightSavingZones)
{
    // Apart from one winter and one summer date, these are days on which clocks change: 31 March
    // and 27 October in Europe, 3 November in the United States. An offset taken at the wrong hour
    // of such a day could move the stamp to a neighbouring date.
    const std::string text = "2024-01-15,1,2,1,2,1\n2024-07-01,1,2,1,2,1\n2024-03-31,1,2,1,2,1\n"
                             "2024-10-27,1,2,1,2,1\n2024-11-03,1,2,1,2,1\n";
    // Same order as the records in the text, since the loop below compares them by index.
    const CtCalendarDate dates[] = {{2024, 1, 15}, {2024, 7, 1}, {2024, 3, 31}, {2024, 10, 27}, {2024, 11, 3}};
    for (const char* zone : {"Europe/Berlin", "America/New_York"}) {
        // Set before parsing, so that the parser, dailyTimestamp and barDate all work in the same
        // zone.
        tvltest::ScopedTimeZone tz(zone);
        Result r = parse(text, false);
        ASSERT_EQ(r.history.numBars(), 5u) << zone;
        // Winter dates are 00:00 UTC; every stamp equals the one-date helper's and reads back as its date.
        EXPECT_EQ(r.history.timestamp()[0], utcMidnight(2024, 1, 15)) << zone;
        for (unsigned i = 0; i < 5; ++i) {
            EXPECT_EQ(r.history.timestamp()[i], CtUtils::dailyTimestamp(dates[i])) << zone << " " << i;
            EXPECT_EQ(CtUtils::barDate(r.history.timestamp()[i]), dates[i]) << zone << " " << i;
        }
    }
    tvltest::ScopedTimeZone tz("Europe/Berlin");
    Result r = parse(text, false);
    // A fixed number checks the parser independently of the helper, because the comparison above
    // would still pass if both made the same mistake. It is 3600000 less than utcMidnight(2024, 7,
    // 1).
    EXPECT_EQ(r.history.timestamp()[1], 1719788400000LL); // Berlin summer: 23:00 UTC on 30 June
}
