#include "ct_plugin_loader.h"

#include "ct_errors.h"

#include <wx/dynlib.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

CtPluginLoader::~CtPluginLoader()
{
    unloadAll();
}

wxString CtPluginLoader::defaultFolder()
{
    const std::filesystem::path exe(wxStandardPaths::Get().GetExecutablePath().fn_str().data());
    return wxString((exe.parent_path() / "plugins").string());
}

std::vector<wxString> CtPluginLoader::listPluginFiles(const wxString& folder)
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path dir(folder.fn_str().data());
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".tvlx") != 0)
            continue;
        // An install may link its modules into the folder: a link counts when it ends at a
        // regular file. Folders (linked or not) are never entered.
        std::error_code statEc;
        if (!fs::is_regular_file(it->status(statEc)) || statEc)
            continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    std::vector<wxString> paths;
    paths.reserve(names.size());
    // A module linked in under a second name is the same library: loading it again would call
    // its entry twice. The first name in sorted order stands for it.
    std::vector<fs::path> targets;
    for (const std::string& name : names) {
        std::error_code canonEc;
        fs::path target = fs::canonical(dir / name, canonEc);
        if (canonEc)
            continue;
        if (std::find(targets.begin(), targets.end(), target) != targets.end())
            continue;
        targets.push_back(std::move(target));
        paths.push_back(wxString((dir / name).string()));
    }
    return paths;
}

int CtPluginLoader::loadPlugin(const wxString& path)
{
    // A bad module is skipped quietly; the toolkit would otherwise log (or show) the
    // loader's own error text.
    wxLogNull quiet;
    auto* lib = new wxDynamicLibrary(path, wxDL_NOW);
    if (!lib->IsLoaded()) {
        delete lib;
        return eFailedToLoadPlugin;
    }
    bool found = false;
    void* symbol = lib->GetSymbol("tvlxMain", &found);
    if (!found || !symbol) {
        lib->Unload();
        delete lib;
        return eNotInvalidPlugin;
    }
    auto entry = reinterpret_cast<CtPluginEntry>(symbol);
    entry(ePluginLoad);
    plugins.emplace_back(lib, entry);
    return 0;
}

void CtPluginLoader::loadFolder(const wxString& folder)
{
    for (const wxString& file : listPluginFiles(folder))
        loadPlugin(file);
}

void CtPluginLoader::unloadAll()
{
    // Last loaded first, so a plug-in never outlives one loaded before it.
    while (!plugins.empty()) {
        auto [lib, entry] = plugins.back();
        plugins.pop_back();
        entry(ePluginUnload);
        lib->Unload();
        delete lib;
    }
}
