// Start-up benchmark: time from process start to the main window shown, for the program's own
// start-up (plug-ins loaded, a remembered history database of 1,000 securities opened) against
// a bare toolkit frame program started the same way, side by side in one run. Goal: within 2x of
// the bare frame. --short: 10 securities, one round, no goal.
//
// The benchmark starts itself as a child process in one of two roles; the child writes a line
// once its window is shown and the parent takes the time from spawning to that line.
#include "bench_support.h"
#include "ct_application.h"
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_plugin_loader.h"
#include "ct_price_history.h"
#include "wx_config_ex.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kCategories = 10;
constexpr int kSecuritiesPerCategory = 100, kShortSecuritiesPerCategory = 1;
constexpr int kBarsPerSecurity = 250;
constexpr int kRounds = 7;
constexpr double kRatioGoal = 2.0;

using Clock = std::chrono::steady_clock;

class BareApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// The window is on the screen once it is shown and the toolkit has run its pending work.
void reportWhenShown(wxWindow* window)
{
    for (int i = 0; i < 200 && !window->IsShownOnScreen(); ++i)
        wxYield();
    wxYield();
    std::printf("shown\n");
    std::fflush(stdout);
}

int runBare(int, char** argv)
{
    // The role's own option is not the toolkit's to parse.
    int argc = 1;
    wxApp::SetInstance(new BareApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxTheApp->CallOnInit();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(500, 400));
    frame->Show();
    reportWhenShown(frame);
    std::_Exit(0);
}

int runProgram(int, char** argv)
{
    int argc = 1;
    auto* app = new CtApplication;
    wxApp::SetInstance(app);
    if (!wxEntryStart(argc, argv))
        return 2;
    if (!app->CallOnInit() || !app->topFrame() || app->numPlugins() < 2 || !app->currentDatabase())
        return 3;
    reportWhenShown(app->topFrame());
    std::_Exit(0);
}

bool prepareDatabase(const fs::path& file, int securitiesPerCategory)
{
    CtPluginLoader plugins;
    plugins.loadFolder(TVL_PLUGIN_DIR);
    const CtDataProvider* provider = CtDataProviderRepository::instance()->getObj(CtAtom("com.Corvanta.Tavelor.tvldb"));
    if (!provider)
        return false;
    int err = 0;
    CtObjectSmartPtr<CtDatabase> db(provider->openDatabase(wxString(file.string()), nullptr, &err));
    if (!db)
        return false;
    CtObjectSmartPtr<CtPriceHistory> history(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    history->resize(kBarsPerSecurity);
    for (int i = 0; i < kBarsPerSecurity; ++i) {
        history->timestamp()[i] = 86400000LL * (14000 + i);
        history->open()[i] = 50 + i % 13;
        history->high()[i] = history->open()[i] + 2;
        history->low()[i] = history->open()[i] - 2;
        history->close()[i] = history->open()[i] + 1;
        history->volume()[i] = 10000 + i;
    }
    const int tx = db->beginTransaction();
    for (int c = 0; c < kCategories; ++c) {
        const wxString name = wxString::Format("US.EX%c.STOCK", char('A' + c));
        if (db->addCategory(name) != 0)
            return false;
        CtObjectSmartPtr<CtCategory> category(db->getCategory(name));
        for (int s = 0; category && s < securitiesPerCategory; ++s) {
            const wxString ticker = wxString::Format("S%c%03d", char('A' + c), s);
            if (category->addSecurity(ticker, "Security " + ticker) != 0)
                return false;
            CtObjectSmartPtr<CtSecurity> security(category->getSecurity(ticker));
            if (!security || security->storePriceHistory(history.get()) != 0)
                return false;
        }
    }
    db->commitTransaction(tx);
    db.reset();
    plugins.unloadAll();
    CtDataProviderRepository::destroy();
    return true;
}

// Seconds from spawning the role to its "shown" line; negative on failure.
double timeRole(const char* self, const char* role)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* args[] = {const_cast<char*>(self), const_cast<char*>(role), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int rc = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return -1;
    }
    std::string out;
    char buf[256];
    ssize_t n;
    while (out.find("shown") == std::string::npos && (n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, std::size_t(n));
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out.find("shown") != std::string::npos ? elapsed : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return runBare(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv);
    const bool shortRun = tvlbench::shortRun(argc, argv);
    const int perCategory = shortRun ? kShortSecuritiesPerCategory : kSecuritiesPerCategory;
    const int rounds = shortRun ? 1 : kRounds;

    // A fresh HOME holding the remembered database, so the program opens it without asking.
    const fs::path home = fs::temp_directory_path() / ("tvl-bench-startup-" + std::to_string(getpid()));
    fs::create_directories(home / ".config");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    const fs::path dbFile = home / "hist.tvldb";
    {
        wxInitializer init;
        if (!init.IsOk() || !prepareDatabase(dbFile, perCategory)) {
            std::fprintf(stderr, "could not build the database of %d securities\n", kCategories * perCategory);
            return 1;
        }
        wxConfigEx store("Tavelor Evra 2010", "Corvanta");
        store.Write("app/db/default_data_provider", wxString("com.Corvanta.Tavelor.tvldb"));
        store.Write("app/db/default_data_path", wxString(dbFile.string()));
        store.Write("app/dont_show_startup_dlg", true);
        store.Write("frame/maximized", 0L);
        store.Flush();
    }
    const int plugins = int(CtPluginLoader::listPluginFiles(TVL_PLUGIN_DIR).size());

    std::vector<double> program, bare;
    for (int round = 0; round < rounds; ++round) {
        // Alternate the order so neither side always runs with warmer caches.
        const bool programFirst = round % 2 == 0;
        double a = timeRole(argv[0], programFirst ? "--program" : "--bare");
        double b = timeRole(argv[0], programFirst ? "--bare" : "--program");
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a start-up failed\n");
            return 1;
        }
        program.push_back(programFirst ? a : b);
        bare.push_back(programFirst ? b : a);
    }
    std::error_code ec;
    fs::remove_all(home, ec);

    const double p = tvlbench::median(program), q = tvlbench::median(bare);
    tvlbench::Goals goals(!shortRun);
    std::printf("start-up to main window shown, median of %d rounds\n", rounds);
    std::printf("  program (%d plug-ins, %d securities): %.1f ms\n", plugins, kCategories * perCategory, p * 1e3);
    std::printf("  bare toolkit frame:                  %.1f ms\n", q * 1e3);
    std::printf("  ratio program / bare: %.2f (goal within %.0fx: %s)\n", p / q, kRatioGoal,
                goals.verdict(p / q <= kRatioGoal));
    return goals.status();
}
