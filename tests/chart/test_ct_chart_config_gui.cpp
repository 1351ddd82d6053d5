/*
 * Checks how the chart settings are filled with defaults, saved to a configuration store and
 * loaded again. The tests work on two global records, gChartAllConfigDefaults and gChartAllConfig;
 * the fixture puts both back after each test, so that changed settings do not reach the next one.
 * Each test has its own directory for the store's two files, and a record can be written through
 * one store object and read through another. Loading is also tried with an empty store, with
 * spoilt entries and after an earlier load.
 */
#include "ct_chart_config.h"
#include "test_support.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>
#include <wx/settings.h>

#include <memory>

namespace {

// Absolute path of the group that holds the settings; the tests build entry names from it, so they
// do not depend on the store's current path.
const char* const kRoot = "/preferences/chart_all_config";

class ChartConfig : public ::testing::Test {
protected:
    // Each call makes a new store over the same two files. To see what an earlier store wrote, let
    // that one be destroyed first.
    std::unique_ptr<wxConfigEx> open()
    {
        return std::make_unique<wxConfigEx>("Tavelor Evra 2010", "Corvanta", dir.file("local.conf"),
                                            dir.file("global.conf"));
    }
    // The defaults are rebuilt first because the second line copies them.
    void TearDown() override
    {
        initChartAllConfigDefaults();
        gChartAllConfig = gChartAllConfigDefaults;
    }
    // gtest builds a new fixture object for each test, so no test finds the files of another.
    tvltest::TempDir dir;
};

// The weight is set on a copy, so the toolkit's shared normal font stays as it is. The font is
// made at run time because its face and size depend on the system.
wxFont boldNormal()
{
    wxFont f = *wxNORMAL_FONT;
    f.SetWeight(wxFONTWEIGHT_BOLD);
    return f;
}

// Uses EXPECT, so one run reports all the fields that differ. The fields are listed by hand: one
// that is added to the record but not here goes unchecked.
void expectSame(const CtChartAllConfiguration& a, const CtChartAllConfiguration& b)
{
    EXPECT_EQ(a.chart.bg, b.chart.bg);
    EXPECT_EQ(a.chart.borderPen, b.chart.borderPen);
    EXPECT_EQ(a.chart.axisLocation, b.chart.axisLocation);
    EXPECT_EQ(a.chart.gridPen, b.chart.gridPen);
    EXPECT_EQ(a.priceObj.tickWidth, b.priceObj.tickWidth);
    EXPECT_EQ(a.priceObj.candleUpColor, b.priceObj.candleUpColor);
    EXPECT_EQ(a.priceObj.candleDownColor, b.priceObj.candleDownColor);
    EXPECT_EQ(a.priceObj.barUpColor, b.priceObj.barUpColor);
    EXPECT_EQ(a.priceObj.barDownColor, b.priceObj.barDownColor);
    EXPECT_EQ(a.priceObj.lineColor, b.priceObj.lineColor);
    EXPECT_EQ(a.volumeObj.priceUpColor, b.volumeObj.priceUpColor);
    EXPECT_EQ(a.volumeObj.priceDownColor, b.volumeObj.priceDownColor);
    // Both arrays must keep the same order, since zones are compared by index. In a failure
    // message 0 is the main, 1 the volume and 2 the indicator zone.
    const CtZoneConfiguration* za[] = {&a.mainZone, &a.volumeZone, &a.indicZone};
    const CtZoneConfiguration* zb[] = {&b.mainZone, &b.volumeZone, &b.indicZone};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(za[i]->hasTitleStrip, zb[i]->hasTitleStrip) << "zone " << i;
        EXPECT_EQ(za[i]->titleBgColor, zb[i]->titleBgColor) << "zone " << i;
        EXPECT_EQ(za[i]->titleTextColor, zb[i]->titleTextColor) << "zone " << i;
        EXPECT_EQ(za[i]->titleFont, zb[i]->titleFont) << "zone " << i;
        EXPECT_EQ(za[i]->titleAlignment, zb[i]->titleAlignment) << "zone " << i;
    }
    EXPECT_EQ(a.axis.tickColor, b.axis.tickColor);
    EXPECT_EQ(a.axis.labelColor, b.axis.labelColor);
    EXPECT_EQ(a.axis.labelFont, b.axis.labelFont);
}

} // namespace

TEST_F(ChartConfig, DefaultsAreTheBuiltInTable)
{
    // The table is filled at run time, so this call must come before the values are read.
    initChartAllConfigDefaults();
    const CtChartAllConfiguration& d = gChartAllConfigDefaults;
    EXPECT_EQ(d.chart.bg, *wxWHITE);
    EXPECT_EQ(d.chart.borderPen, *wxBLACK_PEN);
    EXPECT_EQ(d.chart.axisLocation, 15u);
    EXPECT_EQ(d.chart.gridPen, *wxCYAN_PEN);
    EXPECT_EQ(d.priceObj.tickWidth, 7);
    EXPECT_EQ(d.priceObj.candleUpColor, wxColour(0, 160, 0));
    EXPECT_EQ(d.priceObj.candleDownColor, wxColour(160, 0, 0));
    EXPECT_EQ(d.priceObj.barUpColor, *wxBLACK);
    EXPECT_EQ(d.priceObj.barDownColor, *wxBLACK);
    EXPECT_EQ(d.priceObj.lineColor, wxColour(0, 0, 160));
    EXPECT_EQ(d.volumeObj.priceUpColor, wxColour(0, 160, 0));
    EXPECT_EQ(d.volumeObj.priceDownColor, wxColour(160, 0, 0));
    EXPECT_EQ(d.mainZone.titleBgColor, wxColour(54, 54, 27));
    EXPECT_EQ(d.mainZone.titleTextColor, wxColour(198, 198, 40));
    for (const CtZoneConfiguration* z : {&d.mainZone, &d.volumeZone, &d.indicZone}) {
        EXPECT_TRUE(z->hasTitleStrip);
        EXPECT_EQ(z->titleFont, boldNormal());
        EXPECT_EQ(z->titleAlignment, 0x900);
    }
    for (const CtZoneConfiguration* z : {&d.volumeZone, &d.indicZone}) {
        EXPECT_EQ(z->titleBgColor, wxColour(170, 170, 85));
        EXPECT_EQ(z->titleTextColor, *wxBLACK);
    }
    EXPECT_EQ(d.axis.tickColor, *wxRED);
    EXPECT_EQ(d.axis.labelColor, *wxBLACK);
    EXPECT_EQ(d.axis.labelFont, boldNormal());
}

TEST_F(ChartConfig, EmptyStoreYieldsExactlyTheDefaults)
{
    auto store = open();
    // A path other than the root, so that a load which moves the path, or resets it to the root,
    // fails the last check.
    store->SetPath("/somewhere/else");
    loadChartAllConfig(store.get());
    expectSame(gChartAllConfig, gChartAllConfigDefaults);
    EXPECT_EQ(store->GetPath(), "/somewhere/else") << "the store's path is put back";
}

TEST_F(ChartConfig, SavedRecordReadsBackFieldByField)
{
    initChartAllConfigDefaults();
    CtChartAllConfiguration c = gChartAllConfigDefaults;
    c.chart.bg = wxColour(1, 2, 3);
    c.chart.borderPen = wxPen(wxColour(9, 8, 7), 3, wxPENSTYLE_DOT);
    c.chart.axisLocation = 17;
    c.priceObj.tickWidth = 11;
    c.priceObj.lineColor = *wxBLUE;
    c.volumeObj.priceDownColor = wxColour(250, 1, 1);
    c.indicZone.hasTitleStrip = false;
    c.indicZone.titleAlignment = wxALIGN_LEFT;
    c.mainZone.titleFont = wxFont(wxFontInfo(13).Family(wxFONTFAMILY_TELETYPE).Italic());
    c.axis.labelColor = wxColour(10, 20, 30);
    {
        // The inner block destroys this store before the next is opened, so the later load gets
        // its values from the files and not from this object.
        auto store = open();
        saveChartAllConfig(c, store.get());
    }
    // Saving also makes the record the current one, without a load.
    expectSame(gChartAllConfig, c);
    // Wipes the current record; otherwise the comparison below would hold even if the load read
    // nothing.
    gChartAllConfig = CtChartAllConfiguration();
    auto store = open();
    loadChartAllConfig(store.get());
    expectSame(gChartAllConfig, c);
}

TEST_F(ChartConfig, ColoursAreStoredAsTheToolkitsText)
{
    initChartAllConfigDefaults();
    CtChartAllConfiguration c = gChartAllConfigDefaults;
    c.priceObj.candleDownColor = *wxRED;
    auto store = open();
    saveChartAllConfig(c, store.get());
    wxString up, down;
    store->Read(wxString(kRoot) + "/price_obj_config/candleUpColor", &up);
    store->Read(wxString(kRoot) + "/price_obj_config/candleDownColor", &down);
    // The components are spelled out here, in contrast to the named colour below.
    EXPECT_EQ(up, "rgb(0, 160, 0)");
    // Compared in upper case, so the check does not depend on how the toolkit spells the name.
    EXPECT_EQ(down.Upper(), "RED") << "a colour with a database name is stored by its name";
    long tick = 0;
    EXPECT_TRUE(store->Read(wxString(kRoot) + "/price_obj_config/tickWidth", &tick));
    EXPECT_EQ(tick, 7);
    // Pens and fonts are groups with one entry for each part, which is why a single part can be
    // missing or bad.
    EXPECT_TRUE(store->HasEntry(wxString(kRoot) + "/chart_config/gridPen/color"));
    EXPECT_TRUE(store->HasEntry(wxString(kRoot) + "/axis_config/labelFont/face"));
}

TEST_F(ChartConfig, BadEntriesFallBackToTheFieldsDefault)
{
    initChartAllConfigDefaults();
    // A valid record unlike the defaults, spoilt entry by entry.
    CtChartAllConfiguration c = gChartAllConfigDefaults;
    c.chart.bg = wxColour(1, 2, 3);
    c.priceObj.tickWidth = 12;
    c.mainZone.titleFont = wxFont(wxFontInfo(15).Italic());
    c.chart.gridPen = wxPen(*wxRED, 3);
    c.chart.borderPen = wxPen(*wxBLUE, 2);
    auto store = open();
    saveChartAllConfig(c, store.get());
    const wxString root(kRoot);
    store->Write(root + "/chart_config/bg", "no such colour");
    // A number out of range is not replaced by the default 7 but raised to the minimum.
    store->Write(root + "/price_obj_config/tickWidth", 0L);
    store->Write(root + "/main_zone_config/titleFont/weight", "bold"); // text, the other six valid
    // The other direction: 500 is cut to the largest size, and the rest of the font is kept.
    store->Write(root + "/volume_zone_config/titleFont/size", 500L);
    store->DeleteEntry(root + "/chart_config/gridPen/width"); // colour without width
    // The width is still valid, yet the whole pen falls back: a pen is taken complete or not at
    // all, as is a font.
    store->Write(root + "/chart_config/borderPen/color", "chartreuse-ish");
    // The save left gChartAllConfig equal to c, so a load that merely skipped a bad entry would
    // keep bg at (1, 2, 3) and fail below.
    loadChartAllConfig(store.get());

    const CtChartAllConfiguration& d = gChartAllConfigDefaults;
    EXPECT_EQ(gChartAllConfig.chart.bg, d.chart.bg);
    EXPECT_EQ(gChartAllConfig.priceObj.tickWidth, kCtMinTickWidth) << "a width of 0 would divide by zero";
    EXPECT_EQ(gChartAllConfig.mainZone.titleFont, d.mainZone.titleFont);
    EXPECT_EQ(gChartAllConfig.volumeZone.titleFont.GetPointSize(), kCtMaxFontSize);
    EXPECT_EQ(gChartAllConfig.chart.gridPen, d.chart.gridPen);
    EXPECT_EQ(gChartAllConfig.chart.borderPen, d.chart.borderPen);
}

TEST_F(ChartConfig, SettingsAreReadFromTheStoreOncePerRun)
{
    initChartAllConfigDefaults();
    auto store = open();
    loadChartAllConfig(store.get());
    EXPECT_TRUE(isChartAllConfigLoaded());
    // Changes the store behind the loaded record: 7 is in memory and 9 in the store, so the value
    // seen next tells which of them was used.
    store->Write(wxString(kRoot) + "/price_obj_config/tickWidth", 9L);
    ensureChartAllConfigLoaded(store.get());
    EXPECT_EQ(gChartAllConfig.priceObj.tickWidth, 7) << "the second read does not go to the store";
    // An explicit load reads the store again even though the settings count as loaded.
    loadChartAllConfig(store.get());
    EXPECT_EQ(gChartAllConfig.priceObj.tickWidth, 9);
}
