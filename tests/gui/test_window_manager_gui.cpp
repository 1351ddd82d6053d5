// The program's dialogs as a user sees them under a real window manager: centred on the window
// they belong to, with their buttons whole once the manager has added its frame.
#include "app_fixture.h"
#include "ct_command_ids.h"
#include "ct_data_interfaces.h"
#include "ct_data_selector_dlg.h"
#include "ct_help.h"
#include "ct_indic_config_dlg.h"
#include "ct_indic_graphics.h"
#include "ct_indicator_selector_dlg.h"
#include "ct_message_box.h"
#include "program_driver.h"
#include "screenshot.h"
#include "started_program.h"
#include "window_manager.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/html/helpctrl.h>
#include <wx/listctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace tvltest;

namespace {

struct Seen {
    std::string name;
    wxRect dialog, parent;
    std::vector<std::string> clipped;
    std::vector<std::string> texts;
};

/// What a dialog looks like once it is shown and the manager has placed and framed it.
Seen look(wxDialog& dlg, const std::string& name)
{
    for (int i = 0; i < 40; ++i) {
        settle(1);
        wxMilliSleep(10);
    }
    Seen seen{name, dlg.GetScreenRect(), {}, {}};
    // A chart's dialog centres on the chart it belongs to, the others on the main window.
    if (wxWindow* parent = dlg.GetParent())
        seen.parent = parent->IsShownOnScreen() ? parent->GetScreenRect() : wxGetTopLevelParent(parent)->GetScreenRect();
    const wxSize client = dlg.GetClientSize();
    std::function<void(wxWindow*)> visit = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->IsShownOnScreen()) {
                const wxRect r(dlg.ScreenToClient(button->GetScreenPosition()), button->GetSize());
                if (r.height < button->GetBestSize().GetHeight() || r.GetBottom() >= client.GetHeight() ||
                    r.GetRight() >= client.GetWidth() || r.x < 0 || r.y < 0)
                    seen.clipped.push_back(button->GetLabel().ToStdString());
            }
            visit(child);
        }
    };
    visit(&dlg);
    seen.texts = clippedTexts(&dlg);
    saveWindowShot(&dlg, TVL_BINARY_DIR "/screenshots/wm_" + name + ".png");
    saveScreenShot(TVL_BINARY_DIR "/screenshots/wm_screen_" + name + ".png");
    return seen;
}

void expectCentredAndWhole(const Seen& seen)
{
    SCOPED_TRACE(seen.name);
    EXPECT_TRUE(seen.clipped.empty()) << "clipped: " << (seen.clipped.empty() ? "" : seen.clipped.front());
    for (const std::string& text : seen.texts)
        ADD_FAILURE() << "text cut: " << text;
    ASSERT_FALSE(seen.parent.IsEmpty());
    const wxPoint dc(seen.dialog.x + seen.dialog.width / 2, seen.dialog.y + seen.dialog.height / 2);
    const wxPoint pc(seen.parent.x + seen.parent.width / 2, seen.parent.y + seen.parent.height / 2);
    // The manager's frame moves a window by its title bar at most.
    EXPECT_LE(std::abs(dc.x - pc.x), 30) << "dialog " << seen.dialog.x << "," << seen.dialog.y << " "
                                         << seen.dialog.width << "x" << seen.dialog.height << " parent "
                                         << seen.parent.x << "," << seen.parent.y << " " << seen.parent.width
                                         << "x" << seen.parent.height;
    EXPECT_LE(std::abs(dc.y - pc.y), 40);
}

/// Collects what the toolkit complains about (criticals and warnings, plain or structured)
/// while it lives; each complaint names the step the test was at. Everything is still printed.
class ToolkitComplaints {
public:
    ToolkitComplaints()
    {
        // The writer can be set once a process only; it asks whoever listens at the time.
        static const bool installed = [] {
            g_log_set_writer_func(&ToolkitComplaints::write, nullptr, nullptr);
            return true;
        }();
        (void)installed;
        listener() = this;
    }
    ~ToolkitComplaints() { listener() = nullptr; }
    std::string step = "start-up";
    /// While set, complaints are not held against the program (a window of the toolkit's own).
    bool excused = false;
    std::vector<std::string> heard;

private:
    static ToolkitComplaints*& listener()
    {
        static ToolkitComplaints* current = nullptr;
        return current;
    }
    static GLogWriterOutput write(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
    {
        ToolkitComplaints* self = listener();
        if (self && !self->excused && (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))) {
            std::string domain, message;
            for (gsize i = 0; i < count; ++i) {
                const std::string key = fields[i].key;
                const std::string value =
                    fields[i].length < 0 ? static_cast<const char*>(fields[i].value)
                                         : std::string(static_cast<const char*>(fields[i].value), fields[i].length);
                if (key == "GLIB_DOMAIN")
                    domain = value;
                else if (key == "MESSAGE")
                    message = value;
            }
            if (domain == "Gtk")
                self->heard.push_back(self->step + ": " +
                                      ((level & G_LOG_LEVEL_CRITICAL) ? "Gtk-CRITICAL " : "Gtk-WARNING ") + message);
        }
        return g_log_writer_default(level, fields, count, data);
    }
};

} // namespace

TEST(UnderWindowManager, DialogsOpenCentredOnTheirWindowWithTheirButtonsWhole)
{
    WindowManager wm;
    ASSERT_TRUE(wm.running()) << "openbox did not start";
    ToolkitComplaints complaints;
    ScopedCtApp app;
    setMessageBoxHook([](const wxString&, const wxString&, long style) {
        return (style & wxYES_NO) ? wxYES : wxOK;
    });
    std::vector<Seen> seen;
    DialogDriver driver;
    auto answer = [&](const std::string& name, int button) {
        driver.expect([&, name, button](wxDialog& dlg) {
            complaints.step = name;
            seen.push_back(look(dlg, name));
            if (button == wxID_OK)
                press(dlg, button);
            else
                dlg.EndModal(button);
            return true;
        });
    };

    // The data selector at the first start, over the main window the manager has just maximised.
    answer("data_selector", wxID_OK);
    ASSERT_TRUE(app->startUp());
    auto* frame = dynamic_cast<WndTopFrame*>(app->topFrame());
    ASSERT_NE(frame, nullptr);

    const std::pair<const char*, int> commands[] = {
        {"database_info", ID_DATABASE_INFO},
        {"about_box", wxID_ABOUT},
        {"find_stock_ideas", ID_FIND_STOCK_IDEAS},
        {"symbol_selector", wxID_NEW},
        {"change_database", ID_CHANGE_DATABASE},
    };
    auto waitForDriver = [&] {
        for (int i = 0; i < 100 && !driver.idle(); ++i)
            settle(1);
    };
    for (const auto& [name, id] : commands) {
        answer(name, wxID_CANCEL);
        command(frame, id);
        waitForDriver();
    }

    // A chart frame's dialog, over the main window that holds the chart.
    CtDatabase* db = app->currentDatabase();
    ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
    CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NYSE.STOCK"));
    ASSERT_EQ(category->addSecurity("IBM", "International Business Machines"), 0);
    {
        CtObjectSmartPtr<CtSecurity> ibm(category->getSecurity("IBM"));
        CtObjectSmartPtr<CtPriceHistory> bars(dailyBars(300, 120));
        ASSERT_EQ(ibm->storePriceHistory(bars.get()), 0);
    }
    driver.expect([&](wxDialog& dlg) {
        auto* list = findChild<wxListCtrl>(&dlg);
        if (!list || list->GetItemCount() == 0)
            return false;
        list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        press(dlg, wxID_OK);
        return true;
    });
    command(frame, wxID_NEW);
    waitForDriver();
    WndChartFrame* chart = activeChartFrame(frame);
    ASSERT_NE(chart, nullptr);
    // With a chart open: a kept window hidden again (the symbol selector) must not send the
    // next new dialog to the screen's corner.
    answer("signal_markers", wxID_CANCEL);
    command(chart, ID_SIGNAL_MARKERS);
    waitForDriver();
    answer("symbol_selector_over_chart", wxID_CANCEL);
    command(frame, wxID_NEW);
    waitForDriver();
    answer("export_chart", wxID_CANCEL);
    command(chart, ID_EXPORT_CHART);
    waitForDriver();
    const int downloadId = frame->GetMenuBar()->FindMenuItem("&Data", "From Yahoo!");
    ASSERT_NE(downloadId, wxNOT_FOUND);
    answer("download", wxID_CANCEL);
    command(frame, downloadId);
    waitForDriver();

    // The indicator dialogs: the selector over the main window, the configuration over it and
    // the drawable dialog over the configuration.
    DialogDriver config, drawable;
    wxRect helpAt;
    driver.expect([&](wxDialog& dlg) {
        auto* selector = dynamic_cast<DlgIndicatorSelector*>(&dlg);
        if (!selector)
            return false;
        complaints.step = "indicator_selector";
        seen.push_back(look(dlg, "indicator_selector"));
        auto* all = dynamic_cast<CtIndicatorSelectionPanel*>(selector->getNotebook()->GetPage(0));
        all->selectRow(all->getList()->FindItem(-1, "BBANDS"));
        // The indicator's page of the reference, over the selector and the maximised window.
        // Opened over a modal dialog, the viewer is modal itself: it is looked at and closed
        // from inside its own loop.
        // The viewer is the toolkit's own help window: its scroll bars and its modal grab
        // complain about themselves, not about a window of the program.
        complaints.step = "indicator_help";
        complaints.excused = true;
        wxTheApp->CallAfter([&] {
            for (int i = 0; i < 40; ++i) {
                settle(1);
                wxMilliSleep(10);
            }
            wxFrame* help = CtUtils::indicatorController() ? CtUtils::indicatorController()->GetFrame() : nullptr;
            if (!help)
                return;
            helpAt = help->GetScreenRect();
            saveScreenShot(TVL_BINARY_DIR "/screenshots/wm_screen_indicator_explained.png");
            help->Close(true);
        });
        wxCommandEvent explain(wxEVT_BUTTON, selector->getExplainButton()->GetId());
        explain.SetEventObject(selector->getExplainButton());
        selector->getExplainButton()->GetEventHandler()->ProcessEvent(explain);
        settle();
        complaints.excused = false;
        press(dlg, wxID_OK);
        return true;
    });
    config.expect([&](wxDialog& dlg) {
        auto* indic = dynamic_cast<DlgIndicConfig*>(&dlg);
        if (!indic)
            return false;
        complaints.step = "indicator_config";
        seen.push_back(look(dlg, "indicator_config"));
        indic->getNotebook()->SetSelection(1);
        complaints.step = "indicator_graphics";
        seen.push_back(look(dlg, "indicator_graphics"));
        drawable.expect([&](wxDialog& inner) {
            if (!dynamic_cast<DlgGraphicConfigurator*>(&inner))
                return false;
            complaints.step = "graphic_config";
            seen.push_back(look(inner, "graphic_config"));
            inner.EndModal(wxID_CANCEL);
            return true;
        });
        for (wxWindow* child : indic->getGraphicsPage()->GetChildren())
            if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabelText() == "Modify...") {
                wxCommandEvent click(wxEVT_BUTTON, button->GetId());
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
            }
        dlg.EndModal(wxID_CANCEL);
        return true;
    });
    command(frame, ID_ADD_INDICATOR);
    waitForDriver();
    saveScreenShot(TVL_BINARY_DIR "/screenshots/wm_main_window.png");
    frame->Close(true);
    settle();
    setMessageBoxHook({});

    // Centred on the screen the maximised main window fills, wholly on it.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_FALSE(helpAt.IsEmpty());
    EXPECT_TRUE(screen.Contains(helpAt)) << "indicator help at " << helpAt.x << "," << helpAt.y << " "
                                         << helpAt.width << "x" << helpAt.height;
    EXPECT_LE(std::abs(helpAt.x + helpAt.width / 2 - (screen.x + screen.width / 2)), 30);
    EXPECT_LE(std::abs(helpAt.y + helpAt.height / 2 - (screen.y + screen.height / 2)), 40);
    for (const std::string& complaint : complaints.heard)
        ADD_FAILURE() << complaint;
    ASSERT_EQ(seen.size(), 14u);
    for (const Seen& s : seen)
        expectCentredAndWhole(s);
}

TEST(UnderWindowManager, TheHelpWindowsOpenWhollyOnTheScreen)
{
    WindowManager wm;
    ASSERT_TRUE(wm.running()) << "openbox did not start";
    ScopedCtApp app;
    auto* main = new wxFrame(nullptr, wxID_ANY, "main");
    main->Maximize();
    main->Show();
    wxTheApp->SetTopWindow(main);
    settle();
    const wxRect screen = wxDisplay(0u).GetClientArea();
    auto expectOnScreen = [&](wxFrame* frame, const char* name) {
        ASSERT_NE(frame, nullptr) << name;
        for (int i = 0; i < 40; ++i) {
            settle(1);
            wxMilliSleep(10);
        }
        const wxRect at = frame->GetScreenRect();
        EXPECT_TRUE(screen.Contains(at)) << name << ": " << at.x << "," << at.y << " " << at.width << "x"
                                         << at.height << " on " << screen.width << "x" << screen.height;
        EXPECT_LE(std::abs(at.x + at.width / 2 - (screen.x + screen.width / 2)), 30) << name;
        EXPECT_LE(std::abs(at.y + at.height / 2 - (screen.y + screen.height / 2)), 40) << name;
        saveScreenShot(TVL_BINARY_DIR "/screenshots/wm_screen_" + std::string(name) + ".png");
    };
    CtUtils::showIndicatorHelp(nullptr);
    expectOnScreen(CtUtils::indicatorController()->GetFrame(), "indicator_help");
    CtUtils::indicatorController()->GetFrame()->Close(true);
    settle();

    // A place remembered on a larger screen, past this one's corner.
    wxConfigBase* config = wxConfigBase::Get(false);
    ASSERT_NE(config, nullptr);
    config->Write("hcX", 1500L);
    config->Write("hcY", 950L);
    config->Write("hcW", 900L);
    config->Write("hcH", 700L);
    CtUtils::showIndicatorHelp(nullptr);
    expectOnScreen(CtUtils::indicatorController()->GetFrame(), "indicator_help_remembered");
    CtUtils::closeHelp();
    wxTheApp->SetTopWindow(nullptr);
    main->Destroy();
    settle();
}
