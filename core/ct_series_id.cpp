/*
 * Builds, copies and checks the ids that name a data series, with makeIndicatorSeriesId falling
 * back to an invalid id when the indicator is null or the index out of range.
 */
#include "ct_series_id.h"

#include "ct_indicator.h"

CtSeriesId::CtSeriesId() : kind(eIndicatorOutput), outputIndex(-1), value(0.0) {}

CtSeriesId::CtSeriesId(int kind, CtIndicator* indicator, int outputIndex, double value)
    : kind(kind), indicator(indicator), outputIndex(outputIndex), value(value)
{
}

CtSeriesId::CtSeriesId(const CtSeriesId& other) = default;

CtSeriesId& CtSeriesId::operator=(const CtSeriesId& other)
{
    kind = other.kind;
    outputIndex = other.outputIndex;
    value = other.value;
    indicator = other.indicator;
    return *this;
}

CtSeriesId::~CtSeriesId() = default;

bool CtSeriesId::isInvalid() const
{
    // Exactly one bit may be set: eHigh | eLow is 0x600, and 0x600 & 0x5ff leaves 0x400, so a
    // combined mask is refused.
    const unsigned k = static_cast<unsigned>(kind);
    if (k == 0 || (k & (k - 1)) != 0)
        return true;
    if (k > eIndicatorOutput)
        return k != eConstant;
    // The cast turns -1 into the largest unsigned value, so a negative index fails the same bound.
    if (k == eIndicatorOutput)
        return !indicator || static_cast<unsigned>(outputIndex) >= indicator->getOutputNames().size();
    return false;
}

const CtSeriesId& invalidSeriesId()
{
    static const CtSeriesId invalid;
    return invalid;
}

CtSeriesId makeIndicatorSeriesId(CtIndicator* indicator, unsigned index)
{
    if (indicator && index < indicator->getOutputNames().size())
        return CtSeriesId(eIndicatorOutput, indicator, static_cast<int>(index), 0.0);
    return CtSeriesId();
}
