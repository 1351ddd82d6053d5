// The indicator interface and the small value types of its parameters.
//
// The interface sits in the core because the calculator, the registry and the help reach
// indicators through it; the indicators and the chart engine implement and draw them
// (indicators/ct_indicator.cpp holds the members that work on drawables).
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "ct_series.h"

#include <cstdint>

#include <wx/string.h>

class CtCalculator;
class CtDrawable;

/// The tag of a CtValue; indicator parameters use only eInt32 and eDouble.
enum CtValueType {
    eInt32 = 0,
    eUInt32 = 1,
    eInt64 = 2,
    eUInt64 = 3,
    eFloat = 4,
    eDouble = 5
};

/// A tagged 8-byte value; only the member named by type is meaningful.
struct CtValue {
    std::int32_t type;
    union {
        std::int32_t i32;
        std::uint32_t u32;
        std::int64_t i64;
        std::uint64_t u64;
        float f;
        double d;
    } value;
};

/// One optional parameter: display name (also its XML key), hint and value.
struct CtOptParam {
    CtAtom name;
    wxString description;
    CtValue value;
};

/// Where a new instance of an indicator goes on a chart.
enum CtZoneType {
    eMainZone = 1,
    eVolumeZone = 2,
    eIndicatorZone = 3
};

/// The most indicators one chart holds besides its price and volume. Most indicators open a
/// zone of their own: 64 zones of a few pixels each already fill the tallest screen, every
/// indicator is computed and drawn at each layout, and the time grows with their number, so a
/// file asking for thousands would freeze the window for minutes without showing anything a
/// user could read. No chart or template saved by hand comes near it.
constexpr unsigned kMaxChartIndicators = 64;

typedef Corv_vector<CtObjectSmartPtr<CtDrawable>> CtDrawableVector;

/// An indicator: name, group, inputs, parameters, outputs, calculation and its drawables.
/// Shared through CtObjectSmartPtr; prototypes live in the registry, charts work on clones.
class CT_API CtIndicator : public CtObject {
public:
    /// A new copy (count 0); flag 1 copies the current parameters, flag 2 the drawables.
    virtual CtIndicator* clone(int flags) const = 0;
    /// The name, the registry key ("SMA", "PRICE").
    virtual CtAtom getName() const = 0;
    /// The group shown as a page of the selection dialog.
    virtual CtAtom getGroup() const = 0;
    /// One-line description.
    virtual const wxString& getDisplayText() const = 0;
    /// Placement of a new instance (a CtZoneType).
    virtual int getZoneType() const = 0;
    /// The series kinds the calculation reads, in order.
    virtual const Corv_vector<int>& getInputs() const = 0;
    /// The optional parameters with their default values.
    virtual const Corv_vector<CtOptParam>& getOptParamInfos() const = 0;
    /// The current parameter values, same order as the infos.
    virtual const Corv_vector<CtOptParam>& getOptParams() const = 0;
    /// Sets one current parameter: 54 bad index, 53 wrong value type, else 0.
    virtual int setOptParam(unsigned index, const CtValue& value) = 0;
    /// One name per output.
    virtual const Corv_vector<CtAtom>& getOutputNames() const = 0;
    /// Fills each output buffer from the inputs and sets each output's first bar and offset.
    virtual int calculate(const Corv_vector<CtSeries>& inputs, Corv_vector<CtSeries>& outputs) const = 0;
    /// A new set of drawables showing the outputs, bound to this indicator.
    virtual CtDrawableVector createDefaultDrawables() = 0;
    /// The drawables; an empty list is first filled with the defaults when createDefaults is set.
    virtual const CtDrawableVector& getDrawables(bool createDefaults) = 0;
    /// Replaces the drawables; 0.
    virtual int setDrawables(const CtDrawableVector& drawables) = 0;
    /// Lets the user edit it (flag 1 parameters, flag 2 graphics); true when accepted.
    virtual bool configure(int flags) = 0;

    /// Sets up every drawable (the defaults first when there are none): 57 without a
    /// calculator, else the first drawable's failure (the rest stay unprepared) or 0.
    int setup(const CtCalculator* calculator);
    /// The name, followed by the current parameter values: "SMA(30)", "BBANDS(20, 2.00, 2.00, 0)".
    wxString getLabel() const;

protected:
    CtIndicator() = default;
    CtIndicator(const CtIndicator& other) : CtObject(other) {}
    /// Drops the drawables when their bindings are all that still holds this indicator.
    void teardown() const override;
};

/// "%d" for eInt32, two decimals for eDouble (always with a '.'), empty for any other type.
CT_API wxString valueToText(const CtValue& value);
/// The member named by the type as a double (unsigned types stay positive); 0.0 for a bad type.
CT_API double valueToDouble(const CtValue& value);
/// The low 32 bits of the value (reals truncated toward zero first); 0 for a bad type.
CT_API std::uint32_t valueToUnsigned(const CtValue& value);
/// The indicator's label, with "." and the output's name for one output of several; always true.
CT_API bool getIndicatorOutputLabel(const CtIndicator* indicator, unsigned index, wxString& label);
