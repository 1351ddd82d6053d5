// The rules of the parameters page without a window: which rows an indicator gets, how a row's
// text becomes a value and which message refuses it.
#include "ct_param_row.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"
#include "ct_values.h"
#include "indicator_test_support.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace {

using tvltest::indicator;
using tvltest::intValue;
using tvltest::realValue;

// Builds the rows of real indicators with paramRowSpecs and puts them through the helpers that
// show a stored value, check typed text or a list choice, and pick a spin range. A check takes the
// typed text, the text shown before and the stored value, because unchanged text must give back
// the stored value and not its rounded display. Its result carries ok, a message for a refusal and
// the typed value. Most tests fetch one row by function name and position; a position past the end
// fails the test and yields a default row.
CtParamRowSpec row(const char* function, size_t index)
{
    const CtObjectSmartPtr<TaLibIndicator> ind = indicator(function);
    const std::vector<CtParamRowSpec> rows = paramRowSpecs(ind->getFunction());
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. The
    // test goes on, so the next line has to guard the index itself.
    EXPECT_LT(index, rows.size()) << function;
    return index < rows.size() ? rows[index] : CtParamRowSpec();
}

} // namespace

TEST(ParamRow, RowsFollowTheLibrarysOptionalInputs)
{
    const CtParamRowSpec period = row("SMA", 0);
    EXPECT_EQ(period.kind, CtParamRowKind::eIntegerRange);
    EXPECT_EQ(period.displayName, "Time Period");
    EXPECT_EQ(period.min, 2);
    EXPECT_EQ(period.max, 100000);

    const CtParamRowSpec up = row("BBANDS", 1);
    EXPECT_EQ(up.kind, CtParamRowKind::eRealRange);
    EXPECT_EQ(up.displayName, "Deviations up");
    // Real values are shown with two decimals.
    EXPECT_EQ(paramRowText(up, realValue(2.0)), "2.00");

    // The moving-average types, SMA first, and the value 0 shows SMA.
    const CtParamRowSpec type = row("BBANDS", 3);
    ASSERT_EQ(type.kind, CtParamRowKind::eIntegerList);
    // Stops here if the count differs, since the loop below indexes nine entries.
    ASSERT_EQ(type.entries.size(), 9u);
    const char* names[] = {"SMA", "EMA", "WMA", "DEMA", "TEMA", "TRIMA", "KAMA", "MAMA", "T3"};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(type.entries[i].first, names[i]);
        // The second member is the value to store. It equals the position, as the entries follow
        // the library's numbering from 0.
        EXPECT_EQ(type.entries[i].second, double(i));
    }
    EXPECT_EQ(paramRowEntry(type, intValue(0)), 0);
    // A stored value that no entry carries gives -1, so nothing is selected.
    EXPECT_EQ(paramRowEntry(type, intValue(42)), -1);

    // The floors the library cannot compute below are the ranges the user sees.
    EXPECT_EQ(row("MACD", 2).min, 2) << "signal period";
    EXPECT_EQ(row("TRIX", 0).min, 2);
    // A function without optional inputs has no rows, which is no error.
    EXPECT_TRUE(paramRowSpecs(indicator("HT_TRENDLINE")->getFunction()).empty());
}

TEST(ParamRow, TypedTextIsCheckedWithThePagesMessages)
{
    const CtParamRowSpec period = row("SMA", 0);
    const CtParamRowSpec up = row("BBANDS", 1);
    const CtValue thirty = intValue(30);
    const CtValue two = realValue(2.0);
    // The order of the checks shows in the rows: 1.5 is both below 2 and not whole, and the
    // whole-number message wins. 1e400 overflows a double and counts as no number, as does empty
    // text. Blanks around a number are ignored. The cases point at the specs and values above,
    // which must stay alive.
    struct Case {
        const CtParamRowSpec* spec;
        const char* text;
        const CtValue* current;
        const char* message; // empty: accepted
    } cases[] = {
        {&period, "1", &thirty, "Value of Time Period cannot be less than 2.00"},
        {&period, "100001", &thirty, "Value of Time Period cannot be more than 100000.00"},
        {&period, "-5", &thirty, "Value of Time Period cannot be less than 2.00"},
        {&period, "2.5", &thirty, "Value of Time Period can only be a whole number."},
        {&period, "1.5", &thirty, "Value of Time Period can only be a whole number."},
        {&period, "1e400", &thirty, "Value of Time Period can only be a whole number."},
        {&period, "abc", &thirty, "Value of Time Period can only be a whole number."},
        {&period, "", &thirty, "Value of Time Period can only be a whole number."},
        {&period, " 50 ", &thirty, ""},
        {&up, "abc", &two, "Value of 'Deviations up' can only be a real number."},
        {&up, "", &two, "Value of 'Deviations up' can only be a real number."},
        {&up, "1e400", &two, "Value of 'Deviations up' can only be a real number."},
        {&up, "-3e38", &two, "Value of 'Deviations up' cannot be less than -300000000000000005792779041490073052596128503513888063488.00"},
        {&up, "2.5", &two, ""},
    };
    for (const Case& c : cases) {
        // The shown text is "30" or "2.00". No case types exactly that, so none takes the path for
        // untouched text.
        const wxString shown = paramRowText(*c.spec, *c.current);
        const CtParamCheck check = checkParamText(*c.spec, c.text, shown, *c.current);
        if (!*c.message) {
            EXPECT_TRUE(check.ok) << c.text << ": " << check.message;
        } else {
            EXPECT_FALSE(check.ok) << c.text;
            // For this bound just the beginning of the message is compared, so its long run of
            // digits is not pinned.
            if (std::string(c.text) != "-3e38")
                EXPECT_EQ(check.message, c.message) << c.text;
            else
                EXPECT_TRUE(check.message.StartsWith("Value of 'Deviations up' cannot be less than -")) << check.message;
        }
    }
    const CtParamCheck fifty = checkParamText(period, " 50 ", "30", thirty);
    // An integer row must give a 32-bit integer value and a real row a double, so the type is
    // checked along with the number.
    EXPECT_EQ(fifty.value.type, eInt32);
    EXPECT_EQ(fifty.value.value.i32, 50);
    const CtParamCheck real = checkParamText(up, "2.5", "2.00", two);
    EXPECT_EQ(real.value.type, eDouble);
    EXPECT_EQ(real.value.value.d, 2.5);
}

TEST(ParamRow, UntouchedTextKeepsTheStoredValueExactly)
{
    // Two decimals on screen: written back, a stored 0.005 would become 0.01.
    const CtParamRowSpec factor = row("SAR", 0);
    ASSERT_EQ(factor.kind, CtParamRowKind::eRealRange);
    const CtValue stored = realValue(0.005);
    const wxString shown = paramRowText(factor, stored);
    // As a double 0.005 lies a trace above the decimal number, so two decimals round it up.
    EXPECT_EQ(shown, "0.01");
    // Passing the same text as typed and as shown is what marks the row as untouched.
    const CtParamCheck kept = checkParamText(factor, shown, shown, stored);
    ASSERT_TRUE(kept.ok);
    EXPECT_EQ(kept.value.type, eDouble);
    EXPECT_EQ(kept.value.value.d, 0.005);
    // Typed, the same text means what it says.
    const CtParamCheck typed = checkParamText(factor, "0.01", "0.005", stored);
    ASSERT_TRUE(typed.ok);
    // The shown text given here is "0.005", so "0.01" counts as an edit and is parsed.
    EXPECT_EQ(typed.value.value.d, 0.01);
}

TEST(ParamRow, StoredValuesTheLibraryRefusesAreExplained)
{
    // A file may carry a one-bar TRIX, which computes nothing: the rows say why.
    const CtObjectSmartPtr<TaLibIndicator> trix = indicator("TRIX");
    const std::vector<CtParamRowSpec> rows = paramRowSpecs(trix->getFunction());
    // Left as it is, the row still refuses it.
    const CtParamCheck check = checkParamText(rows[0], "1", "1", intValue(1));
    // Unchanged text keeps its value but does not skip the range check: 1 is below the minimum of
    // 2.
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.message, "Value of Time Period cannot be less than 2.00");
}

TEST(ParamRow, ListRowsNeedASelection)
{
    const CtParamRowSpec type = row("BBANDS", 3);
    // wxNOT_FOUND is what a wxWidgets list reports when nothing is selected.
    const CtParamCheck none = checkParamChoice(type, wxNOT_FOUND);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.message, "Invalid value of MA Type.");
    // The argument is the position in the list; the entry there, EMA, supplies the value, which
    // comes back as an integer.
    const CtParamCheck ema = checkParamChoice(type, 1);
    ASSERT_TRUE(ema.ok);
    EXPECT_EQ(ema.value.type, eInt32);
    EXPECT_EQ(ema.value.value.i32, 1);
}

TEST(ParamRow, SpinRangesAreTheBoundsWidenedToHoldTheStoredValue)
{
    const CtParamRowSpec period = row("SMA", 0);
    // A value inside the bounds leaves them alone. A stored 1 pulls the lower end down to 1 and a
    // stored 500000 pushes the upper end up, because a spin control cannot hold a value outside
    // its range.
    EXPECT_EQ(paramSpinRange(period, intValue(30)), std::make_pair(2, 100000));
    EXPECT_EQ(paramSpinRange(period, intValue(1)), std::make_pair(1, 100000));
    EXPECT_EQ(paramSpinRange(period, intValue(500000)), std::make_pair(2, 500000));
    EXPECT_EQ(paramSpinRange(row("MACD", 2), intValue(9)), std::make_pair(2, 100000));
    // Bounds of 1e12 do not fit an int, and converting such a double is undefined in C++. The
    // range must therefore stop at the limits of int.
    CtParamRowSpec wide = period;
    wide.min = -1e12;
    wide.max = 1e12;
    EXPECT_EQ(paramSpinRange(wide, intValue(0)),
              std::make_pair(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
