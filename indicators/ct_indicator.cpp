/*
 * Sets up an indicator's drawables, builds the texts that name it and its outputs, and converts
 * tagged values to text, double or unsigned. The indicator and its drawables can hold each other:
 * the indicator owns the drawables, whose series bindings, and those of their colour schemes,
 * refer back to it. Teardown breaks that cycle once no other reference is left. The output label
 * builds on the indicator label, which in turn formats each parameter value.
 */
#include "ct_indicator.h"

#include "ct_color_scheme.h"
#include "ct_drawable.h"
#include "ct_errors.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Counts the bindings of a drawable or scheme that name this indicator.
template <class T>
unsigned bindingsTo(const T& holder, const CtIndicator* indicator)
{
    // Two keys bound to this indicator count as two, whichever outputs they name: teardown
    // compares the sum with the reference count, where each binding stands for one reference.
    unsigned count = 0;
    for (const CtDataInfo& info : holder.getParamInfos()) {
        const CtSeriesId& id = holder.getSeries(info.key);
        if (!id.isInvalid() && id.indicator.get() == indicator) ++count;
    }
    return count;
}

} // namespace

int CtIndicator::setup(const CtCalculator* calculator)
{
    if (!calculator) return eInvalidInputObject;
    // A copy: a drawable's setup must not see the list change under it.
    const CtDrawableVector drawables = getDrawables(true);
    for (const CtObjectSmartPtr<CtDrawable>& d : drawables) {
        if (!d) continue;
        // The first failure is returned at once, so the drawables after it are not set up.
        const int rc = d->setup(calculator);
        if (rc != eNoError) return rc;
    }
    return eNoError;
}

wxString CtIndicator::getLabel() const
{
    wxString label = static_cast<wxString>(getName());
    const Corv_vector<CtOptParam>& params = getOptParams();
    if (params.empty()) return label;
    label += "(";
    for (const CtOptParam& p : params) label += valueToText(p.value) + ", ";
    // Each value was followed by ", ", so the last two characters go: values 14 and 2.5 give "(14,
    // 2.50)".
    label.RemoveLast(2);
    label += ")";
    return label;
}

// Compares the references that come from the indicator's own drawables with the total count. With
// two drawables binding it once each, a count of 2 means nobody else holds it and the drawables
// are dropped; a count of 3 means an outside holder remains and nothing changes.
void CtIndicator::teardown() const
{
    const unsigned n = numRefs();
    if (n == 0) return;
    CtIndicator* self = const_cast<CtIndicator*>(this);
    const CtDrawableVector& drawables = self->getDrawables(false);
    // A drawable listed twice, or a scheme shared by two drawables, holds its bindings once and so
    // must be counted once.
    std::set<const CtObject*> visited;
    unsigned backReferences = 0;
    for (const CtObjectSmartPtr<CtDrawable>& d : drawables) {
        if (!d || d->numRefs() == 0 || !visited.insert(d.get()).second) continue;
        backReferences += bindingsTo(*d, this);
        const CtColorScheme* scheme = d->getColorScheme(false);
        if (scheme && visited.insert(scheme).second) backReferences += bindingsTo(*scheme, this);
    }
    // Only our own drawables still hold us: dropping them lets the count reach 0 in this release.
    if (backReferences == n) self->setDrawables(CtDrawableVector());
}

wxString valueToText(const CtValue& value)
{
    switch (value.type) {
    // Labels are made for every legend of every paint: a plain conversion, not a format.
    case eInt32: {
        // The longest int, "-2147483648", takes 11 characters, so this conversion cannot run out
        // of room.
        char text[16];
        const auto res = std::to_chars(text, text + sizeof(text), static_cast<int>(value.value.i32));
        return wxString(text, res.ptr - text);
    }
    // Always a '.', whatever the user's locale: ", " already separates the values of a label.
    case eDouble: {
        char text[64];
        const auto res = std::to_chars(text, text + sizeof(text), value.value.d,
                                       std::chars_format::fixed, 2);
        // Fixed notation writes every digit, so a value such as 1e80 overflows the buffer and
        // yields an empty text.
        return res.ec == std::errc() ? wxString(text, res.ptr - text) : wxString();
    }
    default: return wxString();
    }
}

double valueToDouble(const CtValue& value)
{
    switch (value.type) {
    case eInt32: return value.value.i32;
    case eUInt32: return value.value.u32;
    case eInt64: return static_cast<double>(value.value.i64);
    case eUInt64: return static_cast<double>(value.value.u64);
    case eFloat: return value.value.f;
    case eDouble: return value.value.d;
    default: return 0.0;
    }
}

std::uint32_t valueToUnsigned(const CtValue& value)
{
    auto truncated = [](double d) -> std::uint32_t {
        // Out-of-range reals would make the conversion undefined; they saturate instead.
        if (std::isnan(d)) return 0;
        if (d >= 9.2e18) return static_cast<std::uint32_t>(std::numeric_limits<std::int64_t>::max());
        if (d <= -9.2e18) return static_cast<std::uint32_t>(std::numeric_limits<std::int64_t>::min());
        // Going through a signed 64-bit integer keeps negative reals defined: -1.7 truncates to -1
        // and then wraps to 4294967295.
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(d));
    };
    switch (value.type) {
    // Negative integers wrap modulo 2^32, so casting the result back to a signed 32-bit integer
    // restores them.
    case eInt32: return static_cast<std::uint32_t>(value.value.i32);
    case eUInt32: return value.value.u32;
    case eInt64: return static_cast<std::uint32_t>(value.value.i64);
    case eUInt64: return static_cast<std::uint32_t>(value.value.u64);
    case eFloat: return truncated(value.value.f);
    case eDouble: return truncated(value.value.d);
    default: return 0;
    }
}

bool getIndicatorOutputLabel(const CtIndicator* indicator, unsigned index, wxString& label)
{
    if (!indicator) {
        label.clear();
        return true;
    }
    label = indicator->getLabel();
    const Corv_vector<CtAtom>& names = indicator->getOutputNames();
    // A sole output needs no suffix, and an index past the end falls back to the bare indicator
    // label.
    if (names.size() != 1 && index < names.size())
        label += "." + static_cast<wxString>(names[index]);
    return true;
}
