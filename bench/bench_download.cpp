// Download benchmark: 500 symbols of 2,500 daily bars each, served by a loopback quote server,
// fetched, parsed and stored by the running program through the quote plug-in (Data -> Download,
// every symbol ticked, Start), against the same answer bytes parsed and stored by a direct loop
// over the parser and the history database, side by side in one run. Goal: the plug-in within
// 1.5x of the direct loop. --short: 20 symbols of 250 bars, one round, no goal.
#include "bench_support.h"
#include "ct_application.h"
#include "ct_ascii_parser.h"
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_plugin_loader.h"
#include "ct_price_history.h"
#include "ct_utils.h"
#include "loopback_http.h"
#include "wnd_top_frame.h"
#include "wx_config_ex.h"
#include "wxe_standard_paths.h"

#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kSymbols = 500, kShortSymbols = 20;
constexpr int kBars = 2500, kShortBars = 250;
// The downloads flush each symbol to the disk, whose flushes vary from round to round: five
// rounds give the median ratio some rounds to spare on either side.
constexpr int kRounds = 5, kListRounds = 3;
constexpr double kRatioGoal = 1.5;
const char* const kCategory = "US.BENCH.STOCK";
const char* const kTvldb = "com.Corvanta.Tavelor.tvldb";

using Clock = std::chrono::steady_clock;
using tvlbench::median;

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

std::string symbolName(int i)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "B%03d", i);
    return buf;
}

// The service's answer for one symbol: a header, then that many weekdays, newest first.
std::string answerFor(int symbol, int bars)
{
    std::string csv = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    csv.reserve(std::size_t(bars) * 64);
    int64 day = 20800; // days since 1970-01-01, in 2026
    char line[160];
    for (int i = 0; i < bars; --day) {
        const int weekday = int((day + 4) % 7); // 0 Sunday
        if (weekday == 0 || weekday == 6)
            continue;
        const CtCalendarDate d = CtUtils::civilFromDays(day);
        const double open = 20 + symbol % 50 + (i % 37) * 0.25;
        const double close = open + ((i % 5) - 2) * 0.1;
        std::snprintf(line, sizeof line, "%04d-%02d-%02d,%.2f,%.2f,%.2f,%.2f,%d,%.2f\n", d.year, d.month, d.day, open,
                      std::max(open, close) + 0.5, std::min(open, close) - 0.5, close, 100000 + i * 13, close);
        csv += line;
        ++i;
    }
    return csv;
}

const CtDataProvider* tvldb()
{
    return CtDataProviderRepository::instance()->getObj(CtAtom(kTvldb));
}

CtObjectSmartPtr<CtDatabase> openDatabase(const fs::path& file)
{
    int err = 0;
    const CtDataProvider* provider = tvldb();
    return CtObjectSmartPtr<CtDatabase>(provider ? provider->openDatabase(wxString(file.string()), nullptr, &err)
                                                 : nullptr);
}

std::uint64_t storedBars(CtDatabase* db)
{
    CtObjectSmartPtr<CtCategory> category(db->getCategory(kCategory));
    if (!category)
        return 0;
    Corv_vector<CtObjectSmartPtr<CtSecurity>> securities;
    category->getSecurities(securities);
    std::uint64_t bars = 0;
    for (auto& s : securities) {
        CtObjectSmartPtr<CtPriceHistory> h(s->getPriceHistory(Ct::eDaily, 0, 0));
        bars += h ? h->numBars() : 0;
    }
    return bars;
}

// The direct loop: the import's own steps, one symbol after the other, without the program.
double directRun(const fs::path& file, const std::vector<std::string>& answers, std::uint64_t& bars)
{
    CtObjectSmartPtr<CtDatabase> db(openDatabase(file));
    if (!db || db->addCategory(kCategory) != 0)
        return -1;
    CtObjectSmartPtr<CtCategory> category(db->getCategory(kCategory));
    static const CtAsciiParser::CtAsciiFieldId fields[] = {CtAsciiParser::eDate, CtAsciiParser::eOpen,
                                                            CtAsciiParser::eHigh, CtAsciiParser::eLow,
                                                            CtAsciiParser::eClose, CtAsciiParser::eVolume};
    const auto start = Clock::now();
    for (int i = 0; i < int(answers.size()); ++i) {
        CtObjectSmartPtr<CtPriceHistory> history(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
        Corv_vector<unsigned> badLines;
        CtAsciiParser::parseAsciiStmForHistory(answers[i].data(), unsigned(answers[i].size()), fields, 6, true,
                                               Ct::eYMD, 5, badLines, history.get());
        const wxString ticker = symbolName(i);
        if (category->addSecurity(ticker, "Security " + ticker) != 0)
            return -1;
        CtObjectSmartPtr<CtSecurity> security(category->getSecurity(ticker));
        if (!security || security->storePriceHistory(history.get()) != 0)
            return -1;
    }
    const double elapsed = seconds(start, Clock::now());
    bars = storedBars(db.get());
    return elapsed;
}

void click(wxWindow* root, const wxString& label)
{
    std::vector<wxWindow*> todo{root};
    while (!todo.empty()) {
        wxWindow* w = todo.back();
        todo.pop_back();
        if (auto* b = dynamic_cast<wxButton*>(w); b && b->GetLabel() == label) {
            wxCommandEvent event(wxEVT_BUTTON, b->GetId());
            event.SetEventObject(b);
            b->GetEventHandler()->ProcessEvent(event);
            return;
        }
        for (wxWindow* c : w->GetChildren())
            todo.push_back(c);
    }
    std::fprintf(stderr, "no button %s\n", label.utf8_string().c_str());
}

// Plays the user in the modal dialogs of one run: ticks every symbol, presses Start and takes
// the time until the progress dialog is shown modally at the end, then closes both.
class RunDriver : public wxTimer {
public:
    RunDriver() { Start(2); }
    void Notify() override
    {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dlg = dynamic_cast<wxDialog*>(w);
            if (!dlg || !dlg->IsModal() || !dlg->IsShown())
                continue;
            if (!started && dlg->GetTitle() == "Yahoo! Data download") {
                started = true;
                dlg->CallAfter([this, dlg] {
                    wxListbook* book = findBook(dlg);
                    if (!book || book->GetPageCount() != 1) {
                        std::fprintf(stderr, "the dialog does not show the one benchmark list\n");
                        dlg->EndModal(wxID_CANCEL);
                        return;
                    }
                    click(book->GetCurrentPage(), "&Select All");
                    begin = Clock::now();
                    click(dlg, "Start &Download");
                    click(dlg, "Close");
                });
                return;
            }
            if (started && !ended && dlg->GetTitle() == "Progress Status") {
                ended = true;
                end = Clock::now();
                dlg->EndModal(wxID_OK);
                return;
            }
        }
    }
    static wxListbook* findBook(wxWindow* w)
    {
        if (auto* b = dynamic_cast<wxListbook*>(w))
            return b;
        for (wxWindow* c : w->GetChildren())
            if (wxListbook* b = findBook(c))
                return b;
        return nullptr;
    }
    bool started = false, ended = false;
    Clock::time_point begin, end;
};

double pluginRun(CtApplication* app, const fs::path& file, std::uint64_t& bars)
{
    CtObjectSmartPtr<CtDatabase> db(openDatabase(file));
    if (!db)
        return -1;
    app->changeDatabase(db);
    auto* frame = dynamic_cast<WndTopFrame*>(app->topFrame());
    const std::vector<int> ids = frame ? frame->downloaderIds() : std::vector<int>();
    if (ids.size() != 1)
        return -1;
    RunDriver driver;
    wxCommandEvent command(wxEVT_MENU, ids[0]);
    command.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(command);
    driver.Stop();
    if (!driver.ended)
        return -1;
    bars = storedBars(app->currentDatabase());
    return seconds(driver.begin, driver.end);
}

// Loading a long symbol list: the download dialog opened through the menu with one list of
// kListRows rows, in ascending and in descending order, against the same dialog without it; the
// difference is the list's load. Beside it, a plain sort of the same symbols in the same run.
constexpr int kListRows = 64000;
constexpr double kListGoalSeconds = 0.5;
const char* const kBigCategory = "US.BIGLIST.STOCK";

// Opens the download dialog, takes the time until it is shown modally (every list is loaded
// by then) and the row count of the page named page, and closes it again.
class OpenDriver : public wxTimer {
public:
    explicit OpenDriver(const char* page) : page(page) { Start(2); }
    void Notify() override
    {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dlg = dynamic_cast<wxDialog*>(w);
            if (done || !dlg || !dlg->IsModal() || !dlg->IsShown() || dlg->GetTitle() != "Yahoo! Data download")
                continue;
            done = true;
            end = Clock::now();
            if (wxListbook* book = RunDriver::findBook(dlg))
                for (std::size_t i = 0; i < book->GetPageCount(); ++i)
                    if (book->GetPageText(i) == page)
                        countRows(book->GetPage(i));
            dlg->EndModal(wxID_CANCEL);
            return;
        }
    }
    void countRows(wxWindow* w)
    {
        if (auto* list = dynamic_cast<wxListCtrl*>(w)) {
            rows = list->GetItemCount();
            first = rows > 0 ? list->GetItemText(0) : wxString();
            return;
        }
        for (wxWindow* c : w->GetChildren())
            countRows(c);
    }
    const char* page;
    bool done = false;
    long rows = -1;
    wxString first;
    Clock::time_point end;
};

// Seconds from the menu command to the dialog shown; -1 when it did not show.
double openDownloadDialog(CtApplication* app, const char* page, long& rows, wxString& first)
{
    auto* frame = dynamic_cast<WndTopFrame*>(app->topFrame());
    const std::vector<int> ids = frame ? frame->downloaderIds() : std::vector<int>();
    if (ids.size() != 1)
        return -1;
    OpenDriver driver(page);
    wxCommandEvent command(wxEVT_MENU, ids[0]);
    command.SetEventObject(frame);
    const auto start = Clock::now();
    frame->GetEventHandler()->ProcessEvent(command);
    driver.Stop();
    rows = driver.rows;
    first = driver.first;
    return driver.done ? seconds(start, driver.end) : -1;
}

// Runs the list-load measurement of rows rows over rounds rounds; false when a load failed.
bool listLoadBenchmark(CtApplication* app, int rows, int rounds, tvlbench::Goals& goals)
{
    wxFileName list = wxFileName::DirName(wxeStandardPaths().GetUserDataDir());
    for (const char* part : {"quotefetch_store", "cache", "yahoo_index"})
        list.AppendDir(part);
    list.SetName(kBigCategory);
    list.SetExt("txt");
    std::vector<wxString> symbols(rows);
    for (int i = 0; i < rows; ++i)
        symbols[i] = wxString::Format("S%05d.X", i);

    bool ok = true;
    std::vector<double> base, ascending, descending, sorts;
    for (int round = 0; round < rounds && ok; ++round) {
        long loaded = 0;
        wxString first;
        wxRemoveFile(list.GetFullPath());
        base.push_back(openDownloadDialog(app, kBigCategory, loaded, first));
        for (bool up : {true, false}) {
            {
                std::ofstream out(list.GetFullPath().utf8_string(), std::ios::trunc);
                for (int i = 0; i < rows; ++i) {
                    const wxString& symbol = symbols[up ? i : rows - 1 - i];
                    out << symbol.utf8_string() << "\tSecurity " << symbol.utf8_string() << "\n";
                }
            }
            const double t = openDownloadDialog(app, kBigCategory, loaded, first);
            if (t < 0 || base.back() < 0 || loaded != rows || first != symbols[0]) {
                std::fprintf(stderr, "list load round %d (%s) failed: %.3f s, %ld rows, first %s\n", round,
                             up ? "ascending" : "descending", t, loaded, first.utf8_string().c_str());
                ok = false;
                break;
            }
            (up ? ascending : descending).push_back(std::max(0.0, t - base.back()));
        }
        // The plain sort: the same symbols in the descending file's order, compared as the list does.
        std::vector<wxString> copy(symbols.rbegin(), symbols.rend());
        const auto start = Clock::now();
        std::sort(copy.begin(), copy.end(), [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
        sorts.push_back(seconds(start, Clock::now()));
        ok = ok && copy.front() == symbols.front();
    }
    wxRemoveFile(list.GetFullPath());
    if (!ok)
        return false;
    const double up = median(ascending), down = median(descending), sort = median(sorts);
    const double worst = std::max(up, down);
    std::printf("list load, %d rows: ascending %.3f s, descending %.3f s (goal <= %.1f s: %s)\n", rows, up, down,
                kListGoalSeconds, goals.verdict(worst <= kListGoalSeconds));
    std::printf("plain sort of the same rows: %.4f s, ratio slower load / sort: %.1f\n", sort,
                sort > 0 ? worst / sort : 0.0);
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // A fresh HOME: the remembered database opens without asking, and the symbol list is ours.
    const fs::path home = fs::temp_directory_path() / ("tvl-bench-download-" + std::to_string(getpid()));
    fs::create_directories(home / ".config");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / ".local" / "share").c_str(), 1);
    const fs::path startDb = home / "start.tvldb";
    {
        wxInitializer init;
        CtPluginLoader plugins;
        plugins.loadFolder(TVL_PLUGIN_DIR);
        bool ok = init.IsOk() && openDatabase(startDb);
        plugins.unloadAll();
        CtDataProviderRepository::destroy();
        if (!ok) {
            std::fprintf(stderr, "could not create the start-up database\n");
            return 1;
        }
        wxConfigEx store("Tavelor Evra 2010", "Corvanta");
        store.Write("app/db/default_data_provider", wxString(kTvldb));
        store.Write("app/db/default_data_path", wxString(startDb.string()));
        store.Write("app/dont_show_startup_dlg", true);
        store.Write("frame/maximized", 0L);
        store.Flush();
    }

    const bool shortRun = tvlbench::shortRun(argc, argv);
    const int rounds = shortRun ? 1 : kRounds;
    const int symbols = shortRun ? kShortSymbols : kSymbols, bars = shortRun ? kShortBars : kBars;
    std::vector<std::string> answers(symbols);
    std::map<std::string, const std::string*> bySymbol;
    std::size_t bytes = 0;
    for (int i = 0; i < symbols; ++i) {
        answers[i] = answerFor(i, bars);
        bySymbol[symbolName(i)] = &answers[i];
        bytes += answers[i].size();
    }
    tvltest::LoopbackHttpServer server;
    server.setFallback([&](const std::string& target) {
        const auto s = target.find("s=");
        const std::string symbol = s == std::string::npos ? std::string() : target.substr(s + 2, target.find('&', s) - s - 2);
        const auto it = bySymbol.find(symbol);
        if (it == bySymbol.end())
            return tvltest::HttpAnswer{404, "unknown symbol", "text/plain", {}};
        return tvltest::HttpAnswer{200, *it->second, "text/csv", {}};
    });
    setenv("TAVELOR_QUOTE_URL", server.baseUrl().c_str(), 1);

    int wxArgc = 1;
    auto* app = new CtApplication;
    wxApp::SetInstance(app);
    if (!wxEntryStart(wxArgc, argv) || !app->CallOnInit() || !app->topFrame()) {
        std::fprintf(stderr, "the program did not start (a display is needed)\n");
        return 2;
    }
    {
        wxFileName list = wxFileName::DirName(wxeStandardPaths().GetUserDataDir());
        for (const char* part : {"quotefetch_store", "cache", "yahoo_index"})
            list.AppendDir(part);
        list.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        list.SetName(kCategory);
        list.SetExt("txt");
        std::ofstream out(list.GetFullPath().utf8_string());
        for (int i = 0; i < symbols; ++i)
            out << symbolName(i) << "\tSecurity " << symbolName(i) << "\n";
    }

    const std::uint64_t expected = std::uint64_t(symbols) * bars;
    std::printf("%d symbols x %d daily bars (%.1f MB of CSV), %d rounds, %u processors\n", symbols, bars,
                bytes / 1e6, rounds, wxThread::GetCPUCount());
    std::vector<double> viaPlugin, direct, ratios;
    for (int round = 0; round < rounds; ++round) {
        // Alternate the order so neither side always runs with warmer caches.
        double p = -1, d = -1;
        std::uint64_t pBars = 0, dBars = 0;
        const fs::path pFile = home / ("plugin" + std::to_string(round) + ".tvldb");
        const fs::path dFile = home / ("direct" + std::to_string(round) + ".tvldb");
        if (round % 2 == 0) {
            p = pluginRun(app, pFile, pBars);
            d = directRun(dFile, answers, dBars);
        } else {
            d = directRun(dFile, answers, dBars);
            p = pluginRun(app, pFile, pBars);
        }
        if (p <= 0 || d <= 0 || pBars != expected || dBars != expected) {
            std::fprintf(stderr, "round %d failed: plug-in %.3f s, %llu bars; direct %.3f s, %llu bars\n", round, p,
                         (unsigned long long)pBars, d, (unsigned long long)dBars);
            std::_Exit(1);
        }
        std::printf("round %d: plug-in %.3f s, direct %.3f s, ratio %.2f\n", round, p, d, p / d);
        viaPlugin.push_back(p);
        direct.push_back(d);
        ratios.push_back(p / d);
    }
    const double p = median(viaPlugin), d = median(direct), ratio = median(ratios);
    std::printf("plug-in download: %.3f s, %.0f bars/s\n", p, expected / p);
    std::printf("direct parse+store: %.3f s, %.0f bars/s\n", d, expected / d);
    // The median of the rounds' own ratios: each compares two runs made next to each other.
    tvlbench::Goals goals(!shortRun);
    std::printf("ratio plug-in / direct: %.2f (goal <= %.1f: %s)\n", ratio, kRatioGoal,
                goals.verdict(ratio <= kRatioGoal));
    std::fflush(stdout);
    const bool listLoaded = listLoadBenchmark(app, shortRun ? 2000 : kListRows, shortRun ? 1 : kListRounds, goals);
    fs::remove_all(home);
    // The program's windows and threads are not torn down: the numbers are what was asked for.
    std::_Exit(listLoaded ? goals.status() : 1);
}
