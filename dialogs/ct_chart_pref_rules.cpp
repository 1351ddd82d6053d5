/*
 * Decides which preference is reported as wrong, with what message, and what becomes of the
 * default template, all without touching a window.
 */
#include "ct_chart_pref_rules.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace CtChartPrefRules {

CtPrefField firstFailedCheck(const CtChartPrefValues& values)
{
    if (values.mainZoneHeight <= 0)
        return ePriceZoneHeight;
    if (values.volmZoneHeight <= 0)
        return eVolumeZoneHeight;
    if (values.indcZoneHeight <= 0)
        return eIndicatorZoneHeight;
    // An empty template text passes, since it means no default template; only a typed name has to
    // exist.
    if (!values.templateText.empty() && !wxFileName::FileExists(values.templateText))
        return eTemplateFile;
    return eNoField;
}

wxString checkMessage(CtPrefField field, const CtChartPrefValues& values)
{
    switch (field) {
    case ePriceZoneHeight:
        return _("Incorrect main zone height.");
    case eVolumeZoneHeight:
        return _("Incorrect volume zone height.");
    case eIndicatorZoneHeight:
        return _("Incorrect indicator zone height.");
    case eTemplateFile:
        return wxString::Format(_("File '%s' is not valid."), values.templateText);
    default:
        return wxString();
    }
}

CtTemplateAction templateAction(const wxString& text, const wxString& currentFileName)
{
    const wxFileName chosen(text);
    if (!chosen.IsOk())
        return eDropTemplate;
    // Compared as file names, not as strings, so two spellings of one path count as the same file.
    // With no current template, a valid name is loaded.
    if (!currentFileName.empty() && chosen.SameAs(wxFileName(currentFileName)))
        return eKeepTemplate;
    return eLoadTemplate;
}

} // namespace CtChartPrefRules
