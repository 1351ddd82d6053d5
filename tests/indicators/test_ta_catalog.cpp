// The function catalog over the real, unmodified TA-Lib (never initialised, as in the program).
#include "ct_own_functions.h"
#include "ct_ta_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Walks the catalog as a caller does: list groups and functions, turn a name into a handle, read
// the descriptions through it, then fill a parameter holder and call the function. The small
// helpers wrap the lookups, and callCatalog runs a whole holder cycle and returns code, range and
// outputs in a Call. Results are compared with direct calls of TA-Lib or the CT_ functions, or
// with worked begin indexes. Tables and holders go back to the catalog's matching free function,
// while the descriptions are just borrowed.
Names groups()
{
    TA_StringTable* t = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::groupTableAlloc(&t));
    // Copies the names before the table goes back, since its pointers must not be used afterwards.
    Names out(t->string, t->string + t->size);
    CtTaCatalog::groupTableFree(t);
    return out;
}

Names functions(const char* group)
{
    TA_StringTable* t = nullptr;
    // An unknown group gives an empty list, so a comparison with the expected names fails and
    // shows the group.
    if (CtTaCatalog::funcTableAlloc(group, &t) != TA_SUCCESS) return {};
    Names out(t->string, t->string + t->size);
    CtTaCatalog::funcTableFree(t);
    return out;
}

// An unknown name fails the test but does not stop it.
const CtTaFunction* handle(const char* name)
{
    const CtTaFunction* h = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::getFuncHandle(name, &h)) << name;
    return h;
}

// Returns a reference to the catalog's own description. Tests hold on to it while they make
// further lookups, so a lookup must not overwrite an earlier result.
const TA_FuncInfo& info(const char* name)
{
    const TA_FuncInfo* i = nullptr;
    CtTaCatalog::getFuncInfo(handle(name), &i);
    return *i;
}

// The index counts from 0 in the order of the function's parameters; for BBANDS, 0 is the period
// and 3 the moving-average type.
const TA_OptInputParameterInfo& optInfo(const char* name, unsigned index)
{
    const TA_OptInputParameterInfo* i = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::getOptInputParameterInfo(handle(name), index, &i));
    return *i;
}

const TA_OutputParameterInfo& outInfo(const char* name, unsigned index)
{
    const TA_OutputParameterInfo* i = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::getOutputParameterInfo(handle(name), index, &i));
    return *i;
}

// A type of this name in another test source does not clash, because both sit in unnamed
// namespaces.
struct Bars {
    std::vector<double> open, high, low, close, volume;
};

Bars makeBars(int n)
{
    Bars b;
    for (int i = 0; i < n; ++i) {
        // Two sine waves of different length keep the close between 29 and 51, with turns at
        // uneven distances.
        const double c = 40.0 + 8.0 * std::sin(i * 0.21) + 3.0 * std::sin(i * 0.05);
        b.close.push_back(c);
        // Every seventh bar closes where it opened, so the doji pattern fires.
        b.open.push_back(i % 7 == 0 ? c : c - 0.6 * std::cos(i * 0.9));
        // Taking the larger of open and close keeps both inside the bar, also on the bars where
        // they are equal. High minus low is then at least 1.5.
        b.high.push_back(std::max(c, b.open.back()) + 0.8);
        b.low.push_back(std::min(c, b.open.back()) - 0.7);
        b.volume.push_back(5000.0 + 1500.0 * std::sin(i * 1.7));
    }
    return b;
}

// Calls a catalog function with the holder's defaults (or the given integer parameters) on
// `bars`: price inputs get the columns, real inputs the close.
struct Call {
    TA_RetCode rc = TA_SUCCESS;
    // Preset to -1, so a zero after a failed call was written by that call.
    int beg = -1, nb = -1;
    // One column per output, as long as the history; just the first nb elements hold results.
    std::vector<std::vector<double>> out;
};

Call callCatalog(const char* name, const Bars& b, const std::vector<std::pair<unsigned, int>>& ints = {})
{
    const CtTaFunction* h = handle(name);
    const TA_FuncInfo& fi = info(name);
    CtTaParamHolder* p = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::paramHolderAlloc(h, &p));
    for (unsigned i = 0; i < fi.nbInput; ++i) {
        const TA_InputParameterInfo* in = nullptr;
        CtTaCatalog::getInputParameterInfo(h, i, &in);
        // The description decides which setter fits, since the holder refuses the other kind. The
        // volume column also fills the last slot, open interest.
        if (in->type == TA_Input_Price)
            EXPECT_EQ(TA_SUCCESS, CtTaCatalog::setInputParamPricePtr(
                                      p, i, b.open.data(), b.high.data(), b.low.data(),
                                      b.close.data(), b.volume.data(), b.volume.data()));
        else
            EXPECT_EQ(TA_SUCCESS, CtTaCatalog::setInputParamRealPtr(p, i, b.close.data()));
    }
    // The pairs are parameter index and value. The setter is expected to take out-of-range
    // integers too; callFunc is what refuses them.
    for (auto [index, value] : ints)
        EXPECT_EQ(TA_SUCCESS, CtTaCatalog::setOptInputParamInteger(p, index, value));
    Call c;
    // The columns get their full length before their addresses go into the holder, because a later
    // resize could move them. The -999 fill marks elements that were not written.
    c.out.assign(fi.nbOutput, std::vector<double>(b.close.size(), -999.0));
    for (unsigned i = 0; i < fi.nbOutput; ++i)
        EXPECT_EQ(TA_SUCCESS, CtTaCatalog::setOutputParamRealPtr(p, i, c.out[i].data()));
    c.rc = CtTaCatalog::callFunc(p, 0, static_cast<int>(b.close.size()) - 1, &c.beg, &c.nb);
    // The results lie in c.out and not in the holder, so it can go before the return.
    CtTaCatalog::paramHolderFree(p);
    return c;
}

TEST(TaCatalog, GroupsKeepTheLibraryOrder)
{
    // The order is not alphabetical, so the lists are compared position by position.
    const Names expected = {"Math Operators",      "Math Transform",    "Overlap Studies",
                            "Volatility Indicators", "Momentum Indicators", "Cycle Indicators",
                            "Volume Indicators",   "Pattern Recognition", "Statistic Functions",
                            "Price Transform"};
    EXPECT_EQ(expected, groups());
    TA_StringTable* t = nullptr;
    // Group names are case-sensitive.
    EXPECT_EQ(TA_GROUP_NOT_FOUND, CtTaCatalog::funcTableAlloc("overlap studies", &t));
}

// The groups the program offers: our functions merged in alphabetically, nothing a newer
// library adds (IMI, AVGDEV), the library's BOP and STOCHRSI replaced by ours.
TEST(TaCatalog, OfferedGroupsHoldExactlyTheKnownFunctions)
{
    struct Case {
        const char* group;
        Names names;
    };
    // The order counts as well as the names. PVI_MACD comes after PVIMA because the underscore
    // sorts behind the capital letters.
    const Case cases[] = {
        {"Overlap Studies",
         {"ACCBANDS", "BBANDS", "DEMA", "EMA", "HT_TRENDLINE", "KAMA", "MA", "MAMA", "MAVP",
          "MIDPOINT", "MIDPRICE", "SAR", "SAREXT", "SMA", "T3", "TEMA", "TRIMA", "WMA"}},
        {"Volatility Indicators", {"ATR", "NATR", "TRANGE"}},
        {"Momentum Indicators",
         {"ADX",      "ADXR",     "APO",   "AROON",   "AROONOSC", "BOP",     "CCI",
          "CMO",      "DX",       "MACD",  "MACDEXT", "MACDFIX",  "MFI",     "MINUS_DI",
          "MINUS_DM", "MOM",      "PLUS_DI", "PLUS_DM", "PPO",    "RMO",     "ROC",
          "ROCP",     "ROCR",     "ROCR100", "RSI",   "STOCH",    "STOCHF",  "STOCHRSI",
          "TRIX",     "ULTOSC",   "WILLR"}},
        {"Cycle Indicators", {"HT_DCPERIOD", "HT_DCPHASE", "HT_PHASOR", "HT_SINE", "HT_TRENDMODE"}},
        {"Volume Indicators", {"AD", "ADOSC", "NVI", "NVIMA", "OBV", "PVI", "PVIMA", "PVI_MACD"}},
        {"Price Transform", {"AVGPRICE", "MEDPRICE", "TYPPRICE", "WCLPRICE"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.names, functions(c.group)) << c.group;
}

TEST(TaCatalog, LeavesOutIndexAndNewerFunctionsButKeepsTheOtherGroups)
{
    for (const char* name : {"MAXINDEX", "MININDEX", "MINMAXINDEX", "IMI", "AVGDEV", "sma", ""}) {
        // A handle that is not null beforehand shows that a failed lookup clears it. The made-up
        // pointer is never followed.
        const CtTaFunction* h = reinterpret_cast<const CtTaFunction*>(1);
        EXPECT_EQ(TA_FUNC_NOT_FOUND, CtTaCatalog::getFuncHandle(name, &h)) << name;
        EXPECT_EQ(nullptr, h);
    }
    const Names math = functions("Math Operators");
    // The three index functions belong to this group in the library, so eight names are left here.
    EXPECT_EQ((Names{"ADD", "DIV", "MAX", "MIN", "MINMAX", "MULT", "SUB", "SUM"}), math);
    // For the larger groups the count stands in for the full list.
    EXPECT_EQ(61u, functions("Pattern Recognition").size());
    EXPECT_EQ(15u, functions("Math Transform").size());
    EXPECT_EQ(9u, functions("Statistic Functions").size());
    // Every name of every table leads to a function of that group.
    for (const std::string& g : groups())
        for (const std::string& f : functions(g.c_str())) EXPECT_EQ(g, info(f.c_str()).group) << f;
}

TEST(TaCatalog, OwnFunctionInfos)
{
    const TA_FuncInfo& nvima = info("NVIMA");
    EXPECT_STREQ("NVIMA", nvima.name);
    EXPECT_STREQ("Volume Indicators", nvima.group);
    EXPECT_STREQ("Negative Volume Index with Moving Average", nvima.hint);
    EXPECT_STREQ("NviMa", nvima.camelCaseName);
    EXPECT_EQ(0, nvima.flags);
    // Close and volume come in through one price input, whose flags name the two columns.
    EXPECT_EQ(1u, nvima.nbInput);
    EXPECT_EQ(2u, nvima.nbOptInput);
    EXPECT_EQ(2u, nvima.nbOutput);
    const TA_InputParameterInfo* in = nullptr;
    ASSERT_EQ(TA_SUCCESS, CtTaCatalog::getInputParameterInfo(handle("NVIMA"), 0, &in));
    EXPECT_EQ(TA_Input_Price, in->type);
    EXPECT_EQ(TA_IN_PRICE_CLOSE | TA_IN_PRICE_VOLUME, in->flags);
    // The function has one input, so index 1 is already out of range.
    EXPECT_EQ(TA_BAD_PARAM, CtTaCatalog::getInputParameterInfo(handle("NVIMA"), 1, &in));

    const TA_OptInputParameterInfo& period = optInfo("NVIMA", 0);
    EXPECT_EQ(TA_OptInput_IntegerRange, period.type);
    EXPECT_STREQ("Time Period", period.displayName);
    EXPECT_STREQ("Number of period", period.hint);
    EXPECT_EQ(30.0, period.defaultValue);
    // dataSet is an untyped pointer and type tells what lies behind it: a TA_IntegerRange here, a
    // TA_IntegerList for the moving-average type below.
    const auto* range = static_cast<const TA_IntegerRange*>(period.dataSet);
    EXPECT_EQ(1, range->min);
    EXPECT_EQ(100000, range->max);
    const TA_OptInputParameterInfo& ma = optInfo("NVIMA", 1);
    EXPECT_EQ(TA_OptInput_IntegerList, ma.type);
    EXPECT_STREQ("MA Type", ma.displayName);
    EXPECT_STREQ("Type of Moving Average", ma.hint);
    EXPECT_EQ(9u, static_cast<const TA_IntegerList*>(ma.dataSet)->nbElement);
    EXPECT_STREQ("outNVIMA", outInfo("NVIMA", 1).paramName);
    EXPECT_EQ(TA_OUT_DASH_LINE, outInfo("NVIMA", 1).flags);

    // Our replacements of the library's BOP and STOCHRSI.
    EXPECT_EQ(2u, info("BOP").nbOptInput);
    EXPECT_STREQ("Smoothing Period", optInfo("BOP", 0).displayName);
    EXPECT_EQ(14.0, optInfo("BOP", 0).defaultValue);
    EXPECT_STREQ("Type of Moving Average for Smoothing", optInfo("BOP", 1).hint);
    EXPECT_STREQ("outBOPHist", outInfo("BOP", 0).paramName);
    EXPECT_EQ(TA_OUT_HISTO, outInfo("BOP", 0).flags);
    // Carries the unstable-period flag because its values build on the RSI.
    EXPECT_EQ(TA_FUNC_FLG_UNST_PER, info("STOCHRSI").flags);
    EXPECT_EQ(6u, info("STOCHRSI").nbOptInput);
    EXPECT_STREQ("Slow-K Period", optInfo("STOCHRSI", 2).displayName);
    EXPECT_STREQ("Smoothing for making the Slow-K line. Usually set to 3", optInfo("STOCHRSI", 2).hint);
    EXPECT_STREQ("outSlowK", outInfo("STOCHRSI", 0).paramName);
    EXPECT_STREQ("outSlowD", outInfo("STOCHRSI", 1).paramName);

    // Three periods, each followed by its average type, make six inputs; index 2 is the slow
    // period.
    EXPECT_EQ(6u, info("PVI_MACD").nbOptInput);
    EXPECT_EQ(50.0, optInfo("PVI_MACD", 2).defaultValue);
    EXPECT_EQ(TA_OUT_HISTO, outInfo("PVI_MACD", 2).flags);
    EXPECT_STREQ("Rahul Mohindar Oscilator", info("RMO").hint);
    EXPECT_EQ(81.0, optInfo("RMO", 2).defaultValue);
}

TEST(TaCatalog, BollingerBandsDefaultToTwentyBars)
{
    const TA_OptInputParameterInfo& period = optInfo("BBANDS", 0);
    EXPECT_EQ(20.0, period.defaultValue);
    // The default is changed but the lower limit stays at 2.
    EXPECT_EQ(2, static_cast<const TA_IntegerRange*>(period.dataSet)->min);
    EXPECT_EQ(2.0, optInfo("BBANDS", 1).defaultValue);
    EXPECT_EQ(2.0, optInfo("BBANDS", 2).defaultValue);
    EXPECT_EQ(0.0, optInfo("BBANDS", 3).defaultValue);
    // The default reaches the library call: the first band is bar 19, not the library's 4.
    const Call c = callCatalog("BBANDS", makeBars(60));
    // Without a period set, the first full window of twenty ends at bar 19, and 60 - 19 = 41
    // values follow.
    ASSERT_EQ(TA_SUCCESS, c.rc);
    EXPECT_EQ(19, c.beg);
    EXPECT_EQ(41, c.nb);
    EXPECT_EQ(20.0, optInfo("ACCBANDS", 0).defaultValue);
    EXPECT_EQ(3u, info("ACCBANDS").nbOutput);
}

// HT_TRENDMODE and the candle patterns are read as doubles like every other output.
TEST(TaCatalog, IntegerOutputsAreReal)
{
    const Bars b = makeBars(300);
    const int n = 300;
    struct Case {
        const char* name;
        // The library writes ints for these functions, so the reference call needs an int buffer
        // of its own.
        std::function<TA_RetCode(int*, int*, int*)> direct;
    };
    const Case cases[] = {
        {"HT_TRENDMODE",
         [&](int* beg, int* nb, int* out) { return TA_HT_TRENDMODE(0, n - 1, b.close.data(), beg, nb, out); }},
        {"CDLDOJI",
         [&](int* beg, int* nb, int* out) {
             return TA_CDLDOJI(0, n - 1, b.open.data(), b.high.data(), b.low.data(), b.close.data(), beg, nb, out);
         }},
        {"CDLENGULFING",
         [&](int* beg, int* nb, int* out) {
             return TA_CDLENGULFING(0, n - 1, b.open.data(), b.high.data(), b.low.data(), b.close.data(), beg, nb, out);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The catalog must describe the output as real, since a caller picks its buffer by this
        // type.
        EXPECT_EQ(TA_Output_Real, outInfo(k.name, 0).type);
        EXPECT_STREQ("outReal", outInfo(k.name, 0).paramName);
        std::vector<int> expected(n);
        int beg, nb;
        ASSERT_EQ(TA_SUCCESS, k.direct(&beg, &nb, expected.data()));
        const Call c = callCatalog(k.name, b);
        ASSERT_EQ(TA_SUCCESS, c.rc);
        EXPECT_EQ(beg, c.beg);
        // Stops on a difference, as nb bounds the loop over both results.
        ASSERT_EQ(nb, c.nb);
        int nonZero = 0;
        for (int i = 0; i < nb; ++i) {
            // Doubles hold these whole numbers exactly, so no tolerance is needed.
            EXPECT_EQ(static_cast<double>(expected[i]), c.out[0][i]) << i;
            nonZero += expected[i] != 0;
        }
        // Two results of nothing but zeros would agree without proving the conversion.
        EXPECT_GT(nonZero, 0) << "the fixture should make the function fire";
    }
}

TEST(TaCatalog, DispatchesToTheLibraryAndToOurFunctions)
{
    const Bars b = makeBars(200);
    {
        SCOPED_TRACE("SMA");
        std::vector<double> expected(200);
        int beg, nb;
        ASSERT_EQ(TA_SUCCESS, TA_SMA(0, 199, b.close.data(), 10, &beg, &nb, expected.data()));
        // Sets optional input 0, the period, to 10, so the first value is bar 9.
        const Call c = callCatalog("SMA", b, {{0, 10}});
        ASSERT_EQ(TA_SUCCESS, c.rc);
        EXPECT_EQ(9, c.beg);
        EXPECT_EQ(nb, c.nb);
        // Compares the first nb values, because behind them one buffer holds zeros and the other
        // -999.
        EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + nb, c.out[0].begin()));
    }
    {
        SCOPED_TRACE("NVI");
        std::vector<double> expected(200);
        int beg, nb;
        ASSERT_EQ(TA_SUCCESS, CT_NVI(0, 199, b.close.data(), b.volume.data(), &beg, &nb, expected.data()));
        const Call c = callCatalog("NVI", b);
        ASSERT_EQ(TA_SUCCESS, c.rc);
        EXPECT_EQ(0, c.beg);
        EXPECT_EQ(200, c.nb);
        // NVI has a value for all 200 bars, so here the whole buffers can be compared.
        EXPECT_EQ(expected, c.out[0]);
    }
    {
        SCOPED_TRACE("STOCHRSI");
        // Sets the slow-K period to 7 and keeps the other defaults: 14 + 4 + 6 + 2 = 26, which
        // leaves 174 values.
        const Call c = callCatalog("STOCHRSI", b, {{2, 7}});
        ASSERT_EQ(TA_SUCCESS, c.rc);
        EXPECT_EQ(26, c.beg);
        EXPECT_EQ(174, c.nb);
    }
    {
        SCOPED_TRACE("NVIMA");
        const Call c = callCatalog("NVIMA", b);
        ASSERT_EQ(TA_SUCCESS, c.rc);
        // The default period of 30 reaches our function through the holder: 30 - 1 = 29.
        EXPECT_EQ(29, c.beg);
        EXPECT_EQ(171, c.nb);
    }
}

TEST(TaCatalog, FailedCallsLeaveAnEmptyRange)
{
    const Bars b = makeBars(50);
    struct Case {
        const char* name;
        std::vector<std::pair<unsigned, int>> ints;
        TA_RetCode expected;
    };
    // A period below the minimum, one above the maximum, and an average type one past the last.
    // RMO gets its valid defaults and still reports that it is not supported.
    const Case cases[] = {
        {"SMA", {{0, 0}}, TA_BAD_PARAM},
        {"NVIMA", {{0, 100001}}, TA_BAD_PARAM},
        {"BOP", {{1, 9}}, TA_BAD_PARAM},
        {"RMO", {}, TA_NOT_SUPPORTED},
    };
    for (const Case& k : cases) {
        const Call c = callCatalog(k.name, b, k.ints);
        EXPECT_EQ(k.expected, c.rc) << k.name;
        EXPECT_EQ(0, c.beg) << k.name;
        EXPECT_EQ(0, c.nb) << k.name;
    }
    // Too few bars is no error, just nothing computed.
    const Call few = callCatalog("SMA", makeBars(10));
    // The default period of 30 needs 29 earlier bars and there are ten in all.
    EXPECT_EQ(TA_SUCCESS, few.rc);
    EXPECT_EQ(0, few.nb);
}

TEST(TaCatalog, OneBarPeriodsTheLibraryCannotComputeAreRefusedOrStartWhereTheyCan)
{
    // A one-bar signal or TRIX period made the library read before its buffers.
    const Bars b = makeBars(60);
    // Index 2 of MACD is the signal period and index 0 of TRIX its sole period.
    for (const auto& [name, index] : {std::pair<const char*, unsigned>{"MACD", 2}, {"TRIX", 0}}) {
        const auto* range = static_cast<const TA_IntegerRange*>(optInfo(name, index).dataSet);
        EXPECT_EQ(2, range->min) << name;
        // The holder takes the 1 and the call refuses it; the same call with 2 below must work, so
        // the limit is neither too low nor too high.
        const Call c = callCatalog(name, b, {{index, 1}});
        EXPECT_EQ(TA_BAD_PARAM, c.rc) << name;
        EXPECT_EQ(0, c.nb) << name;
        EXPECT_EQ(TA_SUCCESS, callCatalog(name, b, {{index, 2}}).rc) << name;
    }

    // ULTOSC with three one-bar periods needs the previous close: its first value is bar 1's.
    const Call u = callCatalog("ULTOSC", b, {{0, 1}, {1, 1}, {2, 1}});
    ASSERT_EQ(TA_SUCCESS, u.rc);
    EXPECT_EQ(1, u.beg);
    EXPECT_EQ(59, u.nb);
    // The true low and high take in the previous close, which is why bar 0 can have no value.
    const double trueLow = std::min(b.low[1], b.close[0]);
    const double trueHigh = std::max(b.high[1], b.close[0]);
    // With all three periods at 1 the weighted averages are the same ratio, so the weights cancel
    // and 100 * (close - true low) / (true high - true low) is left.
    EXPECT_NEAR(100.0 * (b.close[1] - trueLow) / (trueHigh - trueLow), u.out[0][0], 1e-9);
    // A single bar has no previous close, yet the call succeeds.
    EXPECT_EQ(TA_SUCCESS, callCatalog("ULTOSC", makeBars(1), {{0, 1}, {1, 1}, {2, 1}}).rc);
    const Call mixed = callCatalog("ULTOSC", b, {{0, 1}, {1, 2}, {2, 3}});
    // The longest period of 3 needs three bars that each have a predecessor, so the first value is
    // bar 3 and not bar 2.
    EXPECT_EQ(3, mixed.beg);
}

TEST(TaCatalog, HolderRefusesWhatDoesNotFit)
{
    const Bars b = makeBars(50);
    CtTaParamHolder* p = nullptr;
    ASSERT_EQ(TA_SUCCESS, CtTaCatalog::paramHolderAlloc(handle("BBANDS"), &p));
    // Input 0 of BBANDS is an integer period and input 1 a real deviation, so each refuses the
    // other setter. Index 4 is one past the last input.
    EXPECT_EQ(TA_INVALID_PARAM_HOLDER_TYPE, CtTaCatalog::setOptInputParamReal(p, 0, 20.0));
    EXPECT_EQ(TA_INVALID_PARAM_HOLDER_TYPE, CtTaCatalog::setOptInputParamInteger(p, 1, 2));
    EXPECT_EQ(TA_BAD_PARAM, CtTaCatalog::setOptInputParamInteger(p, 4, 2));
    // BBANDS reads one real column, so the price setter is refused even though it is given a
    // close.
    EXPECT_EQ(TA_INVALID_PARAM_HOLDER_TYPE,
              CtTaCatalog::setInputParamPricePtr(p, 0, nullptr, nullptr, nullptr, b.close.data(),
                                                 nullptr, nullptr));
    std::vector<double> up(50), mid(50), low(50);
    // With all outputs set, the missing input is the one thing left for callFunc to complain
    // about. The refused price setter above must not count as an input.
    CtTaCatalog::setOutputParamRealPtr(p, 0, up.data());
    CtTaCatalog::setOutputParamRealPtr(p, 1, mid.data());
    CtTaCatalog::setOutputParamRealPtr(p, 2, low.data());
    int beg = 5, nb = 5;
    EXPECT_EQ(TA_INPUT_NOT_ALL_INITIALIZE, CtTaCatalog::callFunc(p, 0, 49, &beg, &nb));
    EXPECT_EQ(0, nb);
    ASSERT_EQ(TA_SUCCESS, CtTaCatalog::setInputParamRealPtr(p, 0, b.close.data()));
    EXPECT_EQ(TA_OUT_OF_RANGE_START_INDEX, CtTaCatalog::callFunc(p, -1, 49, &beg, &nb));
    EXPECT_EQ(TA_OUT_OF_RANGE_END_INDEX, CtTaCatalog::callFunc(p, 10, 9, &beg, &nb));
    // The earlier failures leave the holder usable: the same one now computes, again from bar 19.
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::callFunc(p, 0, 49, &beg, &nb));
    EXPECT_EQ(19, beg);
    // Freed before p takes the next holder, which would otherwise lose the first.
    CtTaCatalog::paramHolderFree(p);

    // A price input needs every column its flags name.
    ASSERT_EQ(TA_SUCCESS, CtTaCatalog::paramHolderAlloc(handle("NVI"), &p));
    // NVI needs close and volume. The volume is null here, so the setter refuses at once instead
    // of leaving it to the call.
    EXPECT_EQ(TA_BAD_PARAM, CtTaCatalog::setInputParamPricePtr(p, 0, nullptr, nullptr, nullptr,
                                                               b.close.data(), nullptr, nullptr));
    CtTaCatalog::paramHolderFree(p);
}

} // namespace
