// The program end to end on the display: first start, charts, commands, shutdown.
#include "app_fixture.h"
#include "chart_pictures.h"
#include "ct_about_box.h"
#include "ct_market_zen.h"
#include "ct_command_ids.h"
#include "ct_data_interfaces.h"
#include "ct_data_selector_dlg.h"
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"
#include "wx_config_ex.h"
#include "program_driver.h"
#include "screenshot.h"
#include "started_program.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_zone.h"
#include "ct_symbol_selector_dlg.h"

namespace {

using tvltest::command;
using tvltest::dailyBars;
using tvltest::DialogDriver;
using tvltest::findChild;
using tvltest::press;
using tvltest::settle;

// The enabled and checked state that the update handlers give an id, asked where the toolkit
// asks: the toolbar that holds the tool, or the frame.
struct UiState {
    // These defaults hold when no handler answers: a tool nobody updates counts as enabled and
    // unchecked.
    bool enabled = true;
    bool checked = false;
};

// Sends the update event by hand instead of waiting for idle time, then reads back what the
// handlers set. The GetSet... calls tell whether a handler spoke at all: one that only calls
// Check(true) yields enabled = true, checked = true. An event sent to a toolbar can also travel up
// to its parent windows, so handlers of the frame get their say.
UiState updateState(wxEvtHandler* target, int id)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(target);
    target->ProcessEvent(event);
    UiState s;
    s.enabled = !event.GetSetEnabled() || event.GetEnabled();
    s.checked = event.GetSetChecked() && event.GetChecked();
    return s;
}

// Searches the panes of the frame's AUI manager for the toolbar that holds the tool. Panes may
// hold other kinds of window, which the cast skips; null means that no toolbar has this id, so
// callers check before use.
wxAuiToolBar* toolbarOf(WndTopFrame* frame, int id)
{
    wxAuiPaneInfoArray& panes = frame->getAuiManager().GetAllPanes();
    for (std::size_t i = 0; i < panes.size(); ++i)
        if (auto* bar = dynamic_cast<wxAuiToolBar*>(panes[i].window); bar && bar->FindTool(id))
            return bar;
    return nullptr;
}

// The labels come back with their "&" mnemonics, so expected titles must be written with them.
std::vector<wxString> menuTitles(wxMenuBar* bar)
{
    std::vector<wxString> out;
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        out.push_back(bar->GetMenuLabel(i));
    return out;
}

// Asks the kernel rather than the program whether a plug-in is loaded: each line of
// /proc/self/maps names the file behind a mapping, and a substring match is enough. This works on
// Linux only. The same call proves loading after start-up and unloading after shutdown.
bool pluginMapped(const char* name)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

// A downloader that fetches nothing and counts its runs, so the test can tell that the menu item
// reached execute() exactly once.
class CountingDownloader : public CtDataDownloader {
public:
    wxString getLabel() const override { return "Test Download"; }
    bool isEnabled() const override { return true; }
    void execute() override { ++runs; }
    int runs = 0;
};

} // namespace

TEST(Program, FirstStartChartsAndShutdown)
{
    std::string configText;
    {
        // The application lives for this whole block. It is declared before the locals the
        // callbacks use, so it is destroyed after them.
        tvltest::ScopedCtApp app;
        // Message boxes would wait for a user: the hook answers them and keeps their texts.
        std::vector<wxString> boxes, captions;
        // A box that offers Yes and No is answered Yes, any other OK. The size of boxes is checked
        // at several points below, so an unexpected message anywhere shifts the counts and fails
        // the test.
        setMessageBoxHook([&](const wxString& text, const wxString& caption, long style) {
            boxes.push_back(text);
            captions.push_back(caption);
            return (style & wxYES_NO) ? wxYES : wxOK;
        });

        // First start: the data selector comes up with the default location; OK creates it.
        DialogDriver driver;
        wxString shownLocation;
        // The step has to be queued before startUp(), because the selector is modal and startUp()
        // does not return until it is answered. Returning false declines a dialog that is not the
        // one waited for.
        driver.expect([&](wxDialog& dlg) {
            auto* selector = dynamic_cast<CtDataSelectorDlg*>(&dlg);
            if (!selector)
                return false;
            // The location is read before OK is pressed, while the dialog still shows what it
            // proposed; it is compared once startUp() has returned.
            shownLocation = selector->getLocation().GetFullPath();
            press(dlg, wxID_OK);
            return true;
        });
        ASSERT_TRUE(app->startUp());
        EXPECT_EQ(shownLocation, CtDataSelectorDlg::defaultLocation().GetFullPath());
        ASSERT_NE(app->currentDatabase(), nullptr);
        EXPECT_TRUE(CtDataSelectorDlg::defaultLocation().FileExists());
        EXPECT_TRUE(pluginMapped("tvldb.tvlx"));

        auto* frame = dynamic_cast<WndTopFrame*>(app->topFrame());
        ASSERT_NE(frame, nullptr);
        // Large enough to show two zones and their axes (no window manager maximises here).
        frame->SetSize(1280, 860);
        // Lets the new size reach the panes and children before menus and pictures are taken. The
        // same 1280 by 860 is expected in the stored preferences at the end.
        settle();
        const wxString shots = TVL_BINARY_DIR "/screenshots";
        // The full flag creates missing parent folders and accepts a folder that exists already,
        // so repeated runs work.
        wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxMenuBar* bar = frame->GetMenuBar();
        using V = std::vector<wxString>;
        EXPECT_EQ(menuTitles(bar), (V{"&Tavelor", "&Data", "&Tools", "&Help"}));

        // Securities stored through the plug-in's database.
        const char* tickers[][2] = {{"IBM", "International Business Machines"}, {"KO", "Coca-Cola"}};
        {
        // The inner block limits the life of the category and security pointers, which are gone
        // long before the reference count of this database is checked.
        CtDatabase* db = app->currentDatabase();
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
        CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NYSE.STOCK"));
        ASSERT_TRUE(category);
        for (auto& t : tickers) {
            ASSERT_EQ(category->addSecurity(t[0], t[1]), 0);
            CtObjectSmartPtr<CtSecurity> security(category->getSecurity(t[0]));
            ASSERT_TRUE(security);
            // IBM gets 120 and KO 45 as the second argument, so the two charts have different data
            // and their pictures can be told apart later.
            CtObjectSmartPtr<CtPriceHistory> bars(dailyBars(400, t[0][0] == 'I' ? 120 : 45));
            ASSERT_EQ(security->storePriceHistory(bars.get()), 0);
        }
        }

        // New Chart: the symbol selector, then a chart frame with candles and volume.
        auto newChart = [&](long row) {
            // The row is captured by value because it is a parameter of the enclosing lambda; the
            // copy stays valid however late the driver runs the step.
            driver.expect([&, row](wxDialog& dlg) {
                if (!dynamic_cast<CtSymbolSelectorDlg*>(&dlg))
                    return false;
                // As a user does it: select the row of the list, then OK.
                wxListCtrl* list = findChild<wxListCtrl>(&dlg);
                EXPECT_NE(list, nullptr);
                if (!list)
                    return false;
                // The search starts before the first row and gives -1 when the ticker is absent,
                // which the next check catches. Looking up by text keeps the test independent of
                // how the list is sorted.
                long item = list->FindItem(-1, tickers[row][0]);
                EXPECT_GE(item, 0);
                // The first argument pair gives the new state, the second the mask of bits to
                // change; both must name the bits or nothing is selected.
                list->SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
                press(dlg, wxID_OK);
                return true;
            });
            // The command comes after expect(), since the modal selector it opens is answered by
            // the step queued above.
            command(frame, wxID_NEW);
        };
        newChart(0);
        settle(20);
        // The picture is taken after a longer settle and kept, since it is the reference for the
        // comparison made once the first chart is active again.
        const wxImage oneChart = tvltest::windowShot(frame, shots + "/main_window_one_chart.png");
        WndChartFrame* first = activeChartFrame(frame);
        ASSERT_NE(first, nullptr);
        // The chart shows: candle bodies of both colours, volume bars.
        auto chartArea = [&](const wxImage& shot, WndChartFrame* chartFrame) {
            return tvltest::chartAreaInShot(shot, chartFrame, frame);
        };
        const wxImage firstChart = chartArea(oneChart, first);
        // The colours come from the live chart settings, so the check follows a change of
        // defaults. More than 50 pixels of each are needed, which a stray pixel or two cannot
        // meet.
        EXPECT_GT(tvltest::pixelsOfColour(firstChart, gChartAllConfig.priceObj.candleUpColor), 50);
        EXPECT_GT(tvltest::pixelsOfColour(firstChart, gChartAllConfig.priceObj.candleDownColor), 50);
        // The two volume colours are added up, so the check does not depend on how rising and
        // falling days are shared out.
        EXPECT_GT(tvltest::pixelsOfColour(firstChart, gChartAllConfig.volumeObj.priceUpColor) +
                      tvltest::pixelsOfColour(firstChart, gChartAllConfig.volumeObj.priceDownColor), 500);
        CtChart* chart = first->getChart();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(first->getChartist()->getPriceObjType(), Ct::eCandle);
        EXPECT_TRUE(chart->isVolZoneVisible());
        EXPECT_EQ(chart->getCalc()->currentTimeframe(), Ct::eDaily);
        EXPECT_EQ(menuTitles(bar), (V{"&Tavelor", "&Chart", "&Data", "&Tools", "&Help"}));

        // Style, period and zoom commands change the active chart; the toolbar follows.
        wxAuiToolBar* options = toolbarOf(frame, ID_CHART_BAR);
        wxAuiToolBar* zoom = toolbarOf(frame, ID_ZOOM_IN);
        ASSERT_TRUE(options && zoom);
        EXPECT_TRUE(updateState(options, ID_CHART_CANDLE).checked);
        // Styles exclude each other: choosing bars must check one tool and uncheck the candle
        // tool, so both are asked.
        command(frame, ID_CHART_BAR);
        EXPECT_EQ(first->getChartist()->getPriceObjType(), Ct::eBar);
        EXPECT_TRUE(updateState(options, ID_CHART_BAR).checked);
        EXPECT_FALSE(updateState(options, ID_CHART_CANDLE).checked);
        // The third argument is the checked state carried by the command: 0 hides the volume zone,
        // 1 brings it back. Both directions are run, which also leaves the chart as it was.
        command(frame, ID_VOLUME_BARS, 0);
        EXPECT_FALSE(first->getChart()->isVolZoneVisible());
        EXPECT_FALSE(updateState(options, ID_VOLUME_BARS).checked);
        command(frame, ID_VOLUME_BARS, 1);
        EXPECT_TRUE(first->getChart()->isVolZoneVisible());
        command(frame, ID_LOG_SCALE, 1);
        EXPECT_TRUE(first->getChart()->getMainZone()->getLogScale());
        EXPECT_TRUE(updateState(options, ID_LOG_SCALE).checked);
        command(frame, ID_LOG_SCALE, 0);
        EXPECT_FALSE(first->getChart()->getMainZone()->getLogScale());
        command(frame, ID_PERIOD_WEEKLY);
        EXPECT_EQ(first->getChart()->getCalc()->currentTimeframe(), Ct::eWeekly);
        // The width is read after the switch to weekly bars, so the comparison after zooming in
        // measures the zoom alone.
        const int width = first->getChart()->getCandleWidth();
        command(frame, ID_ZOOM_MAX_IN);
        EXPECT_GT(first->getChart()->getCandleWidth(), width);
        EXPECT_TRUE(updateState(zoom, ID_ZOOM_OUT).enabled);
        // Zooming out stops at a candle width of 1. At that limit the zoom-out tool is disabled
        // while zoom-in stays available.
        command(frame, ID_ZOOM_MAX_OUT);
        EXPECT_EQ(first->getChart()->getCandleWidth(), 1);
        EXPECT_FALSE(updateState(zoom, ID_ZOOM_OUT).enabled);
        EXPECT_TRUE(updateState(zoom, ID_ZOOM_IN).enabled);
        // Daily period, candles and normal zoom are put back, as volume and log scale were above.
        // The pixel comparison further down demands zero differences, so a setting left changed
        // here would break it.
        command(frame, ID_PERIOD_DAILY);
        command(frame, ID_CHART_CANDLE);
        command(frame, ID_ZOOM_NORMAL);

        // A second chart takes the one "&Chart" menu.
        newChart(1);
        WndChartFrame* second = activeChartFrame(frame);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first);
        EXPECT_EQ(menuTitles(bar), (V{"&Tavelor", "&Chart", "&Data", "&Tools", "&Help"}));
        // The title list is the same as with one chart, so the menu's identity is what proves that
        // the second chart's own menu has taken the place.
        EXPECT_EQ(bar->GetMenu(1), second->chartMenu());
        settle(20);
        const wxImage secondChart =
            chartArea(tvltest::windowShot(frame, shots + "/main_window_two_charts_second.png"), second);
        EXPECT_GT(tvltest::differingPixels(firstChart, secondChart), 1000) << "another security's chart";
        {
            // A look at the chart menu as the user opens it (the picture only; nothing is asserted).
            wxUIActionSimulator sim;
            // The offset is in pixels from the bar's top left corner and depends on font and
            // theme, which is acceptable only because no check rests on the click.
            const wxPoint title = bar->GetScreenPosition() + wxPoint(88, 12);
            sim.MouseMove(title);
            sim.MouseClick();
            tvltest::saveScreenShot(shots + "/main_window_chart_menu.png");
            // Escape closes the popup so that it does not hold the input when the next step
            // activates a chart.
            sim.Char(WXK_ESCAPE);
            settle(10);
        }
        first->Activate();
        settle(20);
        EXPECT_EQ(bar->GetMenu(1), first->chartMenu());
        const wxImage firstAgain =
            chartArea(tvltest::windowShot(frame, shots + "/main_window_two_charts_first.png"), first);
        EXPECT_EQ(tvltest::differingPixels(firstChart, firstAgain), 0)
            << "with its style, period and zoom set back, the first chart shows as it did";

        // The periodicity tools follow the chart that is active.
        command(frame, ID_PERIOD_MONTHLY);
        wxAuiToolBar* periods = toolbarOf(frame, ID_PERIOD_DAILY);
        ASSERT_NE(periods, nullptr);
        EXPECT_TRUE(updateState(periods, ID_PERIOD_MONTHLY).checked);
        second->Activate();
        settle();
        EXPECT_TRUE(updateState(periods, ID_PERIOD_DAILY).checked);
        EXPECT_FALSE(updateState(periods, ID_PERIOD_MONTHLY).checked);

        // Create Copy: a new frame on the same chartist, under the same title.
        command(frame, ID_COPY_CHART);
        WndChartFrame* copy = activeChartFrame(frame);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, second);
        // Copy and source share one chartist, so a change made through one is seen by the other;
        // the legend check below goes through the copy.
        EXPECT_EQ(copy->getChartist(), second->getChartist());
        EXPECT_EQ(copy->GetTitle(), second->GetTitle());
        EXPECT_EQ(frame->childFrames().size(), 3u);
        // The tooltip switch is one preference for every chart.
        command(frame, ID_SHOW_TOOLTIP);
        EXPECT_FALSE(showTooltip);
        EXPECT_FALSE(updateState(first, ID_SHOW_TOOLTIP).checked);
        command(frame, ID_SHOW_TOOLTIP);
        EXPECT_TRUE(showTooltip);
        // Legends: the preference and this chart's flag turn; the first chart keeps its own.
        command(frame, ID_SHOW_LEGENDS);
        EXPECT_FALSE(showLegends);
        EXPECT_FALSE(copy->getChartist()->showLegend());
        // The first frame has a chartist of its own, so its legend flag stays on while the copy's
        // is off.
        EXPECT_TRUE(first->getChartist()->showLegend());
        command(frame, ID_SHOW_LEGENDS);
        EXPECT_TRUE(showLegends);
        EXPECT_TRUE(copy->getChartist()->showLegend());
        // Close acts on the active child, here the copy: three frames become two, and the two
        // further closes empty the window.
        command(frame, wxID_CLOSE);
        EXPECT_EQ(frame->childFrames().size(), 2u);

        command(frame, wxID_CLOSE);
        command(frame, wxID_CLOSE);
        EXPECT_EQ(menuTitles(bar), (V{"&Tavelor", "&Data", "&Tools", "&Help"}));
        EXPECT_EQ(activeChartFrame(frame), nullptr);
        // With no chart active there is no period to change, so the tool is disabled rather than
        // merely unchecked.
        EXPECT_FALSE(updateState(periods, ID_PERIOD_DAILY).enabled);

        // No default template: the item explains and stays unchecked.
        command(frame, frame->GetMenuBar()->FindMenuItem("&Tavelor", "&Use Default Template"));
        ASSERT_EQ(boxes.size(), 1u);
        // \xC2\xA0 is a no-break space in UTF-8. The literal is split before "default" because a
        // hex escape swallows every hex digit after it, and the "def" of that word would be read
        // as part of the number.
        EXPECT_TRUE(boxes[0].StartsWith(wxString::FromUTF8("There\xC2\xA0is\xC2\xA0no\xC2\xA0" "default"))) << boxes[0];
        EXPECT_FALSE(updateState(frame, frame->GetMenuBar()->FindMenuItem("&Tavelor", "&Use Default Template")).checked);

        // Change Database where a view refuses to close: the old database stays.
        {
            auto* stubborn = new wxMDIChildFrame(frame, wxID_ANY, "stubborn");
            // The handler neither skips the event nor destroys the frame, so a request to close
            // leaves the view standing.
            stubborn->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent&) {});
            settle();
            CtDatabase* before = app->currentDatabase();
            const wxString refusedDb = app.folder().file("refused.tvldb");
            driver.expect([&](wxDialog& dlg) {
                if (!dynamic_cast<CtDataSelectorDlg*>(&dlg))
                    return false;
                if (auto* text = findChild<wxTextCtrl>(&dlg))
                    text->SetValue(refusedDb);
                // SetValue changes the text control only; the transfer carries the text into the
                // dialog's own data before OK is pressed.
                dlg.TransferDataFromWindow();
                press(dlg, wxID_OK);
                return true;
            });
            command(frame, ID_CHANGE_DATABASE);
            // The pointer is compared with the one taken before the command: a single open view is
            // enough to keep the old database current.
            EXPECT_EQ(app->currentDatabase(), before);
            EXPECT_EQ(frame->childFrames().size(), 1u);
            ASSERT_EQ(boxes.size(), 2u);
            // Deleting the frame directly goes round its close handler, which would keep it open.
            delete stubborn;
            settle();
        }

        // Change Database with a chart open: asked first, then every chart closes before the
        // new database becomes current.
        newChart(0);
        ASSERT_NE(activeChartFrame(frame), nullptr);
        CtDatabase* oldDb = app->currentDatabase();
        // This reference keeps the old database object alive after the program has let go of it,
        // so that its count can still be read.
        CtObjectSmartPtr<CtDatabase> keepOld(oldDb);
        bool selectorShown = false;
        const wxString otherDb = app.folder().file("other.tvldb");
        driver.expect([&](wxDialog& dlg) {
            if (!dynamic_cast<CtDataSelectorDlg*>(&dlg))
                return false;
            selectorShown = true;
            // The charts are still open while the user chooses.
            EXPECT_EQ(frame->childFrames().size(), 1u);
            auto* text = findChild<wxTextCtrl>(&dlg);
            EXPECT_NE(text, nullptr);
            if (text)
                text->SetValue(otherDb);
            dlg.TransferDataFromWindow();
            press(dlg, wxID_OK);
            return true;
        });
        command(frame, ID_CHANGE_DATABASE);
        EXPECT_TRUE(selectorShown);
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[1], "This will close all open views.\nDo you want to continue?");
        EXPECT_EQ(captions[1], CT_PRODUCT_TITLE);
        EXPECT_TRUE(frame->childFrames().empty());
        ASSERT_NE(app->currentDatabase(), nullptr);
        EXPECT_NE(app->currentDatabase(), oldDb);
        EXPECT_EQ(wxString(app->currentDatabase()->getLocation()), otherDb);
        // Only this test still holds the old database: no chart kept it.
        EXPECT_EQ(keepOld->numRefs(), 1);
        // Releasing it here drops the last reference while the application is still running, well
        // before the plug-ins are unloaded.
        keepOld.reset();
        EXPECT_EQ(menuTitles(bar), (V{"&Tavelor", "&Data", "&Tools", "&Help"}));

        // A registered downloader runs from its item of the Download submenu.
        // The shipped quote plug-in has registered its own already; this one comes after it.
        const std::size_t shipped = frame->downloaderIds().size();
        CtObjectSmartPtr<CountingDownloader> downloader(new CountingDownloader);
        app->registerDataDownloader(downloader.get());
        ASSERT_EQ(frame->downloaderIds().size(), shipped + 1);
        EXPECT_EQ(bar->FindItem(frame->downloaderIds().back())->GetItemLabel(), "Test Download");
        command(frame, frame->downloaderIds().back());
        EXPECT_EQ(downloader->runs, 1);

        // The about box and the larger edition's notices come up over the main window.
        bool aboutShown = false;
        driver.expect([&](wxDialog& dlg) {
            if (!dynamic_cast<AboutBox*>(&dlg))
                return false;
            // The flag records the parent as well as the appearance: it stays false if the box
            // comes up over anything but the main window.
            aboutShown = dlg.GetParent() == frame;
            dlg.EndModal(wxID_OK);
            return true;
        });
        command(frame, wxID_ABOUT);
        EXPECT_TRUE(aboutShown);
        wxString notice;
        driver.expect([&](wxDialog& dlg) {
            auto* zen = dynamic_cast<CtMarketZen*>(&dlg);
            if (!zen)
                return false;
            // The page is copied out while the dialog is open, since the dialog cannot be relied
            // on after its modal loop ends.
            notice = zen->page();
            dlg.EndModal(wxID_CANCEL);
            return true;
        });
        // The tool is enabled although the command leads only to a notice, so the user can reach
        // the explanation.
        EXPECT_TRUE(updateState(frame, ID_SYSTEM_TESTER).enabled);
        command(frame, ID_SYSTEM_TESTER);
        EXPECT_TRUE(notice.Contains("Simple System Tester"));

        // Closing writes the geometry; the exit step the preferences; shutdown unloads.
        showTooltip = false;
        frame->Close();
        // A closed top-level frame is destroyed at idle time, not inside Close(), so the loop has
        // to run before the frame can be gone.
        settle();
        // Either answer will do: no top frame, or a pointer no longer in the toolkit's list. The
        // pointer is only compared, never followed, because the frame may already be deleted.
        EXPECT_EQ(app->topFrame() == nullptr || !wxTopLevelWindows.Find(app->topFrame()), true);
        app->OnExit();
        wxArtProvider::Pop();
        app->shutDown();
        // Both plug-in files must have left the process's mappings, so shutdown has to release
        // them and not just forget them.
        EXPECT_FALSE(pluginMapped("tvldb.tvlx"));
        EXPECT_FALSE(pluginMapped("msformat.tvlx"));
        // Still three boxes: neither the downloader, the dialogs nor the shutdown put up another
        // message.
        EXPECT_EQ(boxes.size(), 3u);
        // The hook refers to the local vectors, so it is taken out before they go out of scope.
        setMessageBoxHook(nullptr);

        wxConfigEx store("Tavelor Evra 2010", "Corvanta");
        // The fallbacks 0, 0 and -1 differ from the expected values, so a missing entry fails. The
        // size stored is the one set above even though the maximized flag is 1.
        EXPECT_EQ(store.ReadLong("frame/width", 0), 1280);
        EXPECT_EQ(store.ReadLong("frame/height", 0), 860);
        EXPECT_EQ(store.ReadLong("frame/maximized", -1), 1) << "restoreAndShow maximised it";
        EXPECT_TRUE(store.HasEntry("/global/showTooltip"));
        // Starts at 1 so that the 0 expected below can only have come from the store.
        long tooltip = 1;
        store.Read("/global/showTooltip", &tooltip);
        EXPECT_EQ(tooltip, 0);
        // The preference is a global that outlives this application object; it is put back for
        // tests that run later in the same process.
        showTooltip = true;
    }
}
