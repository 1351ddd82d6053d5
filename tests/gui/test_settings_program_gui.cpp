// The settings dialogs as the user reaches them in the running program: Preferences sets the
// default template and the price style that New Chart applies, and the chart frame's
// configuration and export commands open their dialogs.
#include "app_fixture.h"
#include "chart_pictures.h"
#include "ct_command_ids.h"
#include "ct_data_interfaces.h"
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_preferences_dlg.h"
#include "ct_symbol_selector_dlg.h"
#include "ct_template.h"
#include "ct_zone.h"
#include "dlg_chart_configuration.h"
#include "dlg_export.h"
#include "program_driver.h"
#include "program_session.h"
#include "screenshot.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"

#include "ct_chart.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_utils.h"

#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include <fstream>

using tvltest::command;
using tvltest::DialogDriver;
using tvltest::findChild;
using tvltest::press;
using tvltest::settle;

// Preferences work through process-wide variables. The test saves them, clears the template,
// changes them through the dialog, looks at what the next new chart takes over, and puts them back
// at the end.
TEST(SettingsInTheProgram, PreferencesSetTheTemplateAndStyleThatNewChartApplies)
{
    tvltest::ScopedCtApp app;
    std::vector<wxString> boxes;
    // Each box gets OK and its text is kept, so the count shows whether a command raised one.
    setMessageBoxHook([&](const wxString& text, const wxString&, long) {
        boxes.push_back(text);
        return wxOK;
    });
    // These four are globals that outlive the application object; later tests in the same process
    // would otherwise start with this test's template and style.
    const CtObjectSmartPtr<CtTemplate> savedTemplate = gDefaultTemplate;
    const wxString savedFile = defaultTemplateFileName;
    const bool savedUse = useDefaultTemplate;
    const long savedStyle = priceObjType;
    // The first command below must find no template, whatever ran before.
    setDefaultTemplate(nullptr);
    defaultTemplateFileName.clear();

    DialogDriver driver;
    auto* frame = tvltest::startFirstTime(app, driver, wxSize(1200, 800));
    ASSERT_NE(frame, nullptr);
    {
        CtObjectSmartPtr<CtPriceHistory> bars(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
        bars->resize(120);
        // Opens run from 100 to 106 and closes from 101 to 105, inside the fixed range 95 to 110.
        // The different cycle lengths give both directions: bar 0 rises from 100 to 101, bar 6
        // falls from 106 to 102.
        for (unsigned i = 0; i < 120; ++i) {
            bars->timestamp()[i] = CtUtils::dailyTimestamp(CtUtils::civilFromDays(19000 + i));
            bars->open()[i] = 100 + (i % 7);
            bars->close()[i] = 101 + (i % 5);
            bars->high()[i] = 110;
            bars->low()[i] = 95;
            bars->volume()[i] = 1000 + i;
        }
        // A fatal failure inside the helper ends only the helper; the macro makes it end the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(tvltest::addSecurityInNewCategory(app->currentDatabase(), "US.NYSE.STOCK", "IBM",
                                                                  "International Business Machines", bars.get()));
    }
    auto newChart = [&] {
        // The step has to be waiting before the command is sent, because the selector is modal. A
        // missing symbol is recorded and OK is pressed all the same, so the dialog can't hang the
        // test. The returned frame may be null, and callers check it.
        driver.expect([&](wxDialog& dlg) {
            if (!dynamic_cast<CtSymbolSelectorDlg*>(&dlg))
                return false;
            wxListCtrl* list = findChild<wxListCtrl>(&dlg);
            const long item = list ? list->FindItem(-1, "IBM") : -1;
            EXPECT_GE(item, 0);
            if (item >= 0)
                list->SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            press(dlg, wxID_OK);
            return true;
        });
        command(frame, wxID_NEW);
        settle(10);
        return activeChartFrame(frame);
    };

    // Without a default template F7 explains where to set one. GTK may wrap a message box only
    // where the text itself breaks its lines: no ordinary space, nothing to break after the hyphen.
    const int useDefault = frame->GetMenuBar()->FindMenuItem("&Tavelor", "&Use Default Template");
    // Sent while no template is set, so the box with the explanation is the only one so far.
    command(frame, useDefault);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].Contains(" ")) << boxes[0];
    EXPECT_TRUE(boxes[0].Contains(wxString::FromUTF8("Tavelor-\xE2\x81\xA0>Preferences"))) << boxes[0];
    // Undoes the layout characters, turning no-break spaces into ordinary ones and removing the
    // word joiner, so the wording can be compared as plain text.
    wxString plain = boxes[0];
    plain.Replace(wxString::FromUTF8("\xC2\xA0"), " ");
    plain.Replace(wxString::FromUTF8("\xE2\x81\xA0"), "");
    EXPECT_EQ(plain, "There is no default Template defined.\nIn the Chart tab of Preferences dialog, invoked from "
                     "Tavelor->Preferences menu,\nyou can define default Template to be used for all new charts.");

    const std::string file = app.folder().file("two.tvlt");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the dialog reads it.
    std::ofstream(file) << "<TavelorTemplate Version=\"1\"><RSI Index=\"1\"/><SMA Index=\"0\"/></TavelorTemplate>";
    bool shown = false;
    driver.expect([&](wxDialog& dlg) {
        auto* prefs = dynamic_cast<CtPreferencesDlg*>(&dlg);
        if (!prefs)
            return false;
        // Set only for the right dialog; without it, a command that opened nothing would surface
        // later as a puzzling missing template.
        shown = true;
        prefs->chartPage()->templateText()->SetValue(wxString::FromUTF8(file));
        press(dlg, wxID_OK);
        return true;
    });
    command(frame, wxID_PREFERENCES);
    settle(10);
    ASSERT_TRUE(shown);
    // The template itself must be loaded, not just its file name kept. Nothing in the step ticks
    // an option, so the dialog's OK also switched its use on.
    ASSERT_TRUE(gDefaultTemplate);
    EXPECT_TRUE(useDefaultTemplate);

    WndChartFrame* chartFrame = newChart();
    ASSERT_NE(chartFrame, nullptr);
    CtChart* chart = chartFrame->getChart();
    ASSERT_NE(chart, nullptr);
    // The two indicators of the file show up in different places: the RSI adds a zone, found at
    // index 2 below, and the SMA joins the main zone.
    EXPECT_EQ(chart->numZones(), 3u) << "RSI in a zone of its own";
    EXPECT_EQ(chart->getMainZone()->numIndicator(), 2u) << "SMA over the price";
    tvltest::settleForShot();
    const wxImage shot =
        tvltest::windowShot(frame, TVL_BINARY_DIR "/screenshots/settings_new_chart_with_template.png");
    // The template's RSI draws its black curve in the zone it opened.
    EXPECT_GT(tvltest::pixelsOfColour(shot, tvltest::zoneInShot(chartFrame, frame, 2), *wxBLACK), 100);
    EXPECT_GT(tvltest::candleBodyPixels(shot, tvltest::zoneInShot(chartFrame, frame, 0)), 200);
    // The style before the change, needed as the starting point for the comparison with the bar
    // chart.
    EXPECT_EQ(chartFrame->getChartView()->getChartist()->getPriceObjType(), Ct::eCandle);

    // The style chosen on the chart page is the style of the next new chart, and its menu says so.
    driver.expect([&](wxDialog& dlg) {
        auto* prefs = dynamic_cast<CtPreferencesDlg*>(&dlg);
        if (!prefs)
            return false;
        // Only the radio button changes this time; the template from the first visit stays in
        // force.
        prefs->chartPage()->barRadio()->SetValue(true);
        press(dlg, wxID_OK);
        return true;
    });
    command(frame, wxID_PREFERENCES);
    settle(10);
    // The dialog's OK changes the global, which the next new chart picks up.
    ASSERT_EQ(priceObjType, long(Ct::eBar));
    WndChartFrame* barFrame = newChart();
    ASSERT_NE(barFrame, nullptr);
    // Must be a second frame. If the command had opened nothing, the active frame would still be
    // the first chart.
    ASSERT_NE(barFrame, chartFrame);
    EXPECT_EQ(barFrame->getChartView()->getChartist()->getPriceObjType(), Ct::eBar);
    // Made by hand and passed straight to the handlers, which leave in them the check mark a menu
    // would show.
    wxUpdateUIEvent candle(ID_CHART_CANDLE), bar(ID_CHART_BAR);
    barFrame->onUpdateCandle(candle);
    barFrame->onUpdateBar(bar);
    EXPECT_FALSE(candle.GetChecked());
    EXPECT_TRUE(bar.GetChecked());
    EXPECT_EQ(chartFrame->getChartView()->getChartist()->getPriceObjType(), Ct::eCandle)
        << "an open chart keeps its style";
    tvltest::settleForShot();
    EXPECT_TRUE(tvltest::saveWindowShot(frame, TVL_BINARY_DIR "/screenshots/settings_new_chart_in_bar_style.png"));

    // The chart frame's commands open their dialogs.
    driver.expect([&](wxDialog& dlg) {
        // Cancelled at once, as only the opening of the right dialog is of interest here.
        if (!dynamic_cast<DlgChartConfiguration*>(&dlg))
            return false;
        dlg.EndModal(wxID_CANCEL);
        return true;
    });
    command(chartFrame, ID_CHART_CONFIGURATION);
    settle(10);
    EXPECT_TRUE(driver.idle());
    driver.expect([&](wxDialog& dlg) {
        auto* exporter = dynamic_cast<DlgExport*>(&dlg);
        if (!exporter)
            return false;
        // The preview must already exist when the dialog appears, without any input.
        EXPECT_NE(exporter->previewBitmap(), nullptr);
        dlg.EndModal(wxID_CANCEL);
        return true;
    });
    command(chartFrame, ID_EXPORT_CHART);
    settle(10);
    EXPECT_TRUE(driver.idle());

    // With true the close can't be vetoed. The globals are put back only after the window is gone,
    // so nothing done while closing can overwrite them.
    frame->Close(true);
    settle();
    // The hook refers to the local boxes and must be gone before the test returns.
    setMessageBoxHook({});
    gDefaultTemplate = savedTemplate;
    defaultTemplateFileName = savedFile;
    useDefaultTemplate = savedUse;
    priceObjType = savedStyle;
}
