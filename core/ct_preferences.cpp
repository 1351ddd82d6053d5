/*
 * Holds the preferences as plain globals and moves them between memory and the /global group of a
 * wxConfigBase. Reading passes each global as its own default, so an absent key leaves the present
 * value standing. The default template is reached only through the function pointers in
 * gTemplateSteps, so setDefaultTemplateSteps has to run before readGlobalVars if the named
 * template is to be loaded.
 */
#include "ct_preferences.h"

#include "wx_config_ex.h"

#include <wx/config.h>

#include <algorithm>

bool showTooltip = true;
bool showLegends = true;
wxString defaultTemplateFileName;
bool useDefaultTemplate = true;
long priceObjType = 3;
long mainZoneHeight = 300;
long volmZoneHeight = 100;
long indcZoneHeight = 75;

namespace {

CtDefaultTemplateSteps gTemplateSteps;

const char* const kGroup = "/global";

// A hand-edited or damaged store must not give charts a style that does not exist or a zone
// that cannot be drawn; out-of-range values are pulled to the nearest valid one.
void readClamped(wxConfigBase* config, const char* key, long& value, long lo, long hi)
{
    value = readClampedLong(config, key, value, lo, hi);
}

} // namespace

void setDefaultTemplateSteps(const CtDefaultTemplateSteps& steps)
{
    gTemplateSteps = steps;
}

void releaseDefaultTemplate()
{
    if (gTemplateSteps.release)
        gTemplateSteps.release();
}

void readGlobalVars(wxConfigBase* config)
{
    if (!config)
        return;
    const wxString saved = config->GetPath();
    config->SetPath(kGroup);
    config->Read("showTooltip", &showTooltip, showTooltip);
    config->Read("showLegends", &showLegends, showLegends);
    config->Read("defaultTemplateFileName", &defaultTemplateFileName, defaultTemplateFileName);
    // This runs before the keys below are read, so load still sees the earlier useDefaultTemplate,
    // price style and zone heights. An empty name skips the load but does not release a template
    // loaded before.
    if (!defaultTemplateFileName.empty() && gTemplateSteps.load)
        gTemplateSteps.load(defaultTemplateFileName);
    config->Read("useDefaultTemplate", &useDefaultTemplate, useDefaultTemplate);
    // A stored style of 9 becomes 3, and a stored height of 0 becomes 1.
    readClamped(config, "priceObjType", priceObjType, kMinPriceObjType, kMaxPriceObjType);
    readClamped(config, "mainZoneHeight", mainZoneHeight, kMinZoneHeight, kMaxZoneHeight);
    readClamped(config, "volmZoneHeight", volmZoneHeight, kMinZoneHeight, kMaxZoneHeight);
    readClamped(config, "indcZoneHeight", indcZoneHeight, kMinZoneHeight, kMaxZoneHeight);
    config->SetPath(saved);
}

void writeGlobalVars(wxConfigBase* config)
{
    if (!config)
        return;
    const wxString saved = config->GetPath();
    config->SetPath(kGroup);
    config->Write("showTooltip", showTooltip);
    config->Write("showLegends", showLegends);
    config->Write("defaultTemplateFileName", defaultTemplateFileName);
    config->Write("useDefaultTemplate", useDefaultTemplate);
    config->Write("priceObjType", priceObjType);
    config->Write("mainZoneHeight", mainZoneHeight);
    config->Write("volmZoneHeight", volmZoneHeight);
    config->Write("indcZoneHeight", indcZoneHeight);
    config->SetPath(saved);
}
