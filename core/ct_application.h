// The application object: root of the program, owner of the configuration store, the current
// database, the plug-in libraries and the indicator registry.
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_indicator_registry.h"
#include "ct_object.h"
#include "ct_plugin_loader.h"

#include <wx/app.h>
#include <wx/datetime.h>

#include <memory>

class CtAppHooks;
class CtDatabase;
class CtDataDownloader;
class CtIndicator;
class CtView;
class wxConfigBase;
class wxConfigEx;
class wxEvtHandler;
class wxFrame;
class wxWindow;

/// Menu id of Check for Update, handled by the main window.
constexpr int ID_CHECK_FOR_UPDATE = 6006;

/// The program's title, used as caption of its message boxes.
#define CT_PRODUCT_TITLE "Corvanta Tavelor Evra 2010"

/// The stored time under key, parsed as an ISO 8601 combined date-time ('T'); an absent or
/// empty value gives def, a text that does not parse the invalid date-time.
CT_API wxDateTime readConfigDateTime(wxConfigBase& store, const wxString& key, const wxDateTime& def);

/// Update-check timing in "/last_update_check" (the store's path is kept): true when the stored
/// "timestamp" is more than 10 whole days before now, and then now is stored; an absent, empty or
/// unreadable stamp is replaced by now and is not due.
CT_API bool updateCheckDue(wxConfigBase& store, const wxDateTime& now);

/// Queues one Check for Update command (6006) on handler, the first time in a run only.
CT_API void postUpdateCheckCommand(wxEvtHandler* handler);

/// The toolkit application object of the program.
class CT_API CtApplication : public wxApp {
public:
    /// Builds the configuration store ("Tavelor Evra 2010", "Corvanta"); no database yet.
    CtApplication();
    /// Takes everything down (see shutDown).
    ~CtApplication() override;

    /// The toolkit's command-line step, then startUp.
    bool OnInit() override;
    int OnRun() override;
    /// Writes the preferences, then the toolkit's own exit step.
    int OnExit() override;
    /// Shuts the socket layer down, then the toolkit's clean-up.
    void CleanUp() override;
    wxWindow* GetTopWindow() const override;

    /// Everything OnInit does after the command line: art, sockets, main window, plug-ins,
    /// database choice, update-check timing, indicators, preferences. False without a database.
    bool startUp();
    /// Releases the database, clears the registries, unloads the plug-ins, frees the
    /// notification manager, the default template, the translations and the store; runs once.
    void shutDown();

    /// The application instance, or null when none exists.
    static CtApplication* getApp();
    /// Takes the steps of start-up and shutdown that the floors above the core supply (the
    /// program's windows hand them over while it starts); null leaves those steps out. Returns
    /// the hooks it replaces.
    static CtAppHooks* setHooks(CtAppHooks* hooks);

    /// The configuration store.
    wxConfigEx& getConfig();

    /// The current database, or null; no reference is handed out.
    CtDatabase* currentDatabase();
    /// The current database, or null; no reference is handed out.
    const CtDatabase* currentDatabase() const;
    /// Holds db as the current database: 57 for null, 48 when one is already current, else 0.
    int setCurrentDatabase(CtDatabase* db);
    /// Releases the current database and holds db (which may be null).
    void changeDatabase(CtObjectSmartPtr<CtDatabase> db);

    /// The main window, null before it is created.
    wxFrame* topFrame() const { return mainWindow; }
    /// The main window as a window, null before it is created.
    wxWindow* topWindow() const;

    /// Loads one plug-in and calls its entry with reason 1: 0, 6 (not a library) or 7 (no entry).
    int loadPlugin(const wxString& path);
    /// Number of plug-ins loaded.
    std::size_t numPlugins() const { return plugins.numLoaded(); }
    /// Hands the downloader to the main window, which adds a menu item and keeps a reference; 0.
    int registerDataDownloader(CtDataDownloader* downloader);

    /// The view shown in the active child window of the main window, or null.
    CtView* activeView() const;
    /// The view of a child frame: its only child window when that is a CtView, else null.
    static CtView* viewOfChild(wxWindow* child);
    /// A hook for the main window; does nothing.
    void onFrameClosed() {}

    /// Registers an indicator prototype (see CtIndicatorRegistry::addIndicator).
    int addIndicator(CtIndicator* indicator);
    /// The prototype of that name, or null; no reference.
    CtIndicator* getIndicator(CtAtom name);
    /// Unregisters a prototype; 4 when unknown.
    int removeIndicator(CtAtom name);
    /// Appends every indicator group; 0.
    int getIndicatorGroups(Corv_vector<CtAtom>& groups) const;
    /// The names of one group in registration order; 0.
    int getIndicatorNames(CtAtom group, Corv_vector<CtAtom>& names) const;
    /// The text of an error code.
    wxString getErrorDesc(int code) const;

    /// The indicator registry itself.
    CtIndicatorRegistry& indicatorRegistry() { return indicators; }

private:
    void addBuiltInIndicators();
    void readGlobalVars();
    void writeGlobalVars();

    std::unique_ptr<wxConfigEx> config;
    CtObjectSmartPtr<CtDatabase> database;
    CtPluginLoader plugins;
    CtIndicatorRegistry indicators;
    wxFrame* mainWindow = nullptr;
    bool socketsInitialized = false;
    bool shutDownDone = false;
};
