// The rules of the chart preferences page that need no window: the order of its checks and
// what OK does with the default template.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

namespace CtChartPrefRules {

/// The fields the page checks, in the order it checks them.
enum CtPrefField {
    eNoField = -1,
    ePriceZoneHeight = 0,
    eVolumeZoneHeight,
    eIndicatorZoneHeight,
    eTemplateFile,
};

/// What the page holds when OK is pressed.
struct CtChartPrefValues {
    long mainZoneHeight = 0;
    long volmZoneHeight = 0;
    long indcZoneHeight = 0;
    wxString templateText;
};

/// The first field that fails its check (heights must be above 0, a template text must name
/// an existing file), or eNoField.
CT_API CtPrefField firstFailedCheck(const CtChartPrefValues& values);
/// The message of a failed check (translated); the template's shows the text as typed.
CT_API wxString checkMessage(CtPrefField field, const CtChartPrefValues& values);

/// What OK does with the default template.
enum CtTemplateAction {
    eDropTemplate,  ///< empty text: no default template, an empty file name
    eLoadTemplate,  ///< another file: load it and make it the default
    eKeepTemplate,  ///< the same file as now: nothing changes, nothing is read again
};

/// The action for the template text, given the current default template's full path.
CT_API CtTemplateAction templateAction(const wxString& text, const wxString& currentFileName);

} // namespace CtChartPrefRules
