// Chart painting: a 1600 x 900 chart view with price, volume, three overlays and two indicator
// zones over a history of the real history database, at 10,000 and at 1,000,000 bars, normal zoom.
// Prints, for each size, the time to open the chart (load the bars, compute and cache the
// indicators, lay out and paint the first picture), the time of one more full layout and paint
// into the off-screen bitmap and the share of it that the AND layer of the filled graphics takes
// (making its layers and combining them); then the repaint ratio 1,000,000 / 10,000. The pictures are saved
// as tvl-bench-paint-<bars>.png in $TVL_BENCH_PNG_DIR (the temp folder when unset); lines without a
// colour of their own get one fixed colour, so that two runs give the same pixels (a short run
// saves none).
// The repaints come in rounds of 60 at each size; a round's time is its median. This machine is
// shared: a chain of dependent multiplications keeps its speed within 2 %, but a paint, which
// keeps the processor's units and caches busy, runs up to 1.7 times slower, processor time and
// all, for seconds at a time while the host's other work competes for them. As the storage and
// parser benchmarks take their best rounds, the goal is judged on the quietest round; the median
// of every repaint is printed beside it.
// Goals: a full repaint within 5.5 ms at both sizes (one frame at 144 Hz with room to spare),
// ratio at most 1.1 (the median of the rounds' own ratios), opening the large chart under 1 s.
// --short: 1,000 and 10,000 bars, one repaint each, no goal.
// Needs a display (bench/run.sh starts Xvfb when there is none).
#include "ct_calculator.h"
#include "bench_support.h"
#include "ct_chart.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_data_provider_repository.h"
#include "ct_plugin_loader.h"
#include "ct_raster_and.h"
#include "ct_talib_indicator.h"
#include "ct_zone.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tvlbench::findPrototype;
using tvlbench::median;
using tvlbench::msSince;

constexpr int kWidth = 1600, kHeight = 900;
constexpr int kRepaints = 60, kRounds = 10;
constexpr double kRepaintGoalMs = 5.5, kRatioGoal = 1.1, kOpenGoalMs = 1000;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A random walk with a slow wave, three bars a day from 1970-01-02 on: a million daily bars would
// run past the years the calendar helpers date, and a date axis without labels paints less.
CtPriceHistory* makeHistory(unsigned n)
{
    return tvlbench::makeRandomWalk(n, 0.01, [](unsigned i) { return 86400000LL + int64(i) * 8 * 3600000LL; });
}

struct OpenChart {
    wxFrame* frame = nullptr;
    CtChartView* view = nullptr;
    CtObjectSmartPtr<CtChartist> chartist;
    double openMs = 0;
    std::vector<double> repaints;
    std::vector<double> rasterShares; // of each repaint, 0..1
    std::vector<double> cpu;          // ms of the thread's own processor time per repaint
};

// The processor time of this thread in ms: on a busy machine it leaves out the waits for a
// processor that the clock on the wall counts.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void openChart(OpenChart& c, CtSecurity* security, CtDatabase* db,
               const Corv_vector<CtObjectSmartPtr<TaLibIndicator>>& protos)
{
    c.frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0));
    c.frame->SetClientSize(kWidth, kHeight);
    c.frame->Show();
    wxYield();

    const auto t0 = std::chrono::steady_clock::now();
    c.chartist = new CtChartist(security, Ct::eDaily, nullptr, db);
    CtChart* chart = c.chartist->getChart();
    c.chartist->setPriceObjType(Ct::eCandle);
    for (const char* name : {"SMA", "EMA", "BBANDS", "RSI", "MACD"})
        if (CtIndicator* proto = findPrototype(protos, name))
            c.chartist->addIndicator(proto);
    c.view = new CtChartView(c.chartist);
    c.view->createIn(c.frame);
    c.view->SetSize(kWidth, kHeight);
    c.view->refreshChart();
    c.view->chartBitmap();
    c.openMs = msSince(t0);
}

// One full layout and paint: every zone laid out again and the whole picture painted.
void repaint(OpenChart& c)
{
    CtChart* chart = c.chartist->getChart();
    CtRasterAnd::resetCost();
    const double cpu0 = threadCpuMs();
    const auto t1 = std::chrono::steady_clock::now();
    for (unsigned z = 0; z < chart->numZones(); ++z)
        chart->zoneAt(z)->setDirty();
    c.view->refreshChart();
    c.view->chartBitmap();
    const double ms = msSince(t1);
    c.cpu.push_back(threadCpuMs() - cpu0);
    c.repaints.push_back(ms);
    c.rasterShares.push_back(ms > 0 ? CtRasterAnd::cost().seconds * 1000 / ms : 0);
}

// Today's default lines take a colour seeded by the clock; a picture to compare needs a fixed one.
wxColour fixedLineColour()
{
    return wxColour(184, 232, 198);
}

fs::path pictureDir()
{
    const char* dir = std::getenv("TVL_BENCH_PNG_DIR");
    return dir && *dir ? fs::path(dir) : fs::temp_directory_path();
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display (run under xvfb-run)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    const bool shortRun = tvlbench::shortRun(argc, argv);
    const int repaints = shortRun ? 1 : kRepaints, rounds = shortRun ? 1 : kRounds;
    tvlbench::Goals goals(!shortRun);
    int rc = 0;
    {
        CtPluginLoader loader;
        const CtDataProvider* provider = tvlbench::loadTvldb(loader);
        if (!provider)
            return 1;
        const fs::path dir = fs::temp_directory_path() / ("tvl-bench-paint-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        setRandomColourSource(&fixedLineColour);
        const Corv_vector<CtObjectSmartPtr<TaLibIndicator>> protos = createTaLibIndicators();

        const unsigned sizes[2] = {shortRun ? 1000u : 10000u, shortRun ? 10000u : 1000000u};
        CtObjectSmartPtr<CtDatabase> dbs[2];
        CtObjectSmartPtr<CtSecurity> secs[2];
        OpenChart charts[2];
        for (int k = 0; k < 2 && rc == 0; ++k) {
            CtObjectSmartPtr<CtPriceHistory> h(makeHistory(sizes[k]));
            secs[k] = tvlbench::storeSecurity(
                provider, wxString((dir / ("paint" + std::to_string(sizes[k]) + ".tvldb")).string()), h, dbs[k]);
            if (!secs[k]) {
                std::fprintf(stderr, "cannot store %u bars\n", sizes[k]);
                rc = 1;
            }
        }
        if (rc == 0) {
            for (int k = 0; k < 2; ++k)
                openChart(charts[k], secs[k], dbs[k], protos);
            // Side by side, alternating, so that both sizes meet the same machine.
            std::vector<double> roundMs[2], ratios;
            for (int r = 0; r < rounds; ++r) {
                const size_t from = charts[0].repaints.size();
                for (int i = 0; i < repaints; ++i)
                    for (OpenChart& c : charts)
                        repaint(c);
                for (int k = 0; k < 2; ++k)
                    roundMs[k].push_back(median(std::vector<double>(charts[k].repaints.begin() + long(from),
                                                                    charts[k].repaints.end())));
                ratios.push_back(roundMs[1].back() / roundMs[0].back());
            }
            for (int k = 0; k < 2; ++k) {
                CtChart* chart = charts[k].chartist->getChart();
                const double ms = *std::min_element(roundMs[k].begin(), roundMs[k].end());
                std::printf("%9u bars: open %8.1f ms, full layout + paint %6.2f ms (median of %d in the quietest of %d "
                            "rounds; goal <= %.1f ms: %s; rounds' medians %.2f to %.2f ms, of every repaint %.2f ms, "
                            "processor time %.2f ms), of it %4.1f %% in the raster AND layer (median), %u bars "
                            "visible (%d px), %u zones\n",
                            sizes[k], charts[k].openMs, ms, repaints, rounds, kRepaintGoalMs,
                            goals.verdict(ms <= kRepaintGoalMs), ms,
                            *std::max_element(roundMs[k].begin(), roundMs[k].end()), median(charts[k].repaints),
                            median(charts[k].cpu), 100 * median(charts[k].rasterShares), chart->numVisibleBars(),
                            chart->getCandleWidth(), chart->numZones());
                if (!shortRun) {
                    const fs::path png = pictureDir() / ("tvl-bench-paint-" + std::to_string(sizes[k]) + ".png");
                    charts[k].view->chartBitmap().SaveFile(wxString(png.string()), wxBITMAP_TYPE_PNG);
                }
            }
            const double ratio = median(ratios);
            std::printf("repaint ratio %u / %u bars: %.2f (median of the rounds' ratios; goal <= %.1f: %s)\n", sizes[1],
                        sizes[0], ratio, kRatioGoal, goals.verdict(ratio <= kRatioGoal));
            std::printf("opening %u bars: %.1f ms (goal < %.0f ms: %s)\n", sizes[1], charts[1].openMs, kOpenGoalMs,
                        goals.verdict(charts[1].openMs < kOpenGoalMs));
            for (OpenChart& c : charts)
                delete c.frame;
            wxTheApp->ProcessPendingEvents();
        }
        fs::remove_all(dir);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc ? rc : goals.status();
}
