// The steps of start-up and shutdown that the floors above the core supply, as the application
// object runs them: each in its place of the sequence, with what the core has done by then.
#include "app_fixture.h"

#include "ct_app_hooks.h"
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_preferences.h"
#include "program_session.h"
#include "wx_config_ex.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace {

// Hands every step on to the program's own hooks and writes down what the core had done when
// the step came. The database is opened directly in place of the data selector.
class RecordingHooks final : public CtAppHooks {
public:
    RecordingHooks(CtAppHooks& program, CtApplication& app, const wxString& dbFile)
        : program(program), app(app), dbFile(dbFile)
    {
    }

    // One entry per recorded call, in the order the core made them. The entries also carry state
    // read at the moment of the call, so one list comparison checks both order and timing.
    std::vector<std::string> steps;

    void pushArtProvider() override
    {
        steps.push_back("art");
        program.pushArtProvider();
    }
    wxFrame* createMainWindow(const wxString& title, const wxSize& size) override
    {
        // The size in the entry shows that the stored frame/width and frame/height, 640 and 480 in
        // the test, have reached the window's creation.
        steps.push_back("main window \"" + title.ToStdString() + "\" " + std::to_string(size.x) + "x" +
                        std::to_string(size.y));
        // Remembered so that later steps can tell whether the core hands back this very window.
        created = program.createMainWindow(title, size);
        return created;
    }
    bool showMainWindow(wxFrame* frame) override
    {
        steps.push_back(frame && frame == created ? "show it" : "show another window");
        return program.showMainWindow(frame);
    }
    CtObjectSmartPtr<CtDatabase> chooseDatabase(wxFrame* mainWindow) override
    {
        steps.push_back(std::string("database") + (mainWindow == created ? " over the main window" : "") +
                        (app.numPlugins() > 0 ? ", plug-ins loaded" : ", no plug-ins"));
        // The provider is found only once it has been registered, so this step depends on the
        // plug-ins being loaded before it. Without the provider the result is a null database.
        const CtDataProvider* tvldb =
            CtDataProviderRepository::instance()->getObj(CtAtom("com.Corvanta.Tavelor.tvldb"));
        int err = 0;
        return CtObjectSmartPtr<CtDatabase>(tvldb ? tvldb->openDatabase(dbFile, nullptr, &err) : nullptr);
    }
    void addBuiltInIndicators(CtIndicatorRegistry& registry) override
    {
        // Three probes date this step. The test sets showTooltip to true and stores false, so a
        // value still true means the stored preferences have not been applied yet.
        steps.push_back(std::string("indicators") + (app.currentDatabase() ? ", database open" : "") +
                        (app.getConfig().HasEntry("/last_update_check/timestamp") ? ", update check timed" : "") +
                        (showTooltip ? ", preferences not read yet" : ", preferences read"));
        program.addBuiltInIndicators(registry);
    }
    void addDataDownloader(wxFrame* mainWindow, CtDataDownloader* downloader) override
    {
        steps.push_back("downloader");
        program.addDataDownloader(mainWindow, downloader);
    }
    wxWindow* activeChild(wxFrame* mainWindow) override { return program.activeChild(mainWindow); }
    void freePrototypeRegistries() override
    {
        // Records whether the database is already released and the plug-ins are still loaded when
        // the registries are freed; the expected entry wants both.
        steps.push_back(std::string("free registries") + (app.currentDatabase() ? ", database held" : ", database released") +
                        (app.numPlugins() > 0 ? ", plug-ins loaded" : ", plug-ins gone"));
        program.freePrototypeRegistries();
    }

private:
    CtAppHooks& program;
    CtApplication& app;
    wxString dbFile;
    wxFrame* created = nullptr;
};

// Puts the program's hooks back whatever the test does.
struct HooksSwap {
    // setHooks returns the hooks it replaces, which the destructor installs again.
    explicit HooksSwap(CtAppHooks* replacement) : program(CtApplication::setHooks(replacement)) {}
    ~HooksSwap() { CtApplication::setHooks(program); }
    CtAppHooks* program;
};

} // namespace

TEST(ApplicationHooks, StartUpAndShutDownRunTheStepsAboveTheCoreInTheirPlaces)
{
    tvltest::ScopedCtApp app;
    const bool savedTooltip = showTooltip;
    showTooltip = true;
    app->getConfig().Write("frame/width", 640L);
    app->getConfig().Write("frame/height", 480L);
    app->getConfig().Write("/global/showTooltip", false);

    // Passing null first is how the test gets hold of the program's hooks, which the recorder
    // needs before it can be installed. The swap is declared after app, so the program's hooks are
    // back before app is destroyed.
    HooksSwap swap(nullptr);
    ASSERT_NE(swap.program, nullptr) << "the program hands its hooks over before anything starts";
    RecordingHooks recorder(*swap.program, *app, app.folder().file("h.tvldb"));
    CtApplication::setHooks(&recorder);

    ASSERT_TRUE(app->startUp());
    EXPECT_FALSE(showTooltip) << "the preferences are read last";
    ASSERT_NE(app->topFrame(), nullptr);
    EXPECT_TRUE(app->topFrame()->IsShown());
    // The exit steps run here and shutDown follows, yet the expected list ends with one free step:
    // the registries must be freed once over both calls.
    tvltest::quitProgram(*app);
    app->shutDown();
    showTooltip = savedTooltip;

    const std::vector<std::string> expected = {
        "art",
        "main window \"Corvanta Tavelor Evra 2010\" 640x480",
        "show it",
        "downloader", // the download plug-in registers itself while it loads
        "database over the main window, plug-ins loaded",
        "indicators, database open, update check timed, preferences not read yet",
        "free registries, database released, plug-ins loaded",
    };
    EXPECT_EQ(recorder.steps, expected);
}

TEST(ApplicationHooks, WithoutTheFloorsAboveTheCoreStartsNothingAndStops)
{
    tvltest::ScopedCtApp app;
    HooksSwap swap(nullptr);
    // With no hooks there is no supplier of a window or a database. The calls below must cope with
    // that: null pointers, and 0 from registering a downloader.
    EXPECT_FALSE(app->startUp()) << "no database can be chosen";
    EXPECT_EQ(app->topFrame(), nullptr);
    EXPECT_EQ(app->activeView(), nullptr);
    EXPECT_EQ(app->registerDataDownloader(nullptr), 0);
    app->shutDown();
    EXPECT_EQ(app->numPlugins(), 0u);
}
