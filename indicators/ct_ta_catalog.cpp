/*
 * Builds one merged table of indicator functions from TA-Lib's abstract interface and a set of the
 * program's own functions, then answers lookups and runs calls against it. The table is built
 * once, on the first lookup, and is read-only afterwards; the handles, infos and name strings
 * given out point into it or into static tables. A caller gets a handle by name, allocates a
 * parameter holder for it, sets inputs, options and output buffers, and then calls. The call
 * checks the holder and index range first, then goes either to a small wrapper that unpacks the
 * holder for an own function, or to a path that copies the holder into a temporary library holder.
 * That library path also turns integer results into doubles.
 */
#include "ct_ta_catalog.h"

#include "ct_own_functions.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using OwnCall = TA_RetCode (*)(const CtTaParamHolder& h, int startIdx, int endIdx, int* outBegIdx,
                               int* outNBElement);

} // namespace

// One catalog entry. Exactly one of `library` and `own` is set, and callFunc picks the path by
// testing `own`. The counts in `info` must equal the sizes of the vectors, because callers loop by
// the counts while the getters check against the vectors.
struct CtTaFunction {
    TA_FuncInfo info{};
    // Pointers suffice here because inputs are presented unchanged. Optional inputs and outputs
    // are held by value, since libraryFunction edits its copies.
    std::vector<const TA_InputParameterInfo*> inputs;
    std::vector<TA_OptInputParameterInfo> optInputs;
    std::vector<TA_OutputParameterInfo> outputs;
    // Outputs the library writes as integers; the catalog turns them into doubles.
    std::vector<bool> integerOutputs;
    const TA_FuncHandle* library = nullptr;
    OwnCall own = nullptr;
};

// Holds borrowed pointers: the caller's input and output arrays must stay alive until callFunc has
// returned. The three vectors are sized once, in paramHolderAlloc, to match `func`, so an index
// valid for one is valid for the matching list of the other.
struct CtTaParamHolder {
    struct Input {
        // A separate flag is needed because a price input may legitimately hold null columns, so a
        // null pointer does not tell whether the input was set.
        bool set = false;
        // Column order is open, high, low, close, volume, open interest; PriceColumn and
        // setInputParamPricePtr rely on the same order.
        const double* price[6] = {};
        const double* real = nullptr;
    };
    // Both forms start from the default, but a setter changes just the one that fits the option's
    // type, so the other may be stale. Read the member that matches the type.
    struct Opt {
        int integer = 0;
        double real = 0.0;
    };
    const CtTaFunction* func = nullptr;
    std::vector<Input> inputs;
    std::vector<Opt> opts;
    // Null means not set yet; callFunc refuses to run while one is null.
    std::vector<double*> outputs;
};

namespace {

// --- the tables of our own functions -------------------------------------------------------

const TA_InputParameterInfo kInPriceCV = {TA_Input_Price, "inPriceCV",
                                          TA_IN_PRICE_CLOSE | TA_IN_PRICE_VOLUME};
// The flags are what setInputParamPricePtr checks for non-null columns, so they must cover each
// column the call wrapper reads. Dropping TA_IN_PRICE_OPEN here would let a null open column reach
// CT_BOP.
const TA_InputParameterInfo kInPriceOHLC = {
    TA_Input_Price, "inPriceOHLC",
    TA_IN_PRICE_OPEN | TA_IN_PRICE_HIGH | TA_IN_PRICE_LOW | TA_IN_PRICE_CLOSE};
const TA_InputParameterInfo kInPriceHLC = {
    TA_Input_Price, "inPriceHLC", TA_IN_PRICE_HIGH | TA_IN_PRICE_LOW | TA_IN_PRICE_CLOSE};
const TA_InputParameterInfo kInReal = {TA_Input_Real, "inReal", 0};

// The fields are minimum, maximum, suggested start, suggested end and suggested step. For own
// functions this describes the option to callers; the wrappers below hand the stored value on
// without comparing it to the range.
const TA_IntegerRange kPeriodFrom1 = {1, 100000, 1, 200, 1};
const TA_IntegerRange kPeriodFrom2 = {2, 100000, 4, 200, 1};

// The numbers are those of TA-Lib's TA_MAType, and the chosen number is passed on as the option's
// value, so they must not be renumbered.
const TA_IntegerDataPair kMaTypes[] = {{0, "SMA"},  {1, "EMA"},   {2, "WMA"},
                                       {3, "DEMA"}, {4, "TEMA"},  {5, "TRIMA"},
                                       {6, "KAMA"}, {7, "MAMA"},  {8, "T3"}};
const TA_IntegerList kMaTypeList = {kMaTypes, sizeof(kMaTypes) / sizeof(kMaTypes[0])};

// Keeps the address of `range`, not a copy, so pass an object that lives as long as the catalog,
// such as the constants above.
TA_OptInputParameterInfo period(const char* param, const char* display, double def,
                                const TA_IntegerRange& range, const char* hint)
{
    return {TA_OptInput_IntegerRange, param, 0, display, &range, def, hint, nullptr};
}

// The default 0.0 selects entry 0 of the list, SMA.
TA_OptInputParameterInfo maType(const char* param, const char* display, const char* hint)
{
    return {TA_OptInput_IntegerList, param, 0, display, &kMaTypeList, 0.0, hint, nullptr};
}

TA_OutputParameterInfo output(const char* name, int flags)
{
    return {TA_Output_Real, name, flags};
}

// --- dispatch of our own functions ---------------------------------------------------------

enum PriceColumn { kOpen, kHigh, kLow, kClose, kVolume, kOpenInterest };

// Reads input 0 because the own functions that use prices declare a single price input. Ask just
// for columns named in that input's flags; others may be null.
const double* price(const CtTaParamHolder& h, int column)
{
    return h.inputs[0].price[column];
}

// `k` is the position in the option list given in ownFunctions, so reordering that list means
// changing the wrapper too. It reads the integer form, which fits since own functions declare
// integer ranges and lists alone.
int opt(const CtTaParamHolder& h, int k)
{
    return h.opts[k].integer;
}

// The wrappers do no checking of their own: callFunc has already made sure that inputs and outputs
// are set and that the bar range is in order.
TA_RetCode callNvi(const CtTaParamHolder& h, int s, int e, int* b, int* n)
{
    return CT_NVI(s, e, price(h, kClose), price(h, kVolume), b, n, h.outputs[0]);
}

TA_RetCode callPvi(const CtTaParamHolder& h, int s, int e, int* b, int* n)
{
    return CT_PVI(s, e, price(h, kClose), price(h, kVolume), b, n, h.outputs[0]);
}

TA_RetCode callNviMa(const CtTaParamHolder& h, int s, int e, int* b, int* n)
{
    return CT_NVIMA(s, e, price(h, kClose), price(h, kVolume), opt(h, 0), opt(h, 1), b, n,
                    h.outputs[0], h.outputs[1]);
}

TA_RetCode callPviMa(const CtTaParamHolder& h, int s, int e, int* b, int* n)
{
    return CT_PVIMA(s, e, price(h, kClose), price(h, kVolume), opt(h, 0), opt(h, 1), b, n,
                    h.outputs[0], h.outputs[1]);
}

// Options come in pairs of period and average type: 0 and 1 fast, 2 and 3 slow, 4 and 5 signal.
// Outputs 0 to 2 are the line, its signal and the histogram.
TA_RetCode callPviMacd(const CtTaParamHolder& h, int s, int e, int* b, int* n)
{
    return CT_PVI_MACD(s, e, price(h, kClose), price(h, kVolume), opt(h, 0), opt(h, 1), opt(h, 2),
                       opt(h, 3), opt(h, 4), opt(h, 5), b, n, h.outputs[0], h.outputs[1],
                       h.outputs[2]);
}

TA_RetCode callBop(const CtTaParamHolder& h, int s, int e, int* b, int* n)
{
    return CT_BOP(s, e, price(h, kOpen), price(h, kHigh), price(h, kLow), price(h, kClose),
                  opt(h, 0), opt(h, 1), b, n, h.outputs[0]);
}

// The one own function fed by a plain series, hence `real` instead of a price column. The options
// do not alternate strictly: 0 is the time period, 1 the Fast-K period, then 2 and 3 Slow-K period
// and type, 4 and 5 Slow-D period and type.
TA_RetCode callStochRsi(const CtTaParamHolder& h, int s, int e, int* b, int* n)
{
    return CT_STOCHRSI(s, e, h.inputs[0].real, opt(h, 0), opt(h, 1), opt(h, 2), opt(h, 3),
                       opt(h, 4), opt(h, 5), b, n, h.outputs[0], h.outputs[1]);
}

TA_RetCode callRmo(const CtTaParamHolder& h, int s, int e, int* b, int* n)
{
    return CT_RMO(s, e, price(h, kHigh), price(h, kLow), price(h, kClose), opt(h, 0), opt(h, 1),
                  opt(h, 2), b, n, h.outputs[0], h.outputs[1], h.outputs[2]);
}

// Takes the lists by value and moves them into the entry, deriving the counts from them so that
// the two cannot disagree.
CtTaFunction ownFunction(const char* name, const char* group, const char* hint, const char* camel,
                         int flags, std::vector<const TA_InputParameterInfo*> inputs,
                         std::vector<TA_OptInputParameterInfo> optInputs,
                         std::vector<TA_OutputParameterInfo> outputs, OwnCall call)
{
    CtTaFunction f;
    // Must come before the moves below, which leave the parameter vectors empty and would turn the
    // counts into 0. The last field is the library handle, null here as for library entries.
    f.info = {name,
              group,
              hint,
              camel,
              flags,
              static_cast<unsigned>(inputs.size()),
              static_cast<unsigned>(optInputs.size()),
              static_cast<unsigned>(outputs.size()),
              nullptr};
    f.inputs = std::move(inputs);
    f.optInputs = std::move(optInputs);
    f.outputs = std::move(outputs);
    // Sized from `f.outputs`, since `outputs` has just been moved from. Own functions write
    // doubles directly, so no output needs converting.
    f.integerOutputs.assign(f.outputs.size(), false);
    f.own = call;
    return f;
}

// The group strings must match the library's group names exactly, because buildCatalog drops an
// own function whose group it cannot find. Names and texts are literals, so the raw pointers kept
// in the infos stay valid after the entries are moved.
std::vector<CtTaFunction> ownFunctions()
{
    const char* volume = "Volume Indicators";
    const char* momentum = "Momentum Indicators";
    const char* nbPeriod = "Number of period";
    std::vector<CtTaFunction> all;
    all.push_back(ownFunction("NVI", volume, "Negative Volume Index", "Nvi", 0, {&kInPriceCV}, {},
                              {output("outReal", TA_OUT_LINE)}, callNvi));
    all.push_back(ownFunction(
        "NVIMA", volume, "Negative Volume Index with Moving Average", "NviMa", 0, {&kInPriceCV},
        {period("optInTimePeriod", "Time Period", 30, kPeriodFrom1, nbPeriod),
         maType("optInMAType", "MA Type", "Type of Moving Average")},
        {output("outNVI", TA_OUT_LINE), output("outNVIMA", TA_OUT_DASH_LINE)}, callNviMa));
    all.push_back(ownFunction("PVI", volume, "Positive Volume Index", "Pvi", 0, {&kInPriceCV}, {},
                              {output("outReal", TA_OUT_LINE)}, callPvi));
    all.push_back(ownFunction(
        "PVIMA", volume, "Positive Volume Index with Moving Average", "PviMa", 0, {&kInPriceCV},
        {period("optInTimePeriod", "Time Period", 30, kPeriodFrom1, nbPeriod),
         maType("optInMAType", "MA Type", "Type of Moving Average")},
        {output("outPVI", TA_OUT_LINE), output("outPVIMA", TA_OUT_DASH_LINE)}, callPviMa));
    // The order of this option list fixes the indices callPviMacd uses; for instance the signal
    // period, fifth here, is read as option 4.
    all.push_back(ownFunction(
        "PVI_MACD", volume, "Positive Volume Index MACD", "PviMacd", 0, {&kInPriceCV},
        {period("optInFastPeriod", "Fast Period", 30, kPeriodFrom2,
                "Number of period for the fast MA"),
         maType("optInFastMAType", "Fast MA", "Type of Moving Average for fast MA"),
         period("optInSlowPeriod", "Slow Period", 50, kPeriodFrom2,
                "Number of period for the slow MA"),
         maType("optInSlowMAType", "Slow MA", "Type of Moving Average for slow MA"),
         period("optInSignalPeriod", "Signal Period", 5, kPeriodFrom1,
                "Smoothing for the signal line (nb of period)"),
         maType("optInSignalMAType", "Signal MA", "Type of Moving Average for signal line")},
        {output("outPVIMACD", TA_OUT_LINE), output("outPVIMACDSignal", TA_OUT_DASH_LINE),
         output("outPVIMACDHist", TA_OUT_HISTO)},
        callPviMacd));
    all.push_back(ownFunction(
        "BOP", momentum, "Balance Of Power", "Bop", 0, {&kInPriceOHLC},
        {period("optInSmoothingPeriod", "Smoothing Period", 14, kPeriodFrom1, nbPeriod),
         maType("optInSmoothingMAType", "Smoothing MA", "Type of Moving Average for Smoothing")},
        {output("outBOPHist", TA_OUT_HISTO)}, callBop));
    // TA_FUNC_FLG_UNST_PER is TA-Lib's flag for functions with an unstable period. With this name
    // the entry also displaces the library's STOCHRSI, as BOP does above.
    all.push_back(ownFunction(
        "STOCHRSI", momentum, "Stochastic Relative Strength Index", "StochRsi",
        TA_FUNC_FLG_UNST_PER, {&kInReal},
        {period("optInTimePeriod", "Time Period", 14, kPeriodFrom2, nbPeriod),
         period("optInFastK_Period", "Fast-K Period", 5, kPeriodFrom1,
                "Time period for building the Fast-K line"),
         period("optInSlowK_Period", "Slow-K Period", 3, kPeriodFrom1,
                "Smoothing for making the Slow-K line. Usually set to 3"),
         maType("optInSlowK_MAType", "Slow-K MA", "Type of Moving Average for Slow-K"),
         period("optInSlowD_Period", "Slow-D Period", 3, kPeriodFrom1,
                "Smoothing for making the Slow-D line"),
         maType("optInSlowD_MAType", "Slow-D MA", "Type of Moving Average for Slow-D")},
        {output("outSlowK", TA_OUT_LINE), output("outSlowD", TA_OUT_DASH_LINE)}, callStochRsi));
    all.push_back(ownFunction(
        "RMO", momentum, "Rahul Mohindar Oscilator", "Rmo", 0, {&kInPriceHLC},
        {period("optInShortPeriod", "Short Time Period", 2, kPeriodFrom1, nbPeriod),
         period("optInMediumPeriod", "Medium Time Period", 30, kPeriodFrom1,
                "Number of medium period"),
         period("optInLongPeriod", "Long Time Period", 81, kPeriodFrom1, "Number of long period")},
        {output("outRMO", TA_OUT_LINE), output("outRMOSignal", TA_OUT_DASH_LINE),
         output("outRMOOsc", TA_OUT_HISTO)},
        callRmo));
    return all;
}

// --- what of the library is presented ------------------------------------------------------

// The groups the program offers as indicators hold exactly these library functions; anything a
// newer library adds there (IMI, AVGDEV in 0.6.0) is not presented, so it is never registered.
const std::map<std::string_view, std::set<std::string_view>>& offeredLibraryFunctions()
{
    static const std::map<std::string_view, std::set<std::string_view>> offered = {
        {"Overlap Studies",
         {"ACCBANDS", "BBANDS", "DEMA", "EMA", "HT_TRENDLINE", "KAMA", "MA", "MAMA", "MAVP",
          "MIDPOINT", "MIDPRICE", "SAR", "SAREXT", "SMA", "T3", "TEMA", "TRIMA", "WMA"}},
        {"Volatility Indicators", {"ATR", "NATR", "TRANGE"}},
        {"Momentum Indicators",
         {"ADX",     "ADXR",     "APO",      "AROON",   "AROONOSC", "CCI",  "CMO",   "DX",
          "MACD",    "MACDEXT",  "MACDFIX",  "MFI",     "MINUS_DI", "MINUS_DM", "MOM",
          "PLUS_DI", "PLUS_DM",  "PPO",      "ROC",     "ROCP",     "ROCR", "ROCR100", "RSI",
          "STOCH",   "STOCHF",   "TRIX",     "ULTOSC",  "WILLR"}},
        {"Cycle Indicators",
         {"HT_DCPERIOD", "HT_DCPHASE", "HT_PHASOR", "HT_SINE", "HT_TRENDMODE"}},
        {"Volume Indicators", {"AD", "ADOSC", "OBV"}},
        {"Price Transform", {"AVGPRICE", "MEDPRICE", "TYPPRICE", "WCLPRICE"}},
    };
    return offered;
}

// A group missing from the table above is let through whole, apart from the index functions. So a
// name in "Pattern Recognition" passes without being listed, while an unlisted name in "Momentum
// Indicators" is refused.
bool presented(std::string_view group, std::string_view name)
{
    // Functions that answer with bar indices, not values: nothing to draw.
    if (name == "MAXINDEX" || name == "MININDEX" || name == "MINMAXINDEX") return false;
    const auto& offered = offeredLibraryFunctions();
    auto it = offered.find(group);
    return it == offered.end() || it->second.count(name) > 0;
}

// Periods the library's ranges admit but its code does not handle: a one-bar EMA has a
// lookback of -1, which makes MACD (signal) and TRIX read before their buffers. Such values
// are presented as out of range and refused.
struct PeriodFloor {
    // `function` and `param` pick the option; `range` starts zeroed and is filled by raisedRange
    // with the range that the catalog entry then points to.
    const char* function;
    const char* param;
    TA_IntegerRange range;
};

// The vector must not grow or shrink after the catalog is built: catalog entries hold the
// addresses of the `range` members, and reallocation would leave them dangling.
std::vector<PeriodFloor>& periodFloors()
{
    static std::vector<PeriodFloor> floors = {{"MACD", "optInSignalPeriod", {}},
                                              {"TRIX", "optInTimePeriod", {}}};
    return floors;
}

// Returns the replacement range for a listed function and option, or null when the library's own
// range should stand. With a library minimum and suggested start of 1, both become 2; the maximum,
// suggested end and step are kept.
const TA_IntegerRange* raisedRange(const char* function, const TA_OptInputParameterInfo& in)
{
    if (in.type != TA_OptInput_IntegerRange || !in.dataSet) return nullptr;
    for (PeriodFloor& f : periodFloors()) {
        if (std::strcmp(f.function, function) != 0 || std::strcmp(f.param, in.paramName) != 0) continue;
        // Works on a copy, so the library's own table keeps its values.
        f.range = *static_cast<const TA_IntegerRange*>(in.dataSet);
        f.range.min = std::max(f.range.min, 2);
        // Raised after the minimum, so the suggested start cannot fall below it.
        f.range.suggested_start = std::max(f.range.suggested_start, f.range.min);
        return &f.range;
    }
    return nullptr;
}

// Turns a library entry into a catalog entry by copying its tables and editing the copies. The
// library handle is kept in `library` for callLibrary, and removed from the public info so that
// callers go through the catalog.
CtTaFunction libraryFunction(const TA_FuncHandle* handle, const TA_FuncInfo& libInfo)
{
    CtTaFunction f;
    f.info = libInfo;
    f.info.handle = nullptr;
    f.library = handle;
    for (unsigned i = 0; i < libInfo.nbInput; ++i) {
        const TA_InputParameterInfo* in = nullptr;
        TA_GetInputParameterInfo(handle, i, &in);
        f.inputs.push_back(in);
    }
    for (unsigned i = 0; i < libInfo.nbOptInput; ++i) {
        const TA_OptInputParameterInfo* in = nullptr;
        TA_GetOptInputParameterInfo(handle, i, &in);
        // A copy is edited from here on; writing through `in` would change the library's static
        // table.
        TA_OptInputParameterInfo copy = *in;
        if (std::strcmp(libInfo.name, "BBANDS") == 0 && std::strcmp(in->paramName, "optInTimePeriod") == 0)
            copy.defaultValue = 20;
        if (const TA_IntegerRange* raised = raisedRange(libInfo.name, *in)) copy.dataSet = raised;
        f.optInputs.push_back(copy);
    }
    for (unsigned i = 0; i < libInfo.nbOutput; ++i) {
        const TA_OutputParameterInfo* out = nullptr;
        TA_GetOutputParameterInfo(handle, i, &out);
        TA_OutputParameterInfo copy = *out;
        // Remembered separately because the presented type is overwritten below, and callLibrary
        // still has to know which outputs need an integer buffer.
        const bool integer = out->type == TA_Output_Integer;
        if (integer) {
            // Every output is read as doubles; HT_TRENDMODE and the candle patterns have one
            // integer output, presented as outReal.
            copy.type = TA_Output_Real;
            // A name is replaced just for a single output, since two outputs called outReal could
            // not be told apart.
            if (libInfo.nbOutput == 1) copy.paramName = "outReal";
        }
        f.outputs.push_back(copy);
        f.integerOutputs.push_back(integer);
    }
    return f;
}

// `groups` and `members` run in parallel: members[g] lists the functions of groups[g]. `members`
// and `byName` both point into `functions`, so an entry must not be removed or relocated.
struct Catalog {
    std::deque<CtTaFunction> functions; // stable addresses: handles point into it
    std::vector<std::string> groups;
    std::vector<std::vector<const CtTaFunction*>> members; // per group, in order
    // The transparent comparator lets getFuncHandle search with a string_view without building a
    // std::string.
    std::map<std::string, const CtTaFunction*, std::less<>> byName;
};

// Library functions go in first, group by group, then own functions join the existing groups, then
// each group is sorted and the name index is built. If the library yields no group table, the
// catalog stays empty, as own functions have no group to join.
Catalog buildCatalog()
{
    Catalog c;
    std::vector<CtTaFunction> own = ownFunctions();
    std::set<std::string_view> replaced;
    // Collected before the library is read, so that the library's versions of BOP and STOCHRSI are
    // skipped and each of these names enters once.
    for (const CtTaFunction& f : own) replaced.insert(f.info.name);

    TA_StringTable* groups = nullptr;
    if (TA_GroupTableAlloc(&groups) == TA_SUCCESS) {
        for (unsigned g = 0; g < groups->size; ++g) {
            // Stored as a std::string, so the name does not depend on the library table freed
            // below.
            c.groups.push_back(groups->string[g]);
            // Added before the function table is requested: if that request fails, the group
            // remains with an empty list and the two vectors stay in step.
            c.members.emplace_back();
            TA_StringTable* funcs = nullptr;
            if (TA_FuncTableAlloc(groups->string[g], &funcs) != TA_SUCCESS) continue;
            for (unsigned i = 0; i < funcs->size; ++i) {
                const char* name = funcs->string[i];
                if (replaced.count(name) || !presented(groups->string[g], name)) continue;
                const TA_FuncHandle* handle = nullptr;
                const TA_FuncInfo* info = nullptr;
                if (TA_GetFuncHandle(name, &handle) != TA_SUCCESS ||
                    TA_GetFuncInfo(handle, &info) != TA_SUCCESS)
                    continue;
                c.functions.push_back(libraryFunction(handle, *info));
                // Taking the address right after push_back is valid for good because a deque does
                // not move its elements when it grows at the end; a vector would.
                c.members.back().push_back(&c.functions.back());
            }
            TA_FuncTableFree(funcs);
        }
        TA_GroupTableFree(groups);
    }
    for (CtTaFunction& f : own) {
        auto it = std::find(c.groups.begin(), c.groups.end(), f.info.group);
        if (it == c.groups.end()) continue; // the library lost a group: nothing to join
        c.functions.push_back(std::move(f));
        c.members[it - c.groups.begin()].push_back(&c.functions.back());
    }
    // Sorting has to wait until own functions have joined. The order is by byte value, so in the
    // volume group PVI comes before PVIMA, and PVIMA before PVI_MACD, because 'M' is less than
    // '_'.
    for (auto& list : c.members)
        std::stable_sort(list.begin(), list.end(), [](const CtTaFunction* a, const CtTaFunction* b) {
            return std::strcmp(a->info.name, b->info.name) < 0;
        });
    // If a name occurred twice, emplace would keep the first entry.
    for (const CtTaFunction& f : c.functions) c.byName.emplace(f.info.name, &f);
    // Elision or a move keeps the deque's elements where they are, so the pointers in `members`
    // and `byName` survive the return. A real copy of a Catalog would still point into its source.
    return c;
}

// The single way to the catalog. The static local is built on the first call, and C++ makes
// concurrent first calls wait for that one construction.
const Catalog& catalog()
{
    static const Catalog c = buildCatalog();
    return c;
}

// Allocates the table and its pointer array but not the strings, which must outlive it; the
// callers pass strings owned by the catalog or static. As it uses new, release it with deleteTable
// and not with TA-Lib's free functions.
TA_StringTable* newTable(const std::vector<const char*>& strings)
{
    auto* table = new TA_StringTable;
    table->size = static_cast<unsigned>(strings.size());
    auto** data = new const char*[strings.size() + 1];
    std::copy(strings.begin(), strings.end(), data);
    table->string = data;
    table->hiddenData = nullptr;
    return table;
}

void deleteTable(TA_StringTable* table)
{
    delete[] table->string;
    delete table;
}

// Gives failures one shape: zero begin index, zero count, and the code handed back. Null pointers
// are tolerated because callFunc also uses it to report that one of them is null. It serves as
// well for a successful call with no bars.
TA_RetCode fail(TA_RetCode code, int* outBegIdx, int* outNBElement)
{
    if (outBegIdx) *outBegIdx = 0;
    if (outNBElement) *outNBElement = 0;
    return code;
}

// Runs one call through a fresh library holder, which has to be freed on each way out after the
// allocation. The loops stop at the first error, and that code is what the caller gets.
TA_RetCode callLibrary(const CtTaParamHolder& h, int startIdx, int endIdx, int* outBegIdx,
                       int* outNBElement)
{
    const CtTaFunction& f = *h.func;
    TA_ParamHolder* lib = nullptr;
    TA_RetCode rc = TA_ParamHolderAlloc(f.library, &lib);
    if (rc != TA_SUCCESS) return rc;
    for (unsigned i = 0; i < f.inputs.size() && rc == TA_SUCCESS; ++i) {
        const CtTaParamHolder::Input& in = h.inputs[i];
        if (f.inputs[i]->type == TA_Input_Price)
            rc = TA_SetInputParamPricePtr(lib, i, in.price[0], in.price[1], in.price[2],
                                          in.price[3], in.price[4], in.price[5]);
        else
            rc = TA_SetInputParamRealPtr(lib, i, in.real);
    }
    // Every optional input is passed, so the catalog's defaults (BBANDS 20) hold over the library's.
    bool allOnes = !f.optInputs.empty();
    for (unsigned i = 0; i < f.optInputs.size() && rc == TA_SUCCESS; ++i) {
        const TA_OptInputParameterInfo& opt = f.optInputs[i];
        const int type = opt.type;
        const int value = h.opts[i].integer;
        // Stays true just when each option is an integer range holding 1, the case handled for
        // ULTOSC below. In the test that follows, TA_INTEGER_DEFAULT is exempt because it is
        // INT_MIN, below any minimum, and has to reach the library. A MACD signal period of 1
        // meets the raised minimum of 2 and ends as TA_BAD_PARAM.
        allOnes = allOnes && type == TA_OptInput_IntegerRange && value == 1;
        // Only the raised floors need checking here; the library checks its own ranges.
        if (type == TA_OptInput_IntegerRange && value != TA_INTEGER_DEFAULT && opt.dataSet &&
            value < static_cast<const TA_IntegerRange*>(opt.dataSet)->min)
            rc = TA_BAD_PARAM;
        else if (type == TA_OptInput_IntegerRange || type == TA_OptInput_IntegerList)
            rc = TA_SetOptInputParamInteger(lib, i, value);
        else
            rc = TA_SetOptInputParamReal(lib, i, h.opts[i].real);
    }
    if (rc != TA_SUCCESS) {
        TA_ParamHolderFree(lib);
        return fail(rc, outBegIdx, outNBElement);
    }
    // With three one-bar periods the library counts no lookback for ULTOSC, though every bar
    // reads the close before it: its first bar would read before the buffer.
    if (allOnes && std::strcmp(f.info.name, "ULTOSC") == 0 && startIdx < 1) {
        // Must happen before the buffers are sized and the library is called, as both use the
        // shifted start. A request for bars 0..0 becomes 1..0, which holds no bar, and is answered
        // as a success with zero elements.
        startIdx = 1;
        if (startIdx > endIdx) {
            TA_ParamHolderFree(lib);
            return fail(TA_SUCCESS, outBegIdx, outNBElement);
        }
    }
    // Indexed like the outputs, with empty vectors for the real ones. The library writes straight
    // into these buffers, so they must neither be resized nor go out of scope until the results
    // are copied below.
    std::vector<std::vector<int>> integerOut(f.outputs.size());
    // Both ends are included: bars 0..99 need 100 elements.
    const size_t count = static_cast<size_t>(endIdx - startIdx) + 1;
    for (unsigned i = 0; i < f.outputs.size() && rc == TA_SUCCESS; ++i) {
        if (f.integerOutputs[i]) {
            integerOut[i].resize(count);
            rc = TA_SetOutputParamIntegerPtr(lib, i, integerOut[i].data());
        } else {
            rc = TA_SetOutputParamRealPtr(lib, i, h.outputs[i]);
        }
    }
    if (rc == TA_SUCCESS) rc = TA_CallFunc(lib, startIdx, endIdx, outBegIdx, outNBElement);
    // Freed before the result is examined, so success and failure share this one call; the results
    // lie in buffers the holder does not own.
    TA_ParamHolderFree(lib);
    if (rc != TA_SUCCESS) return fail(rc, outBegIdx, outNBElement);
    for (unsigned i = 0; i < f.outputs.size(); ++i) {
        if (!f.integerOutputs[i]) continue;
        // Copies just the elements the library reported. Element 0 belongs to bar *outBegIdx, not
        // to startIdx, and a candle result of -100 becomes -100.0.
        for (int k = 0; k < *outNBElement; ++k) h.outputs[i][k] = integerOut[i][k];
    }
    return TA_SUCCESS;
}

} // namespace

namespace CtTaCatalog {

TA_RetCode groupTableAlloc(TA_StringTable** table)
{
    if (!table) return TA_BAD_PARAM;
    // The pointers refer to strings inside the static catalog, so they remain usable even after
    // the table is freed.
    std::vector<const char*> names;
    for (const std::string& g : catalog().groups) names.push_back(g.c_str());
    *table = newTable(names);
    return TA_SUCCESS;
}

TA_RetCode groupTableFree(TA_StringTable* table)
{
    if (table) deleteTable(table);
    return TA_SUCCESS;
}

// The group name must match exactly. *table is set to null before the search, so it is null when
// the group is unknown; a known group without functions gives a table of size 0 and success.
TA_RetCode funcTableAlloc(const char* group, TA_StringTable** table)
{
    if (!group || !table) return TA_BAD_PARAM;
    *table = nullptr;
    const Catalog& c = catalog();
    for (size_t g = 0; g < c.groups.size(); ++g) {
        if (c.groups[g] != group) continue;
        std::vector<const char*> names;
        for (const CtTaFunction* f : c.members[g]) names.push_back(f->info.name);
        *table = newTable(names);
        return TA_SUCCESS;
    }
    return TA_GROUP_NOT_FOUND;
}

TA_RetCode funcTableFree(TA_StringTable* table)
{
    if (table) deleteTable(table);
    return TA_SUCCESS;
}

// The handle is the address of the catalog entry itself, so there is nothing to free and the same
// name gives the same handle each time. It is null after a failed lookup.
TA_RetCode getFuncHandle(const char* name, const CtTaFunction** handle)
{
    if (!name || !handle) return TA_BAD_PARAM;
    *handle = nullptr;
    const Catalog& c = catalog();
    auto it = c.byName.find(std::string_view(name));
    if (it == c.byName.end()) return TA_FUNC_NOT_FOUND;
    *handle = it->second;
    return TA_SUCCESS;
}

TA_RetCode getFuncInfo(const CtTaFunction* handle, const TA_FuncInfo** info)
{
    if (!handle || !info) return TA_BAD_PARAM;
    *info = &handle->info;
    return TA_SUCCESS;
}

TA_RetCode getInputParameterInfo(const CtTaFunction* handle, unsigned int index,
                                 const TA_InputParameterInfo** info)
{
    if (!handle || !info || index >= handle->inputs.size()) return TA_BAD_PARAM;
    *info = handle->inputs[index];
    return TA_SUCCESS;
}

// Gives out the catalog's edited copy, so a caller sees the raised minimum for MACD and TRIX as
// well as the BBANDS default.
TA_RetCode getOptInputParameterInfo(const CtTaFunction* handle, unsigned int index,
                                    const TA_OptInputParameterInfo** info)
{
    if (!handle || !info || index >= handle->optInputs.size()) return TA_BAD_PARAM;
    *info = &handle->optInputs[index];
    return TA_SUCCESS;
}

TA_RetCode getOutputParameterInfo(const CtTaFunction* handle, unsigned int index,
                                  const TA_OutputParameterInfo** info)
{
    if (!handle || !info || index >= handle->outputs.size()) return TA_BAD_PARAM;
    *info = &handle->outputs[index];
    return TA_SUCCESS;
}

// The holder keeps the handle as a plain pointer and sizes its lists from it, which is why the
// setters can check an index against the holder alone.
TA_RetCode paramHolderAlloc(const CtTaFunction* handle, CtTaParamHolder** holder)
{
    if (!handle || !holder) return TA_BAD_PARAM;
    auto* h = new CtTaParamHolder;
    h->func = handle;
    h->inputs.resize(handle->inputs.size());
    h->opts.resize(handle->optInputs.size());
    for (size_t i = 0; i < handle->optInputs.size(); ++i) {
        // Stores the default in both forms, whatever the option's type. For the BBANDS period this
        // gives 20.0 and 20; a fractional default loses its fraction in the integer form, which is
        // not read for real options.
        h->opts[i].real = handle->optInputs[i].defaultValue;
        h->opts[i].integer = static_cast<int>(handle->optInputs[i].defaultValue);
    }
    h->outputs.assign(handle->outputs.size(), nullptr);
    *holder = h;
    return TA_SUCCESS;
}

// Frees the holder alone; the arrays set on it remain the caller's.
TA_RetCode paramHolderFree(CtTaParamHolder* holder)
{
    delete holder;
    return TA_SUCCESS;
}

TA_RetCode setInputParamPricePtr(CtTaParamHolder* holder, unsigned int index, const double* open,
                                 const double* high, const double* low, const double* close,
                                 const double* volume, const double* openInterest)
{
    if (!holder) return TA_INVALID_PARAM_HOLDER;
    if (index >= holder->inputs.size()) return TA_BAD_PARAM;
    const TA_InputParameterInfo& info = *holder->func->inputs[index];
    if (info.type != TA_Input_Price) return TA_INVALID_PARAM_HOLDER_TYPE;
    // The order must match the `flags` array below and Input::price, as the three are paired by
    // position.
    const double* columns[6] = {open, high, low, close, volume, openInterest};
    const int flags[6] = {TA_IN_PRICE_OPEN,  TA_IN_PRICE_HIGH,   TA_IN_PRICE_LOW,
                          TA_IN_PRICE_CLOSE, TA_IN_PRICE_VOLUME, TA_IN_PRICE_OPENINTEREST};
    // Checks before anything is stored, so a refused call leaves the earlier columns in place. For
    // NVI a null open is accepted, but a null close or volume gives TA_BAD_PARAM.
    for (int k = 0; k < 6; ++k)
        if ((info.flags & flags[k]) && !columns[k]) return TA_BAD_PARAM;
    CtTaParamHolder::Input& in = holder->inputs[index];
    // Copies the six pointers, not the data, including columns the flags do not ask for.
    std::copy(columns, columns + 6, in.price);
    in.set = true;
    return TA_SUCCESS;
}

TA_RetCode setInputParamRealPtr(CtTaParamHolder* holder, unsigned int index, const double* data)
{
    if (!holder) return TA_INVALID_PARAM_HOLDER;
    if (index >= holder->inputs.size() || !data) return TA_BAD_PARAM;
    if (holder->func->inputs[index]->type != TA_Input_Real) return TA_INVALID_PARAM_HOLDER_TYPE;
    holder->inputs[index].real = data;
    holder->inputs[index].set = true;
    return TA_SUCCESS;
}

// Checks the option's type but not its range: a MACD signal period of 1 is accepted here and
// refused later by callFunc.
TA_RetCode setOptInputParamInteger(CtTaParamHolder* holder, unsigned int index, int value)
{
    if (!holder) return TA_INVALID_PARAM_HOLDER;
    if (index >= holder->opts.size()) return TA_BAD_PARAM;
    const int type = holder->func->optInputs[index].type;
    if (type != TA_OptInput_IntegerRange && type != TA_OptInput_IntegerList)
        return TA_INVALID_PARAM_HOLDER_TYPE;
    holder->opts[index].integer = value;
    return TA_SUCCESS;
}

TA_RetCode setOptInputParamReal(CtTaParamHolder* holder, unsigned int index, double value)
{
    if (!holder) return TA_INVALID_PARAM_HOLDER;
    if (index >= holder->opts.size()) return TA_BAD_PARAM;
    const int type = holder->func->optInputs[index].type;
    if (type != TA_OptInput_RealRange && type != TA_OptInput_RealList)
        return TA_INVALID_PARAM_HOLDER_TYPE;
    holder->opts[index].real = value;
    return TA_SUCCESS;
}

// Takes no length, so the caller must size the buffer for the bar range it will pass to callFunc.
TA_RetCode setOutputParamRealPtr(CtTaParamHolder* holder, unsigned int index, double* data)
{
    if (!holder) return TA_INVALID_PARAM_HOLDER;
    if (index >= holder->outputs.size() || !data) return TA_BAD_PARAM;
    holder->outputs[index] = data;
    return TA_SUCCESS;
}

// Leaves the holder unchanged, so it can be called again with another range or after replacing
// single arguments. A missing input is reported before a missing output, and both before a bad
// index range.
TA_RetCode callFunc(const CtTaParamHolder* holder, int startIdx, int endIdx, int* outBegIdx,
                    int* outNBElement)
{
    if (!outBegIdx || !outNBElement) return fail(TA_BAD_PARAM, outBegIdx, outNBElement);
    if (!holder) return fail(TA_INVALID_PARAM_HOLDER, outBegIdx, outNBElement);
    for (const CtTaParamHolder::Input& in : holder->inputs)
        if (!in.set) return fail(TA_INPUT_NOT_ALL_INITIALIZE, outBegIdx, outNBElement);
    for (double* out : holder->outputs)
        if (!out) return fail(TA_OUTPUT_NOT_ALL_INITIALIZE, outBegIdx, outNBElement);
    if (startIdx < 0) return fail(TA_OUT_OF_RANGE_START_INDEX, outBegIdx, outNBElement);
    // Equal indices are valid and ask for a single bar.
    if (endIdx < 0 || endIdx < startIdx)
        return fail(TA_OUT_OF_RANGE_END_INDEX, outBegIdx, outNBElement);
    const CtTaFunction& f = *holder->func;
    TA_RetCode rc = f.own ? f.own(*holder, startIdx, endIdx, outBegIdx, outNBElement)
                          : callLibrary(*holder, startIdx, endIdx, outBegIdx, outNBElement);
    // Zeroes the index and count again because a wrapper returns its function's code as it is, and
    // callLibrary returns directly when it cannot allocate its holder.
    if (rc != TA_SUCCESS) return fail(rc, outBegIdx, outNBElement);
    return TA_SUCCESS;
}

} // namespace CtTaCatalog
