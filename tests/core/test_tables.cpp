/*
 * Pins the contents of the asset class and country tables through their public look-ups, so a
 * changed, moved or dropped row fails here. Both tables are expected to answer a failed look-up
 * with a fallback entry instead of an error, and much of the checking is about which entry that
 * is. The asset class tests go through table objects, the country tests through static calls. No
 * test depends on another having run first.
 */
#include "ct_asset_class.h"
#include "ct_country_info.h"
#include "ct_price_history.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

TEST(AssetClassTable, LookUps)
{
    CtAssetClassTable table;
    struct Case {
        const char* code;
        // Differs from code when the look-up falls back: "BOND" is not in the table, so the entry
        // returned carries "STOCK".
        const char* foundCode;
        const char* name;
        int type;
    } cases[] = {
        {"EQ", "EQ", "Equity", Ct::eSpot},
        {"INDEX", "INDEX", "Index", Ct::eSpot},
        {"EQFU", "EQFU", "Stock Future", Ct::eFuture},
        {"COPE", "COPE", "Commodity Option Put European", Ct::eOption},
        {"MF", "MF", "Mutual Fund", Ct::eFund},
        {"ETF", "ETF", "Exchange Traded Fund", Ct::eSpot},
        {"SPOT", "SPOT", "Spot traded", Ct::eSpot},
        {"FUTR", "FUTR", "Future", Ct::eFuture},
        {"OPTN", "OPTN", "Option", Ct::eOption},
        {"FUND", "FUND", "Fund", Ct::eFund},
        {"fund", "STOCK", "Stock", Ct::eSpot}, // case-sensitive
        {"BOND", "STOCK", "Stock", Ct::eSpot},
        {"", "STOCK", "Stock", Ct::eSpot},
    };
    for (const auto& c : cases) {
        const CtAssetClass& a = table.getAssestClassFromCode(c.code);
        EXPECT_EQ(a.code, c.foundCode) << c.code;
        EXPECT_EQ(a.name, c.name) << c.code;
        EXPECT_EQ(a.securityType, c.type) << c.code;
    }
}

TEST(AssetClassTable, OrderAndBounds)
{
    CtAssetClassTable table;
    // Both objects are alive when the counts are read; if each constructor appended its rows to
    // shared storage, the count would be 56 instead of 28.
    CtAssetClassTable second; // a later object adds nothing
    EXPECT_EQ(second.numAssetClass(), 28u);
    EXPECT_EQ(table.numAssetClass(), 28u);
    const char* expected[] = {"EQ",   "STOCK", "INDEX", "EQFU", "EQCA", "EQCE", "EQPA", "EQPE", "MF",   "ETF",
                              "CMDT", "COFU",  "COCA",  "COCE", "COPA", "COPE", "FUCA", "FUCE", "FUPA", "FUPE",
                              "CFCA", "CFCE",  "CFPA",  "CFPE", "SPOT", "FUTR", "OPTN", "FUND"};
    for (unsigned i = 0; i < 28; ++i)
        EXPECT_EQ(table.assetClassAt(i).code, expected[i]) << i;
    // An index past the end yields entry 0, "EQ", whereas an unknown code yields "STOCK", which is
    // entry 1. Reordering the first rows therefore affects the two fallbacks differently.
    EXPECT_EQ(table.assetClassAt(28).code, "EQ");
    EXPECT_EQ(table.assetClassAt(1000).code, "EQ");
}

TEST(CountryInfoTable, LookUps)
{
    // The count leaves out the "NO COUNTRY" entry: real rows are 0 to 238, and index 239 already
    // gives "ZZ".
    EXPECT_EQ(CtCountryInfoTable::getNumCountry(), 239u);
    struct Case {
        unsigned index;
        const char* name;
        const char* code;
    } rows[] = {
        {0, "INDIA", "IN"},
        {1, "UNITED STATES", "US"},
        {5, "UNITED KINGDOM", "UK"},
        {8, "JAPAN", "JP"},
        {9, "AFGHANISTAN", "AF"},
        {60, "CROATIA (local name: Hrvatska)", "HR"},
        {68, "EAST TIMOR", "TP"},
        {114, "KOREA, DEMOCRATIC PEOPLE'S REPUBLIC OF", "KP"},
        {235, "YUGOSLAVIA", "YU"},
        {236, "ZAIRE", "ZR"},
        {238, "ZIMBABWE", "ZW"},
        {239, "NO COUNTRY", "ZZ"},
        {240, "NO COUNTRY", "ZZ"},
        {500, "NO COUNTRY", "ZZ"},
    };
    for (const auto& r : rows) {
        const CtCountryInfo& c = CtCountryInfoTable::getCountryInfoAt(r.index);
        EXPECT_EQ(c.name, r.name) << r.index;
        EXPECT_STREQ(c.code, r.code) << r.index;
        EXPECT_EQ(c.code[2], '\0');
        EXPECT_EQ(c.code[3], '\0');
        // Compares addresses, so both accessors must return the same stored object, also for
        // indexes out of range such as 500.
        EXPECT_EQ(&CtCountryInfoTable::getCountryInfoFromId(r.index), &c) << r.index;
    }

    struct Code {
        const char* code;
        const char* name;
    } codes[] = {
        {"IN", "INDIA"},   {"UK", "UNITED KINGDOM"}, {"GB", "NO COUNTRY"}, {"DE", "GERMANY"},
        {"in", "NO COUNTRY"}, {"I", "NO COUNTRY"},   {"INX", "NO COUNTRY"}, {"", "NO COUNTRY"},
        {"ZZ", "NO COUNTRY"}, {"ZW", "ZIMBABWE"},
    };
    // "I" and "INX" rule out prefix matching against "IN"; "GB" fails because the table lists the
    // United Kingdom as "UK".
    for (const auto& c : codes)
        EXPECT_EQ(CtCountryInfoTable::getCountryNameFromCode(c.code), c.name) << c.code;
    EXPECT_EQ(CtCountryInfoTable::getCountryNameFromCode(nullptr), "NO COUNTRY");
}

TEST(CountryInfoTable, CodesAreUniqueTwoLetterCodes)
{
    std::set<std::string> seen;
    // Runs one past the 239 countries to take in the fallback row, so no country may use "ZZ" as
    // its code.
    for (unsigned i = 0; i < 240; ++i) {
        const CtCountryInfo& c = CtCountryInfoTable::getCountryInfoAt(i);
        ASSERT_EQ(std::strlen(c.code), 2u) << i;
        EXPECT_TRUE(seen.insert(c.code).second) << "duplicate " << c.code;
        EXPECT_FALSE(c.name.empty()) << i;
    }
}
