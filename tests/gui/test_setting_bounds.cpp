// Numbers read from a hand-edited configuration store: whatever a key holds, what the program
// uses lies in the key's range (a time-out multiplied into milliseconds, a flag set, a height).
#include "app_fixture.h"
#include "ct_chart_config.h"
#include "ct_chart_types.h"
#include "ct_preferences.h"
#include "ct_update_check.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The stored texts every key is tried with, in the column order of the table below.
const char* const kStored[] = {"0", "-5", "9223372036854775807", "-9223372036854775808", "99999999999999999999999",
                               "1e400", "abc"};

// One row of the table. The size of expected is tied to kStored, so a row with too many values
// doesn't compile.
struct Key {
    const char* key; ///< written as it stands (absolute path)
    std::function<long()> read;
    long expected[std::size(kStored)];
};

// The default is a known set of flags, so the result shows whether the stored value or the default
// was taken. Get(false) uses the current store and doesn't create one.
CtChartConfiguration chartRead()
{
    CtChartConfiguration def, out;
    def.axisLocation = Ct::eValueAxisRight | Ct::eDateAxisBelowLastZone;
    readChartConfig(wxConfigBase::Get(false), def, out, "/bounds/chart");
    return out;
}

// The default 7 lies strictly between the bounds 1 and 64, so falling back on it can't be mistaken
// for clamping: "-5" gives 1, "abc" gives 7.
CtPriceObjConfiguration priceRead()
{
    CtPriceObjConfiguration def, out;
    def.tickWidth = 7;
    readPriceObjConfig(wxConfigBase::Get(false), def, out, "/bounds/price");
    return out;
}

CtZoneConfiguration zoneRead()
{
    CtZoneConfiguration def, out;
    def.titleAlignment = wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL;
    readZoneConfig(wxConfigBase::Get(false), def, out, "/bounds/zone");
    return out;
}

// The global is set anew before each read, because a text that isn't a usable number leaves it as
// it was. Otherwise the value of the previous column would show through.
long globalRead(long& global, long start)
{
    global = start;
    readGlobalVars(wxConfigBase::Get(false));
    return global;
}

// Three rules meet in the table. Time-outs of zero or less return to the default, but too large
// ones are cut to the maximum: 300 for the total. Heights, widths and the price style go to the
// nearest bound. Flag sets outside their range are replaced whole by the default, since a clamped
// set of bits would mean something else.
TEST(SettingBounds, EveryNumberFromTheStoreIsKeptInItsRange)
{
    tvltest::ScopedCtApp app;
    constexpr long kBig = 99999999; // the tallest zone
    const long both = Ct::eValueAxisRight | Ct::eDateAxisBelowLastZone;
    const long centred = wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL;
    // Columns: 0, -5, INT64_MAX, INT64_MIN, past any integer, past any double, not a number.
    const Key keys[] = {
        {"/app/web/update_timeout", [] { return CtUpdateCheckLimits::fromSettings().totalSeconds; },
         {15, 15, 300, 15, 15, 15, 15}},
        {"/app/web/update_connect_timeout", [] { return CtUpdateCheckLimits::fromSettings().connectSeconds; },
         {5, 5, 60, 5, 5, 5, 5}},
        {"/global/mainZoneHeight", [] { return globalRead(mainZoneHeight, 300); }, {1, 1, kBig, 1, 300, 300, 300}},
        {"/global/indcZoneHeight", [] { return globalRead(indcZoneHeight, 75); }, {1, 1, kBig, 1, 75, 75, 75}},
        {"/global/priceObjType", [] { return globalRead(priceObjType, 3); }, {1, 1, 3, 1, 3, 3, 3}},
        {"/bounds/chart/axisLocation", [] { return long(chartRead().axisLocation); },
         {0, both, both, both, both, both, both}},
        {"/bounds/price/tickWidth", [] { return long(priceRead().tickWidth); }, {1, 1, 64, 1, 7, 7, 7}},
        {"/bounds/zone/titleAlignment", [] { return long(zoneRead().titleAlignment); },
         {0, centred, centred, centred, centred, centred, centred}},
    };
    wxConfigBase& store = app->getConfig();
    for (const Key& k : keys) {
        for (std::size_t i = 0; i < std::size(kStored); ++i) {
            // Written as text, so that numbers too big for any integer reach the reader unchanged.
            ASSERT_TRUE(store.Write(k.key, wxString(kStored[i])));
            EXPECT_EQ(k.read(), k.expected[i]) << k.key << " = " << kStored[i];
        }
        // Removed before the next key, as one call of readGlobalVars reads several keys.
        store.DeleteEntry(k.key);
    }
    // The time-outs the check would use, from the largest setting, fit a transfer's limits.
    store.Write("/app/web/update_timeout", wxString(kStored[2]));
    store.Write("/app/web/update_connect_timeout", wxString(kStored[2]));
    // Unclamped, the largest 64-bit number times 1000 would overflow. Clamped, the products are at
    // most 300000 and 60000.
    const CtUpdateCheckLimits limits = CtUpdateCheckLimits::fromSettings();
    EXPECT_LE(limits.totalSeconds * 1000, 300000);
    EXPECT_LE(limits.connectSeconds * 1000, 60000);
}

TEST(SettingBounds, ClampedReadPullsNumbersInAndFallsBackOnText)
{
    tvltest::ScopedCtApp app;
    wxConfigBase& store = app->getConfig();
    const struct {
        // The range is 10 to 100 and the default 42. Integers that fit are pulled to the nearer
        // end, so "9" gives 10 and "101" gives 100. Text that isn't an integer from start to end
        // gives the default, "12abc" included.
        const char* stored;
        long expected;
    } cases[] = {{"50", 50}, {"9", 10}, {"101", 100}, {"9223372036854775807", 100}, {"-9223372036854775808", 10},
                 {"1e400", 42}, {"", 42}, {"12abc", 42}};
    for (const auto& c : cases) {
        store.Write("/bounds/n", wxString(c.stored));
        EXPECT_EQ(readClampedLong(&store, "/bounds/n", 42, 10, 100), c.expected) << c.stored;
    }
    // With the key gone the default is used, and it goes through the same clamping: 500 comes back
    // as 100.
    store.DeleteEntry("/bounds/n");
    EXPECT_EQ(readClampedLong(&store, "/bounds/n", 42, 10, 100), 42) << "missing";
    EXPECT_EQ(readClampedLong(&store, "/bounds/n", 500, 10, 100), 100) << "a default outside is pulled in too";
    EXPECT_EQ(readClampedLong(nullptr, "/bounds/n", 42, 10, 100), 42) << "no store";
}

} // namespace
