// Adapter overhead: every indicator the program offers, computed over 100,000 bars through
// TaLibIndicator::calculate, against direct calls of the same functions with the same parameters
// in the same run. Prints both totals and their ratio (goal: below 1.1). --short: 1,000 bars,
// one round, no goal.
#include "bench_support.h"
#include "ct_own_functions.h"
#include "ct_series_id.h"
#include "ct_talib_indicator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs every indicator twice over the same synthetic bars: through its calculate method on
// CtSeries views of the columns, and through a lambda that directCalls keeps under the indicator's
// name. Both ways write into buffers allocated before the clock starts. An untimed first call of
// each checks that they begin at the same bar; the timed rounds then feed two totals, whose ratio
// is held against the goal. An indicator that is missing from the map or begins elsewhere makes
// the program exit with 1, whatever the ratio.
constexpr int kBars = 100000, kShortBars = 1000;
constexpr int kRounds = 6;
constexpr double kRatioGoal = 1.1;

// One vector per field, all of equal length. The series and the direct calls hold raw pointers
// into these vectors, so they must not be resized once main has built them.
struct Bars {
    std::vector<double> open, high, low, close, volume, oi;
};

// The seed is fixed, so every run computes over the same bars. Each draw advances the shared seed:
// adding, removing or reordering calls of rnd changes all the data after it.
Bars makeBars(int n)
{
    Bars b;
    double c = 100.0;
    unsigned seed = 12345;
    // Unsigned overflow wraps by definition, which the generator relies on. Sixteen bits of the
    // seed are scaled to -0.5..0.5: 0 gives -0.5 and 65535 gives 0.5.
    auto rnd = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) / 65535.0 - 0.5;
    };
    for (int i = 0; i < n; ++i) {
        // A step is at most 1 from the draw plus 0.3 from the wave, and the floor of 1.0 keeps the
        // closes positive however far the walk falls.
        c = std::max(1.0, c + rnd() * 2.0 + 0.3 * std::sin(i * 0.01));
        const double o = c + rnd();
        b.close.push_back(c);
        b.open.push_back(o);
        // The absolute values keep high at or above, and low at or below, both open and close.
        // With close 100, open 100.4 and draws of -0.2 and 0.1, high is 100.6 and low 99.9.
        b.high.push_back(std::max(o, c) + std::fabs(rnd()));
        b.low.push_back(std::min(o, c) - std::fabs(rnd()));
        b.volume.push_back(10000.0 + 5000.0 * rnd());
        b.oi.push_back(500.0 + i % 100);
    }
    return b;
}

// Output buffers for a direct call; element 0 receives the first computed bar.
struct Out {
    // The index operator checks no bounds, so main must provide a buffer for every o[i] that a
    // direct call names.
    std::vector<std::vector<double>> real;
    std::vector<int> integer;
    double* operator[](int i) { return real[i].data(); }
};

using Direct = std::function<TA_RetCode(const Bars&, Out&, int*, int*)>;

// The direct calls, with the parameter values the indicators show by default.
std::map<std::string, Direct> directCalls(int bars)
{
    // TA-Lib takes an inclusive index range, so 100,000 bars end at 99,999. The lambdas copy these
    // values; the Bars passed to them later must hold at least that many bars.
    const int s = 0, e = bars - 1;
    const TA_MAType sma = TA_MAType_SMA;
    std::map<std::string, Direct> d;
#define C(b) b.close.data()
// These expand to several arguments at once, which a function could not do. The order within each
// must match the parameter order of the library calls.
#define HL(b) b.high.data(), b.low.data()
#define HLC(b) b.high.data(), b.low.data(), b.close.data()
#define OHLC(b) b.open.data(), b.high.data(), b.low.data(), b.close.data()
// The commas inside expr do no harm because they stand within the call's own parentheses. b, o, bg
// and nb in the expressions below are this lambda's parameters; s, e and sma are captured by value
// and so outlive directCalls.
#define CALL(name, expr) d[name] = [=](const Bars& b, Out& o, int* bg, int* nb) { return expr; }
    CALL("ACCBANDS", TA_ACCBANDS(s, e, HLC(b), 20, bg, nb, o[0], o[1], o[2]));
    CALL("BBANDS", TA_BBANDS(s, e, C(b), 20, 2.0, 2.0, sma, bg, nb, o[0], o[1], o[2]));
    CALL("DEMA", TA_DEMA(s, e, C(b), 30, bg, nb, o[0]));
    CALL("EMA", TA_EMA(s, e, C(b), 30, bg, nb, o[0]));
    CALL("HT_TRENDLINE", TA_HT_TRENDLINE(s, e, C(b), bg, nb, o[0]));
    CALL("KAMA", TA_KAMA(s, e, C(b), 30, bg, nb, o[0]));
    CALL("MA", TA_MA(s, e, C(b), 30, sma, bg, nb, o[0]));
    CALL("MAMA", TA_MAMA(s, e, C(b), 0.5, 0.05, bg, nb, o[0], o[1]));
    // The closes serve twice, as the prices and as the period wanted at each bar, which the
    // function limits to 2..30.
    CALL("MAVP", TA_MAVP(s, e, C(b), C(b), 2, 30, sma, bg, nb, o[0]));
    CALL("MIDPOINT", TA_MIDPOINT(s, e, C(b), 14, bg, nb, o[0]));
    CALL("MIDPRICE", TA_MIDPRICE(s, e, HL(b), 14, bg, nb, o[0]));
    CALL("SAR", TA_SAR(s, e, HL(b), 0.02, 0.2, bg, nb, o[0]));
    CALL("SAREXT", TA_SAREXT(s, e, HL(b), 0, 0, 0.02, 0.02, 0.2, 0.02, 0.02, 0.2, bg, nb, o[0]));
    CALL("SMA", TA_SMA(s, e, C(b), 30, bg, nb, o[0]));
    CALL("T3", TA_T3(s, e, C(b), 5, 0.7, bg, nb, o[0]));
    CALL("TEMA", TA_TEMA(s, e, C(b), 30, bg, nb, o[0]));
    CALL("TRIMA", TA_TRIMA(s, e, C(b), 30, bg, nb, o[0]));
    CALL("WMA", TA_WMA(s, e, C(b), 30, bg, nb, o[0]));
    CALL("ATR", TA_ATR(s, e, HLC(b), 14, bg, nb, o[0]));
    CALL("NATR", TA_NATR(s, e, HLC(b), 14, bg, nb, o[0]));
    // Three library calls make up this one entry. The two DI lines begin earlier than ADX (bar 14
    // against bar 27 for period 14), so their start and count go to b1 and n1, and bg and nb keep
    // those of ADX, which main compares.
    d["ADX"] = [=](const Bars& b, Out& o, int* bg, int* nb) {
        int b1, n1;
        TA_RetCode rc = TA_ADX(s, e, HLC(b), 14, bg, nb, o[0]);
        TA_PLUS_DI(s, e, HLC(b), 14, &b1, &n1, o[1]);
        TA_MINUS_DI(s, e, HLC(b), 14, &b1, &n1, o[2]);
        return rc;
    };
    CALL("ADXR", TA_ADXR(s, e, HLC(b), 14, bg, nb, o[0]));
    CALL("APO", TA_APO(s, e, C(b), 12, 26, sma, bg, nb, o[0]));
    CALL("AROON", TA_AROON(s, e, HL(b), 14, bg, nb, o[0], o[1]));
    CALL("AROONOSC", TA_AROONOSC(s, e, HL(b), 14, bg, nb, o[0]));
    CALL("BOP", CT_BOP(s, e, OHLC(b), 14, 0, bg, nb, o[0]));
    CALL("CCI", TA_CCI(s, e, HLC(b), 14, bg, nb, o[0]));
    CALL("CMO", TA_CMO(s, e, C(b), 14, bg, nb, o[0]));
    CALL("MACD", TA_MACD(s, e, C(b), 12, 26, 9, bg, nb, o[0], o[1], o[2]));
    CALL("MACDEXT", TA_MACDEXT(s, e, C(b), 12, sma, 26, sma, 9, sma, bg, nb, o[0], o[1], o[2]));
    CALL("MFI", TA_MFI(s, e, HLC(b), b.volume.data(), 14, bg, nb, o[0]));
    CALL("MOM", TA_MOM(s, e, C(b), 10, bg, nb, o[0]));
    CALL("PPO", TA_PPO(s, e, C(b), 12, 26, sma, bg, nb, o[0]));
    CALL("ROC", TA_ROC(s, e, C(b), 10, bg, nb, o[0]));
    CALL("ROCP", TA_ROCP(s, e, C(b), 10, bg, nb, o[0]));
    CALL("ROCR", TA_ROCR(s, e, C(b), 10, bg, nb, o[0]));
    CALL("ROCR100", TA_ROCR100(s, e, C(b), 10, bg, nb, o[0]));
    CALL("RSI", TA_RSI(s, e, C(b), 14, bg, nb, o[0]));
    CALL("STOCH", TA_STOCH(s, e, HLC(b), 5, 3, sma, 3, sma, bg, nb, o[0], o[1]));
    CALL("STOCHF", TA_STOCHF(s, e, HLC(b), 5, 3, sma, bg, nb, o[0], o[1]));
    CALL("STOCHRSI", CT_STOCHRSI(s, e, C(b), 14, 5, 3, 0, 3, 0, bg, nb, o[0], o[1]));
    CALL("TRIX", TA_TRIX(s, e, C(b), 30, bg, nb, o[0]));
    CALL("ULTOSC", TA_ULTOSC(s, e, HLC(b), 7, 14, 28, bg, nb, o[0]));
    CALL("WILLR", TA_WILLR(s, e, HLC(b), 14, bg, nb, o[0]));
    CALL("HT_DCPERIOD", TA_HT_DCPERIOD(s, e, C(b), bg, nb, o[0]));
    CALL("HT_DCPHASE", TA_HT_DCPHASE(s, e, C(b), bg, nb, o[0]));
    CALL("HT_PHASOR", TA_HT_PHASOR(s, e, C(b), bg, nb, o[0], o[1]));
    CALL("HT_SINE", TA_HT_SINE(s, e, C(b), bg, nb, o[0], o[1]));
    // This function writes integers, so it needs the separate int buffer instead of o[0].
    CALL("HT_TRENDMODE", TA_HT_TRENDMODE(s, e, C(b), bg, nb, o.integer.data()));
    CALL("AD", TA_AD(s, e, HLC(b), b.volume.data(), bg, nb, o[0]));
    CALL("ADOSC", TA_ADOSC(s, e, HLC(b), b.volume.data(), 3, 10, bg, nb, o[0]));
    CALL("NVI", CT_NVI(s, e, C(b), b.volume.data(), bg, nb, o[0]));
    CALL("OBV", TA_OBV(s, e, C(b), b.volume.data(), bg, nb, o[0]));
    CALL("PVI", CT_PVI(s, e, C(b), b.volume.data(), bg, nb, o[0]));
    CALL("AVGPRICE", TA_AVGPRICE(s, e, OHLC(b), bg, nb, o[0]));
    CALL("MEDPRICE", TA_MEDPRICE(s, e, HL(b), bg, nb, o[0]));
    CALL("TYPPRICE", TA_TYPPRICE(s, e, HLC(b), bg, nb, o[0]));
    CALL("WCLPRICE", TA_WCLPRICE(s, e, HLC(b), bg, nb, o[0]));
#undef CALL
#undef OHLC
#undef HLC
#undef HL
#undef C
    return d;
}

// A kind without a case of its own, the close included, gets the closes.
const double* column(const Bars& b, int kind)
{
    switch (kind) {
    case eOpen: return b.open.data();
    case eHigh: return b.high.data();
    case eLow: return b.low.data();
    case eVolume: return b.volume.data();
    case eOpenInterest: return b.oi.data();
    default: return b.close.data();
    }
}

double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main(int argc, char** argv)
{
    using Clock = std::chrono::steady_clock;
    const bool shortRun = tvlbench::shortRun(argc, argv);
    const int numBars = shortRun ? kShortBars : kBars, rounds = shortRun ? 1 : kRounds;
    const Bars bars = makeBars(numBars);
    const std::map<std::string, Direct> direct = directCalls(numBars);
    const auto indicators = createTaLibIndicators();

    Clock::duration adapterTotal{}, directTotal{};
    int measured = 0, mismatches = 0;
    std::printf("%-14s %12s %12s %8s\n", "indicator", "adapter ms", "direct ms", "ratio");
    for (const auto& ind : indicators) {
        const std::string name = static_cast<std::string>(ind->getName());
        auto it = direct.find(name);
        // A missing entry counts as a mismatch, so an indicator added to the program without a
        // line in directCalls makes the benchmark fail instead of dropping out unseen.
        if (it == direct.end()) {
            std::printf("%-14s (no direct call to compare)\n", name.c_str());
            ++mismatches;
            continue;
        }

        // What the calculator hands the indicator: whole columns and one buffer per output.
        Corv_vector<CtSeries> inputs;
        // The inputs point straight into the columns and are built once, so their setup is not
        // part of the measured time.
        for (int kind : ind->getInputs())
            inputs.push_back(CtSeries{0, unsigned(numBars - 1), 0, column(bars, kind)});
        const size_t numOutputs = ind->getOutputNames().size();
        std::vector<std::vector<double>> buffers(numOutputs, std::vector<double>(numBars));
        Corv_vector<CtSeries> outputs(numOutputs);
        // The check after the warm-up reads the first bar back from the series, so a call may
        // leave it changed. Each call therefore starts again from the full range.
        auto resetOutputs = [&] {
            for (size_t i = 0; i < numOutputs; ++i) outputs[i] = CtSeries{0, unsigned(numBars - 1), 0, buffers[i].data()};
        };
        Out out;
        // At least three buffers, whatever the number of named outputs, because direct calls such
        // as ADX write o[0] to o[2]. Each has room for a value at every bar.
        out.real.assign(std::max<size_t>(numOutputs, 3), std::vector<double>(numBars));
        out.integer.assign(numBars, 0);

        // Warm-up: builds the per-name lists and touches every buffer once.
        resetOutputs();
        ind->calculate(inputs, outputs);
        int beg = 0, nb = 0;
        it->second(bars, out, &beg, &nb);
        // The return code is not looked at: a call that computes nothing shows as nb still 0.
        // Otherwise only the starting bar is compared, not the values. A 30-bar SMA starts at bar
        // 29, so the adapter's first must be 29 too.
        if (nb <= 0 || outputs[0].first != static_cast<unsigned>(beg)) {
            std::printf("%-14s results differ (direct %d+%d, adapter first %u)\n", name.c_str(),
                        beg, nb, outputs[0].first);
            ++mismatches;
        }

        Clock::duration a{}, d{};
        for (int round = 0; round < rounds; ++round) {
            // Alternate which goes first, so neither always finds the caches the other left.
            for (int turn = 0; turn < 2; ++turn) {
                // Round 0 runs the adapter first, round 1 the direct call. With six rounds each
                // goes first three times, so kRounds should stay even.
                const bool adapter = (turn == 0) == (round % 2 == 0);
                // Done before the clock is read, and on direct turns too, so that both sides start
                // from the same steps.
                resetOutputs();
                const Clock::time_point t0 = Clock::now();
                if (adapter)
                    ind->calculate(inputs, outputs);
                else
                    it->second(bars, out, &beg, &nb);
                (adapter ? a : d) += Clock::now() - t0;
            }
        }
        // The totals add up raw time, so slow indicators weigh more in the final ratio than quick
        // ones. One whose results differ is still included.
        adapterTotal += a;
        directTotal += d;
        ++measured;
        // Milliseconds per round; the ratio needs no division because both sides ran equally
        // often.
        std::printf("%-14s %12.3f %12.3f %8.3f\n", name.c_str(), 1000 * seconds(a) / rounds,
                    1000 * seconds(d) / rounds, seconds(a) / seconds(d));
    }

    const double ratio = seconds(adapterTotal) / seconds(directTotal);
    tvlbench::Goals goals(!shortRun);
    std::printf("\n%d indicators over %d bars, %d rounds each\n", measured, numBars, rounds);
    std::printf("total through TaLibIndicator::calculate: %.3f s\n", seconds(adapterTotal));
    std::printf("total of direct library calls:          %.3f s\n", seconds(directTotal));
    std::printf("ratio adapter/direct: %.3f (goal < %.1f: %s)%s\n", ratio, kRatioGoal,
                goals.verdict(ratio < kRatioGoal), mismatches ? "  -- some indicators could not be compared" : "");
    // A mismatch outranks the goal and gives 1 in a short run as well.
    return mismatches ? 1 : goals.status();
}
