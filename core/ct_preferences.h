// Program-wide preferences, kept in the configuration group "/global/" between runs.
#pragma once

#include "ct_defs.h"
#include "ct_object.h"

#include <wx/string.h>

class wxConfigBase;

/// Charts show tooltips (key "showTooltip", default true).
extern CT_API bool showTooltip;
/// New charts draw legends (key "showLegends", default true).
extern CT_API bool showLegends;
/// Full path of the default template file, empty for none (key "defaultTemplateFileName").
extern CT_API wxString defaultTemplateFileName;
/// New charts get the default template's indicators (key "useDefaultTemplate", default true).
extern CT_API bool useDefaultTemplate;
/// Price style of new charts: 1 line, 2 bar, 3 candle (key "priceObjType", default 3).
extern CT_API long priceObjType;
/// Main zone height of new charts in pixels (key "mainZoneHeight", default 300).
extern CT_API long mainZoneHeight;
/// Volume zone height of new charts in pixels (key "volmZoneHeight", default 100).
extern CT_API long volmZoneHeight;
/// Height of new indicator zones in pixels (key "indcZoneHeight", default 75).
extern CT_API long indcZoneHeight;

/// The range that stored price styles are brought into.
constexpr long kMinPriceObjType = 1, kMaxPriceObjType = 3;
/// The range that stored zone heights are brought into (that of the preferences page).
constexpr long kMinZoneHeight = 1, kMaxZoneHeight = 99999999;

/// What the preferences need of the default template that one of them names. The template
/// itself (gDefaultTemplate, ct_template.h) is kept by the templates, which stand above the
/// core and hand these steps over as the program starts.
struct CtDefaultTemplateSteps {
    /// Loads the file as the default template; one that does not load is reported and skipped.
    void (*load)(const wxString& fileName) = nullptr;
    /// Lets the default template go.
    void (*release)() = nullptr;
};
/// Takes the steps readGlobalVars and releaseDefaultTemplate carry out.
CT_API void setDefaultTemplateSteps(const CtDefaultTemplateSteps& steps);
/// Lets the program-wide default template go (nothing before the steps are handed over).
CT_API void releaseDefaultTemplate();
/// Reads the preferences from "/global/", each falling back to its current value, and loads
/// the default template they name (one that does not load is reported in a message box and
/// does not become the default); the store's path is kept.
CT_API void readGlobalVars(wxConfigBase* config);
/// Writes the preferences (not the template itself) to "/global/"; the store's path is kept.
CT_API void writeGlobalVars(wxConfigBase* config);
