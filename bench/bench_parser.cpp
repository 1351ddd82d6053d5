// Price-text parsing speed: CtAsciiParser against a bare strtod/strtol loop over the same
// buffer of daily CSV (one million lines, read from memory). The bare loop checks nothing
// and stores nothing, so it is the floor the parser is measured against. Goal: the parser takes
// at most twice the loop's time. --short: 10,000 lines, one round, no goal.
#include "bench_support.h"
#include "ct_ascii_parser.h"
#include "ct_price_history.h"
#include "ct_utils.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr unsigned kLines = 1000000, kShortLines = 10000;
constexpr int kRounds = 3;
constexpr double kRatioGoal = 2.0;

std::string makeCsv(unsigned lines)
{
    std::string text = "Date,Open,High,Low,Close,Volume\n";
    text.reserve(static_cast<std::size_t>(lines) * 48);
    const int64 firstDay = CtUtils::daysFromCivil(1990, 1, 1);
    const int64 span = CtUtils::daysFromCivil(2030, 1, 1) - firstDay;
    unsigned seed = 12345;
    double price = 100;
    char line[128];
    for (unsigned i = 0; i < lines; ++i) {
        const CtCalendarDate d = CtUtils::civilFromDays(firstDay + static_cast<int64>(i) % span);
        // A fixed seed and unsigned arithmetic, which wraps by definition, give the same text on
        // each run.
        seed = seed * 1103515245u + 12345u;
        // The step lies between -1.00 and +0.99. The floor of 10 below keeps the low, price - 1.5,
        // above zero.
        price += (static_cast<int>((seed >> 16) % 200) - 100) / 100.0;
        if (price < 10)
            price = 10;
        const double hi = price + 1.25, lo = price - 1.5;
        std::snprintf(line, sizeof line, "%04d-%02d-%02d,%.2f,%.2f,%.2f,%.2f,%u\n", d.year, d.month, d.day, price,
                      hi, lo, price + 0.5, 100000 + (seed >> 8) % 900000);
        text += line;
    }
    return text;
}

// Reads the same fields with the C library and no checks; returns a checksum so the work stays.
double handLoop(const std::string& text, unsigned& lines)
{
    // Skips the header; the text must hold a line feed.
    const char* p = std::strchr(text.c_str(), '\n') + 1;
    const char* end = text.c_str() + text.size();
    double sum = 0;
    lines = 0;
    while (p < end) {
        char* q;
        long y = std::strtol(p, &q, 10);
        // q stops on the separator, and q + 1 steps over it. Without that step strtol would take
        // "-01" for minus one.
        long m = std::strtol(q + 1, &q, 10);
        long d = std::strtol(q + 1, &q, 10);
        sum += static_cast<double>(y * 372 + m * 31 + d);
        for (int f = 0; f < 5; ++f)
            sum += std::strtod(q + 1, &q);
        p = q + 1; // past the line feed
        ++lines;
    }
    return sum;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

int main(int argc, char** argv)
{
    // Keeps the point as decimal sign for both snprintf and strtod; a decimal comma would split
    // the price fields.
    std::setlocale(LC_ALL, "C");
    const bool shortRun = tvlbench::shortRun(argc, argv);
    const unsigned lines = shortRun ? kShortLines : kLines;
    const int rounds = shortRun ? 1 : kRounds;
    const std::string text = makeCsv(lines);
    const CtAsciiParser::CtAsciiFieldId fields[] = {CtAsciiParser::eDate, CtAsciiParser::eOpen,
                                                    CtAsciiParser::eHigh, CtAsciiParser::eLow,
                                                    CtAsciiParser::eClose, CtAsciiParser::eVolume};

    // The times start absurdly high so that the first round replaces them.
    double bestParser = 1e9, bestHand = 1e9, checksum = 0;
    unsigned bars = 0, handLines = 0, bad = 0;
    for (int round = 0; round < rounds; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        // Building the history falls inside the parser's time. Its destruction comes at the end of
        // the round, after t2, and counts for neither side.
        CtPriceHistory history(Ct::eSpot, Ct::eDaily);
        Corv_vector<unsigned> badLines;
        CtAsciiParser::parseAsciiStmForHistory(text.data(), static_cast<unsigned>(text.size()), fields, 6, true,
                                               Ct::eYMD, 5, badLines, &history);
        auto t1 = std::chrono::steady_clock::now();
        checksum += handLoop(text, handLines);
        auto t2 = std::chrono::steady_clock::now();
        // Overwritten in each round, so the final check sees the last round's counts.
        bars = history.numBars();
        bad = static_cast<unsigned>(badLines.size());
        bestParser = std::min(bestParser, seconds(t1 - t0));
        bestHand = std::min(bestHand, seconds(t2 - t1));
    }

    // Both rates come from the fastest round, which dampens noise from other work on the machine.
    const double parserRate = lines / bestParser, handRate = handLines / bestHand;
    tvlbench::Goals goals(!shortRun);
    std::printf("input: %u lines, %.1f MB (checksum %.0f)\n", lines, text.size() / 1e6, checksum);
    std::printf("CtAsciiParser: %10.0f lines/s  (%u bars, %u bad lines, best of %d: %.3f s)\n", parserRate, bars,
                bad, rounds, bestParser);
    std::printf("hand loop:     %10.0f lines/s  (best of %d: %.3f s)\n", handRate, rounds, bestHand);
    std::printf("ratio parser time / hand-loop time: %.2f (goal <= %.2f: %s)\n", bestParser / bestHand, kRatioGoal,
                goals.verdict(bestParser / bestHand <= kRatioGoal));
    // A lost bar or a bad line gives 1 whatever the speed. Otherwise the status is that of the
    // goals, so verdict() has to run first.
    return bars == lines && bad == 0 ? goals.status() : 1;
}
