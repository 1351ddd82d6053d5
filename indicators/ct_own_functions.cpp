/*
 * Computes volume indexes with their averages and MACD, a smoothed balance of power and a
 * stochastic RSI, leaving the averages, RSI, MACD and stochastic themselves to TA-Lib. A computing
 * entry point checks the two written-back pointers first, then the range, then parameters and
 * arrays, and gives up through fail. Intermediate series are indexed from 0, so the library's
 * begin index is shifted to a bar number before it is written back. The volume functions start
 * their series at startIdx and read nothing earlier, while balance of power and stochastic RSI
 * reach back before it for their lookback.
 */
#include "ct_own_functions.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kMaxPeriod = 100000;
// maType casts a type number unchanged, so this limit must stay within TA_MAType, which runs from
// 0 (simple average) to 8 (T3).
constexpr int kMaxMaType = 8;

// The library's marker for "use the default" of an integer optional input.
int orDefault(int value, int def)
{
    // Must run before the range checks: the marker is a large negative number, which periodOk and
    // maTypeOk would refuse.
    return value == TA_INTEGER_DEFAULT ? def : value;
}

// Both ends are allowed. Callers pass 2 as lowest for the RSI period and the fast and slow MACD
// periods, 1 elsewhere.
bool periodOk(int period, int lowest)
{
    return period >= lowest && period <= kMaxPeriod;
}

bool maTypeOk(int type)
{
    return type >= 0 && type <= kMaxMaType;
}

// Checks nothing itself; the type must have passed maTypeOk.
TA_MAType maType(int type)
{
    return static_cast<TA_MAType>(type);
}

// Every failure leaves the written-back range empty, so a caller that reads it after an error
// sees "nothing computed" rather than stale values.
TA_RetCode fail(TA_RetCode code, int* outBegIdx, int* outNBElement)
{
    // Either pointer may be null, since callers also come here when one of them is the bad
    // parameter; the other is still zeroed. TA_SUCCESS is passed through as well, for a valid call
    // that has no output.
    if (outBegIdx) *outBegIdx = 0;
    if (outNBElement) *outNBElement = 0;
    return code;
}

// A reversed range counts as an end error: 5 to 4 gives TA_OUT_OF_RANGE_END_INDEX, while 5 to 5 is
// a valid single bar. The array lengths are unknown here, so the caller must see to it that endIdx
// lies within them.
TA_RetCode checkRange(int startIdx, int endIdx)
{
    if (startIdx < 0) return TA_OUT_OF_RANGE_START_INDEX;
    if (endIdx < 0 || endIdx < startIdx) return TA_OUT_OF_RANGE_END_INDEX;
    return TA_SUCCESS;
}

// The volume indices follow the close on the bars the test picks. A previous close of 0 would
// turn the index into inf or NaN for good, so such a bar keeps the index as it is.
template <typename Test>
void volumeIndex(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                 double out[], Test volumeTest)
{
    // The base value goes to startIdx whatever happened before it, so the numbers depend on where
    // the range starts: the same bar can get another value under another startIdx.
    double index = 100.0;
    out[0] = index;
    // Each bar is compared with the one before, hence the start at startIdx + 1. With closes 10,
    // 11, 12 and volumes 500, 400, 450, volumeFell gives 100, then 100 * 11 / 10 = 110, then 110
    // again because the volume rose. With volumeRose the same bars give 100, 100 and 100 * 12 /
    // 11, about 109.09.
    for (int i = startIdx + 1; i <= endIdx; ++i) {
        if (volumeTest(inVolume[i - 1], inVolume[i]) && inClose[i - 1] != 0.0)
            index = index * inClose[i] / inClose[i - 1];
        // Written on skipped bars too, so out has one element per bar of the range.
        out[i - startIdx] = index;
    }
}

// Strict, as volumeRose is: on equal volumes neither holds, so both indexes stand still.
bool volumeFell(double before, double now)
{
    return before > now;
}

bool volumeRose(double before, double now)
{
    return before < now;
}

template <typename Test>
TA_RetCode volumeIndexFunc(int startIdx, int endIdx, const double inClose[],
                           const double inVolume[], int* outBegIdx, int* outNBElement,
                           double outReal[], Test test)
{
    if (!outBegIdx || !outNBElement) return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    TA_RetCode rc = checkRange(startIdx, endIdx);
    if (rc != TA_SUCCESS) return fail(rc, outBegIdx, outNBElement);
    // Looked at after the range, so a call with both a bad range and a null array reports the
    // range.
    if (!inClose || !inVolume || !outReal) return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    volumeIndex(startIdx, endIdx, inClose, inVolume, outReal, test);
    *outBegIdx = startIdx;
    *outNBElement = endIdx - startIdx + 1;
    return TA_SUCCESS;
}

// NVIMA and PVIMA. The index starts at 100 on startIdx, so it has no values before it: the
// average runs over the index values of the call's own range only (never before startIdx).
template <typename Test>
TA_RetCode volumeIndexMa(int startIdx, int endIdx, const double inClose[],
                         const double inVolume[], int period, int type, int* outBegIdx,
                         int* outNBElement, double outIndex[], double outMa[], Test test)
{
    if (!outBegIdx || !outNBElement) return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    TA_RetCode rc = checkRange(startIdx, endIdx);
    if (rc != TA_SUCCESS) return fail(rc, outBegIdx, outNBElement);
    // These defaults must match those in CT_NVIMA_Lookback and CT_PVIMA_Lookback, or the lookback
    // no longer fits the output.
    period = orDefault(period, 30);
    type = orDefault(type, 0);
    if (!periodOk(period, 1) || !maTypeOk(type) || !inClose || !inVolume || !outIndex || !outMa)
        return fail(TA_BAD_PARAM, outBegIdx, outNBElement);

    const int count = endIdx - startIdx + 1;
    // Fills outIndex for the whole range before the average trims it, so the caller's array needs
    // endIdx - startIdx + 1 elements even though fewer may be reported.
    volumeIndex(startIdx, endIdx, inClose, inVolume, outIndex, test);
    int maBeg = 0, maCount = 0;
    // The average counts positions in outIndex, not bars. With startIdx 100, 40 bars and a simple
    // average of 30, maBeg is 29 and maCount 11, so the result begins at bar 129.
    rc = TA_MA(0, count - 1, outIndex, period, maType(type), &maBeg, &maCount, outMa);
    // A range too short for the average is no error: rc is TA_SUCCESS then, and fail returns it
    // with an empty range.
    if (rc != TA_SUCCESS || maCount <= 0) return fail(rc, outBegIdx, outNBElement);
    // Align the index with its average: element k becomes the value of bar begin + k.
    std::memmove(outIndex, outIndex + maBeg, sizeof(double) * maCount);
    *outBegIdx = startIdx + maBeg;
    *outNBElement = maCount;
    return TA_SUCCESS;
}

// -1 keeps a bad parameter apart from a real lookback of 0, as a simple average over one bar has.
int maLookback(int period, int type, int defPeriod)
{
    period = orDefault(period, defPeriod);
    type = orDefault(type, 0);
    if (!periodOk(period, 1) || !maTypeOk(type)) return -1;
    return TA_MA_Lookback(period, maType(type));
}

// Filled by position from brace initialisers, so reordering the fields would silently swap
// parameters. CT_PVI_MACD and its lookback both go through resolve and so share defaults and
// limits.
struct MacdParams {
    int fast, fastType, slow, slowType, signal, signalType;
    // Replaces the markers in place, so the fields may be used only once it has returned true. It
    // does not compare the fast period with the slow one.
    bool resolve()
    {
        fast = orDefault(fast, 30);
        fastType = orDefault(fastType, 0);
        slow = orDefault(slow, 50);
        slowType = orDefault(slowType, 0);
        signal = orDefault(signal, 5);
        signalType = orDefault(signalType, 0);
        return periodOk(fast, 2) && periodOk(slow, 2) && periodOk(signal, 1) &&
               maTypeOk(fastType) && maTypeOk(slowType) && maTypeOk(signalType);
    }
};

// Filled by position and shared by function and lookback, like MacdParams.
struct StochRsiParams {
    int period, fastK, slowK, slowKType, slowD, slowDType;
    bool resolve()
    {
        period = orDefault(period, 14);
        fastK = orDefault(fastK, 5);
        slowK = orDefault(slowK, 3);
        slowKType = orDefault(slowKType, 0);
        slowD = orDefault(slowD, 3);
        slowDType = orDefault(slowDType, 0);
        return periodOk(period, 2) && periodOk(fastK, 1) && periodOk(slowK, 1) &&
               periodOk(slowD, 1) && maTypeOk(slowKType) && maTypeOk(slowDType);
    }
    // Needs a successful resolve first. With 5, 3, 3 and simple averages it is 4 + 2 + 2 = 8 bars.
    int stochLookback() const
    {
        return TA_STOCH_Lookback(fastK, slowK, maType(slowKType), slowD, maType(slowDType));
    }
};

} // namespace

TA_RetCode CT_NVI(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                  int* outBegIdx, int* outNBElement, double outReal[])
{
    return volumeIndexFunc(startIdx, endIdx, inClose, inVolume, outBegIdx, outNBElement, outReal,
                           volumeFell);
}

// No bar is consumed because startIdx itself receives the base value 100.
int CT_NVI_Lookback()
{
    return 0;
}

TA_RetCode CT_PVI(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                  int* outBegIdx, int* outNBElement, double outReal[])
{
    return volumeIndexFunc(startIdx, endIdx, inClose, inVolume, outBegIdx, outNBElement, outReal,
                           volumeRose);
}

int CT_PVI_Lookback()
{
    return 0;
}

TA_RetCode CT_NVIMA(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                    int optInTimePeriod, int optInMAType, int* outBegIdx, int* outNBElement,
                    double outNVI[], double outNVIMA[])
{
    return volumeIndexMa(startIdx, endIdx, inClose, inVolume, optInTimePeriod, optInMAType,
                         outBegIdx, outNBElement, outNVI, outNVIMA, volumeFell);
}

int CT_NVIMA_Lookback(int optInTimePeriod, int optInMAType)
{
    return maLookback(optInTimePeriod, optInMAType, 30);
}

TA_RetCode CT_PVIMA(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                    int optInTimePeriod, int optInMAType, int* outBegIdx, int* outNBElement,
                    double outPVI[], double outPVIMA[])
{
    return volumeIndexMa(startIdx, endIdx, inClose, inVolume, optInTimePeriod, optInMAType,
                         outBegIdx, outNBElement, outPVI, outPVIMA, volumeRose);
}

int CT_PVIMA_Lookback(int optInTimePeriod, int optInMAType)
{
    return maLookback(optInTimePeriod, optInMAType, 30);
}

TA_RetCode CT_PVI_MACD(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                       int optInFastPeriod, int optInFastMAType, int optInSlowPeriod,
                       int optInSlowMAType, int optInSignalPeriod, int optInSignalMAType,
                       int* outBegIdx, int* outNBElement, double outPVIMACD[],
                       double outPVIMACDSignal[], double outPVIMACDHist[])
{
    if (!outBegIdx || !outNBElement) return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    TA_RetCode rc = checkRange(startIdx, endIdx);
    if (rc != TA_SUCCESS) return fail(rc, outBegIdx, outNBElement);
    MacdParams p{optInFastPeriod, optInFastMAType,   optInSlowPeriod,
                 optInSlowMAType, optInSignalPeriod, optInSignalMAType};
    if (!p.resolve() || !inClose || !inVolume || !outPVIMACD || !outPVIMACDSignal ||
        !outPVIMACDHist)
        return fail(TA_BAD_PARAM, outBegIdx, outNBElement);

    // The PVI of the call's range, indexed from 0; the MACD runs over exactly that array.
    const int count = endIdx - startIdx + 1;
    // A scratch array, because the PVI itself is not among the outputs.
    std::vector<double> pvi(count);
    volumeIndex(startIdx, endIdx, inClose, inVolume, pvi.data(), volumeRose);
    int beg = 0, nb = 0;
    // The lookback is taken from the start of the range, not from bars before it. The defaults
    // need 49 bars for the slow average and 4 for the signal: from startIdx 10 over 60 bars, beg
    // is 53 and nb 7, so output starts at bar 63.
    rc = TA_MACDEXT(0, count - 1, pvi.data(), p.fast, maType(p.fastType), p.slow,
                    maType(p.slowType), p.signal, maType(p.signalType), &beg, &nb, outPVIMACD,
                    outPVIMACDSignal, outPVIMACDHist);
    if (rc != TA_SUCCESS || nb <= 0) return fail(rc, outBegIdx, outNBElement);
    *outBegIdx = startIdx + beg;
    *outNBElement = nb;
    return TA_SUCCESS;
}

int CT_PVI_MACD_Lookback(int optInFastPeriod, int optInFastMAType, int optInSlowPeriod,
                         int optInSlowMAType, int optInSignalPeriod, int optInSignalMAType)
{
    MacdParams p{optInFastPeriod, optInFastMAType,   optInSlowPeriod,
                 optInSlowMAType, optInSignalPeriod, optInSignalMAType};
    if (!p.resolve()) return -1;
    return TA_MACDEXT_Lookback(p.fast, maType(p.fastType), p.slow, maType(p.slowType), p.signal,
                               maType(p.signalType));
}

TA_RetCode CT_BOP(int startIdx, int endIdx, const double inOpen[], const double inHigh[],
                  const double inLow[], const double inClose[], int optInSmoothingPeriod,
                  int optInSmoothingMAType, int* outBegIdx, int* outNBElement, double outBOPHist[])
{
    if (!outBegIdx || !outNBElement) return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    TA_RetCode rc = checkRange(startIdx, endIdx);
    if (rc != TA_SUCCESS) return fail(rc, outBegIdx, outNBElement);
    // Doubles as the check of period and type, so the lines below only have to put in the
    // defaults, which must equal those of CT_BOP_Lookback.
    const int lookback = CT_BOP_Lookback(optInSmoothingPeriod, optInSmoothingMAType);
    if (lookback < 0 || !inOpen || !inHigh || !inLow || !inClose || !outBOPHist)
        return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    const int period = orDefault(optInSmoothingPeriod, 14);
    const int type = orDefault(optInSmoothingMAType, 0);

    // As the library's own functions do, the first output is the later of startIdx and the
    // lookback, and the raw values come from the bars just before it: never before bar 0.
    const int first = std::max(startIdx, lookback);
    // The range ends before the lookback is filled: success with no output.
    if (first > endIdx) return fail(TA_SUCCESS, outBegIdx, outNBElement);
    // With the default lookback of 13, bars 5 to 20 give first 13, from 0 and 21 raw values, hence
    // 8 outputs from bar 13. Bars 40 to 50 give from 27 and 24 raw values, hence 11 outputs from
    // bar 40.
    const int from = first - lookback;
    std::vector<double> raw(endIdx - from + 1);
    for (int i = from; i <= endIdx; ++i) {
        const double range = inHigh[i] - inLow[i];
        // A bar without height would divide by zero, so it counts as balanced; a high below the
        // low falls under the same test. Open 10, close 11, high 12 and low 8 give 1 / 4 = 0.25.
        raw[i - from] = range < 1e-8 ? 0.0 : (inClose[i] - inOpen[i]) / range;
    }
    int beg = 0, nb = 0;
    rc = TA_MA(0, static_cast<int>(raw.size()) - 1, raw.data(), period, maType(type), &beg, &nb,
               outBOPHist);
    if (rc != TA_SUCCESS || nb <= 0) return fail(rc, outBegIdx, outNBElement);
    *outBegIdx = from + beg;
    *outNBElement = nb;
    return TA_SUCCESS;
}

int CT_BOP_Lookback(int optInSmoothingPeriod, int optInSmoothingMAType)
{
    return maLookback(optInSmoothingPeriod, optInSmoothingMAType, 14);
}

TA_RetCode CT_STOCHRSI(int startIdx, int endIdx, const double inReal[], int optInTimePeriod,
                       int optInFastK_Period, int optInSlowK_Period, int optInSlowK_MAType,
                       int optInSlowD_Period, int optInSlowD_MAType, int* outBegIdx,
                       int* outNBElement, double outSlowK[], double outSlowD[])
{
    if (!outBegIdx || !outNBElement) return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    TA_RetCode rc = checkRange(startIdx, endIdx);
    if (rc != TA_SUCCESS) return fail(rc, outBegIdx, outNBElement);
    StochRsiParams p{optInTimePeriod,   optInFastK_Period, optInSlowK_Period,
                     optInSlowK_MAType, optInSlowD_Period, optInSlowD_MAType};
    if (!p.resolve() || !inReal || !outSlowK || !outSlowD)
        return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    *outBegIdx = 0;
    *outNBElement = 0;

    const int stochLookback = p.stochLookback();
    // The first bar that can have a result: the two lookbacks add up because the stochastic
    // consumes RSI values, not prices.
    const int total = stochLookback + TA_RSI_Lookback(p.period);
    if (startIdx < total) startIdx = total;
    // Too few bars: success with the zeros stored above.
    if (endIdx < startIdx) return TA_SUCCESS;

    // The RSI from stochLookback bars before the first output, so the stochastic over it
    // yields its first value exactly at startIdx.
    std::vector<double> rsi(endIdx - startIdx + 1 + stochLookback);
    int rsiBeg = 0, rsiCount = 0;
    // The start cannot fall below the RSI's own lookback, because startIdx was raised to total. By
    // default, bars 0 to 29 move startIdx to 22 and the RSI covers bars 14 to 29, 16 values; the
    // stochastic uses up 8 and leaves 8 outputs.
    rc = TA_RSI(startIdx - stochLookback, endIdx, inReal, p.period, &rsiBeg, &rsiCount, rsi.data());
    if (rc != TA_SUCCESS || rsiCount <= 0) return fail(rc, outBegIdx, outNBElement);
    int stochBeg = 0, stochCount = 0;
    // The RSI serves as high, low and close alike, so the result tells where it lies between its
    // own lowest and highest values in the fastK window.
    rc = TA_STOCH(0, rsiCount - 1, rsi.data(), rsi.data(), rsi.data(), p.fastK, p.slowK,
                  maType(p.slowKType), p.slowD, maType(p.slowDType), &stochBeg, &stochCount,
                  outSlowK, outSlowD);
    if (rc != TA_SUCCESS || stochCount <= 0) return fail(rc, outBegIdx, outNBElement);
    *outBegIdx = startIdx;
    *outNBElement = stochCount;
    return TA_SUCCESS;
}

int CT_STOCHRSI_Lookback(int optInTimePeriod, int optInFastK_Period, int optInSlowK_Period,
                         int optInSlowK_MAType, int optInSlowD_Period, int optInSlowD_MAType)
{
    StochRsiParams p{optInTimePeriod,   optInFastK_Period, optInSlowK_Period,
                     optInSlowK_MAType, optInSlowD_Period, optInSlowD_MAType};
    if (!p.resolve()) return -1;
    // Must remain the same sum as total in CT_STOCHRSI.
    return TA_RSI_Lookback(p.period) + p.stochLookback();
}

TA_RetCode CT_RMO(int startIdx, int endIdx, const double inHigh[], const double inLow[],
                  const double inClose[], int optInShortPeriod, int optInMediumPeriod,
                  int optInLongPeriod, int* outBegIdx, int* outNBElement, double outRMO[],
                  double outRMOSignal[], double outRMOOsc[])
{
    if (!outBegIdx || !outNBElement) return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    TA_RetCode rc = checkRange(startIdx, endIdx);
    if (rc != TA_SUCCESS) return fail(rc, outBegIdx, outNBElement);
    // The lookback serves as the period check. Bad input is thus told apart from TA_NOT_SUPPORTED,
    // which a caller gets only when the arguments are in order.
    if (CT_RMO_Lookback(optInShortPeriod, optInMediumPeriod, optInLongPeriod) < 0 || !inHigh ||
        !inLow || !inClose || !outRMO || !outRMOSignal || !outRMOOsc)
        return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    // The oscillator is never offered; saying so beats returning an empty "success".
    return fail(TA_NOT_SUPPORTED, outBegIdx, outNBElement);
}

int CT_RMO_Lookback(int optInShortPeriod, int optInMediumPeriod, int optInLongPeriod)
{
    if (!periodOk(orDefault(optInShortPeriod, 2), 1) ||
        !periodOk(orDefault(optInMediumPeriod, 30), 1) ||
        !periodOk(orDefault(optInLongPeriod, 81), 1))
        return -1;
    return 0;
}
