// Chart export: a 1600 x 900 chart with price, volume, two overlays and one indicator zone over a
// history of the real history database. Prints, side by side in one run, the time to lay out and
// paint the chart into a bitmap, the time to save that bitmap as an opaque PNG the way the export
// dialog does, and the time libpng alone takes to write the same pixels, given as RGB rows with the
// same compression settings: the least any save can take. Goal: the save within 1.2x of libpng
// alone, as the median of the ratios of the two writes of each round. --short: 500 bars, one round, no goal.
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

#include <png.h>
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
constexpr unsigned kBars = 5000, kShortBars = 500;
constexpr int kRounds = 20;
constexpr double kSaveGoal = 1.2;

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

// The floor of a save: libpng writing rows of RGB bytes that are ready, with the export's settings.
bool writeWithLibpng(const wxImage& rgb, const fs::path& file)
{
    std::FILE* fp = std::fopen(file.c_str(), "wb");
    if (!fp)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        return false;
    }
    png_init_io(png, fp);
    png_set_compression_level(png, CtChartImage::kPngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, CtChartImage::kPngFilter);
    const int w = rgb.GetWidth(), h = rgb.GetHeight();
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const unsigned char* data = rgb.GetData();
    for (int y = 0; y < h; ++y)
        png_write_row(png, data + std::size_t(y) * std::size_t(w) * 3);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(fp) == 0;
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
    const bool shortRun = tvlbench::shortRun(argc, argv);
    const unsigned bars = shortRun ? kShortBars : kBars;
    const int rounds = shortRun ? 1 : kRounds;
    tvlbench::Goals goals(!shortRun);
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
        CtObjectSmartPtr<CtPriceHistory> h(makeHistory(bars));
        CtObjectSmartPtr<CtSecurity> sec =
            tvlbench::storeSecurity(provider, wxString((dir / "export.tvldb").string()), h, db);
        h.reset();
        if (!sec) {
            std::fprintf(stderr, "cannot store %u bars\n", bars);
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
            const fs::path floorPng = dir / "libpng.png";
            std::vector<double> paints, saves, floors, ratios;
            wxBitmap shown = paint(*chartist); // warm the caches of the indicators and the fonts
            // The main zone takes up what the strips and axes leave of the image's height.
            CtZone* mainZone = chartist->getChart()->getMainZone();
            mainZone->setPlotHeight(mainZone->getPlotHeight() + kHeight - shown.GetHeight());
            shown = paint(*chartist);
            // The handler is registered as the dialog does it, outside the timed rounds.
            const wxBitmapType type = CtExportRules::imageTypeFromExtension("png");
            bool saved = CtChartImage::save(shown, png, type);
            // Every round paints the same pixels. The floor's rows are made once, from a copy of
            // its own: reading the pixels out of a bitmap makes the toolkit keep them twice.
            const wxImage rgb = paint(*chartist).ConvertToImage();
            for (int i = 0; i < rounds && saved; ++i) {
                auto t0 = std::chrono::steady_clock::now();
                shown = paint(*chartist);
                paints.push_back(msSince(t0));
                // The two writes take turns going first.
                for (int turn = 0; turn < 2 && saved; ++turn) {
                    t0 = std::chrono::steady_clock::now();
                    if ((turn == 0) == (i % 2 == 0)) {
                        saved = CtChartImage::save(shown, png, type);
                        saves.push_back(msSince(t0));
                    } else {
                        saved = writeWithLibpng(rgb, floorPng);
                        floors.push_back(msSince(t0));
                    }
                }
                // The two writes of a round meet the same machine: their ratio carries less of
                // the load of the moment than a ratio of medians taken over all rounds.
                if (saved)
                    ratios.push_back(saves.back() / floors.back());
            }
            if (!saved) {
                std::fprintf(stderr, "cannot save %s\n", static_cast<const char*>(png.utf8_str()));
                rc = 1;
            } else {
                const double p = median(paints), s = median(saves), f = median(floors);
                std::printf("%d x %d chart, %u bars visible, %u zones: paint into a bitmap %7.2f ms, "
                            "save as PNG %7.2f ms (%ju bytes), libpng alone %7.2f ms (%ju bytes), medians of %d\n",
                            shown.GetWidth(), shown.GetHeight(), chartist->getChart()->numVisibleBars(),
                            chartist->getChart()->numZones(), p, s, std::uintmax_t(fs::file_size(dir / "export.png")),
                            f, std::uintmax_t(fs::file_size(floorPng)), rounds);
                const double r = median(ratios);
                std::printf("save / libpng alone: %.2f (median of the rounds' ratios; goal <= %.1f: %s); ratio of "
                            "the medians %.2f; save / paint: %.2f\n",
                            r, kSaveGoal, goals.verdict(r <= kSaveGoal), s / f, s / p);
            }
        }
        sec = nullptr;
        db = nullptr;
        fs::remove_all(dir);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc ? rc : goals.status();
}
