/*
 * Turns one TA-Lib catalog function into a chart indicator, from its metadata through its
 * calculation to its default look. The constructor fetches the function's info, and the list
 * getters read inputs, parameters and output names from the catalog once per name. calculate binds
 * the caller's series in the order getInputs lists them, runs the catalog call over their common
 * bars and writes each result's range back into the outputs. createDefaultDrawables points curves,
 * bands and marks at those outputs by index, so output order is shared by names, calculation and
 * drawing. The free functions at the end warn about parameter values the configuration dialog
 * would refuse and build the prototypes given to the registry.
 */
#include "ct_talib_indicator.h"

#include "ct_application.h"
#include "ct_color_scheme.h"
#include "ct_curve.h"
#include "ct_histogram.h"
#include "ct_indic_config_dlg.h"
#include "ct_horz_line.h"
#include "ct_marks.h"
#include "ct_mountain.h"
#include "ct_errors.h"
#include "ct_indicator_registry.h"
#include "ct_message_box.h"
#include "ct_param_row.h"
#include "ct_series_id.h"
#include "ct_ta_catalog.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The lists read from the catalog are the same for every instance of a function: built once
// per name and kept for the run.
template <class T>
std::map<unsigned, Corv_vector<T>>& perName()
{
    // One map exists per element type, keyed only by the function's name. The three users differ
    // in T (int, CtOptParam, CtAtom); a second kind of list with the same T would collide with the
    // first under the same name.
    static std::map<unsigned, Corv_vector<T>> lists;
    return lists;
}

// Runs parallel to kPriceKinds: entry k of both arrays means the same column. The order also fixes
// the column numbers 0 to 5 used in calculate, where 1, 2 and 3 are high, low and close, so
// reordering one array alone breaks the input binding.
const int kPriceFlags[6] = {TA_IN_PRICE_OPEN,  TA_IN_PRICE_HIGH,   TA_IN_PRICE_LOW,
                            TA_IN_PRICE_CLOSE, TA_IN_PRICE_VOLUME, TA_IN_PRICE_OPENINTEREST};
const int kPriceKinds[6] = {eOpen, eHigh, eLow, eClose, eVolume, eOpenInterest};

// Dereferences info, so callers check it first or, as in calculate, get here only after a
// successful call that needed it.
bool isAdx(const TA_FuncInfo* info)
{
    return std::strcmp(info->name, "ADX") == 0;
}

// Removes the prefix only at the very start and only once; text without it comes back unchanged.
std::string stripPrefix(std::string text, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    if (text.compare(0, n, prefix) == 0) text.erase(0, n);
    return text;
}

// Marks a range as empty by making first greater than last. With offset 0 it gives first 1 and
// last 0; with offset 18 it gives first 18 and last 0. The buffer and the offset are left alone.
void setEmpty(CtSeries& s)
{
    s.last = 0;
    s.first = std::max(1u, s.offset);
}

// Output element 0 holds bar begIdx; the range ends at the last computed bar.
void setComputed(CtSeries& s, int begIdx, int nbElement)
{
    // The last value on entry is an upper limit set by the caller, so it must be filled in before
    // calculate runs. For begIdx 18 and 87 elements the range becomes 18 to 104, or ends earlier
    // if the caller's last is smaller. nbElement must be at least 1.
    const unsigned callerLast = s.last;
    s.first = s.offset = static_cast<unsigned>(begIdx);
    s.last = std::min(callerLast, static_cast<unsigned>(begIdx + nbElement - 1));
}

// Widens any numeric value to double. 64-bit integers beyond 2^53 may be rounded, and a type not
// listed gives 0.
double asDouble(const CtValue& v)
{
    switch (v.type) {
    case eInt32: return v.value.i32;
    case eUInt32: return v.value.u32;
    case eInt64: return static_cast<double>(v.value.i64);
    case eUInt64: return static_cast<double>(v.value.u64);
    case eFloat: return v.value.f;
    case eDouble: return v.value.d;
    default: return 0.0;
    }
}

} // namespace

// If the catalog yields no info, the names stay at their defaults and the object remains usable:
// the lists come out empty, calculate returns empty ranges and no default drawables are made.
TaLibIndicator::TaLibIndicator(const CtTaFunction* function) : function(function)
{
    CtTaCatalog::getFuncInfo(function, &info);
    if (info) {
        name = CtAtom(info->name);
        group = CtAtom(info->group);
        displayText = wxString::FromUTF8(info->hint);
    }
}

// paramsLoaded stays false in the copy, so it loads the catalog defaults on first use unless clone
// hands over the source's values.
TaLibIndicator::TaLibIndicator(const TaLibIndicator& other)
    : CtIndicator(other), name(other.name), group(other.group), displayText(other.displayText),
      info(other.info), function(other.function)
{
}

TaLibIndicator::~TaLibIndicator() = default;

// Bit 1 of flags copies the parameters and bit 2 copies the drawables; other bits are not read
// here. With 1 or 5 the copy has parameters but no drawables, with 7 it has both.
CtIndicator* TaLibIndicator::clone(int flags) const
{
    TaLibIndicator* copy = new TaLibIndicator(*this);
    if (flags & 1) {
        // Both members go together: values without the flag would be overwritten by the defaults
        // at the next loadParams.
        copy->optParams = optParams;
        copy->paramsLoaded = paramsLoaded;
    }
    if (flags == 1 || !(flags & 2)) return copy;

    // Each indicator the drawables name gets one replacement for the whole clone: this one
    // the copy, any other a clone of its own with its parameters.
    std::map<const CtIndicator*, CtIndicator*> replacements{{this, copy}};
    // Redirects series that read an indicator's output and leaves constants and price columns as
    // cloned. The map makes sharing survive: if a curve and its colour scheme both read the same
    // other indicator, both end up on one clone of it, not two.
    auto rebind = [&replacements](auto& target, const auto& source) {
        for (const CtDataInfo& info : source.getParamInfos()) {
            const CtSeriesId& id = source.getSeries(info.key);
            if (id.isInvalid() || id.kind != eIndicatorOutput) continue;
            CtIndicator*& replacement = replacements[id.indicator.get()];
            // 5 asks for parameters without drawables, so cloning a referenced indicator does not
            // walk on into that indicator's own drawables.
            if (!replacement) replacement = id.indicator->clone(5);
            target.setSeries(info.key, makeIndicatorSeriesId(replacement, id.outputIndex));
        }
    };
    // A copy of the list, so that releases made while rebinding cannot change what we walk.
    const CtDrawableVector sources = drawables;
    for (const CtObjectSmartPtr<CtDrawable>& source : sources) {
        if (!source) continue;
        CtObjectSmartPtr<CtDrawable> drawable(source->clone());
        rebind(*drawable, *source);
        if (const CtColorScheme* scheme = source->getColorScheme(false)) {
            // The scheme gets its own clone before rebinding, because rebinding the source's
            // scheme would make the original chart read the copy's outputs.
            CtObjectSmartPtr<CtColorScheme> own(scheme->clone());
            rebind(*own, *scheme);
            drawable->setColorScheme(own.get());
        }
        copy->drawables.push_back(drawable);
    }
    return copy;
}

int TaLibIndicator::getZoneType() const
{
    if (!info) return eIndicatorZone;
    // Overlap is tested first, so a function carrying both flags goes to the main zone.
    if (info->flags & TA_FUNC_FLG_OVERLAP) return eMainZone;
    if (info->flags & TA_FUNC_FLG_VOLUME) return eVolumeZone;
    return eIndicatorZone;
}

// The order of this list is a contract with calculate, which consumes its input series in the same
// sequence. A price input flagged high, low and close contributes three entries, eHigh, eLow,
// eClose; a real input contributes one.
const Corv_vector<int>& TaLibIndicator::getInputs() const
{
    auto& lists = perName<int>();
    auto it = lists.find(name);
    if (it != lists.end()) return it->second;
    Corv_vector<int> kinds;
    for (unsigned i = 0; info && i < info->nbInput; ++i) {
        const TA_InputParameterInfo* in = nullptr;
        if (CtTaCatalog::getInputParameterInfo(function, i, &in) != TA_SUCCESS) continue;
        if (in->type == TA_Input_Price) {
            for (int k = 0; k < 6; ++k)
                if (in->flags & kPriceFlags[k]) kinds.push_back(kPriceKinds[k]);
        } else if (in->type == TA_Input_Real) {
            kinds.push_back(eIndicatorOutput);
        }
    }
    // Returning a reference is sound because map nodes do not move when other names are added
    // later.
    return lists.emplace(name, std::move(kinds)).first->second;
}

const Corv_vector<CtOptParam>& TaLibIndicator::getOptParamInfos() const
{
    auto& lists = perName<CtOptParam>();
    auto it = lists.find(name);
    if (it != lists.end()) return it->second;
    Corv_vector<CtOptParam> params;
    for (unsigned i = 0; info && i < info->nbOptInput; ++i) {
        const TA_OptInputParameterInfo* in = nullptr;
        if (CtTaCatalog::getOptInputParameterInfo(function, i, &in) != TA_SUCCESS) continue;
        CtOptParam p;
        p.name = CtAtom(in->displayName);
        p.description = wxString::FromUTF8(in->hint);
        // The value type chosen here is binding afterwards: setOptParam refuses any other type,
        // and calculate uses it to pick the integer or the real setter.
        switch (in->type) {
        case TA_OptInput_RealRange:
        case TA_OptInput_RealList:
            p.value.type = eDouble;
            p.value.value.d = in->defaultValue;
            break;
        case TA_OptInput_IntegerRange:
        case TA_OptInput_IntegerList:
            p.value.type = eInt32;
            // The catalog keeps defaults as doubles and the cast truncates, so a half is added
            // first: 13.9999 becomes 14 instead of 13.
            p.value.value.i32 = static_cast<std::int32_t>(in->defaultValue + 0.5);
            break;
        default:
            p.value.type = eInt32;
            p.value.value.i32 = 0;
            break;
        }
        params.push_back(p);
    }
    return lists.emplace(name, std::move(params)).first->second;
}

// Fills the parameters on first need, from const methods too, which is why the members are
// mutable. Once loaded they are never reset here, so values set by the user survive later calls.
void TaLibIndicator::loadParams() const
{
    if (paramsLoaded) return;
    optParams = getOptParamInfos();
    paramsLoaded = true;
}

const Corv_vector<CtOptParam>& TaLibIndicator::getOptParams() const
{
    loadParams();
    return optParams;
}

int TaLibIndicator::setOptParam(unsigned index, const CtValue& value)
{
    // Loading comes first, since an unloaded list is empty and would make every index invalid.
    loadParams();
    if (index >= optParams.size()) return eInvalidIndex;
    if (value.type != optParams[index].value.type) return eTypeMismatch;
    // Only index and type are checked. A value outside the function's range is stored, and
    // whyIndicatorDrawsNothing is what reports it.
    optParams[index].value = value;
    return eNoError;
}

const Corv_vector<CtAtom>& TaLibIndicator::getOutputNames() const
{
    auto& lists = perName<CtAtom>();
    auto it = lists.find(name);
    if (it != lists.end()) return it->second;
    Corv_vector<CtAtom> names;
    if (info && isAdx(info)) {
        // The directional indicators are computed beside ADX (see calculate).
        names = {CtAtom("ADX"), CtAtom("+DI"), CtAtom("-DI")};
    } else {
        for (unsigned i = 0; info && i < info->nbOutput; ++i) {
            const TA_OutputParameterInfo* out = nullptr;
            if (CtTaCatalog::getOutputParameterInfo(function, i, &out) != TA_SUCCESS) continue;
            // The prefixes come off in this order, so outRealUpperBand becomes UpperBand and
            // outMACDSignal becomes MACDSignal. A plain outReal leaves nothing and takes the
            // function's name instead.
            std::string text = stripPrefix(out->paramName, "out");
            text = stripPrefix(text, "Int");
            text = stripPrefix(text, "Real");
            if (text.empty()) text = info->name;
            names.push_back(CtAtom(text.c_str()));
        }
    }
    return lists.emplace(name, std::move(names)).first->second;
}

int TaLibIndicator::calculate(const Corv_vector<CtSeries>& inputs,
                              Corv_vector<CtSeries>& outputs) const
{
    int begIdx = 0, nbElement = 0;
    // Starts as a failure so that missing info, no inputs or a failed allocation fall through to
    // the branch that empties the outputs.
    TA_RetCode rc = TA_BAD_PARAM;
    CtTaParamHolder* holder = nullptr;
    const double* hlc[3] = {}; // for the directional indicators of ADX
    int start = 0, end = -1;

    if (info && !inputs.empty() && CtTaCatalog::paramHolderAlloc(function, &holder) == TA_SUCCESS) {
        rc = TA_SUCCESS;
        // The series each input reads, in the order the inputs take them: a price input one
        // per column it names, a real input one.
        struct Binding {
            unsigned input;
            int column; // 0..5 for a price column, -1 for a real input
            const CtSeries* series;
        };
        std::vector<Binding> bindings;
        // Position in the caller's input list. It moves on once per bound series and carries over
        // from one catalog input to the next, which is what ties the series to the order of
        // getInputs.
        size_t cursor = 0;
        for (unsigned i = 0; i < info->nbInput && rc == TA_SUCCESS; ++i) {
            const TA_InputParameterInfo* in = nullptr;
            CtTaCatalog::getInputParameterInfo(function, i, &in);
            if (in->type == TA_Input_Price) {
                for (int k = 0; k < 6 && cursor < inputs.size(); ++k)
                    if (in->flags & kPriceFlags[k]) bindings.push_back({i, k, &inputs[cursor++]});
            } else if (in->type == TA_Input_Real) {
                if (cursor >= inputs.size())
                    rc = TA_BAD_PARAM;
                else
                    bindings.push_back({i, -1, &inputs[cursor++]});
            } else {
                ++cursor;
            }
        }
        // The range every series covers. The library reads the bars of its look-back before
        // the start it is given, so it is handed the series from that first common bar on, as
        // its bar 0: it then reads no bar before any series begins (an indicator's output, a
        // column with leading gaps, a buffer that holds only its own bars).
        end = static_cast<int>(inputs[0].last);
        // The common range is the latest first and the earliest last. Series covering 0 to 104 and
        // 5 to 110 give start 5 and end 104; series that do not meet give end below start and the
        // call is skipped.
        for (const Binding& b : bindings) {
            start = std::max(start, static_cast<int>(b.series->first));
            end = std::min(end, static_cast<int>(b.series->last));
        }
        if (rc == TA_SUCCESS && end < start) rc = TA_OUT_OF_RANGE_END_INDEX;
        auto from = [&start](const CtSeries& s) -> const double* {
            // Element 0 of a buffer holds bar offset, so with offset 10 and start 30 the pointer
            // moves 20 elements on. It is called only once start is known to be at or after every
            // bound series' first bar.
            return s.data ? s.data + (start - static_cast<int>(s.offset)) : nullptr;
        };
        for (unsigned i = 0; i < info->nbInput && rc == TA_SUCCESS; ++i) {
            const TA_InputParameterInfo* in = nullptr;
            CtTaCatalog::getInputParameterInfo(function, i, &in);
            const double* columns[6] = {};
            const double* real = nullptr;
            // Columns without a binding stay null, which tells the library that the price input
            // was not given them.
            for (const Binding& b : bindings) {
                if (b.input != i) continue;
                if (b.column < 0)
                    real = from(*b.series);
                else
                    columns[b.column] = from(*b.series);
            }
            if (in->type == TA_Input_Price) {
                // Keeps the shifted high, low and close pointers for the +DI and -DI calls below,
                // which bypass the parameter holder.
                hlc[0] = columns[1];
                hlc[1] = columns[2];
                hlc[2] = columns[3];
                rc = CtTaCatalog::setInputParamPricePtr(holder, i, columns[0], columns[1],
                                                        columns[2], columns[3], columns[4],
                                                        columns[5]);
            } else if (in->type == TA_Input_Real) {
                rc = CtTaCatalog::setInputParamRealPtr(holder, i, real);
            }
        }
        // Parameters never loaded keep the catalog's defaults.
        for (unsigned i = 0; i < optParams.size() && rc == TA_SUCCESS; ++i) {
            const CtValue& v = optParams[i].value;
            rc = v.type == eInt32 ? CtTaCatalog::setOptInputParamInteger(holder, i, v.value.i32)
                                  : CtTaCatalog::setOptInputParamReal(holder, i, asDouble(v));
        }
        // Each catalog output needs a caller's series, or the calculation fails as a whole.
        // Surplus series are not handed over; for ADX those are outputs 1 and 2, filled separately
        // below.
        for (unsigned i = 0; i < info->nbOutput && rc == TA_SUCCESS; ++i)
            rc = i < outputs.size() ? CtTaCatalog::setOutputParamRealPtr(
                                          holder, i, const_cast<double*>(outputs[i].data))
                                    : TA_BAD_PARAM;
        if (rc == TA_SUCCESS) {
            // The library counts bars from start, so its begIdx is shifted back to chart bars.
            // With start 5, end 104 and a 14-bar simple average it is called for 0 to 99 and
            // reports begIdx 13 with 87 elements, which becomes bars 18 to 104.
            rc = CtTaCatalog::callFunc(holder, 0, end - start, &begIdx, &nbElement);
            begIdx += start;
        }
        // Freed on every path once allocated, because failures above only set rc and never return
        // early.
        CtTaCatalog::paramHolderFree(holder);
    }

    if (rc != TA_SUCCESS || nbElement <= 0) {
        for (CtSeries& s : outputs) setEmpty(s);
        return eNoError;
    }
    if (!isAdx(info)) {
        for (CtSeries& s : outputs) setComputed(s, begIdx, nbElement);
        return eNoError;
    }

    setComputed(outputs[0], begIdx, nbElement);
    // Supplies the period for the directional calls. If nothing was loaded before, the ADX call
    // ran on the catalog defaults and these are the same values, so all three lines use one
    // period.
    loadParams();
    const int period = optParams.empty() ? TA_INTEGER_DEFAULT : optParams[0].value.value.i32;
    // Computes one directional line over the same bars as ADX but with a range of its own, since
    // its look-back is shorter: for period 14, with no unstable period set, it starts 14 bars
    // after start and ADX 27. A failure empties this line only, and an output the caller did not
    // supply is skipped.
    auto directional = [&](unsigned index, auto func) {
        if (index >= outputs.size()) return;
        CtSeries& s = outputs[index];
        int beg = 0, nb = 0;
        double* out = const_cast<double*>(s.data);
        const TA_RetCode r = out ? func(0, end - start, hlc[0], hlc[1], hlc[2], period, &beg, &nb, out)
                                 : TA_BAD_PARAM;
        if (r == TA_SUCCESS && nb > 0)
            setComputed(s, start + beg, nb);
        else
            setEmpty(s);
    };
    directional(1, TA_PLUS_DI);
    directional(2, TA_MINUS_DI);
    return eNoError;
}

namespace {

// Never null, since setRandomColourSource replaces null with the default; colourForOutput
// therefore calls it unchecked.
CtRandomColourSource gRandomColour = &timeSeededRandomColour;

// A series id that is a fixed level, with no indicator and no output index. The default drawables
// use it for bases and lines such as RSI's 70 and 30.
CtSeriesId constantId(double value)
{
    return CtSeriesId(eConstant, nullptr, -1, value);
}

// The drawable kind and colour that an output without a layout of its own gets, by its
// display flags and its name.
CtDrawable* drawableForFlags(int flags)
{
    // The first matching flag wins, so an output flagged both as line and as histogram is drawn as
    // a line. Without any known flag it becomes a solid curve.
    if (flags & TA_OUT_LINE) return new CtSolidCurve;
    if (flags & TA_OUT_DOT_LINE) return new CtDottedCurve;
    if (flags & TA_OUT_DASH_LINE) return new CtLongDashCurve;
    if (flags & TA_OUT_DOT) return new CtDottedCurve;
    if (flags & TA_OUT_HISTO) return new CtHistogram;
    return new CtSolidCurve;
}

wxColour colourForOutput(const char* paramName, int flags)
{
    const std::string n = paramName ? paramName : "";
    // Name rules and flag rules are interleaved, and the order decides. A histogram named with
    // Signal is red, not yellow, and UpperBand is green because it contains Up. The match is
    // case-sensitive.
    if (n.find("Signal") != std::string::npos) return wxColour(255, 0, 0);
    if (n.find("Up") != std::string::npos) return wxColour(0, 255, 0);
    if (n.find("Down") != std::string::npos) return wxColour(255, 0, 0);
    if (flags & TA_OUT_HISTO) return wxColour(200, 200, 0);
    if (n.find("Lead") != std::string::npos) return wxColour(255, 0, 0);
    if (flags & (TA_OUT_DOT_LINE | TA_OUT_DASH_LINE | TA_OUT_DOT)) return wxColour(255, 0, 0);
    return gRandomColour();
}

} // namespace

CtRandomColourSource setRandomColourSource(CtRandomColourSource source)
{
    // Handing back the earlier source lets a caller install one for a while and then restore it.
    const CtRandomColourSource previous = gRandomColour;
    gRandomColour = source ? source : &timeSeededRandomColour;
    return previous;
}

wxColour timeSeededRandomColour()
{
    // Seeding restarts the sequence of std::rand for the whole program, not just for colours.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const int red = std::rand() % 255;
    const int green = std::rand() % 255;
    const int blue = std::rand() % 255;
    return wxColour(red, green, blue);
}

CtDrawableVector TaLibIndicator::createDefaultDrawables()
{
    static const CtAtom kData("DATA"), kCliff("CLIFF"), kBase("BASE"), kLower("LOWER_CLIFF"),
        kUpper("UPPER_CLIFF"), kYOffset("YOffset"), kSar("SAR"), kColor("COLOR");
    CtDrawableVector result;
    if (!info) return result;
    auto output = [this](unsigned i) { return makeIndicatorSeriesId(this, i); };
    // Held at once, coloured by a one-colour scheme, appended.
    auto add = [&result](CtDrawable* drawable, const wxColour& colour) {
        // The raw pointer returned to the caller stays valid because result holds a reference; the
        // series are set through it after the drawable is already in the list.
        CtObjectSmartPtr<CtDrawable> held(drawable);
        CtObjectSmartPtr<CtColorScheme> scheme(new CtUniColorScheme(*wxBLACK));
        scheme->setColor(kColor, colour);
        held->setColorScheme(scheme.get());
        result.push_back(held);
        return drawable;
    };
    const std::string fn = info->name;

    if (fn == "BBANDS" || fn == "ACCBANDS") {
        // Output 0 is the upper band, 1 the middle and 2 the lower one. The filled band spans 2 to
        // 0, and only BBANDS also gets lines along its edges.
        CtDrawable* band = add(new CtMountainBand, fn == "BBANDS" ? wxColour(231, 231, 190)
                                                                   : wxColour(220, 220, 0));
        band->setSeries(kLower, output(2));
        band->setSeries(kUpper, output(0));
        add(new CtShortDashCurve, wxColour(175, 175, 145))->setSeries(kData, output(1));
        if (fn == "BBANDS") {
            add(new CtSolidCurve, *wxRED)->setSeries(kData, output(0));
            add(new CtSolidCurve, *wxBLUE)->setSeries(kData, output(2));
        }
    } else if (fn == "ADX") {
        // Two areas over the same ADX output, one rising from 0 and one from 20, so the part above
        // 20 gets a colour of its own.
        for (double base : {0.0, 20.0}) {
            CtDrawable* m = add(new CtMountain, base == 0.0 ? wxColour(228, 228, 200) : wxColour(255, 255, 0));
            m->setSeries(kBase, constantId(base));
            m->setSeries(kCliff, output(0));
        }
        add(new CtSolidCurve, *wxBLACK)->setSeries(kData, output(0));
        add(new CtSolidCurve, *wxGREEN)->setSeries(kData, output(1));
        add(new CtSolidCurve, *wxRED)->setSeries(kData, output(2));
    } else if (fn == "RSI") {
        add(new CtHorzLine(wxPENSTYLE_DOT), wxColour(10, 0, 0))->setSeries(kYOffset, constantId(70.0));
        // Fills between the curve and the 70 level; its counterpart below is the inverted kind
        // based at 30, for the part under that level.
        CtDrawable* upper = add(new CtMountain, wxColour(255, 0, 0));
        upper->setSeries(kBase, constantId(70.0));
        upper->setSeries(kCliff, output(0));
        add(new CtHorzLine(wxPENSTYLE_DOT), wxColour(0, 10, 0))->setSeries(kYOffset, constantId(30.0));
        CtDrawable* lower = add(new CtInvertedMountain, wxColour(0, 255, 0));
        lower->setSeries(kBase, constantId(30.0));
        lower->setSeries(kCliff, output(0));
        add(new CtSolidCurve, *wxBLACK)->setSeries(kData, output(0));
    } else if (fn == "SAR" || fn == "SAREXT") {
        // Built without the add helper because the colour scheme is not a single colour: it reads
        // the SAR output itself and so needs its own series, the same one as the marks.
        CtObjectSmartPtr<CtDrawable> marks(new CtMarks);
        marks->setSeries(kData, output(0));
        CtObjectSmartPtr<CtColorScheme> scheme(new CtSarColorScheme);
        scheme->setSeries(kSar, output(0));
        marks->setColorScheme(scheme.get());
        result.push_back(marks);
    } else if (fn == "STOCH" || fn == "STOCHF") {
        add(new CtSolidCurve, *wxBLUE)->setSeries(kData, output(0));
        add(new CtSolidCurve, *wxRED)->setSeries(kData, output(1));
    } else {
        for (unsigned i = 0; i < info->nbOutput; ++i) {
            const TA_OutputParameterInfo* out = nullptr;
            if (CtTaCatalog::getOutputParameterInfo(function, i, &out) != TA_SUCCESS || !out) continue;
            const int flags = static_cast<int>(out->flags);
            const wxColour colour = colourForOutput(out->paramName, flags);
            add(drawableForFlags(flags), colour)->setSeries(kData, output(i));
        }
    }
    return result;
}

const CtDrawableVector& TaLibIndicator::getDrawables(bool createDefaults)
{
    // The defaults are stored, not rebuilt per call, so randomly chosen colours stay put. An empty
    // list set through setDrawables also counts as missing and gets defaults at the next request
    // that allows them.
    if (drawables.empty() && createDefaults) drawables = createDefaultDrawables();
    return drawables;
}

int TaLibIndicator::setDrawables(const CtDrawableVector& list)
{
    // Copy first: the list may be our own.
    CtDrawableVector copy = list;
    // The old drawables move into the local copy and are released on return, when the member
    // already holds the new list.
    drawables.swap(copy);
    return eNoError;
}

bool TaLibIndicator::configure(int flags)
{
    // With neither parameters nor outputs there is nothing to show, which counts as success
    // without opening a dialog.
    if (getOptParams().empty() && getOutputNames().empty()) return true;
    return configureIndicator(this, paramRowSpecs(function), flags);
}

wxString whyIndicatorDrawsNothing(const CtIndicator& indicator)
{
    // Indicators of other classes have no catalog rows to check against, so they give an empty
    // message.
    const auto* ta = dynamic_cast<const TaLibIndicator*>(&indicator);
    if (!ta)
        return wxString();
    const std::vector<CtParamRowSpec> rows = paramRowSpecs(ta->getFunction());
    const Corv_vector<CtOptParam>& params = indicator.getOptParams();
    // Row i describes parameter i. The loop stops at the shorter list and returns at the first
    // refused value, so later ones surface only after that one is corrected. List parameters are
    // passed over, as only ranges can be left.
    for (std::size_t i = 0; i < rows.size() && i < params.size(); ++i) {
        const CtParamRowSpec& row = rows[i];
        if (row.kind != CtParamRowKind::eIntegerRange && row.kind != CtParamRowKind::eRealRange)
            continue;
        // The text the row would show for the stored value, so the check is the dialog's own.
        const wxString shown = paramRowText(row, params[i].value);
        const CtParamCheck check = checkParamText(row, shown, shown, params[i].value);
        if (!check.ok)
            return check.message;
    }
    return wxString();
}

wxString indicatorsDrawingNothing(const std::vector<const CtIndicator*>& indicators)
{
    wxString lines;
    for (const CtIndicator* indicator : indicators) {
        if (!indicator)
            continue;
        const wxString why = whyIndicatorDrawsNothing(*indicator);
        if (!why.empty())
            lines += wxString::Format("%s: %s\n", indicator->getLabel(), why);
    }
    // Stays empty without the heading, which is how warnOfIndicatorsDrawingNothing knows to show
    // no message box.
    if (lines.empty())
        return lines;
    return _("These indicators draw nothing until a parameter is changed with Configure Indicator:") + "\n\n" +
           lines;
}

void warnOfIndicatorsDrawingNothing(const std::vector<const CtIndicator*>& indicators)
{
    const wxString text = indicatorsDrawingNothing(indicators);
    if (!text.empty())
        ctMessageBox(text, CT_PRODUCT_TITLE, wxOK | wxICON_WARNING);
}

Corv_vector<CtObjectSmartPtr<TaLibIndicator>> createTaLibIndicators()
{
    Corv_vector<CtObjectSmartPtr<TaLibIndicator>> result;
    TA_StringTable* groups = nullptr;
    if (CtTaCatalog::groupTableAlloc(&groups) != TA_SUCCESS) return result;

    // Variants and parts of indicators that are offered in their complete form, helpers and
    // an unfinished oscillator: they stay in the catalog but are never offered.
    std::set<const CtTaFunction*> excluded;
    for (const char* n : {"DX", "MACDFIX", "RMO", "MINUS_DI", "MINUS_DM", "PLUS_DI", "PLUS_DM",
                          "NVIMA", "PVIMA", "PVI_MACD", "BETA", "CORREL", "TRANGE"}) {
        const CtTaFunction* h = nullptr;
        // Exclusion works on function handles, so the later test is a pointer lookup. A name the
        // catalog does not know is simply not added.
        if (CtTaCatalog::getFuncHandle(n, &h) == TA_SUCCESS) excluded.insert(h);
    }
    for (unsigned g = 0; g < groups->size; ++g) {
        // Points into the group table, so that table may be freed only after the loop over all
        // groups.
        const char* group = groups->string[g];
        if (!std::strcmp(group, "Pattern Recognition") || !std::strcmp(group, "Math Operators") ||
            !std::strcmp(group, "Math Transform") || !std::strcmp(group, "Statistic Functions"))
            continue;
        TA_StringTable* funcs = nullptr;
        // A group whose table cannot be had is skipped and the others are still offered; nothing
        // was allocated, so there is nothing to free.
        if (CtTaCatalog::funcTableAlloc(group, &funcs) != TA_SUCCESS) continue;
        for (unsigned i = 0; i < funcs->size; ++i) {
            const CtTaFunction* h = nullptr;
            if (CtTaCatalog::getFuncHandle(funcs->string[i], &h) != TA_SUCCESS || excluded.count(h))
                continue;
            result.push_back(CtObjectSmartPtr<TaLibIndicator>(new TaLibIndicator(h)));
        }
        CtTaCatalog::funcTableFree(funcs);
    }
    CtTaCatalog::groupTableFree(groups);
    return result;
}

void addTaLibIndicators(CtIndicatorRegistry& registry)
{
    // The temporary list lives until the loop ends and then drops its references, so a prototype
    // lives on only where something else holds it.
    for (const CtObjectSmartPtr<TaLibIndicator>& prototype : createTaLibIndicators())
        registry.addIndicator(prototype.get());
}
