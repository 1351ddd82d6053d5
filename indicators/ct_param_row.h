// One row of the indicator parameters page as plain data: what kind of control it shows, the
// bounds or list entries it accepts, and the rules by which its text becomes a parameter value.
#pragma once

#include "ct_defs.h"
#include "ct_indicator.h"

#include <wx/string.h>

#include <utility>
#include <vector>

struct CtTaFunction;
struct TA_OptInputParameterInfo;

/// The control a row shows, by the type of the library's optional input.
enum class CtParamRowKind {
    eRealRange,    ///< a text control
    eIntegerRange, ///< a spin control
    eRealList,     ///< a choice
    eIntegerList,  ///< a choice
    eOther         ///< no control of its own; always the integer 0
};

/// What a row accepts.
struct CT_API CtParamRowSpec {
    CtParamRowKind kind = CtParamRowKind::eOther;
    wxString displayName;
    double defaultValue = 0.0;
    double min = 0.0;
    double max = 0.0;
    /// The entries of a list: label and value.
    std::vector<std::pair<wxString, double>> entries;

    /// The row of one optional input of the library.
    static CtParamRowSpec fromInfo(const TA_OptInputParameterInfo& info);
};

/// The outcome of checking one row: a value, or the message that says why there is none.
struct CT_API CtParamCheck {
    bool ok = false;
    wxString message;
    CtValue value{};
};

/// The text a text or spin row shows for a value: two decimals for reals, the integer for spins.
CT_API wxString paramRowText(const CtParamRowSpec& spec, const CtValue& value);
/// The entry of a list row whose value equals the parameter's (integer resp. exact compare), or -1.
CT_API int paramRowEntry(const CtParamRowSpec& spec, const CtValue& value);
/// Checks the text of a text or spin row. Text equal to shownText (what the row was last given)
/// keeps current exactly: two decimals on screen must not round a stored 0.005 to 0.01. The value,
/// kept or typed, must lie within the row's bounds.
CT_API CtParamCheck checkParamText(const CtParamRowSpec& spec, const wxString& text, const wxString& shownText,
                                   const CtValue& current);
/// Checks the selection of a list row (wxNOT_FOUND when none).
CT_API CtParamCheck checkParamChoice(const CtParamRowSpec& spec, int selection);
/// The range a spin row gives its control to show value: the row's bounds, widened to hold a
/// stored value outside them (a file may carry one), so that the row shows it as it is.
CT_API std::pair<int, int> paramSpinRange(const CtParamRowSpec& spec, const CtValue& value);
/// The rows of every optional input of a catalog function, in order.
CT_API std::vector<CtParamRowSpec> paramRowSpecs(const CtTaFunction* function);
