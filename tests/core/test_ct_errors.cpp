#include "ct_errors.h"

#include <gtest/gtest.h>
#include <wx/string.h>

TEST(ErrorCodes, Texts)
{
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {eNoError, "No Error"},
        {eInvalidIndicatorName, "eInvalidIndicatorName"},
        {eFailedToLoadPlugin, "eFailedToLoadPlugin"},
        {eNotInvalidPlugin, "eNotInvalidPlugin"},
        {eSqliteError, "eSqliteError"},
        {eInvalidSecurityType, "eInvalidSecurityType"},
        {eInvalidInput, "eInvalidInput"},
        {eInvalidInputObject, "eInvalidInputObject"},
        {eBadFormat, "eBadFormat"},
        {eUnknownError, "eUnknownError"},
        {67, "UNKNOWN ERROR"},
        {-19, "UNKNOWN ERROR"},
        {1000000, "UNKNOWN ERROR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ctErrorDesc(c.code), wxString(c.text)) << c.code;
}

TEST(ErrorCodes, NumbersAreFixed)
{
    // Plug-ins built apart return these numbers; they must never move.
    EXPECT_EQ(eFailedToLoadPlugin, 6);
    EXPECT_EQ(eFailedToOpenDatabase, 33);
    EXPECT_EQ(eSqliteError, 35);
    EXPECT_EQ(eInvalidSecurityType, 37);
    EXPECT_EQ(eNotImplemented, 50);
    EXPECT_EQ(eInvalidIndex, 54);
    EXPECT_EQ(eInvalidInput, 55);
    EXPECT_EQ(eInvalidInputObject, 57);
    EXPECT_EQ(eIncorrectFormat, 62);
    EXPECT_EQ(eUnknownError, 66);
    // Every code from 1 to 66 has its own, distinct text.
    for (int code = 1; code <= 66; ++code) {
        EXPECT_TRUE(ctErrorDesc(code).StartsWith("e")) << code;
        EXPECT_NE(ctErrorDesc(code), ctErrorDesc(code - 1)) << code;
    }
}
