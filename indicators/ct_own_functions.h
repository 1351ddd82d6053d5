// The program's own indicator functions, written in the calling conventions of the TA-Lib
// functions they stand beside: start and end index, the input arrays, the optional inputs, then
// the begin index and element count written back and the output arrays (element 0 of an output
// is bar *outBegIdx). They return TA_SUCCESS, TA_BAD_PARAM (a bad optional input or a null
// array), TA_OUT_OF_RANGE_START_INDEX or TA_OUT_OF_RANGE_END_INDEX; an integer optional input
// equal to TA_INTEGER_DEFAULT takes the function's default. On every failure the begin index and
// the count are 0. Each lookback is the number of bars consumed before the first output, or -1
// for a bad optional input.
#pragma once

#include "ta_libc.h"

/// Negative volume index: starts at 100 on startIdx and follows the close on bars whose volume fell.
TA_RetCode CT_NVI(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                  int* outBegIdx, int* outNBElement, double outReal[]);
/// Bars consumed before NVI's first output (always 0).
int CT_NVI_Lookback();

/// Positive volume index: starts at 100 on startIdx and follows the close on bars whose volume rose.
TA_RetCode CT_PVI(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                  int* outBegIdx, int* outNBElement, double outReal[]);
/// Bars consumed before PVI's first output (always 0).
int CT_PVI_Lookback();

/// NVI and its moving average, both aligned to the first bar of the average.
TA_RetCode CT_NVIMA(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                    int optInTimePeriod, int optInMAType, int* outBegIdx, int* outNBElement,
                    double outNVI[], double outNVIMA[]);
/// The moving-average lookback of NVIMA (period 1..100000, default 30; type 0..8, default 0).
int CT_NVIMA_Lookback(int optInTimePeriod, int optInMAType);

/// PVI and its moving average, both aligned to the first bar of the average.
TA_RetCode CT_PVIMA(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                    int optInTimePeriod, int optInMAType, int* outBegIdx, int* outNBElement,
                    double outPVI[], double outPVIMA[]);
/// The moving-average lookback of PVIMA (period 1..100000, default 30; type 0..8, default 0).
int CT_PVIMA_Lookback(int optInTimePeriod, int optInMAType);

/// MACD (with selectable averages) of the PVI.
TA_RetCode CT_PVI_MACD(int startIdx, int endIdx, const double inClose[], const double inVolume[],
                       int optInFastPeriod, int optInFastMAType, int optInSlowPeriod,
                       int optInSlowMAType, int optInSignalPeriod, int optInSignalMAType,
                       int* outBegIdx, int* outNBElement, double outPVIMACD[],
                       double outPVIMACDSignal[], double outPVIMACDHist[]);
/// The MACDEXT lookback of PVI_MACD (fast 30, slow 50, signal 5 by default; types 0..8).
int CT_PVI_MACD_Lookback(int optInFastPeriod, int optInFastMAType, int optInSlowPeriod,
                         int optInSlowMAType, int optInSignalPeriod, int optInSignalMAType);

/// Balance of power, (close - open) / (high - low), smoothed by a moving average.
TA_RetCode CT_BOP(int startIdx, int endIdx, const double inOpen[], const double inHigh[],
                  const double inLow[], const double inClose[], int optInSmoothingPeriod,
                  int optInSmoothingMAType, int* outBegIdx, int* outNBElement, double outBOPHist[]);
/// The smoothing lookback of BOP (period 1..100000, default 14; type 0..8, default 0).
int CT_BOP_Lookback(int optInSmoothingPeriod, int optInSmoothingMAType);

/// Stochastic RSI built on the slow stochastic of the RSI.
TA_RetCode CT_STOCHRSI(int startIdx, int endIdx, const double inReal[], int optInTimePeriod,
                       int optInFastK_Period, int optInSlowK_Period, int optInSlowK_MAType,
                       int optInSlowD_Period, int optInSlowD_MAType, int* outBegIdx,
                       int* outNBElement, double outSlowK[], double outSlowD[]);
/// RSI lookback plus slow-stochastic lookback (14, 5, 3, 0, 3, 0 by default: 22).
int CT_STOCHRSI_Lookback(int optInTimePeriod, int optInFastK_Period, int optInSlowK_Period,
                         int optInSlowK_MAType, int optInSlowD_Period, int optInSlowD_MAType);

/// The oscillator's entry: checks its inputs but computes nothing (TA_NOT_SUPPORTED, no output).
TA_RetCode CT_RMO(int startIdx, int endIdx, const double inHigh[], const double inLow[],
                  const double inClose[], int optInShortPeriod, int optInMediumPeriod,
                  int optInLongPeriod, int* outBegIdx, int* outNBElement, double outRMO[],
                  double outRMOSignal[], double outRMOOsc[]);
/// 0 for valid periods (2, 30, 81 by default; each 1..100000), -1 otherwise.
int CT_RMO_Lookback(int optInShortPeriod, int optInMediumPeriod, int optInLongPeriod);
