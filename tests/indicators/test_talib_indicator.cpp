// The TA-Lib indicator adapter over the real catalog and library.
#include "ct_calculator.h"
#include "ct_errors.h"
#include "ct_indicator_registry.h"
#include "ct_series_id.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"
#include "ct_utils.h"
#include "ct_values.h"
#include "indicator_test_support.h"
#include "tvldb_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using tvltest::indicator;
using tvltest::intValue;
using tvltest::realValue;

using Names = std::vector<std::string>;

// Expected names in the tests are plain strings, so atoms are converted to their text before being
// compared or used as map keys.
std::string text(CtAtom a)
{
    return static_cast<std::string>(a);
}

Names outputNames(const CtIndicator& ind)
{
    Names out;
    for (CtAtom a : ind.getOutputNames()) out.push_back(text(a));
    return out;
}

// Parallel columns with one element per bar. size() reads only close, so the columns must all have
// the same length; makeBars and barsFrom keep it that way.
struct Bars {
    std::vector<double> open, high, low, close, volume, oi;
    unsigned size() const { return static_cast<unsigned>(close.size()); }
};

// The bars follow from the index alone, with no random part, so two calls agree and a longer set
// begins with the bars of a shorter one. Bar 0 has close 64, open 64, high 64.5 and low 63.3. The
// high lies at least 0.5 above both open and close and the low at least 0.4 below both, so no bar
// has a zero range.
Bars makeBars(int n)
{
    Bars b;
    for (int i = 0; i < n; ++i) {
        const double c = 60.0 + 9.0 * std::sin(i * 0.17) + 4.0 * std::cos(i * 0.043);
        b.close.push_back(c);
        b.open.push_back(c - 0.7 * std::sin(i * 0.8));
        // open.back() is this bar's own open, so the open has to be pushed before the high and the
        // low.
        b.high.push_back(std::max(c, b.open.back()) + 0.5 + 0.4 * std::fabs(std::sin(i * 0.3)));
        b.low.push_back(std::min(c, b.open.back()) - 0.4 - 0.3 * std::fabs(std::cos(i * 0.2)));
        b.volume.push_back(8000.0 + 2500.0 * std::sin(i * 1.1));
        b.oi.push_back(100.0 + i);
    }
    return b;
}

// One calculation: its inputs, its outputs over buffers of its own and the result code.
struct Calculation {
    // The data pointers in outputs lead into buffers. Returning or moving the struct keeps them
    // valid, because the arrays stay where they are on the heap. The inputs still point to the
    // caller's bars and are usable only while those live.
    Corv_vector<CtSeries> inputs, outputs;
    std::vector<std::unique_ptr<double[]>> buffers;
    // Starts away from 0, the code the tests expect, so a calculation that never ran cannot pass
    // for a successful one.
    int rc = -1;
    // Takes a bar number of the whole history, not an index into the buffer: offset is the bar
    // that element 0 holds. With offset 29, bar 99 reads data[70]. Nothing is checked, so the bar
    // must lie within first to last.
    double at(unsigned output, unsigned bar) const
    {
        const CtSeries& s = outputs[output];
        return s.data[bar - s.offset];
    }
};

// Both eClose and eIndicatorOutput end in the last branch and read the close. The pointer leads
// into the given bars, which must outlive its use.
const double* columnFor(const Bars& b, int kind)
{
    return kind == eOpen     ? b.open.data()
           : kind == eHigh   ? b.high.data()
           : kind == eLow    ? b.low.data()
           : kind == eVolume ? b.volume.data()
           : kind == eOpenInterest ? b.oi.data()
                                   : b.close.data();
}

// The calculation over those inputs, into one NaN-filled buffer of n bars per output.
Calculation runOn(const CtIndicator& ind, const Corv_vector<CtSeries>& inputs, unsigned n)
{
    Calculation r;
    r.inputs = inputs;
    for (size_t i = 0; i < ind.getOutputNames().size(); ++i) {
        r.buffers.emplace_back(new double[n]);
        // NaN equals nothing, itself included, so an equality check on an element that calculate()
        // never wrote fails instead of matching a leftover value.
        std::fill(r.buffers.back().get(), r.buffers.back().get() + n,
                  std::numeric_limits<double>::quiet_NaN());
        // Before the call the range spans the whole buffer, 0 to n - 1. An adapter that forgot to
        // set it would therefore show up in the range checks. n must be at least 1, since 0 - 1
        // wraps to the largest unsigned value.
        r.outputs.push_back(CtSeries{0, n - 1, 0, r.buffers.back().get()});
    }
    r.rc = ind.calculate(r.inputs, r.outputs);
    return r;
}

// What the calculator hands an indicator: one series per input kind over all bars (free
// real inputs read the close), one NaN-filled buffer per output.
Calculation run(const CtIndicator& ind, const Bars& b)
{
    Corv_vector<CtSeries> inputs;
    // The order of getInputs() is the order of the series: calculate() gets no kinds with them, so
    // an input is known by its position alone.
    for (int kind : ind.getInputs()) inputs.push_back(CtSeries{0, b.size() - 1, 0, columnFor(b, kind)});
    return runOn(ind, inputs, b.size());
}

TEST(TaLibIndicators, OfferedNamesPerGroupInOrder)
{
    std::map<std::string, Names> byGroup;
    // The map sorts its keys, so the order in which groups first appear is recorded separately.
    Names groupOrder;
    for (const auto& ind : createTaLibIndicators()) {
        const std::string g = text(ind->getGroup());
        if (byGroup.find(g) == byGroup.end()) groupOrder.push_back(g);
        byGroup[g].push_back(text(ind->getName()));
        // Holds only if the count is exactly 1, the reference of the list being walked.
        EXPECT_EQ(0u, ind->numRefs() - 1) << "only the list holds it";
    }
    EXPECT_EQ((Names{"Overlap Studies", "Volatility Indicators", "Momentum Indicators",
                     "Cycle Indicators", "Volume Indicators", "Price Transform"}),
              groupOrder);
    const std::map<std::string, Names> expected = {
        {"Overlap Studies",
         {"ACCBANDS", "BBANDS", "DEMA", "EMA", "HT_TRENDLINE", "KAMA", "MA", "MAMA", "MAVP",
          "MIDPOINT", "MIDPRICE", "SAR", "SAREXT", "SMA", "T3", "TEMA", "TRIMA", "WMA"}},
        {"Volatility Indicators", {"ATR", "NATR"}},
        {"Momentum Indicators",
         {"ADX", "ADXR", "APO", "AROON", "AROONOSC", "BOP", "CCI", "CMO", "MACD", "MACDEXT", "MFI",
          "MOM", "PPO", "ROC", "ROCP", "ROCR", "ROCR100", "RSI", "STOCH", "STOCHF", "STOCHRSI",
          "TRIX", "ULTOSC", "WILLR"}},
        {"Cycle Indicators", {"HT_DCPERIOD", "HT_DCPHASE", "HT_PHASOR", "HT_SINE", "HT_TRENDMODE"}},
        {"Volume Indicators", {"AD", "ADOSC", "NVI", "OBV", "PVI"}},
        {"Price Transform", {"AVGPRICE", "MEDPRICE", "TYPPRICE", "WCLPRICE"}},
    };
    // The names are compared as vectors, so their order within a group counts as well. A new
    // indicator has to be entered at its exact place, and the total below raised with it.
    EXPECT_EQ(expected, byGroup);
    size_t total = 0;
    for (const auto& [g, names] : byGroup) total += names.size();
    // 18 + 2 + 24 + 5 + 5 + 4 names over the six groups.
    EXPECT_EQ(58u, total);
}

TEST(TaLibIndicators, RegistryHoldsThePrototypes)
{
    CtIndicatorRegistry registry;
    addTaLibIndicators(registry);
    Names all;
    // The names are gathered group by group in this order, which is why the first three come from
    // Overlap Studies and the last one from Price Transform.
    for (const char* group : {"Overlap Studies", "Volatility Indicators", "Momentum Indicators",
                              "Cycle Indicators", "Volume Indicators", "Price Transform"}) {
        Corv_vector<CtAtom> names;
        registry.getIndicatorNames(CtAtom(group), names);
        for (CtAtom n : names) all.push_back(text(n));
    }
    EXPECT_EQ(58u, all.size());
    Names expectedStart = {"ACCBANDS", "BBANDS", "DEMA"};
    EXPECT_EQ(expectedStart, Names(all.begin(), all.begin() + 3));
    EXPECT_EQ("WCLPRICE", all.back());
    // Being absent from the registry does not mean that the adapter cannot handle a name: the
    // output name test below obtains CDLDOJI through indicator().
    for (const char* absent : {"DX", "CORREL", "CDLDOJI", "SIN", "NVIMA", "RMO", "TRANGE", "IMI"})
        EXPECT_EQ(nullptr, registry.getIndicator(CtAtom(absent))) << absent;
    CtIndicator* bbands = registry.getIndicator(CtAtom("BBANDS"));
    ASSERT_NE(nullptr, bbands);
    // The lookup returns a plain pointer and leaves the count alone, so the one reference is the
    // registry's own.
    EXPECT_EQ(1u, bbands->numRefs());
    // Registering again is refused and changes nothing.
    addTaLibIndicators(registry);
    // Comparing addresses shows that the first prototype is still in place, not an equal one that
    // took over from it.
    EXPECT_EQ(bbands, registry.getIndicator(CtAtom("BBANDS")));
}

TEST(TaLibIndicators, ZoneTypeFollowsTheGroup)
{
    for (const auto& ind : createTaLibIndicators()) {
        const std::string g = text(ind->getGroup());
        // Indicators of the four other groups must all report eIndicatorZone.
        const int expected = g == "Overlap Studies" || g == "Price Transform" ? eMainZone : eIndicatorZone;
        EXPECT_EQ(expected, ind->getZoneType()) << text(ind->getName());
    }
}

TEST(TaLibIndicator, NameGroupAndText)
{
    auto sma = indicator("SMA");
    EXPECT_EQ("SMA", text(sma->getName()));
    EXPECT_EQ("Overlap Studies", text(sma->getGroup()));
    EXPECT_EQ(wxString("Simple Moving Average"), sma->getDisplayText());
    EXPECT_EQ(0u, sma->numRefs() - 1);
}

// A free real input is expected as eIndicatorOutput and a price input as its column. OBV has one
// of each and MAVP two free ones. The order is compared too, because run() passes the series by
// position.
TEST(TaLibIndicator, InputKindsFollowThePriceFlags)
{
    struct Case {
        const char* name;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {"SMA", {eIndicatorOutput}},
        {"ATR", {eHigh, eLow, eClose}},
        {"BOP", {eOpen, eHigh, eLow, eClose}},
        {"NVI", {eClose, eVolume}},
        {"MFI", {eHigh, eLow, eClose, eVolume}},
        {"OBV", {eIndicatorOutput, eVolume}},
        {"MAVP", {eIndicatorOutput, eIndicatorOutput}},
    };
    for (const Case& c : cases) {
        const auto& kinds = indicator(c.name)->getInputs();
        EXPECT_EQ(c.kinds, std::vector<int>(kinds.begin(), kinds.end())) << c.name;
    }
}

TEST(TaLibIndicator, ParameterInfosAndTheirTypes)
{
    const auto& sma = indicator("SMA")->getOptParamInfos();
    ASSERT_EQ(1u, sma.size());
    EXPECT_EQ("Time Period", text(sma[0].name));
    EXPECT_EQ(wxString("Number of period"), sma[0].description);
    // The type tag tells which member holds the value, i32 for eInt32 and d for eDouble, so it is
    // checked along with the value.
    EXPECT_EQ(eInt32, sma[0].value.type);
    EXPECT_EQ(30, sma[0].value.value.i32);

    const auto& mama = indicator("MAMA")->getOptParamInfos();
    ASSERT_EQ(2u, mama.size());
    EXPECT_EQ(eDouble, mama[0].value.type);
    // Exact comparison is intended: a default is passed on without arithmetic and must arrive as
    // the same double.
    EXPECT_EQ(0.5, mama[0].value.value.d);
    EXPECT_EQ(eDouble, mama[1].value.type);
    EXPECT_EQ(0.05, mama[1].value.value.d);

    const auto& bbands = indicator("BBANDS")->getOptParamInfos();
    ASSERT_EQ(4u, bbands.size());
    EXPECT_EQ(20, bbands[0].value.value.i32);
    EXPECT_EQ(2.0, bbands[1].value.value.d);
    EXPECT_EQ(2.0, bbands[2].value.value.d);
    EXPECT_EQ(eInt32, bbands[3].value.type); // the MA type list is a plain integer
    EXPECT_EQ("MA Type", text(bbands[3].name));

    EXPECT_TRUE(indicator("HT_TRENDLINE")->getOptParamInfos().empty());
    // The lists are shared by every instance of a name.
    EXPECT_EQ(&indicator("SMA")->getOptParamInfos(), &indicator("SMA")->getOptParamInfos());
}

// TA-Lib itself uses names such as outRealUpperBand, outSlowK and plain outReal. Where dropping
// the prefix would leave nothing, as for SMA, the indicator's own name is expected. BOP with
// BOPHist and ADX with its two added outputs differ from that pattern.
TEST(TaLibIndicator, OutputNamesDropTheLibraryPrefixes)
{
    struct Case {
        const char* name;
        Names outputs;
    };
    const Case cases[] = {
        {"SMA", {"SMA"}},
        {"BBANDS", {"UpperBand", "MiddleBand", "LowerBand"}},
        {"MACD", {"MACD", "MACDSignal", "MACDHist"}},
        {"STOCH", {"SlowK", "SlowD"}},
        {"STOCHRSI", {"SlowK", "SlowD"}},
        {"BOP", {"BOPHist"}},
        {"HT_TRENDMODE", {"HT_TRENDMODE"}},
        {"CDLDOJI", {"CDLDOJI"}},
        {"ADX", {"ADX", "+DI", "-DI"}},
        {"PVI_MACD", {"PVIMACD", "PVIMACDSignal", "PVIMACDHist"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.outputs, outputNames(*indicator(c.name))) << c.name;
}

TEST(TaLibIndicator, SetOptParamChecksIndexAndType)
{
    auto sma = indicator("SMA");
    EXPECT_EQ(eTypeMismatch, sma->setOptParam(0, realValue(14.0)));
    // A refused value must leave the parameter as it was, here at its default of 30.
    EXPECT_EQ(30, sma->getOptParams()[0].value.value.i32);
    // SMA has a single parameter, so index 1 is the first one out of range. The value has the
    // right type, which leaves the index as the only reason to refuse.
    EXPECT_EQ(eInvalidIndex, sma->setOptParam(1, intValue(14)));
    EXPECT_EQ(eNoError, sma->setOptParam(0, intValue(14)));
    EXPECT_EQ(14, sma->getOptParams()[0].value.value.i32);
    // The prototype's infos keep the default.
    EXPECT_EQ(30, sma->getOptParamInfos()[0].value.value.i32);
}

TEST(TaLibIndicator, SmaOutputRanges)
{
    auto sma = indicator("SMA");
    {
        // Ten bars are too few for the default period of 30. That is no error: the code is 0 and
        // the range is empty, written as first 1 and last 0.
        const Calculation r = run(*sma, makeBars(10));
        EXPECT_EQ(0, r.rc);
        EXPECT_EQ(1u, r.outputs[0].first);
        EXPECT_EQ(0u, r.outputs[0].last);
        EXPECT_TRUE(r.outputs[0].isEmpty());
    }
    const Bars b = makeBars(100);
    const Calculation r = run(*sma, b);
    EXPECT_EQ(0, r.rc);
    // The first average needs bars 0 to 29, so the output starts at period - 1 = 29.
    EXPECT_EQ(29u, r.outputs[0].first);
    EXPECT_EQ(29u, r.outputs[0].offset);
    EXPECT_EQ(99u, r.outputs[0].last);
    // The pointer stays at the start of the caller's buffer. The bars without a value are
    // expressed through offset, not by moving the pointer or leaving a gap.
    EXPECT_EQ(r.buffers[0].get(), r.outputs[0].data);
    std::vector<double> direct(100);
    int beg, nb;
    // The direct call returns 100 - 29 = 71 values packed from element 0, so direct[70] belongs to
    // bar 99.
    ASSERT_EQ(TA_SUCCESS, TA_SMA(0, 99, b.close.data(), 30, &beg, &nb, direct.data()));
    EXPECT_EQ(direct[0], r.at(0, 29)); // element 0 holds bar 29
    EXPECT_EQ(direct[70], r.at(0, 99));
    // Untouched parameters computed with the defaults; reading them loads those.
    EXPECT_EQ(30, sma->getOptParams()[0].value.value.i32);
}

TEST(TaLibIndicator, ChangedParameterIsUsed)
{
    auto sma = indicator("SMA");
    ASSERT_EQ(eNoError, sma->setOptParam(0, intValue(5)));
    const Calculation r = run(*sma, makeBars(50));
    // Period 5 starts at bar 4; the default of 30 would start at bar 29.
    EXPECT_EQ(4u, r.outputs[0].first);
}

TEST(TaLibIndicator, BollingerBandsDefaultToTwenty)
{
    const Calculation r = run(*indicator("BBANDS"), makeBars(100));
    ASSERT_EQ(3u, r.outputs.size());
    for (const CtSeries& s : r.outputs) {
        // All three bands start together at bar 19, the first with 20 closes behind it.
        EXPECT_EQ(19u, s.first);
        EXPECT_EQ(19u, s.offset);
    }
    // Upper, middle and lower band in output order. The strict comparison needs a close that
    // varies within the window, which makeBars provides.
    EXPECT_GT(r.at(0, 50), r.at(1, 50));
    EXPECT_GT(r.at(1, 50), r.at(2, 50));
}

TEST(TaLibIndicator, TrendModeReadsAsDoubles)
{
    const Bars b = makeBars(400);
    const Calculation r = run(*indicator("HT_TRENDMODE"), b);
    // The library writes this function's result as integers, while an output series holds doubles.
    // Each flag is therefore compared after conversion, which would expose integers copied into
    // the buffer unconverted.
    std::vector<int> direct(400);
    int beg, nb;
    ASSERT_EQ(TA_SUCCESS, TA_HT_TRENDMODE(0, 399, b.close.data(), &beg, &nb, direct.data()));
    ASSERT_GT(nb, 0);
    EXPECT_EQ(static_cast<unsigned>(beg), r.outputs[0].first);
    int ones = 0;
    for (int i = 0; i < nb; ++i) {
        EXPECT_EQ(static_cast<double>(direct[i]), r.at(0, beg + i)) << i;
        ones += direct[i] == 1;
    }
    // Both states must occur in the data, otherwise an output stuck at one value could pass the
    // loop above.
    EXPECT_GT(ones, 0);
    EXPECT_LT(ones, nb);
}

TEST(TaLibIndicator, AdxAddsTheDirectionalIndicators)
{
    const Bars b = makeBars(200);
    const Calculation r = run(*indicator("ADX"), b);
    ASSERT_EQ(3u, r.outputs.size());
    std::vector<double> plus(200), minus(200);
    int pb, pn, mb, mn;
    ASSERT_EQ(TA_SUCCESS, TA_PLUS_DI(0, 199, b.high.data(), b.low.data(), b.close.data(), 14, &pb, &pn, plus.data()));
    ASSERT_EQ(TA_SUCCESS, TA_MINUS_DI(0, 199, b.high.data(), b.low.data(), b.close.data(), 14, &mb, &mn, minus.data()));
    // With the default period of 14 the ADX starts at 2 * 14 - 1 = 27, later than the two
    // directional lines. Outputs of one calculation can thus have different first bars and
    // offsets, and each must be read through its own series.
    EXPECT_EQ(27u, r.outputs[0].first);
    EXPECT_EQ(static_cast<unsigned>(pb), r.outputs[1].first);
    EXPECT_EQ(static_cast<unsigned>(mb), r.outputs[2].first);
    EXPECT_LT(r.outputs[1].first, r.outputs[0].first);
    EXPECT_EQ(plus[0], r.at(1, pb));
    // pn is the count of the plus values. It serves for minus too, since both functions run with
    // the same period over the same bars and return equally many.
    EXPECT_EQ(minus[pn - 1], r.at(2, 199));
}

TEST(TaLibIndicator, OwnFunctionsThroughTheAdapter)
{
    const Bars b = makeBars(100);
    {
        const Calculation r = run(*indicator("STOCHRSI"), b);
        EXPECT_EQ(22u, r.outputs[0].first);
        EXPECT_EQ(22u, r.outputs[1].first);
    }
    {
        const Calculation r = run(*indicator("BOP"), b);
        EXPECT_EQ(13u, r.outputs[0].first);
    }
    {
        const Calculation r = run(*indicator("NVI"), b);
        // NVI has no lead-in: bar 0 already has a value, the starting level of 100.
        EXPECT_EQ(0u, r.outputs[0].first);
        EXPECT_EQ(100.0, r.at(0, 0));
    }
}

// Any failed call leaves every output an empty range, never stale indices.
TEST(TaLibIndicator, FailedCallGivesEmptyOutputs)
{
    const Bars b = makeBars(100);
    struct Case {
        const char* name;
        unsigned param;
        int value;
    };
    for (const Case c : {Case{"SMA", 0, 0}, Case{"MACD", 2, 0}, Case{"STOCHRSI", 0, 1},
                         Case{"ADX", 0, 0}}) {
        SCOPED_TRACE(c.name);
        auto ind = indicator(c.name);
        // setOptParam checks index and type but not the range, so these values are accepted here
        // and the failure comes only in the calculation.
        ASSERT_EQ(eNoError, ind->setOptParam(c.param, intValue(c.value)));
        const Calculation r = run(*ind, b);
        // The code is 0 even though the calculation failed. A caller learns of it from the empty
        // ranges, not from the result code.
        EXPECT_EQ(0, r.rc);
        for (const CtSeries& s : r.outputs) {
            // runOn set the range to 0 to 99 before the call, so 1 and 0 can only have been
            // written by the adapter.
            EXPECT_EQ(0u, s.last);
            EXPECT_EQ(1u, s.first);
        }
    }
    {
        SCOPED_TRACE("missing input series");
        auto sma = indicator("SMA");
        // SMA needs one series and gets none.
        Corv_vector<CtSeries> inputs;
        std::vector<double> buffer(100);
        Corv_vector<CtSeries> outputs{CtSeries{0, 99, 0, buffer.data()}};
        EXPECT_EQ(0, sma->calculate(inputs, outputs));
        EXPECT_TRUE(outputs[0].isEmpty());
    }
    {
        SCOPED_TRACE("no bars");
        auto sma = indicator("SMA");
        // The cast gives what n - 1 becomes for n = 0, the largest unsigned value. Taken as a real
        // last bar it would lead far outside the buffer.
        Corv_vector<CtSeries> inputs{CtSeries{0, static_cast<unsigned>(-1), 0, b.close.data()}};
        std::vector<double> buffer(1);
        Corv_vector<CtSeries> outputs{CtSeries{0, static_cast<unsigned>(-1), 0, buffer.data()}};
        EXPECT_EQ(0, sma->calculate(inputs, outputs));
        EXPECT_TRUE(outputs[0].isEmpty());
    }
}

// Inputs that start after bar 0, as another indicator's output or a column with leading gaps
// hands them over. The function may read no bar before the latest first bar of its inputs: the
// result is the one computed on those bars alone, moved to where they lie.
enum class Buffer {
    own,   // holds only the bars from first on (offset = first), as an indicator's output does
    shared // holds every bar (offset 0); the bars before first are NaN
};

// The series point into the buffers, so the object has to stay alive until the calculation on them
// is done.
struct LateInputs {
    Corv_vector<CtSeries> series;
    std::vector<std::unique_ptr<double[]>> buffers;
};

// One series per input kind; input i starts at firsts[i]. Buffers are sized to what they hold
// so that the sanitizer sees any read before them.
LateInputs lateInputs(const CtIndicator& ind, const Bars& b, const std::vector<unsigned>& firsts,
                      Buffer buffer)
{
    LateInputs r;
    const unsigned n = b.size();
    const auto& kinds = ind.getInputs();
    for (size_t i = 0; i < kinds.size(); ++i) {
        const double* col = columnFor(b, kinds[i]);
        // firsts needs one entry per input, each below the number of bars; neither is checked.
        const unsigned first = firsts[i];
        if (buffer == Buffer::own) {
            // For 160 bars and a first of 29 this holds 131 elements, and element 0 is bar 29. A
            // read that ignores the offset would take the wrong bar or run past the end.
            r.buffers.emplace_back(new double[n - first]);
            std::copy(col + first, col + n, r.buffers.back().get());
            r.series.push_back(CtSeries{first, n - 1, first, r.buffers.back().get()});
        } else {
            r.buffers.emplace_back(new double[n]);
            // A bar read from the gap would carry NaN into the result, where the comparison with
            // the base calculation fails.
            std::fill(r.buffers.back().get(), r.buffers.back().get() + first,
                      std::numeric_limits<double>::quiet_NaN());
            std::copy(col + first, col + n, r.buffers.back().get() + first);
            r.series.push_back(CtSeries{first, n - 1, 0, r.buffers.back().get()});
        }
    }
    return r;
}

// Bars from `from` on as a history of their own: what the late calculation must equal.
Bars barsFrom(const Bars& b, unsigned from)
{
    // Every column is cut at the same bar, which keeps them aligned. The braces below fill Bars by
    // position, so they must follow the order in which its columns are declared.
    auto tail = [from](const std::vector<double>& v) {
        return std::vector<double>(v.begin() + from, v.end());
    };
    return Bars{tail(b.open), tail(b.high), tail(b.low), tail(b.close), tail(b.volume), tail(b.oi)};
}

// Compares two calculations whose bars lie shift apart. For SMA with shift 29 the base runs over
// 131 bars and covers 29 to 130, so the late one must cover 58 to 159. Values must match exactly,
// as both come from the same arithmetic on the same numbers. An ASSERT here leaves only this
// helper, and the calling test goes on.
void expectShifted(const Calculation& late, const Calculation& base, unsigned shift)
{
    ASSERT_EQ(late.outputs.size(), base.outputs.size());
    for (unsigned o = 0; o < late.outputs.size(); ++o) {
        SCOPED_TRACE("output " + std::to_string(o));
        const CtSeries& l = late.outputs[o];
        const CtSeries& s = base.outputs[o];
        // With an empty base there would be nothing to compare and the check would prove nothing.
        ASSERT_FALSE(s.isEmpty());
        EXPECT_EQ(s.first + shift, l.first);
        EXPECT_EQ(s.last + shift, l.last);
        // The mismatch is already reported by then. Going on would read bars outside the late
        // range, which at() does not guard against.
        if (l.first != s.first + shift || l.last != s.last + shift) continue;
        for (unsigned bar = s.first; bar <= s.last; ++bar)
            ASSERT_EQ(base.at(o, bar), late.at(o, bar + shift)) << "bar " << bar + shift;
    }
}

TEST(TaLibIndicator, InputsThatStartLaterAreReadFromTheirFirstBarOn)
{
    const Bars b = makeBars(160);
    struct Case {
        const char* name;
        std::vector<unsigned> firsts; // one per input
    };
    const Case cases[] = {
        {"SMA", {29}},
        {"EMA", {40}},
        {"RSI", {3}},
        {"MACD", {33}},
        {"BBANDS", {19}},
        {"NVI", {25, 25}}, // one of ours
        {"ATR", {10, 20, 15}},  // high, low, close start apart: the latest holds
        {"ADX", {30, 12, 21}},  // with the directional indicators beside it
        {"STOCH", {5, 5, 44}},
        {"OBV", {29, 0}},      // an output beside a price column from bar 0
        {"MAVP", {18, 36}},    // two real inputs (both read the close: every period is the longest)
    };
    for (const Case& c : cases) {
        // No bar before the latest start has all its inputs, so for ATR with 10, 20 and 15 the
        // base history begins at bar 20.
        const unsigned latest = *std::max_element(c.firsts.begin(), c.firsts.end());
        auto ind = indicator(c.name);
        // The base is an ordinary run from bar 0 of the shortened history. Functions such as EMA
        // and OBV carry their starting bars on into later values, so a start at the wrong bar
        // changes more than the range.
        const Calculation base = run(*ind, barsFrom(b, latest));
        for (Buffer buffer : {Buffer::own, Buffer::shared}) {
            SCOPED_TRACE(std::string(c.name) + (buffer == Buffer::own ? ", own buffer" : ", shared buffer"));
            const LateInputs in = lateInputs(*ind, b, c.firsts, buffer);
            // The output buffers cover the full history, not just the late part, since the results
            // are placed by their original bar numbers.
            const Calculation late = runOn(*ind, in.series, b.size());
            EXPECT_EQ(0, late.rc);
            expectShifted(late, base, latest);
        }
    }
}

TEST(TaLibIndicator, AnInputThatEndsBeforeItStartsGivesEmptyOutputs)
{
    const Bars b = makeBars(60);
    auto ema = indicator("EMA");
    LateInputs in = lateInputs(*ema, b, {30}, Buffer::shared);
    // The range now ends one bar before it starts, while the buffer still holds values from bar 30
    // on. The adapter has to go by the range, not by the data it could find there.
    in.series[0].last = 29;
    const Calculation r = runOn(*ema, in.series, b.size());
    EXPECT_EQ(0, r.rc);
    EXPECT_TRUE(r.outputs[0].isEmpty());
}

// Through the calculator, as a chart computes an indicator on another's output: the SMA's
// output starts at its bar 29 in a buffer whose element 0 is that bar.
class TaLibOnCalculator : public tvltest::TvldbFixture {};

TEST_F(TaLibOnCalculator, AnIndicatorOnAnotherOnesOutputReadsOnlyThatOutput)
{
    const unsigned n = 120;
    const Bars b = makeBars(n);
    int err = -1;
    CtObjectSmartPtr<CtDatabase> db = open("chain.tvldb", &err);
    ASSERT_TRUE(db) << err;
    ASSERT_EQ(0, db->addCategory("US.NYSE.STOCK"));
    CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NYSE.STOCK"));
    ASSERT_EQ(0, category->addSecurity("IBM", "International Business Machines"));
    CtObjectSmartPtr<CtSecurity> security(category->getSecurity("IBM"));
    CtObjectSmartPtr<CtPriceHistory> history(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    history->resize(n);
    // Open interest is left unset, as neither EMA nor OBV reads it.
    for (unsigned i = 0; i < n; ++i) {
        // Consecutive day numbers give every bar a date of its own, in ascending order.
        history->timestamp()[i] = CtUtils::dailyTimestamp(CtUtils::civilFromDays(19000 + i));
        history->open()[i] = b.open[i];
        history->high()[i] = b.high[i];
        history->low()[i] = b.low[i];
        history->close()[i] = b.close[i];
        history->volume()[i] = b.volume[i];
    }
    // The history has to be stored before the calculator is asked for series, because the
    // calculator is given only the security and not this object.
    ASSERT_EQ(0, security->storePriceHistory(history.get()));
    CtObjectSmartPtr<CtCalculator> calc(new CtCalculator(security.get(), Ct::eDaily, db.get()));

    auto sma = indicator("SMA");
    CtSeries average, volume;
    ASSERT_EQ(0, calc->getDataSeries(makeIndicatorSeriesId(sma.get(), 0), average));
    ASSERT_EQ(0, calc->getDataSeries(CtSeriesId(eVolume, nullptr, -1, 0.0), volume));
    // These checks stop the test early because the copy below relies on them: it takes n - 29 = 91
    // elements, with element 0 as bar 29.
    ASSERT_EQ(29u, average.first);
    ASSERT_EQ(29u, average.offset);
    ASSERT_EQ(n - 1, average.last);

    // The same bars as a history that starts at bar 29.
    Bars from29 = barsFrom(b, 29);
    // run() feeds the close to a free real input, so replacing the close by the averages makes the
    // base calculation run on the SMA output. The volume column stays that of bars 29 on.
    from29.close.assign(average.data, average.data + (n - 29));
    for (const char* name : {"EMA", "OBV"}) {
        SCOPED_TRACE(name);
        auto ind = indicator(name);
        Corv_vector<CtSeries> inputs{average};
        // OBV takes volume as its second input, and EMA has only the first. The volume series is
        // passed as the calculator returned it, not cut to the start of the average.
        if (ind->getInputs().size() == 2) inputs.push_back(volume);
        const Calculation late = runOn(*ind, inputs, n);
        EXPECT_EQ(0, late.rc);
        expectShifted(late, run(*ind, from29), 29);
    }
}

TEST(TaLibIndicator, CloneCopiesParametersOnlyWhenAsked)
{
    auto sma = indicator("SMA");
    ASSERT_EQ(eNoError, sma->setOptParam(0, intValue(12)));
    CtObjectSmartPtr<CtIndicator> withParams(sma->clone(1));
    CtObjectSmartPtr<CtIndicator> bare(sma->clone(0));
    // The smart pointer takes over the reference that clone() returns, so the count stays at 1.
    EXPECT_EQ(1u, withParams->numRefs());
    EXPECT_EQ(text(sma->getName()), text(bare->getName()));
    EXPECT_EQ(text(sma->getGroup()), text(bare->getGroup()));
    EXPECT_EQ(12, withParams->getOptParams()[0].value.value.i32);
    // The bare clone falls back to the default of 30, not to the 12 set on its source.
    EXPECT_EQ(30, bare->getOptParams()[0].value.value.i32);
    // The copy is independent of its source.
    ASSERT_EQ(eNoError, withParams->setOptParam(0, intValue(7)));
    EXPECT_EQ(12, sma->getOptParams()[0].value.value.i32);
    const Calculation r = run(*withParams, makeBars(50));
    // Period 7 starts at bar 6, so the calculation uses the clone's own value; the source's 12
    // would start at bar 11.
    EXPECT_EQ(6u, r.outputs[0].first);
}

} // namespace
