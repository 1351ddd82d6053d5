/*
 * Checks how the global preference variables are written to and read from a configuration store,
 * and how the default template is loaded and replaced. The fixture saves the globals, sets known
 * defaults before each test and puts the saved values back afterwards, so tests do not affect one
 * another. A typical test writes through one store, lets it go out of scope, and reads through a
 * new store over the same files. All files lie in a temporary directory of the test.
 */
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_template.h"
#include "test_support.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every test starts from the built-in defaults and leaves the globals as it found them.
class Preferences : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Filled by position, so this order must match the member order of the struct at the end
        // of the class. Swapping two heights would compile and restore wrong values.
        saved = {showTooltip,    showLegends,    defaultTemplateFileName, useDefaultTemplate,
                 priceObjType,   mainZoneHeight, volmZoneHeight,          indcZoneHeight};
        resetDefaults();
    }
    // Also called in the middle of a test, to wipe the variables between writing and reading, so
    // that a value found afterwards can only come from the store.
    void resetDefaults()
    {
        showTooltip = showLegends = useDefaultTemplate = true;
        defaultTemplateFileName.clear();
        priceObjType = 3;
        mainZoneHeight = 300;
        volmZoneHeight = 100;
        indcZoneHeight = 75;
        setDefaultTemplate(nullptr);
    }
    void TearDown() override
    {
        showTooltip = saved.showTooltip;
        showLegends = saved.showLegends;
        defaultTemplateFileName = saved.file;
        useDefaultTemplate = saved.useTemplate;
        priceObjType = saved.priceObjType;
        mainZoneHeight = saved.main;
        volmZoneHeight = saved.volume;
        indcZoneHeight = saved.indicator;
        setDefaultTemplate(nullptr);
    }

    // Each call opens the same two files. A store has to be destroyed before the next one can be
    // relied on to see what was written.
    std::unique_ptr<wxConfigEx> openStore()
    {
        return std::make_unique<wxConfigEx>("Tavelor Evra 2010", "Corvanta", dir.file("local.conf"),
                                            dir.file("global.conf"));
    }

    tvltest::TempDir dir;

private:
    struct {
        bool showTooltip, showLegends;
        wxString file;
        bool useTemplate;
        long priceObjType, main, volume, indicator;
    } saved;
};

} // namespace

TEST_F(Preferences, FirstRunWritesTheDefaultsAtExit)
{
    // The stores in this test are built without file paths, so the home directory is pointed at
    // the temporary one to keep the user's own settings out of it.
    tvltest::ScopedHome home(dir.path());
    {
        wxConfigEx store;
        readGlobalVars(&store);
        writeGlobalVars(&store);
    }
    wxConfigEx store;
    store.SetPath("/global");
    EXPECT_EQ(store.GetNumberOfEntries(), 8u);
    struct Want {
        const char* key;
        const char* text;
    } const want[] = {{"showTooltip", "1"},     {"showLegends", "1"},  {"defaultTemplateFileName", ""},
                      {"useDefaultTemplate", "1"}, {"priceObjType", "3"}, {"mainZoneHeight", "300"},
                      {"volmZoneHeight", "100"},  {"indcZoneHeight", "75"}};
    for (const Want& w : want) {
        EXPECT_TRUE(store.HasEntry(w.key)) << w.key;
        // The "?" is returned only for an absent key, which tells an entry stored as empty text,
        // such as the template name, from one that was never written.
        EXPECT_EQ(store.Read(w.key, "?"), w.text) << w.key;
    }
}

TEST_F(Preferences, ValuesWrittenAreReadBackByTheNextRun)
{
    showTooltip = false;
    showLegends = false;
    useDefaultTemplate = false;
    priceObjType = 1;
    mainZoneHeight = 420;
    volmZoneHeight = 90;
    indcZoneHeight = 60;
    {
        auto store = openStore();
        writeGlobalVars(store.get());
    }
    resetDefaults();
    auto store = openStore();
    // readGlobalVars() has to look under /global but must put the caller's path back, or later
    // relative reads by the caller would go to the wrong group.
    store->SetPath("/frame");
    readGlobalVars(store.get());
    EXPECT_EQ(store->GetPath(), "/frame");
    EXPECT_FALSE(showTooltip);
    EXPECT_FALSE(showLegends);
    EXPECT_FALSE(useDefaultTemplate);
    EXPECT_EQ(priceObjType, 1);
    EXPECT_EQ(mainZoneHeight, 420);
    EXPECT_EQ(volmZoneHeight, 90);
    EXPECT_EQ(indcZoneHeight, 60);
    EXPECT_FALSE(gDefaultTemplate);
}

TEST_F(Preferences, StoredValuesAreBroughtIntoTheirRanges)
{
    // Two rules are at work. A whole number out of range is moved to the nearest limit, so 7
    // becomes 3 and -20 becomes 1. Text that is not a whole number, such as "2.5" or "candle",
    // leaves the variable at its current value.
    struct Case {
        const char* key;
        wxString stored;
        long* global;
        long expected;
    } const cases[] = {
        {"priceObjType", "0", &priceObjType, 1},
        {"priceObjType", "-5", &priceObjType, 1},
        {"priceObjType", "7", &priceObjType, 3},
        {"priceObjType", "2", &priceObjType, 2},
        {"priceObjType", "candle", &priceObjType, 3},
        {"mainZoneHeight", "0", &mainZoneHeight, 1},
        {"mainZoneHeight", "-20", &mainZoneHeight, 1},
        {"volmZoneHeight", "1000000000", &volmZoneHeight, kMaxZoneHeight},
        {"indcZoneHeight", "2.5", &indcZoneHeight, 75},
        {"indcZoneHeight", "", &indcZoneHeight, 75},
    };
    for (const Case& c : cases) {
        // The cases that keep the current value need a known one, here 75 for indcZoneHeight.
        // Values of earlier rounds may still be in the files, so only this case's variable is
        // checked.
        resetDefaults();
        auto store = openStore();
        store->Write(wxString("/global/") + c.key, c.stored);
        readGlobalVars(store.get());
        EXPECT_EQ(*c.global, c.expected) << c.key << " = \"" << c.stored << '"';
    }
}

TEST_F(Preferences, UnreadableFlagsKeepTheirCurrentValue)
{
    auto store = openStore();
    store->Write("/global/showTooltip", "yes");
    store->Write("/global/showLegends", 0L);
    // Set to the opposite of the built-in default, so the test can tell "keeps the current value"
    // from "falls back to the default", which would give true.
    showTooltip = false;
    readGlobalVars(store.get());
    EXPECT_FALSE(showTooltip);
    EXPECT_FALSE(showLegends);
}

TEST_F(Preferences, TheNamedTemplateLoadsAndOneThatDoesNotIsReportedAndSkipped)
{
    std::vector<wxString> boxes;
    // Collects the texts in place of showing a box that would wait for a click. The hook refers to
    // the local vector, hence its removal at the end of the test.
    setMessageBoxHook([&](const wxString& text, const wxString&, long) {
        boxes.push_back(text);
        return wxOK;
    });
    const std::string good = dir.file("good.tvlt");
    std::ofstream(good) << "<TavelorTemplate Version=\"1\"><SMA Index=\"0\"/></TavelorTemplate>";
    const std::string broken = dir.file("broken.tvlt");
    std::ofstream(broken) << "<TavelorTemplate Version=\"1\"><SMA";
    // Nested far deeper than any template: freeing its tree once crashed every start.
    const std::string deep = dir.file("deep.tvlt");
    {
        // The inner block closes the file, so all of it is on disk before the loader reads it. The
        // 140,000 elements are opened and never closed.
        std::ofstream out(deep);
        out << "<TavelorTemplate Version=\"1\">";
        for (int i = 0; i < 140000; ++i)
            out << "<a>";
    }
    struct Case {
        std::string file;
        bool loads;
    } const cases[] = {{good, true}, {broken, false}, {deep, false}, {dir.file("missing.tvlt"), false}};
    for (const Case& c : cases) {
        resetDefaults();
        boxes.clear();
        auto store = openStore();
        store->Write("/global/defaultTemplateFileName", wxString(c.file));
        readGlobalVars(store.get());
        // The name stays, so the user sees in Preferences which file was meant.
        EXPECT_EQ(defaultTemplateFileName, wxString(c.file));
        EXPECT_EQ(bool(gDefaultTemplate), c.loads) << c.file;
        if (c.loads) {
            EXPECT_TRUE(boxes.empty()) << c.file;
            // The global is the sole owner: loading must leave no extra reference, or the template
            // would never be freed when it is replaced.
            EXPECT_EQ(gDefaultTemplate->numRefs(), 1u);
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.file;
            EXPECT_TRUE(boxes[0].StartsWith("The default template could not be loaded:\n" + c.file)) << boxes[0];
        }
    }
    setMessageBoxHook({});
}

TEST_F(Preferences, SettingTheDefaultTemplateReleasesTheOldOne)
{
    CtObjectSmartPtr<CtTemplate> first(new CtTemplate), second(new CtTemplate);
    setDefaultTemplate(first);
    EXPECT_EQ(first->numRefs(), 2u);
    setDefaultTemplate(second);
    EXPECT_EQ(first->numRefs(), 1u);
    EXPECT_EQ(gDefaultTemplate.get(), second.get());
    // Setting the template that is already in place must neither free it nor count it twice: one
    // reference for second and one for the global still make 2.
    setDefaultTemplate(second);
    EXPECT_EQ(second->numRefs(), 2u);
    setDefaultTemplate(nullptr);
    EXPECT_FALSE(gDefaultTemplate);
    EXPECT_EQ(second->numRefs(), 1u);
}
