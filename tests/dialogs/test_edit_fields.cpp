// What the quote and split dialogs accept, and what they say about the rest.
#include "ct_edit_fields.h"

#include <gtest/gtest.h>

using namespace CtEditFields;

// Feeds tables of texts to the readers behind the quote and split dialogs and checks the values,
// the offending field and the message. No window is needed, since the readers take plain strings.
TEST(QuoteFields, EveryPriceAndTheVolumeMustBeAPositiveNumber)
{
    const struct {
        const char* what;
        wxString texts[eNumQuoteFields];
        int bad;
    } cases[] = {
        {"all valid", {"10.5", "11", "9.25", "10", "1500"}, -1},
        {"open left at zero", {"0.0000", "11", "9", "10", "1"}, eOpen},
        {"close not a number after open, high and low", {"10", "11", "9", "abc", "1"}, eClose},
        {"negative low", {"10", "11", "-9", "10", "1"}, eLow},
        {"volume zero", {"10", "11", "9", "10", "0"}, eVolume},
        {"empty high", {"10", "", "9", "10", "1"}, eHigh},
        {"trailing text", {"10", "11x", "9", "10", "1"}, eHigh},
        {"infinite open", {"inf", "11", "9", "10", "1"}, eOpen},
        {"not a number", {"10", "nan", "9", "10", "1"}, eHigh},
    };
    for (const auto& c : cases) {
        // Minus one can never pass as an accepted value, so a field that was not written fails the
        // check below.
        double values[eNumQuoteFields] = {-1, -1, -1, -1, -1};
        EXPECT_EQ(readQuoteValues(c.texts, values), c.bad) << c.what;
        // Fields are read in order, so those before the bad one must hold their values. With "abc"
        // as close, open, high and low are checked; a result of -1 means all five are.
        for (int i = 0; i < (c.bad < 0 ? int(eNumQuoteFields) : c.bad); ++i)
            EXPECT_GT(values[i], 0) << c.what << " field " << i << " was taken";
    }
    EXPECT_EQ(invalidQuoteMessage(), "Invalid data in quote price");
}

// The ratio is old over new and compares by value, so 2 and 4 equal 1/2. A refused row leaves it
// at zero, written 0/1. Equal shares give a message but no field, as neither is wrong alone.
TEST(SplitFields, SharesArePositiveIntegersThatDiffer)
{
    const struct {
        wxString oldText, newText;
        const char* message;
        SplitField field;
        int num, den;
    } cases[] = {
        {"2", "4", "", eNoSplitField, 1, 2},
        {"1", "2", "", eNoSplitField, 1, 2},
        {"3", "2", "", eNoSplitField, 3, 2},
        {"0", "1", "Invalid value of 'Old number of shares'", eOldShares, 0, 1},
        {"abc", "1", "Invalid value of 'Old number of shares'", eOldShares, 0, 1},
        {"1.5", "1", "Invalid value of 'Old number of shares'", eOldShares, 0, 1},
        {"99999999999", "1", "Invalid value of 'Old number of shares'", eOldShares, 0, 1},
        {"1", "-2", "Invalid value of 'New number of shares'", eNewShares, 0, 1},
        {"1", "", "Invalid value of 'New number of shares'", eNewShares, 0, 1},
        {"3", "3", "'New number of shares' can not be same as 'Old number of shares'", eNoSplitField, 0, 1},
    };
    for (const auto& c : cases) {
        CtSplitRatio ratio(0);
        // Starts at a real field, so rows expecting eNoSplitField prove that the reader sets it.
        SplitField field = eOldShares;
        EXPECT_EQ(readSplitShares(c.oldText, c.newText, ratio, field), c.message) << c.oldText << "/" << c.newText;
        EXPECT_EQ(field, c.field) << c.oldText << "/" << c.newText;
        EXPECT_EQ(ratio, CtSplitRatio(c.num, c.den)) << c.oldText << "/" << c.newText;
    }
}
