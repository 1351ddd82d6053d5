// Error codes returned across the whole program and its plug-ins, and their texts.
#pragma once

#include "ct_defs.h"

class wxString;

/// Result of every fallible operation: 0 is success. The numbers cross module
/// boundaries (plug-ins return them), so a code never changes its value; the history
/// database also returns negated SQLite result codes, which fall outside this list.
enum CtErrorCode : int {
    eNoError = 0,
    eInvalidIndicatorName = 1,
    eInvalidIndicatorGroupName = 2,
    eIndicatorNameAlreadyExists = 3,
    eIndicatorNotFound = 4,
    eEmptyIndicatorList = 5,
    eFailedToLoadPlugin = 6,
    eNotInvalidPlugin = 7,
    eInvalidTemplateName = 8,
    eErrorInSavingTemplate = 9,
    eErrorInOpeningTemplateFile = 10,
    eSyntaxErrorInTemplateFile = 11,
    eTemplateFolderAlreadyExists = 12,
    eInvalidTemplateFolderName = 13,
    eTemplateNameAlreadyExists = 14,
    eWindowIsAlreadyAddedToPane = 15,
    eWindowDoesNotExists = 16,
    eFailedToCreateWindow = 17,
    eFailedToCloseWindow = 18,
    eCouldNotCreateDirOnDisk = 19,
    eKeyAlreadyPresent = 20,
    eKeyNotPresent = 21,
    eValueStoredIsOfDifferentType = 22,
    eInvalidPriceHistory = 23,
    eMainZoneNotPresent = 24,
    ePriceObjectNotFound = 25,
    eWidthOfChartTooSmall = 26,
    eChartConfigurationNotValid = 27,
    eDataNotFound = 28,
    eDataTypeMismatch = 29,
    eInvalidCalculatorObject = 30,
    eParamNotSet = 31,
    eSeriesNotAvailable = 32,
    eFailedToOpenDatabase = 33,
    eNoActiveTransaction = 34,
    eSqliteError = 35,
    eDataProviderAlreadyRegistered = 36,
    eInvalidSecurityType = 37,
    eInvalidData = 38,
    eFailedToGetHistory = 39,
    eDataOutOfRange = 40,
    eInvalidSeriesId = 41,
    eSetupNotCalled = 42,
    eInvalidColorScheme = 43,
    eMountainBaseNotSet = 44,
    eHorzLineOffsetNotSet = 45,
    eInvalidSignal = 46,
    eCancelledByUser = 47,
    eDatabaseAlreadyInUse = 48,
    eFailedToOpenFile = 49,
    eNotImplemented = 50,
    eInvalidOperation = 51,
    eInvalidName = 52,
    eTypeMismatch = 53,
    eInvalidIndex = 54,
    eInvalidInput = 55,
    eInvalidObject = 56,
    eInvalidInputObject = 57,
    eObjNotPersistent = 58,
    eInconsistentData = 59,
    eObjectNotFound = 60,
    eObjectWithSameNameAlreadyExists = 61,
    eIncorrectFormat = 62,
    eInvalidCountry = 63,
    eRequiredFilesNotFound = 64,
    eBadFormat = 65,
    eUnknownError = 66,
};

/// Highest code that has a text of its own.
constexpr int ctLastErrorCode = eUnknownError;

/// Text of an error code through the translation lookup: "No Error" for 0, the code's own
/// name for 1..66, "UNKNOWN ERROR" for anything else (negative SQLite codes included).
CT_API wxString ctErrorDesc(int code);
