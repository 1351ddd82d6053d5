// Loading and unloading of the plug-in modules (*.tvlx) through their entry tvlxMain.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

#include <utility>
#include <vector>

class wxDynamicLibrary;

/// Reasons passed to a plug-in's entry.
enum CtPluginReason { ePluginLoad = 1, ePluginUnload = 2 };

/// The entry every plug-in exports with C linkage; its result is ignored.
typedef bool (*CtPluginEntry)(int reason);

/// Owns the loaded plug-in libraries; unloads them (reason 2) when cleared or destroyed.
class CT_API CtPluginLoader {
public:
    CtPluginLoader() = default;
    /// Unloads every plug-in still loaded.
    ~CtPluginLoader();
    CtPluginLoader(const CtPluginLoader&) = delete;
    CtPluginLoader& operator=(const CtPluginLoader&) = delete;

    /// The folder "plugins" beside the running executable.
    static wxString defaultFolder();
    /// Non-hidden "*.tvlx" files directly in the folder that are, or link to, regular files,
    /// sorted by name; of several names for one file only the first.
    static std::vector<wxString> listPluginFiles(const wxString& folder);

    /// Loads one module and calls its entry with reason 1: 0, 6 (no library) or 7 (no entry).
    int loadPlugin(const wxString& path);
    /// Loads every plug-in file of the folder in sorted order, skipping those that fail.
    void loadFolder(const wxString& folder);
    /// Calls each entry with reason 2 and unloads its library, last loaded first.
    void unloadAll();

    /// Number of plug-ins loaded.
    std::size_t numLoaded() const { return plugins.size(); }

private:
    std::vector<std::pair<wxDynamicLibrary*, CtPluginEntry>> plugins;
};
