// The context menu of a zone, built from what the zone holds.
#include "ct_chart_menu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The menu flattened to one text: ids, labels and submenus, "-" for a separator, "!" for disabled.
std::string outline(const std::vector<CtMenuEntry>& entries)
{
    // A submenu is outlined by a nested call and put in brackets behind its parent's id, so 7999
    // holding 8001 and 8002 reads "7999[8001 8002]".
    std::string out;
    for (const CtMenuEntry& e : entries) {
        // Each nested call starts with its own empty text, so no blank follows an opening bracket.
        if (!out.empty())
            out += " ";
        if (e.separator) {
            out += "-";
            continue;
        }
        out += std::to_string(e.id) + (e.enabled ? "" : "!");
        if (!e.children.empty())
            out += "[" + outline(e.children) + "]";
    }
    return out;
}

CtZoneMenuFacts facts(bool mainOrVolume, std::vector<wxString> labels, unsigned zones = 2, bool volumeVisible = true)
{
    // canConfigureChart and canOpenQuoteEditor keep their defaults here, which is why the expected
    // outlines carry 10003! and 10002! unless a test sets both flags.
    CtZoneMenuFacts f;
    f.mainOrVolumeZone = mainOrVolume;
    f.labels = std::move(labels);
    f.numZones = zones;
    f.volumeZoneVisible = volumeVisible;
    return f;
}

} // namespace

TEST(CtChartMenu, ItemsFollowWhatTheZoneHolds)
{
    struct Case {
        const char* what;
        CtZoneMenuFacts facts;
        // Configure and remove ids are 8000 and 7000 plus the index of the label, so the first
        // overlay beside a price gets 8001 and 7001. One indicator on offer gives plain entries,
        // two give the submenus 7999 and 6999, and 9999 appears in the cases with three zones.
        const char* expected;
    } cases[] = {
        {"main zone with the price only", facts(true, {"PRICE"}), "10001 - 10003! - 10002!"},
        {"price and one overlay", facts(true, {"PRICE", "SMA(30)"}), "8001 - 7001 - 10001 - 10003! - 10002!"},
        {"price and two overlays, three zones", facts(true, {"PRICE", "SMA(30)", "EMA(9)"}, 3),
         "7999[8001 8002] - 6999[7001 7002 - 10000] 9999 - 10001 - 10003! - 10002!"},
        {"indicator zone of one", facts(false, {"RSI(14)"}, 3), "8000 - 7000 9999 - 10001 - 10003! - 10002!"},
        {"indicator zone of two", facts(false, {"RSI(14)", "SMA(5)"}, 3),
         "7999[8000 8001] - 6999[7000 7001 - 10000] 9999 - 10001 - 10003! - 10002!"},
        {"volume zone with the volume only, hidden elsewhere", facts(true, {"VOLUME"}, 2, false),
         "10001 - 10003! - 10002!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outline(buildZoneMenu(c.facts)), c.expected) << c.what;
}

TEST(CtChartMenu, LabelsAndHelpTexts)
{
    std::vector<CtMenuEntry> one = buildZoneMenu(facts(true, {"PRICE", "SMA(30)"}));
    EXPECT_EQ(findMenuEntry(one, 8001)->label, "Configure SMA(30)");
    EXPECT_EQ(findMenuEntry(one, 7001)->label, "Remove SMA(30)");
    EXPECT_EQ(findMenuEntry(one, 10001)->label, "&Hide Volume Bars");
    EXPECT_EQ(findMenuEntry(one, 10001)->help, "Volume bars will be removed.");
    EXPECT_EQ(findMenuEntry(one, 10003)->label, "Open &Quote Editor");
    EXPECT_EQ(findMenuEntry(one, 10002)->help, "Opens chart configuration dialog.");

    // With two overlays the ids sit in submenus, so findMenuEntry has to search the children to
    // reach 8002. Children carry the bare name because the parent holds the verb.
    std::vector<CtMenuEntry> many = buildZoneMenu(facts(true, {"PRICE", "SMA(30)", "EMA(9)"}, 4, false));
    EXPECT_EQ(findMenuEntry(many, 7999)->label, "&Configure Indicator");
    EXPECT_EQ(findMenuEntry(many, 8002)->label, "EMA(9)");
    EXPECT_EQ(findMenuEntry(many, 7002)->label, "EMA(9)");
    EXPECT_EQ(findMenuEntry(many, 6999)->help, "You can selectively remove indicators.");
    EXPECT_EQ(findMenuEntry(many, 10000)->label, "All Indicators From this Zone");
    EXPECT_EQ(findMenuEntry(many, 9999)->label, "Remove &All Indicators");
    EXPECT_EQ(findMenuEntry(many, 10001)->label, "&Show Volume Bars");
    EXPECT_EQ(findMenuEntry(many, 10001)->help, "Volume bars will be shown.");
    // Index 0 would give the id 8000; an absent id comes back as a null pointer.
    EXPECT_EQ(findMenuEntry(many, 8000), nullptr) << "the price is never offered";

    CtZoneMenuFacts ready = facts(true, {"PRICE"});
    // Setting both flags removes both "!" marks and leaves the ids and their order as in the
    // price-only case.
    ready.canConfigureChart = ready.canOpenQuoteEditor = true;
    EXPECT_EQ(outline(buildZoneMenu(ready)), "10001 - 10003 - 10002");
}
