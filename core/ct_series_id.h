// The identity of a data series and the description of a drawable's data parameter.
#pragma once

#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_object.h"

#include <cstdint>

#include <wx/string.h>

class CtIndicator;

/// Orders atoms by id (the atom converts to both a number and a text, so < alone is ambiguous).
struct CtAtomLess {
    bool operator()(const CtAtom& a, const CtAtom& b) const { return unsigned(a) < unsigned(b); }
};

/// The kind of a series id and the bits of a parameter's kind mask.
enum CtSeriesKind {
    eOpen = 0x100,
    eHigh = 0x200,
    eLow = 0x400,
    eClose = 0x800,
    eVolume = 0x1000,
    eOpenInterest = 0x2000,
    eIndicatorOutput = 0x4000,
    eConstant = 0x8000
};

/// Names a series: a price column, one output of an indicator, or a constant.
class CT_API CtSeriesId {
public:
    /// The invalid default {eIndicatorOutput, null, -1, 0.0}.
    CtSeriesId();
    CtSeriesId(int kind, CtIndicator* indicator, int outputIndex, double value);
    CtSeriesId(const CtSeriesId& other);
    CtSeriesId& operator=(const CtSeriesId& other);
    ~CtSeriesId();

    /// True when the id names no series (see the kinds above).
    bool isInvalid() const;

    std::int32_t kind;
    CtObjectSmartPtr<CtIndicator> indicator;
    std::int32_t outputIndex;
    double value;
};

/// The one shared invalid id that lookups of unbound parameters return.
CT_API const CtSeriesId& invalidSeriesId();
/// An id of output index of the indicator, or one with a null indicator and index -1 when out of range.
CT_API CtSeriesId makeIndicatorSeriesId(CtIndicator* indicator, unsigned index);

/// One data parameter of a drawable or colour scheme.
struct CtDataInfo {
    CtAtom key;
    wxString displayName;
    std::int32_t kindMask;
};
