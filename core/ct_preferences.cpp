#include "ct_preferences.h"

#include "ct_application.h"
#include "ct_errors.h"
#include "ct_message_box.h"
#include "ct_talib_indicator.h"
#include "ct_template.h"
#include "wx_config_ex.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>

bool showTooltip = true;
bool showLegends = true;
wxString defaultTemplateFileName;
bool useDefaultTemplate = true;
long priceObjType = 3;
long mainZoneHeight = 300;
long volmZoneHeight = 100;
long indcZoneHeight = 75;

CtObjectSmartPtr<CtTemplate> gDefaultTemplate;

namespace {

const char* const kGroup = "/global";

// A hand-edited or damaged store must not give charts a style that does not exist or a zone
// that cannot be drawn; out-of-range values are pulled to the nearest valid one.
void readClamped(wxConfigBase* config, const char* key, long& value, long lo, long hi)
{
    value = readClampedLong(config, key, value, lo, hi);
}

} // namespace

void setDefaultTemplate(CtTemplate* t)
{
    gDefaultTemplate = t;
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
    if (!defaultTemplateFileName.empty()) {
        // A template that does not load is reported and skipped: it must neither stop the
        // program from starting nor pose as the default for every new chart.
        CtObjectSmartPtr<CtTemplate> t(new CtTemplate);
        const int rc = t->loadFromFile(wxFileName(defaultTemplateFileName));
        if (rc == eNoError) {
            setDefaultTemplate(t);
            warnOfIndicatorsDrawingNothing(indicatorsOf(*t));
        } else
            ctMessageBox(wxString::Format(_("The default template could not be loaded:\n%s\n%s%s"),
                                          defaultTemplateFileName, _("Error description: "), ctErrorDesc(rc)),
                         CT_PRODUCT_TITLE, wxOK | wxICON_ERROR);
    }
    config->Read("useDefaultTemplate", &useDefaultTemplate, useDefaultTemplate);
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
