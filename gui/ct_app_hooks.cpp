// The floors above the core as the application object's start-up and shutdown reach them.
#include "ct_app_hooks.h"

#include "ct_application.h"
#include "ct_art_provider.h"
#include "ct_color_scheme.h"
#include "ct_data_selector_dlg.h"
#include "ct_drawable.h"
#include "ct_indicator_registry.h"
#include "ct_main_window.h"
#include "ct_talib_indicator.h"

#include <wx/frame.h>

namespace {

class ProgramHooks final : public CtAppHooks {
public:
    void pushArtProvider() override { wxArtProvider::Push(new ArtProvider); }

    wxFrame* createMainWindow(const wxString& title, const wxSize& size) override
    {
        return CtMainWindow::create(title, size);
    }

    bool showMainWindow(wxFrame* frame) override { return CtMainWindow::restoreAndShow(frame); }

    CtObjectSmartPtr<CtDatabase> chooseDatabase(wxFrame* mainWindow) override
    {
        CtDataSelectorDlg selector(mainWindow);
        return selector.getDatabase(false);
    }

    void addBuiltInIndicators(CtIndicatorRegistry& registry) override { addTaLibIndicators(registry); }

    void addDataDownloader(wxFrame* mainWindow, CtDataDownloader* downloader) override
    {
        CtMainWindow::addDataDownloader(mainWindow, downloader);
    }

    wxWindow* activeChild(wxFrame* mainWindow) override { return CtMainWindow::activeChild(mainWindow); }

    void freePrototypeRegistries() override
    {
        CtDrawableRepository::cleanUp();
        CtColorSchemeRepository::cleanUp();
    }
};

// Stateless and never destroyed, so an application object taken down late still finds it.
constinit ProgramHooks gProgramHooks;

// Every program links the whole app library (the executable, the tests, the benchmarks), so
// the hooks are in place before any application object starts up.
[[maybe_unused]] const bool kHooksGiven = (CtApplication::setHooks(&gProgramHooks), true);

} // namespace
