// The plug-in loader against real modules: the history database, a module without the
// entry, a recorder module, and files that are no library at all.
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_errors.h"
#include "ct_plugin_loader.h"
#include "test_support.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/stdpaths.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reasons in the order the recorder module's entry passed them on. The list is global to the test
// program, so a test that loads the recorder clears it first.
std::vector<int> gRecordedCalls;

const fs::path kFixtures = TVL_FIXTURE_DIR;
const fs::path kTvldb = fs::path(TVL_PLUGIN_DIR) / "tvldb.tvlx";

void writeText(const fs::path& file, const char* text)
{
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next step looks at the file.
    std::ofstream(file) << text;
}

// Whether the dynamic loader still has the module mapped (RTLD_NOLOAD never loads it).
bool isMapped(const fs::path& module)
{
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return false;
    // A dlopen that succeeds adds a reference even with RTLD_NOLOAD. Without this dlclose the
    // question itself would keep the module mapped, and later checks for unloading would fail.
    dlclose(handle);
    return true;
}

// Drops the folder, which differs from run to run, but keeps the order, since the sorting of the
// list is under test too.
std::vector<std::string> fileNames(const std::vector<wxString>& paths)
{
    std::vector<std::string> names;
    for (const wxString& p : paths)
        names.push_back(fs::path(p.ToStdString()).filename().string());
    return names;
}

} // namespace

// C linkage keeps the name unmangled and default visibility lets it be exported, so that a module
// opened with dlopen can bind to this function in the test program.
extern "C" __attribute__((visibility("default"))) void tvlTestRecordPluginCall(int reason)
{
    gRecordedCalls.push_back(reason);
}

TEST(PluginLoader, ListsOnlyVisibleRegularModulesOfTheFolderInSortedOrder)
{
    tvltest::TempDir dir;
    const fs::path d = dir.path();
    writeText(d / "b.tvlx", "x");
    writeText(d / "a.tvlx", "x");
    // From here on, each regular entry breaks one condition: a leading dot, another extension, an
    // extension in capitals, a name that is nothing but the extension, a directory, and a file one
    // level down.
    writeText(d / ".hidden.tvlx", "x");
    writeText(d / "readme.txt", "x");
    writeText(d / "upper.TVLX", "x");
    writeText(d / ".tvlx", "x");
    fs::create_directory(d / "folder.tvlx");
    fs::create_directory(d / "sub");
    writeText(d / "sub" / "c.tvlx", "x");
    // Links count when they end at a regular file; a second name for a listed file does not.
    writeText(d / "elsewhere.so", "x");
    fs::create_symlink(d / "elsewhere.so", d / "linked.tvlx");
    // chain.tvlx leads through linked.tvlx to elsewhere.so, so both names stand for one file.
    // "chain" sorts before "linked", so chain.tvlx is the name that stays; z_alias.tvlx loses to
    // a.tvlx in the same way.
    fs::create_symlink("linked.tvlx", d / "chain.tvlx");
    fs::create_symlink(d / "a.tvlx", d / "z_alias.tvlx");
    fs::create_symlink(d / "missing.so", d / "dangling.tvlx");
    fs::create_symlink(d / "sub", d / "dir.tvlx");
    // The target is a regular file, so it is the dot in the link's own name that keeps it out.
    fs::create_symlink(d / "sub" / "c.tvlx", d / ".hidden_link.tvlx");

    EXPECT_EQ(fileNames(CtPluginLoader::listPluginFiles(wxString(d.string()))),
              (std::vector<std::string>{"a.tvlx", "b.tvlx", "chain.tvlx"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(CtPluginLoader::listPluginFiles(wxString((d / "missing").string())).empty());
}

TEST(PluginLoader, DefaultFolderIsPluginsBesideTheExecutable)
{
    const fs::path exe(wxStandardPaths::Get().GetExecutablePath().ToStdString());
    EXPECT_EQ(CtPluginLoader::defaultFolder().ToStdString(), (exe.parent_path() / "plugins").string());
}

TEST(PluginLoader, FileThatIsNoLibraryGivesSixAndIsSkipped)
{
    tvltest::TempDir dir;
    const fs::path text = dir.path() / "notes.tvlx";
    writeText(text, "this is not a shared library\n");
    CtPluginLoader loader;
    EXPECT_EQ(loader.loadPlugin(wxString(text.string())), eFailedToLoadPlugin);
    // A path with no file behind it gives the same code as a file the dynamic loader rejects;
    // callers cannot tell the two apart by the result.
    EXPECT_EQ(loader.loadPlugin(wxString((dir.path() / "absent.tvlx").string())), eFailedToLoadPlugin);
    EXPECT_EQ(loader.numLoaded(), 0u);
}

TEST(PluginLoader, LibraryWithoutEntryGivesSevenAndIsUnloadedAgain)
{
    const fs::path module = kFixtures / "no_entry.tvlx";
    // The last check proves an unload only if the module was not mapped beforehand.
    ASSERT_FALSE(isMapped(module));
    CtPluginLoader loader;
    EXPECT_EQ(loader.loadPlugin(wxString(module.string())), eNotInvalidPlugin);
    EXPECT_EQ(loader.numLoaded(), 0u);
    // The loader is still alive here, so it is the failed loadPlugin that must have closed the
    // library, not the loader's destructor.
    EXPECT_FALSE(isMapped(module));
}

TEST(PluginLoader, EntryIsCalledWithLoadThenUnloadAndTheLibraryGoes)
{
    const fs::path module = kFixtures / "recorder.tvlx";
    gRecordedCalls.clear();
    {
        // The block ends the loader without a call to unloadAll, so the unload reason and the
        // unmapping checked below come from its destructor.
        CtPluginLoader loader;
        ASSERT_EQ(loader.loadPlugin(wxString(module.string())), 0);
        EXPECT_EQ(gRecordedCalls, std::vector<int>{ePluginLoad});
        EXPECT_TRUE(isMapped(module));
        EXPECT_EQ(loader.numLoaded(), 1u);
    }
    EXPECT_EQ(gRecordedCalls, (std::vector<int>{ePluginLoad, ePluginUnload}));
    EXPECT_FALSE(isMapped(module));
}

TEST(PluginLoader, FolderLoadSkipsBadModulesAndKeepsTheGoodOnes)
{
    tvltest::TempDir dir;
    // The prefixes a_, b_ and c_ put the two bad modules first in the sorted list, so the recorder
    // is reached only if the loader carries on after both failures.
    writeText(dir.path() / "a_text.tvlx", "not a library");
    fs::copy_file(kFixtures / "no_entry.tvlx", dir.path() / "b_no_entry.tvlx");
    fs::copy_file(kFixtures / "recorder.tvlx", dir.path() / "c_recorder.tvlx");
    gRecordedCalls.clear();
    CtPluginLoader loader;
    loader.loadFolder(wxString(dir.path().string()));
    EXPECT_EQ(loader.numLoaded(), 1u);
    EXPECT_EQ(gRecordedCalls, std::vector<int>{ePluginLoad});
    loader.unloadAll();
    EXPECT_EQ(loader.numLoaded(), 0u);
    EXPECT_EQ(gRecordedCalls, (std::vector<int>{ePluginLoad, ePluginUnload}));
}

TEST(PluginLoader, HistoryDatabaseRegistersItsProviderWhileLoaded)
{
    const CtAtom id("com.Corvanta.Tavelor.tvldb");
    CtPluginLoader loader;
    ASSERT_EQ(loader.loadPlugin(wxString(kTvldb.string())), 0);
    // A plain pointer that adds no reference, as the count of 2 below shows; it must not be used
    // once the module is unloaded.
    const CtDataProvider* provider = CtDataProviderRepository::instance()->getObj(id);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(unsigned(provider->getId()), unsigned(id));
    EXPECT_EQ(provider->getLocationType(), 1);
    EXPECT_FALSE(provider->hasExtraParam());
    // Its own reference and the repository's.
    EXPECT_EQ(provider->numRefs(), 2u);
    loader.unloadAll();
    EXPECT_EQ(CtDataProviderRepository::instance()->getObj(id), nullptr);
}

TEST(PluginLoader, LinkedHistoryDatabaseIsLoadedOnce)
{
    // An install that links the module into the plug-in folder, under two names.
    tvltest::TempDir dir;
    fs::create_symlink(kTvldb, dir.path() / "tvldb.tvlx");
    // A link to a link: both names end at the same module, so the folder load must count one
    // module, and the provider must have the same two references as after a direct load.
    fs::create_symlink(dir.path() / "tvldb.tvlx", dir.path() / "z_tvldb.tvlx");
    const CtAtom id("com.Corvanta.Tavelor.tvldb");
    CtPluginLoader loader;
    loader.loadFolder(wxString(dir.path().string()));
    EXPECT_EQ(loader.numLoaded(), 1u);
    const CtDataProvider* provider = CtDataProviderRepository::instance()->getObj(id);
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->numRefs(), 2u);
    loader.unloadAll();
    EXPECT_EQ(CtDataProviderRepository::instance()->getObj(id), nullptr);
}
