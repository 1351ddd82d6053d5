// The program through sequences a user goes through: two formats, charts of both, restarts.
#include "ct_application.h"
#include "ct_chart.h"
#include "ct_calculator.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_command_ids.h"
#include "ct_data_interfaces.h"
#include "ct_data_selector_dlg.h"
#include "ct_message_box.h"
#include "ct_symbol_selector_dlg.h"
#include "test_support.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"
#include "wx_config_ex.h"
#include "program_driver.h"
#include "program_session.h"


#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <cmath>
#include <functional>

namespace {

using tvltest::command;
using tvltest::DialogDriver;
using tvltest::findChild;
using tvltest::press;
using tvltest::settle;

// The selector answered as a user does: a format by its name, a location typed, the box, OK.
DialogDriver::Step chooseDatabase(const wxString& format, const wxString& location, bool dontShow)
{
    return [=](wxDialog& dlg) {
        auto* selector = dynamic_cast<CtDataSelectorDlg*>(&dlg);
        if (!selector)
            return false;
        auto* choice = findChild<wxChoice>(&dlg);
        EXPECT_NE(choice, nullptr);
        if (!choice)
            return false;
        const int index = choice->FindString(format);
        EXPECT_NE(index, wxNOT_FOUND) << format;
        choice->SetSelection(index);
        wxCommandEvent picked(wxEVT_CHOICE, choice->GetId());
        picked.SetEventObject(choice);
        picked.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(picked);
        findChild<wxTextCtrl>(&dlg)->SetValue(location);
        dlg.TransferDataFromWindow();
        findChild<wxCheckBox>(&dlg)->SetValue(dontShow);
        press(dlg, wxID_OK);
        return true;
    };
}

// Builds the program's application object as the toolkit would, keeping the test program's.
CtApplication* newApp()
{
    wxAppConsole* testApp = wxApp::GetInstance();
    auto* app = new CtApplication;
    wxApp::SetInstance(testApp);
    tvltest::installAssertHandler();
    return app;
}

// Quits as the user does, then the application object goes as the toolkit's would.
void quit(CtApplication* app)
{
    tvltest::quitProgram(*app);
    wxAppConsole* testApp = wxApp::GetInstance();
    delete app;
    wxApp::SetInstance(testApp);
}

} // namespace

// A hand-edited or damaged store gives the main window a size the display can make.
TEST(ProgramSequences, WindowSizeFromAStoreWithGarbageStaysUsable)
{
    tvltest::TempDir dir;
    tvltest::ScopedHome home(dir.path());
    DialogDriver driver;
    for (const char* size : {"-300", "0", "100000", "2147483647"}) {
        CtApplication* app = newApp();
        app->getConfig().Write("frame/width", wxString(size));
        app->getConfig().Write("frame/height", wxString(size));
        app->getConfig().Write("frame/maximized", 0L);
        driver.expect(chooseDatabase("Tavelor History Database", dir.file("h.tvldb"), false));
        ASSERT_TRUE(app->startUp()) << size;
        const wxSize got = app->topFrame()->GetSize();
        EXPECT_GT(got.x, 50) << size;
        EXPECT_LT(got.x, 40000) << size;
        quit(app);
    }
}

// A view that refuses to close keeps the old database, and the next start opens that one too.
TEST(ProgramSequences, RefusedChangeOfDatabaseKeepsTheRememberedDatabase)
{
    tvltest::TempDir dir;
    tvltest::ScopedHome home(dir.path());
    const wxString histDb = dir.file("hist.tvldb");
    const wxString otherDb = dir.file("other.tvldb");
    setMessageBoxHook([](const wxString&, const wxString&, long style) { return (style & wxYES_NO) ? wxYES : wxOK; });
    DialogDriver driver;
    {
        CtApplication* app = newApp();
        driver.expect(chooseDatabase("Tavelor History Database", histDb, true));
        ASSERT_TRUE(app->startUp());
        auto* frame = dynamic_cast<WndTopFrame*>(app->topFrame());
        ASSERT_NE(frame, nullptr);
        auto* stubborn = new wxMDIChildFrame(frame, wxID_ANY, "stubborn");
        stubborn->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent&) {});
        settle();
        driver.expect(chooseDatabase("Tavelor History Database", otherDb, false));
        command(frame, ID_CHANGE_DATABASE);
        ASSERT_NE(app->currentDatabase(), nullptr);
        EXPECT_EQ(wxString(app->currentDatabase()->getLocation()), histDb);
        EXPECT_EQ(app->getConfig().Read("app/db/default_data_path", wxString()), histDb);
        bool dontShow = false;
        app->getConfig().Read("app/dont_show_startup_dlg", &dontShow, false);
        EXPECT_TRUE(dontShow);
        delete stubborn;
        settle();
        quit(app);
    }
    {
        CtApplication* app = newApp();
        bool asked = false;
        driver.expect([&](wxDialog& dlg) {
            asked = true;
            dlg.EndModal(wxID_CANCEL);
            return true;
        });
        const bool started = app->startUp();
        driver.expect(nullptr);
        EXPECT_FALSE(asked);
        ASSERT_TRUE(started);
        EXPECT_EQ(wxString(app->currentDatabase()->getLocation()), histDb);
        quit(app);
    }
    setMessageBoxHook(nullptr);
}
