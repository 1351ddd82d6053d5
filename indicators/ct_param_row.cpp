/*
 * Turns TA-Lib's descriptions of optional inputs into row specs and converts between parameter
 * values and what a row shows. paramRowSpecs builds the specs through fromInfo; paramRowText,
 * paramRowEntry and paramSpinRange go from value to control, checkParamText and checkParamChoice
 * back from control to value. Numbers are compared with the bounds as doubles and become an int
 * only after passing. A refused input comes back as a translated message, not as a value.
 */
#include "ct_param_row.h"

#include "ct_ta_catalog.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// type and the member filled in must agree, here as in realValue.
CtValue intValue(int v)
{
    CtValue value{};
    value.type = eInt32;
    value.value.i32 = v;
    return value;
}

CtValue realValue(double v)
{
    CtValue value{};
    value.type = eDouble;
    value.value.d = v;
    return value;
}

CtParamCheck failed(const wxString& message)
{
    CtParamCheck check;
    check.message = message;
    return check;
}

CtParamCheck accepted(const CtValue& value)
{
    CtParamCheck check;
    check.ok = true;
    check.value = value;
    return check;
}

// Bounds messages: the real rows quote the name, the spin rows do not.
CtParamCheck checkBounds(const CtParamRowSpec& spec, const CtValue& value)
{
    const bool real = spec.kind == CtParamRowKind::eRealRange;
    const double v = valueToDouble(value);
    // NaN compares false with both bounds, yet no calculation can use it.
    if (std::isnan(v))
        return failed(real ? wxString::Format(_("Value of '%s' can only be a real number."), spec.displayName)
                           : wxString::Format(_("Value of %s can only be a whole number."), spec.displayName));
    // Both bounds are inclusive: with bounds 2 to 100000, 2 passes and 1 is refused with a message
    // naming 2.00.
    if (v < spec.min)
        return failed(wxString::Format(real ? _("Value of '%s' cannot be less than %.2lf")
                                            : _("Value of %s cannot be less than %.2lf"),
                                       spec.displayName, spec.min));
    if (v > spec.max)
        return failed(wxString::Format(real ? _("Value of '%s' cannot be more than %.2lf")
                                            : _("Value of %s cannot be more than %.2lf"),
                                       spec.displayName, spec.max));
    // The value keeps the type it came with; for spin rows checkParamText turns it into an int
    // afterwards.
    return accepted(value);
}

} // namespace

CtParamRowSpec CtParamRowSpec::fromInfo(const TA_OptInputParameterInfo& info)
{
    CtParamRowSpec spec;
    spec.displayName = wxString::FromUTF8(info.displayName ? info.displayName : "");
    spec.defaultValue = info.defaultValue;
    switch (info.type) {
    case TA_OptInput_RealRange:
        spec.kind = CtParamRowKind::eRealRange;
        // Without a data set the whole double range is open. The lowest double is -max(), as min()
        // is the smallest positive normal one.
        spec.min = -std::numeric_limits<double>::max();
        spec.max = std::numeric_limits<double>::max();
        if (const auto* range = static_cast<const TA_RealRange*>(info.dataSet)) {
            spec.min = range->min;
            spec.max = range->max;
        }
        break;
    case TA_OptInput_IntegerRange:
        spec.kind = CtParamRowKind::eIntegerRange;
        spec.min = std::numeric_limits<int>::min();
        spec.max = std::numeric_limits<int>::max();
        if (const auto* range = static_cast<const TA_IntegerRange*>(info.dataSet)) {
            spec.min = range->min;
            spec.max = range->max;
        }
        break;
    // Without a data set the list stays empty, and checkParamChoice then refuses any selection.
    case TA_OptInput_RealList:
        spec.kind = CtParamRowKind::eRealList;
        if (const auto* list = static_cast<const TA_RealList*>(info.dataSet))
            for (unsigned i = 0; i < list->nbElement; ++i)
                spec.entries.emplace_back(wxString::FromUTF8(list->data[i].string), list->data[i].value);
        break;
    case TA_OptInput_IntegerList:
        spec.kind = CtParamRowKind::eIntegerList;
        // The integers are held as doubles, which is exact for 32-bit values, so casting back
        // loses nothing.
        if (const auto* list = static_cast<const TA_IntegerList*>(info.dataSet))
            for (unsigned i = 0; i < list->nbElement; ++i)
                spec.entries.emplace_back(wxString::FromUTF8(list->data[i].string), list->data[i].value);
        break;
    default:
        spec.kind = CtParamRowKind::eOther;
        break;
    }
    return spec;
}

wxString paramRowText(const CtParamRowSpec& spec, const CtValue& value)
{
    if (spec.kind == CtParamRowKind::eRealRange)
        return wxString::Format("%.2lf", valueToDouble(value));
    // Formatted as a double, so a stored number past the int range is still shown as it is.
    if (spec.kind == CtParamRowKind::eIntegerRange)
        return wxString::Format("%.0lf", valueToDouble(value));
    return wxEmptyString;
}

int paramRowEntry(const CtParamRowSpec& spec, const CtValue& value)
{
    for (size_t i = 0; i < spec.entries.size(); ++i) {
        const double entry = spec.entries[i].second;
        // Integer lists compare truncated values, so a stored 3.7 selects the entry 3; real lists
        // need exact equality. The first match wins when entries repeat.
        const bool match = spec.kind == CtParamRowKind::eIntegerList
                               ? int(entry) == int(valueToDouble(value))
                               : entry == valueToDouble(value);
        if (match)
            return int(i);
    }
    // Equals wxNOT_FOUND, so the control shows no selection.
    return -1;
}

CtParamCheck checkParamText(const CtParamRowSpec& spec, const wxString& text, const wxString& shownText,
                            const CtValue& current)
{
    const bool real = spec.kind == CtParamRowKind::eRealRange;
    // List rows belong to checkParamChoice; here they are accepted as 0 with the text ignored.
    if (!real && spec.kind != CtParamRowKind::eIntegerRange)
        return accepted(intValue(0));
    // Compared before trimming or parsing. A stored 0.126 shows as "0.13", and if left alone it
    // comes back as 0.126.
    if (text == shownText) {
        // Checked as a double first: a stored NaN or a number past the int range has no int.
        const double stored = valueToDouble(current);
        const CtParamCheck bounds = checkBounds(spec, realValue(stored));
        if (real || !bounds.ok)
            return bounds;
        return accepted(intValue(int(stored)));
    }

    // Trim changes the string it is called on, hence the copy.
    const wxString typed = wxString(text).Trim(true).Trim(false);
    if (real) {
        double v = 0.0;
        if (typed.empty() || !typed.ToDouble(&v) || std::isnan(v))
            return failed(wxString::Format(_("Value of '%s' can only be a real number."), spec.displayName));
        return checkBounds(spec, realValue(v));
    }
    // The text is what the user typed, before the control clamped it into its range: checking
    // it is the only way to tell the user which bound the number broke, or that it was none.
    long v = 0;
    // ToLong must consume the whole text, so "2.5" and "12x" are refused rather than cut short.
    if (typed.empty() || !typed.ToLong(&v))
        return failed(wxString::Format(_("Value of %s can only be a whole number."), spec.displayName));
    // Checked as the long it was typed as: a number past the int range must not wrap into the bounds.
    const CtParamCheck bounds = checkBounds(spec, realValue(double(v)));
    // fromInfo keeps integer bounds within the int range, so the cast is exact once they have
    // passed.
    return bounds.ok ? accepted(intValue(int(v))) : bounds;
}

CtParamCheck checkParamChoice(const CtParamRowSpec& spec, int selection)
{
    if (spec.kind != CtParamRowKind::eRealList && spec.kind != CtParamRowKind::eIntegerList)
        return accepted(intValue(0));
    // Catches wxNOT_FOUND as well as an index past the end.
    if (selection < 0 || size_t(selection) >= spec.entries.size())
        return failed(wxString::Format(_("Invalid value of %s."), spec.displayName));
    const double v = spec.entries[size_t(selection)].second;
    return accepted(spec.kind == CtParamRowKind::eRealList ? realValue(v) : intValue(int(v)));
}

// With bounds 1 to 100000, a stored 250000 gives 1 to 250000 and a stored 0 gives 0 to 100000.
// Widening affects the display only: checkParamText still applies the row's own bounds.
std::pair<int, int> paramSpinRange(const CtParamRowSpec& spec, const CtValue& value)
{
    const double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    const double v = valueToDouble(value);
    // The argument order matters for NaN: std::min and std::max return their first argument when
    // the comparison is false, so the row's bounds stay.
    const double lo = std::max(lowest, std::min(spec.min, v));
    const double hi = std::min(highest, std::max(spec.max, v));
    return {int(lo), int(hi)};
}

std::vector<CtParamRowSpec> paramRowSpecs(const CtTaFunction* function)
{
    std::vector<CtParamRowSpec> specs;
    const TA_FuncInfo* info = nullptr;
    // A null function or a failed lookup yields no rows, just like a function without optional
    // inputs.
    if (!function || CtTaCatalog::getFuncInfo(function, &info) != TA_SUCCESS || !info)
        return specs;
    for (unsigned i = 0; i < info->nbOptInput; ++i) {
        const TA_OptInputParameterInfo* in = nullptr;
        // An input whose description cannot be had adds no row, so the result may be shorter than
        // nbOptInput.
        if (CtTaCatalog::getOptInputParameterInfo(function, i, &in) == TA_SUCCESS && in)
            specs.push_back(CtParamRowSpec::fromInfo(*in));
    }
    return specs;
}
