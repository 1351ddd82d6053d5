#include "ct_application.h"

#include "ct_app_hooks.h"
#include "ct_data_change.h"
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_errors.h"
#include "ct_help.h"
#include "ct_http.h"
#include "ct_preferences.h"
#include "wx_config_ex.h"
#include "wxe_standard_paths.h"

#include <wx/debug.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/socket.h>
#include <wx/translation.h>

namespace {

CtApplication* gApp = nullptr;

// A core without the floors above it: no art, no main window, no database to choose.
class NoHooks final : public CtAppHooks {
public:
    void pushArtProvider() override {}
    wxFrame* createMainWindow(const wxString&, const wxSize&) override { return nullptr; }
    bool showMainWindow(wxFrame*) override { return false; }
    CtObjectSmartPtr<CtDatabase> chooseDatabase(wxFrame*) override { return {}; }
    void addBuiltInIndicators(CtIndicatorRegistry&) override {}
    void addDataDownloader(wxFrame*, CtDataDownloader*) override {}
    wxWindow* activeChild(wxFrame*) override { return nullptr; }
    void freePrototypeRegistries() override {}
};

constinit NoHooks gNoHooks;
// Constant-initialised, so the hooks handed over during static initialisation are kept.
constinit CtAppHooks* gHooks = nullptr;

CtAppHooks& hooks()
{
    return gHooks ? *gHooks : gNoHooks;
}

// The largest side of a native window the window system takes.
constexpr long kMaxFrameSide = 32767;

// Keeps the store's current path across a group change.
class PathKeeper {
public:
    explicit PathKeeper(wxConfigBase& store) : store(store), old(store.GetPath()) {}
    ~PathKeeper() { store.SetPath(old); }

private:
    wxConfigBase& store;
    wxString old;
};

} // namespace

wxDateTime readConfigDateTime(wxConfigBase& store, const wxString& key, const wxDateTime& def)
{
    wxString text;
    if (!store.Read(key, &text) || text.empty())
        return def;
    wxDateTime when;
    if (!when.ParseISOCombined(text, 'T'))
        return wxDateTime();
    return when;
}

bool updateCheckDue(wxConfigBase& store, const wxDateTime& now)
{
    PathKeeper keep(store);
    store.SetPath("/last_update_check");
    const wxString stamp = now.FormatISOCombined('T');
    // An empty or damaged stamp would otherwise never fall due again: it counts as absent.
    const wxDateTime stored = readConfigDateTime(store, "timestamp", wxDateTime());
    if (!stored.IsValid()) {
        store.Write("timestamp", stamp);
        return false;
    }
    if ((now - stored).GetDays() > 10) {
        store.Write("timestamp", stamp);
        return true;
    }
    return false;
}

void postUpdateCheckCommand(wxEvtHandler* handler)
{
    static bool posted = false;
    if (posted)
        return;
    posted = true;
    if (handler)
        handler->QueueEvent(new wxCommandEvent(wxEVT_MENU, ID_CHECK_FOR_UPDATE));
}

CtApplication::CtApplication()
    : config(std::make_unique<wxConfigEx>("Tavelor Evra 2010", "Corvanta"))
{
    gApp = this;
    // Templates and chart files find the indicators they name in our registry.
    setAppIndicatorRegistry(&indicators);
    // Whatever reads the toolkit's own config object reads the program's store.
    wxConfigBase::Set(config.get());
    wxSetAssertHandler(nullptr);
}

CtApplication::~CtApplication()
{
    shutDown();
    if (gApp == this)
        gApp = nullptr;
}

bool CtApplication::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    return startUp();
}

bool CtApplication::startUp()
{
    hooks().pushArtProvider();
    SetExitOnFrameDelete(true);
    socketsInitialized = wxSocketBase::Initialize();
    CtHttp::globalInit();
    SetVendorName("Corvanta");
    SetAppName("Tavelor");
    wxeStandardPaths paths;

    long height = 400, width = 500;
    config->Read("frame/height", &height, 400L);
    config->Read("frame/width", &width, 500L);
    // A damaged store must not ask for a window that no display can make: past the window
    // system's limit the frame gets no native window at all, and would be written back so.
    if (width < 1 || width > kMaxFrameSide)
        width = 500;
    if (height < 1 || height > kMaxFrameSide)
        height = 400;
    mainWindow = hooks().createMainWindow(CT_PRODUCT_TITLE, wxSize(int(width), int(height)));
    // Plug-ins may ask for the main window or the active view while they unload, after the
    // window has gone: they must get null, not a destroyed window.
    if (mainWindow)
        mainWindow->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
            if (e.GetEventObject() == mainWindow) {
                mainWindow = nullptr;
                // An open help window would keep the program running after its window closed.
                CtUtils::closeHelp();
            }
            e.Skip();
        });
    hooks().showMainWindow(mainWindow);
    SetTopWindow(mainWindow);

    for (const wxString& file : CtPluginLoader::listPluginFiles(CtPluginLoader::defaultFolder()))
        loadPlugin(file);

    changeDatabase(hooks().chooseDatabase(mainWindow));
    if (!database)
        return false;

    if (updateCheckDue(*config, wxDateTime::Now()))
        postUpdateCheckCommand(mainWindow);

    addBuiltInIndicators();
    readGlobalVars();
    return true;
}

int CtApplication::OnRun()
{
    return wxApp::OnRun();
}

int CtApplication::OnExit()
{
    writeGlobalVars();
    // The toolkit's exit step deletes its config object; the store is closed last, by us.
    if (wxConfigBase::Get(false) == config.get())
        wxConfigBase::Set(nullptr);
    return wxApp::OnExit();
}

void CtApplication::CleanUp()
{
    if (socketsInitialized && wxSocketBase::IsInitialized())
        wxSocketBase::Shutdown();
    socketsInitialized = false;
    // The help controllers are function statics; freed here, they go before the toolkit does.
    CtUtils::closeHelp();
    wxApp::CleanUp();
}

wxWindow* CtApplication::GetTopWindow() const
{
    return wxApp::GetTopWindow();
}

void CtApplication::shutDown()
{
    if (shutDownDone)
        return;
    shutDownDone = true;

    database.reset();
    // The registries are emptied while the plug-ins are still loaded: a provider or prototype
    // that a plug-in left registered is released by code that still exists.
    hooks().freePrototypeRegistries();
    CtDataProviderRepository::destroy();
    plugins.unloadAll();
    // A plug-in's unload may have looked the repository up again.
    CtDataProviderRepository::destroy();
    CtDataChangeReactorMgr::destroy();
    releaseDefaultTemplate();
    // Set() deletes the current translations and leaves no dangling global behind.
    wxTranslations::Set(nullptr);
    if (wxConfigBase::Get(false) == config.get())
        wxConfigBase::Set(nullptr);
    config.reset();
    if (appIndicatorRegistry() == &indicators)
        setAppIndicatorRegistry(nullptr);
    indicators.clear();
}

CtApplication* CtApplication::getApp()
{
    return gApp;
}

CtAppHooks* CtApplication::setHooks(CtAppHooks* given)
{
    CtAppHooks* old = gHooks;
    gHooks = given;
    return old;
}

wxConfigEx& CtApplication::getConfig()
{
    return *config;
}

CtDatabase* CtApplication::currentDatabase()
{
    return database.get();
}

const CtDatabase* CtApplication::currentDatabase() const
{
    return database.get();
}

int CtApplication::setCurrentDatabase(CtDatabase* db)
{
    if (!db)
        return eInvalidInputObject;
    if (database)
        return eDatabaseAlreadyInUse;
    database = db;
    return eNoError;
}

void CtApplication::changeDatabase(CtObjectSmartPtr<CtDatabase> db)
{
    database.reset();
    database = std::move(db);
}

wxWindow* CtApplication::topWindow() const
{
    return mainWindow;
}

int CtApplication::loadPlugin(const wxString& path)
{
    return plugins.loadPlugin(path);
}

int CtApplication::registerDataDownloader(CtDataDownloader* downloader)
{
    if (mainWindow)
        hooks().addDataDownloader(mainWindow, downloader);
    return eNoError;
}

CtView* CtApplication::activeView() const
{
    if (!mainWindow)
        return nullptr;
    return viewOfChild(hooks().activeChild(mainWindow));
}

CtView* CtApplication::viewOfChild(wxWindow* child)
{
    if (!child)
        return nullptr;
    const wxWindowList& children = child->GetChildren();
    if (children.GetCount() != 1)
        return nullptr;
    return dynamic_cast<CtView*>(children.GetFirst()->GetData());
}

int CtApplication::addIndicator(CtIndicator* indicator)
{
    return indicators.addIndicator(indicator);
}

CtIndicator* CtApplication::getIndicator(CtAtom name)
{
    return indicators.getIndicator(name);
}

int CtApplication::removeIndicator(CtAtom name)
{
    return indicators.removeIndicator(name);
}

int CtApplication::getIndicatorGroups(Corv_vector<CtAtom>& groups) const
{
    return indicators.getIndicatorGroups(groups);
}

int CtApplication::getIndicatorNames(CtAtom group, Corv_vector<CtAtom>& names) const
{
    return indicators.getIndicatorNames(group, names);
}

wxString CtApplication::getErrorDesc(int code) const
{
    return ctErrorDesc(code);
}

void CtApplication::addBuiltInIndicators()
{
    hooks().addBuiltInIndicators(indicators);
}

void CtApplication::readGlobalVars()
{
    ::readGlobalVars(config.get());
}

void CtApplication::writeGlobalVars()
{
    if (config)
        ::writeGlobalVars(config.get());
}
