// The function catalog the indicators read: the unmodified TA-Lib tables merged with the
// program's own functions (ct_own_functions.h) and the program's changes to the library's
// entries. It mirrors the shape of TA-Lib's abstract interface (groups, function tables,
// handles, infos, parameter holders, one call) so the indicator adapter works on it alone.
//
// What it presents beside the library:
// - NVI, NVIMA, PVI, PVIMA, PVI_MACD ("Volume Indicators"), RMO ("Momentum Indicators") and our
//   smoothed BOP and slow-stochastic STOCHRSI in place of the library's BOP and STOCHRSI;
// - within a group the functions stand in alphabetical order;
// - BBANDS's "Time Period" defaults to 20;
// - every output is real: HT_TRENDMODE and the candlestick patterns write 1.0/0.0 and
//   100.0/-100.0/0.0 through an output named outReal;
// - no index functions (MAXINDEX, MININDEX, MINMAXINDEX), and of the groups the program offers
//   only the functions it knows: a library function added there later stays out.
//
// The infos returned point into static tables that live until the process ends; their
// TA_FuncInfo::handle is null (use the catalog handle, never a library one). The library is never
// initialised (no TA_Initialize): its globals keep their zero defaults.
#pragma once

#include "ta_libc.h"

/// One function as the catalog presents it (opaque; obtained by name).
struct CtTaFunction;
/// The arguments of one call of a catalog function (opaque; see paramHolderAlloc).
struct CtTaParamHolder;

namespace CtTaCatalog {

/// The group names in order; free with groupTableFree.
TA_RetCode groupTableAlloc(TA_StringTable** table);
/// Frees a table of groupTableAlloc.
TA_RetCode groupTableFree(TA_StringTable* table);
/// The function names of a group in order (TA_GROUP_NOT_FOUND for an unknown group).
TA_RetCode funcTableAlloc(const char* group, TA_StringTable** table);
/// Frees a table of funcTableAlloc.
TA_RetCode funcTableFree(TA_StringTable* table);

/// The handle of a function by its exact name (TA_FUNC_NOT_FOUND when the catalog lacks it).
TA_RetCode getFuncHandle(const char* name, const CtTaFunction** handle);
/// The function's name, group, hint, camel-case name, flags and parameter counts.
TA_RetCode getFuncInfo(const CtTaFunction* handle, const TA_FuncInfo** info);
/// Input parameter `index` (TA_BAD_PARAM when out of range).
TA_RetCode getInputParameterInfo(const CtTaFunction* handle, unsigned int index,
                                 const TA_InputParameterInfo** info);
/// Optional input `index`, with the catalog's default (TA_BAD_PARAM when out of range).
TA_RetCode getOptInputParameterInfo(const CtTaFunction* handle, unsigned int index,
                                    const TA_OptInputParameterInfo** info);
/// Output `index`; always of type TA_Output_Real (TA_BAD_PARAM when out of range).
TA_RetCode getOutputParameterInfo(const CtTaFunction* handle, unsigned int index,
                                  const TA_OutputParameterInfo** info);

/// A new parameter holder whose optional inputs hold the catalog's defaults; free it with paramHolderFree.
TA_RetCode paramHolderAlloc(const CtTaFunction* handle, CtTaParamHolder** holder);
/// Frees a holder (null is accepted).
TA_RetCode paramHolderFree(CtTaParamHolder* holder);
/// Sets a price input; the columns its flags name must be non-null (TA_BAD_PARAM otherwise).
TA_RetCode setInputParamPricePtr(CtTaParamHolder* holder, unsigned int index, const double* open,
                                 const double* high, const double* low, const double* close,
                                 const double* volume, const double* openInterest);
/// Sets a real input (non-null).
TA_RetCode setInputParamRealPtr(CtTaParamHolder* holder, unsigned int index, const double* data);
/// Sets an integer optional input (TA_INVALID_PARAM_HOLDER_TYPE for a real one).
TA_RetCode setOptInputParamInteger(CtTaParamHolder* holder, unsigned int index, int value);
/// Sets a real optional input (TA_INVALID_PARAM_HOLDER_TYPE for an integer one).
TA_RetCode setOptInputParamReal(CtTaParamHolder* holder, unsigned int index, double value);
/// Sets the buffer of an output (non-null; element 0 receives bar *outBegIdx).
TA_RetCode setOutputParamRealPtr(CtTaParamHolder* holder, unsigned int index, double* data);
/// Calls the function over bars startIdx..endIdx; on any failure the begin index and count are 0.
TA_RetCode callFunc(const CtTaParamHolder* holder, int startIdx, int endIdx, int* outBegIdx,
                    int* outNBElement);

} // namespace CtTaCatalog
