/*
 * Turns an error code into text for the user by using it as an index into a table of names and
 * passing the result through the wxWidgets translation lookup. The table has to keep the order of
 * the enum in the header.
 */
#include "ct_errors.h"

#include <wx/intl.h>
#include <wx/string.h>

namespace {

// Indexed by code; each text is the code's own name, as message boxes show it.
const char* const kErrorTexts[] = {
    "No Error",
    "eInvalidIndicatorName",
    "eInvalidIndicatorGroupName",
    "eIndicatorNameAlreadyExists",
    "eIndicatorNotFound",
    "eEmptyIndicatorList",
    "eFailedToLoadPlugin",
    "eNotInvalidPlugin",
    "eInvalidTemplateName",
    "eErrorInSavingTemplate",
    "eErrorInOpeningTemplateFile",
    "eSyntaxErrorInTemplateFile",
    "eTemplateFolderAlreadyExists",
    "eInvalidTemplateFolderName",
    "eTemplateNameAlreadyExists",
    "eWindowIsAlreadyAddedToPane",
    "eWindowDoesNotExists",
    "eFailedToCreateWindow",
    "eFailedToCloseWindow",
    "eCouldNotCreateDirOnDisk",
    "eKeyAlreadyPresent",
    "eKeyNotPresent",
    "eValueStoredIsOfDifferentType",
    "eInvalidPriceHistory",
    "eMainZoneNotPresent",
    "ePriceObjectNotFound",
    "eWidthOfChartTooSmall",
    "eChartConfigurationNotValid",
    "eDataNotFound",
    "eDataTypeMismatch",
    "eInvalidCalculatorObject",
    "eParamNotSet",
    "eSeriesNotAvailable",
    "eFailedToOpenDatabase",
    "eNoActiveTransaction",
    "eSqliteError",
    "eDataProviderAlreadyRegistered",
    "eInvalidSecurityType",
    "eInvalidData",
    "eFailedToGetHistory",
    "eDataOutOfRange",
    "eInvalidSeriesId",
    "eSetupNotCalled",
    "eInvalidColorScheme",
    "eMountainBaseNotSet",
    "eHorzLineOffsetNotSet",
    "eInvalidSignal",
    "eCancelledByUser",
    "eDatabaseAlreadyInUse",
    "eFailedToOpenFile",
    "eNotImplemented",
    "eInvalidOperation",
    "eInvalidName",
    "eTypeMismatch",
    "eInvalidIndex",
    "eInvalidInput",
    "eInvalidObject",
    "eInvalidInputObject",
    "eObjNotPersistent",
    "eInconsistentData",
    "eObjectNotFound",
    "eObjectWithSameNameAlreadyExists",
    "eIncorrectFormat",
    "eInvalidCountry",
    "eRequiredFilesNotFound",
    "eBadFormat",
    "eUnknownError",
};

// Codes run from 0 to 66, so 67 texts are required. A forgotten entry, or a missing comma that
// merges two literals, stops the build; two swapped entries do not, because only the number is
// compared.
static_assert(sizeof(kErrorTexts) / sizeof(kErrorTexts[0]) == ctLastErrorCode + 1,
              "one text per error code");

} // namespace

wxString ctErrorDesc(int code)
{
    // Both ends are checked before indexing, since negative codes can arrive: -5 and 67 both get
    // the generic text.
    if (code < eNoError || code > ctLastErrorCode)
        return wxGetTranslation(wxString::FromAscii("UNKNOWN ERROR"));
    // Translated on each call, so the table stays plain ASCII and the text follows the current
    // locale.
    return wxGetTranslation(wxString::FromAscii(kErrorTexts[code]));
}
