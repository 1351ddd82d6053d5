// Chart export: a 1600 x 900 chart with price, volume, two overlays and one indicator zone over a
// history of the real history database. Prints, side by side in one run, the time to lay out and
// paint the chart into a bitmap, the time to save that bitmap as an opaque PNG the way the export
// dialog does, and their ratio. Target: saving adds at most 3x the paint.
// Needs a display (bench/run.sh starts Xvfb when there is none).
#include "bench_support.h"
#include "ct_chart.h"
#include "ct_chart_image.h"
#include "ct_chartist.h"
#include "ct_data_interfaces.h"
#include "ct_data_provider_repository.h"
#include "ct_export_rules.h"
#include "ct_plugin_loader.h"
#include "ct_preferences.h"
#include "ct_talib_indicator.h"
#include "ct_zone.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using tvlbench::findPrototype;
using tvlbench::median;
using tvlbench::msSince;

constexpr int kWidth = 1600, kHeight = 900;
constexpr unsigned kBars = 5000;
constexpr int kRounds = 20;

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A random walk with a slow wave, one weekday bar a day, so the date axis carries real labels.
CtPriceHistory* makeHistory(unsigned n)
{
    return tvlbench::makeRandomWalk(n, 0.05, [](unsigned i) { return (int64(10000) + i / 5 * 7 + i % 5) * 86400000LL; });
}

// One full layout and paint of the chart at the export's width into a bitmap of its height.
wxBitmap paint(CtChartist& chartist)
{
    CtChart* chart = chartist.getChart();
    for (unsigned z = 0; z < chart->numZones(); ++z)
        chart->zoneAt(z)->setDirty();
    wxBitmap scratch(16, 16);
    wxMemoryDC dc(scratch);
    chart->setChartWidth(kWidth);
    chart->setup(dc);
    wxBitmap bitmap(kWidth, chart->chartHeight());
    dc.SelectObject(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    chart->display(dc, chartist.showLegend());
    dc.SelectObject(wxNullBitmap);
    return bitmap;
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
    int rc = 0;
    {
        CtPluginLoader loader;
        const CtDataProvider* provider = tvlbench::loadTvldb(loader);
        if (!provider)
            return 1;
        const fs::path dir = fs::temp_directory_path() / ("tvl-bench-export-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const Corv_vector<CtObjectSmartPtr<TaLibIndicator>> protos = createTaLibIndicators();

        CtObjectSmartPtr<CtDatabase> db;
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(kBars));
        CtObjectSmartPtr<CtSecurity> sec =
            tvlbench::storeSecurity(provider, wxString((dir / "export.tvldb").string()), h, db);
        h.reset();
        if (!sec) {
            std::fprintf(stderr, "cannot store %u bars\n", kBars);
            rc = 1;
        } else {
            // Zone heights that add up, with the date axis, to about the image's 900 pixels.
            mainZoneHeight = 560;
            volmZoneHeight = 140;
            indcZoneHeight = 160;
            CtObjectSmartPtr<CtChartist> chartist(new CtChartist(sec, Ct::eDaily, nullptr, db));
            chartist->setPriceObjType(Ct::eCandle);
            for (const char* name : {"SMA", "BBANDS", "RSI"})
                if (CtIndicator* proto = findPrototype(protos, name))
                    chartist->addIndicator(proto);
            const wxString png = wxString((dir / "export.png").string());
            std::vector<double> paints, saves;
            wxBitmap shown = paint(*chartist); // warm the caches of the indicators and the fonts
            // The main zone takes up what the strips and axes leave of the image's height.
            CtZone* mainZone = chartist->getChart()->getMainZone();
            mainZone->setPlotHeight(mainZone->getPlotHeight() + kHeight - shown.GetHeight());
            shown = paint(*chartist);
            // The handler is registered as the dialog does it, outside the timed rounds.
            const wxBitmapType type = CtExportRules::imageTypeFromExtension("png");
            bool saved = CtChartImage::save(shown, png, type);
            for (int i = 0; i < kRounds && saved; ++i) {
                auto t0 = std::chrono::steady_clock::now();
                shown = paint(*chartist);
                paints.push_back(msSince(t0));
                t0 = std::chrono::steady_clock::now();
                saved = CtChartImage::save(shown, png, type);
                saves.push_back(msSince(t0));
            }
            if (!saved) {
                std::fprintf(stderr, "cannot save %s\n", static_cast<const char*>(png.utf8_str()));
                rc = 1;
            } else {
                const double p = median(paints), s = median(saves);
                std::printf("%d x %d chart, %u bars visible, %u zones: paint into a bitmap %7.2f ms, "
                            "save as PNG %7.2f ms (medians of %d, %ju bytes)\n",
                            shown.GetWidth(), shown.GetHeight(), chartist->getChart()->numVisibleBars(),
                            chartist->getChart()->numZones(), p, s, kRounds,
                            std::uintmax_t(fs::file_size(dir / "export.png")));
                std::printf("save / paint ratio: %.2f (target at most 3)\n", s / p);
            }
        }
        sec = nullptr;
        db = nullptr;
        fs::remove_all(dir);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
