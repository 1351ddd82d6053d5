// The application object: update-check timing, the current database, start-up and shutdown.
#include "app_fixture.h"

#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_preferences.h"
#include "ct_template.h"

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <wx/translation.h>

#include <fstream>
#include <string>
#include <vector>
#include "ct_errors.h"
#include "ct_help.h"
#include "ct_message_box.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>

using tvltest::ScopedCtApp;

namespace {

// A full hour in January 2026. The tests pass such times in as "now", so their results do not
// depend on the clock.
wxDateTime at(int day, int hour)
{
    return wxDateTime(day, wxDateTime::Jan, 2026, hour, 0, 0);
}

} // namespace

// The limit is eleven full days. With now at 20 January 12:00, a stamp of 9 January 13:00 is 10
// days 23 hours old and not due, while 9 January 12:00 is exactly 11 days old and due. A due check
// stores now, so the next interval counts from it; an absent or unusable stamp also becomes now
// but does not trigger a check.
TEST(UpdateCheckTiming, StoredStampDecidesAndIsRewrittenWhenDueOrUnusable)
{
    ScopedCtApp app;
    wxConfigBase& store = app->getConfig();
    const wxDateTime now = at(20, 12);
    const wxString nowText = now.FormatISOCombined('T');
    struct Case {
        const char* name;
        const char* stored; // null: key absent
        bool due;
        const char* after;  // null: now
    } cases[] = {
        {"absent", nullptr, false, nullptr},
        {"unparsable", "yesterday", false, nullptr},
        {"empty", "", false, nullptr},
        {"9 days", "2026-01-11T12:00:00", false, "2026-01-11T12:00:00"},
        {"10 days 23 hours", "2026-01-09T13:00:00", false, "2026-01-09T13:00:00"},
        {"11 days", "2026-01-09T12:00:00", true, nullptr},
        {"in the future", "2026-02-01T00:00:00", false, "2026-02-01T00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so that "absent" really finds no key.
        store.DeleteGroup("/last_update_check");
        if (c.stored)
            store.Write("/last_update_check/timestamp", wxString(c.stored));
        // A current path away from the root shows that the check finds its key from anywhere and
        // leaves the store's path as it was.
        store.SetPath("/elsewhere");
        EXPECT_EQ(updateCheckDue(store, now), c.due);
        EXPECT_EQ(store.GetPath(), "/elsewhere");
        store.SetPath("/");
        // The fallback "missing" would show up here if the check had left the key unwritten.
        EXPECT_EQ(store.Read("/last_update_check/timestamp", wxString("missing")),
                  c.after ? wxString(c.after) : nowText);
    }
}

// Three outcomes are kept apart: an absent key gives the default, a stamp with the T separator
// gives its time, and an unreadable one, here with a blank in place of the T, gives an invalid
// date instead of the default.
TEST(UpdateCheckTiming, ReadConfigDateTimeTellsAbsentFromUnparsable)
{
    ScopedCtApp app;
    wxConfigBase& store = app->getConfig();
    const wxDateTime def = at(1, 0);
    EXPECT_EQ(readConfigDateTime(store, "t", def), def);
    store.Write("t", wxString("2026-01-05T06:07:08"));
    EXPECT_EQ(readConfigDateTime(store, "t", def), wxDateTime(5, wxDateTime::Jan, 2026, 6, 7, 8));
    store.Write("t", wxString("2026-01-05 06:07:08"));
    EXPECT_FALSE(readConfigDateTime(store, "t", def).IsValid());
}

namespace {
class CountingHandler : public wxEvtHandler {
public:
    int received = 0;
    CountingHandler()
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { received += e.GetId() == ID_CHECK_FOR_UPDATE; },
             ID_CHECK_FOR_UPDATE);
    }
};
} // namespace

TEST(UpdateCheckTiming, CommandIsQueuedOncePerRun)
{
    CountingHandler handler;
    // Both calls come before the queue is processed, so a count of 1 afterwards means the second
    // call queued nothing.
    postUpdateCheckCommand(&handler);
    postUpdateCheckCommand(&handler);
    EXPECT_EQ(handler.received, 0) << "queued, not run at once";
    // Runs this handler's own queue, so the test needs no event loop.
    handler.ProcessPendingEvents();
    EXPECT_EQ(handler.received, 1);
}

namespace {

// Points the remembered choice at a history database file and asks not to be asked.
void rememberDatabase(wxConfigBase& store, const wxString& path)
{
    // The keys have no leading slash, so they are resolved against the store's current path. With
    // the last one set, startUp opens the remembered file without a modal dialog that would wait
    // for an answer.
    store.Write("app/db/default_data_provider", wxString("com.Corvanta.Tavelor.tvldb"));
    store.Write("app/db/default_data_path", path);
    store.Write("app/dont_show_startup_dlg", true);
}

} // namespace

TEST(ApplicationLifecycle, StartUpOpensRememberedDatabaseAndShutDownTakesAllDown)
{
    ScopedCtApp app;
    const wxString dbPath = app.folder().file("hist.tvldb");
    rememberDatabase(app->getConfig(), dbPath);
    // An unusual height, checked after the start, shows that the stored preferences were read.
    app->getConfig().Write("/global/mainZoneHeight", 321L);

    ASSERT_TRUE(app->startUp());
    ASSERT_NE(app->topFrame(), nullptr);
    EXPECT_TRUE(app->topFrame()->IsShown());
    EXPECT_EQ(app->topFrame()->GetTitle(), "Corvanta Tavelor Evra 2010");
    EXPECT_GE(app->numPlugins(), 2u) << "history database and MetaStock reader";
    ASSERT_NE(app->currentDatabase(), nullptr);
    EXPECT_EQ(wxString(app->currentDatabase()->getLocation()), dbPath);
    EXPECT_TRUE(app->getConfig().HasEntry("/last_update_check/timestamp"));
    Corv_vector<CtAtom> groups;
    app->getIndicatorGroups(groups);
    EXPECT_FALSE(groups.empty()) << "built-in indicators registered";
    EXPECT_EQ(mainZoneHeight, 321);

    // Null and the database already in use are both refused, each with its own error code.
    EXPECT_EQ(app->setCurrentDatabase(nullptr), eInvalidInputObject);
    EXPECT_EQ(app->setCurrentDatabase(app->currentDatabase()), eDatabaseAlreadyInUse);

    // Help is opened first so that there is a controller for the main window to take down with it.
    CtUtils::showHelp("topics/data_selection.htm");
    ASSERT_NE(CtUtils::manualController(), nullptr) << "the help books staged beside the tests";
    // Deleted directly, not closed: the window is gone at once, so the next lines can check what
    // the application hands out afterwards.
    delete app->topFrame();
    EXPECT_EQ(CtUtils::manualController(), nullptr) << "help goes with the main window";
    EXPECT_EQ(app->topFrame(), nullptr) << "no pointer to the destroyed window is handed out";
    EXPECT_EQ(app->activeView(), nullptr);
    // Takes off the provider that start-up pushed. The toolkit's provider stack is global and
    // would carry it into later tests.
    wxArtProvider::Pop();
    app->shutDown();
    EXPECT_EQ(app->numPlugins(), 0u);
    EXPECT_EQ(app->currentDatabase(), nullptr);
    EXPECT_TRUE(CtDataProviderRepository::instance()->getObjNames().empty());
    CtDataProviderRepository::destroy();
}

TEST(ApplicationLifecycle, DefaultTemplateThatDoesNotLoadIsReportedAndTheProgramStarts)
{
    ScopedCtApp app;
    rememberDatabase(app->getConfig(), app.folder().file("hist.tvldb"));
    // Nested far past any real template: freeing its tree once overflowed the stack at every start.
    const std::string deepFile = app.folder().file("deep.tvlt");
    {
        // The enclosing block closes the stream, so the whole file is on disk before the program
        // reads it.
        std::ofstream out(deepFile);
        out << "<TavelorTemplate Version=\"1\">";
        for (int i = 0; i < 140000; ++i) out << "<a>";
        for (int i = 0; i < 140000; ++i) out << "</a>";
        out << "</TavelorTemplate>";
    }
    app->getConfig().Write("/global/defaultTemplateFileName", wxString(deepFile));
    std::vector<wxString> errors;
    setMessageBoxHook([&](const wxString& text, const wxString&, long style) {
        if (style & wxICON_ERROR)
            errors.push_back(text);
        return wxOK;
    });

    const bool started = app->startUp();
    // Removed before the first assertion, because the hook refers to the local errors and an
    // assertion that fails leaves the function.
    setMessageBoxHook(nullptr);
    ASSERT_TRUE(started);
    ASSERT_NE(app->topFrame(), nullptr);
    EXPECT_TRUE(app->topFrame()->IsShown());
    EXPECT_EQ(gDefaultTemplate, nullptr) << "a template that did not load is no default";
    // One message has to carry both the file's path and the name of the error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Find(wxString(deepFile)), wxNOT_FOUND) << errors[0];
    EXPECT_NE(errors[0].Find("eErrorInOpeningTemplateFile"), wxNOT_FOUND) << errors[0];

    delete app->topFrame();
    wxArtProvider::Pop();
    app->shutDown();
    CtDataProviderRepository::destroy();
    // This global outlives the test's application, so it is emptied to keep the deep file from
    // being the default template of a later test.
    defaultTemplateFileName.clear();
}

namespace {

// Looks for the module's file name in the process's own memory map, where Linux lists the files
// mapped into it. A map that cannot be opened also gives false.
bool leakyModuleMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("leaky_provider.tvlx") != std::string::npos)
            return true;
    return false;
}

int gLeakyDestroyed = 0;
bool gLeakyMappedAtDestruction = false;

} // namespace

// Exported with C linkage so that the plug-in module can find it by its plain name. It notes
// whether the module is mapped during the call, since by the time shutDown returns the module is
// gone and the question can no longer be answered.
extern "C" __attribute__((visibility("default"))) void tvlTestLeakyProviderDestroyed()
{
    ++gLeakyDestroyed;
    gLeakyMappedAtDestruction = leakyModuleMapped();
}

TEST(ApplicationLifecycle, ShutDownReleasesWhatAPluginLeftRegisteredBeforeUnloadingIt)
{
    ScopedCtApp app;
    gLeakyDestroyed = 0;
    ASSERT_EQ(app->loadPlugin(TVL_LEAKY_PLUGIN), 0);
    ASSERT_NE(CtDataProviderRepository::instance()->getObj(CtAtom("test.leaky")), nullptr);
    // Gives shutDown a translations object to remove; the toolkit takes ownership of it.
    wxTranslations::Set(new wxTranslations);

    // Order matters here: the provider's destructor is code inside the module, so it has to run
    // before the module is unloaded. The flag taken during destruction and the map read afterwards
    // check the two halves.
    app->shutDown();
    EXPECT_EQ(gLeakyDestroyed, 1);
    EXPECT_TRUE(gLeakyMappedAtDestruction) << "the provider's code ran from a loaded module";
    EXPECT_FALSE(leakyModuleMapped()) << "and the module is unloaded afterwards";
    EXPECT_EQ(wxTranslations::Get(), nullptr);
    // Passing false keeps the toolkit from creating a config on demand, which would hide the
    // answer.
    EXPECT_EQ(wxConfigBase::Get(false), nullptr) << "the store is no longer the toolkit's config";
    app->shutDown();
    EXPECT_EQ(gLeakyDestroyed, 1) << "a second shutdown does nothing";
}

TEST(ApplicationLifecycle, CancelledDataSelectorEndsTheStartUp)
{
    ScopedCtApp app;
    tvltest::ScopedTimeZone utc("UTC");
    // The dialog is answered from inside its modal loop.
    struct Canceller : wxTimer {
        int seen = 0;
        void Notify() override
        {
            // startUp blocks in the dialog's modal loop, so the answer has to come from a timer
            // event. Ticks that find no modal dialog do nothing and the next one looks again.
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* dlg = dynamic_cast<wxDialog*>(w); dlg && dlg->IsModal()) {
                    ++seen;
                    // Stopped before the dialog ends, so that no further tick can count it twice.
                    Stop();
                    dlg->EndModal(wxCANCEL);
                    return;
                }
        }
    } cancel;
    cancel.Start(10);
    EXPECT_FALSE(app->startUp());
    EXPECT_EQ(cancel.seen, 1);
    EXPECT_EQ(app->currentDatabase(), nullptr);
    EXPECT_FALSE(app->getConfig().HasEntry("/last_update_check/timestamp")) << "start-up stopped before it";
    delete app->topFrame();
    // The art provider is pushed before the database is chosen, so a cancelled start needs this as
    // well.
    wxArtProvider::Pop();
}

TEST(ApplicationLifecycle, ActiveViewIsTheOnlyChildOfTheActiveChildWhenItIsAView)
{
    struct PanelView : wxPanel, CtView {
        explicit PanelView(wxWindow* parent) : wxPanel(parent) {}
        int createWindow() override { return 0; }
    };
    wxFrame child(nullptr, wxID_ANY, "child");
    EXPECT_EQ(CtApplication::viewOfChild(nullptr), nullptr);
    EXPECT_EQ(CtApplication::viewOfChild(&child), nullptr) << "no child window";
    // Allocated with new and not deleted here, because a parent window destroys its children. The
    // cast in the next check matters: the CtView part is a second base, so its address may differ
    // from the panel's.
    auto* view = new PanelView(&child);
    EXPECT_EQ(CtApplication::viewOfChild(&child), static_cast<CtView*>(view));
    new wxPanel(&child);
    EXPECT_EQ(CtApplication::viewOfChild(&child), nullptr) << "two child windows";
    wxFrame plain(nullptr, wxID_ANY, "plain");
    new wxPanel(&plain);
    EXPECT_EQ(CtApplication::viewOfChild(&plain), nullptr) << "a child that is no view";
}
