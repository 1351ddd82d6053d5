#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_template.h"
#include "test_support.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>

#include <wx/msgdlg.h>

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
        saved = {showTooltip,    showLegends,    defaultTemplateFileName, useDefaultTemplate,
                 priceObjType,   mainZoneHeight, volmZoneHeight,          indcZoneHeight};
        resetDefaults();
    }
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
    showTooltip = false;
    readGlobalVars(store.get());
    EXPECT_FALSE(showTooltip);
    EXPECT_FALSE(showLegends);
}

TEST_F(Preferences, ANamedTemplateThatDoesNotLoadIsReportedAndSkipped)
{
    // Missing, and nested far deeper than any template (once a crash at every start).
    std::string deep;
    for (int i = 0; i < 140000; ++i)
        deep += "<a>";
    std::ofstream(dir.file("deep.tvlt")) << "<TavelorTemplate Version=\"1\">" << deep;
    std::ofstream(dir.file("good.tvlt")) << "<TavelorTemplate Version=\"1\"/>";
    for (const char* name : {"missing.tvlt", "deep.tvlt"}) {
        resetDefaults();
        std::vector<wxString> shown;
        setMessageBoxHook([&](const wxString& text, const wxString& caption, long style) {
            EXPECT_EQ(caption, "Corvanta Tavelor Evra 2010");
            EXPECT_EQ(style, wxOK | wxICON_ERROR);
            shown.push_back(text);
            return wxOK;
        });
        auto store = openStore();
        store->Write("/global/defaultTemplateFileName", wxString(dir.file(name)));
        store->Write("/global/priceObjType", 2L);
        readGlobalVars(store.get());
        setMessageBoxHook(nullptr);
        EXPECT_EQ(defaultTemplateFileName, wxString(dir.file(name))) << "the setting stays";
        EXPECT_FALSE(gDefaultTemplate) << name;
        EXPECT_EQ(priceObjType, 2) << "the values after it are still read";
        ASSERT_EQ(shown.size(), 1u) << name;
        EXPECT_NE(shown[0].Find(wxString(dir.file(name))), wxNOT_FOUND) << shown[0];
        EXPECT_NE(shown[0].Find("eErrorInOpeningTemplateFile"), wxNOT_FOUND) << shown[0];
    }
    resetDefaults();
    auto store = openStore();
    store->Write("/global/defaultTemplateFileName", wxString(dir.file("good.tvlt")));
    readGlobalVars(store.get());
    ASSERT_TRUE(gDefaultTemplate);
    EXPECT_EQ(gDefaultTemplate->numRefs(), 1u);
}

TEST_F(Preferences, SettingTheDefaultTemplateReleasesTheOldOne)
{
    CtObjectSmartPtr<CtTemplate> first(new CtTemplate), second(new CtTemplate);
    setDefaultTemplate(first);
    EXPECT_EQ(first->numRefs(), 2u);
    setDefaultTemplate(second);
    EXPECT_EQ(first->numRefs(), 1u);
    EXPECT_EQ(gDefaultTemplate.get(), second.get());
    setDefaultTemplate(second);
    EXPECT_EQ(second->numRefs(), 2u);
    setDefaultTemplate(nullptr);
    EXPECT_FALSE(gDefaultTemplate);
    EXPECT_EQ(second->numRefs(), 1u);
}
