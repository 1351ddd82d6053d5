// Reading 1,000,000 bars of one MetaStock data file through the loaded msformat module's
// getPriceHistory, against a minimal loop that reads the same file and decodes its MBF fields.
// Goal: within 1.5x of the minimal loop. --short: 10,000 bars, one run, no goal.
#include "bench_support.h"
#include "ct_api.h"
#include "ct_plugin_loader.h"
#include "../tests/plugins/msformat/ms_fixture.h"

#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Writes a folder with one large data file and its EMASTER index, loads the msformat module and
// opens the folder as a database. Each run then times getPriceHistory and minimalLoop on the same
// file, one after the other, and the best time of each forms the ratio. Both must also deliver
// exactly the number of bars written, or the program exits with 1.
constexpr std::size_t kBars = 1000000, kShortBars = 10000;
constexpr int kRuns = 15;
constexpr double kRatioGoal = 1.5;

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The plainest decoding of an MBF single: what any reader of these files must at least do.
inline float mbf(const unsigned char* b)
{
    // An exponent byte of 0 stands for zero in MBF; 1 is treated likewise, since subtracting 2
    // below would wrap around.
    if (b[3] < 2)
        return 0.0f;
    // The exponents of MBF and IEEE singles differ by 2: 1.0 has 129 in MBF and 127 in IEEE.
    const unsigned e = b[3] - 2u;
    // MBF keeps the sign in the top bit of the third byte, below the exponent; IEEE wants it
    // above. The exponent's lowest bit therefore moves into the third byte and the rest into the
    // fourth. Bytes 00 00 00 81 hex become 3F800000, which is 1.0.
    const std::uint32_t bits = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) |
                               (std::uint32_t((b[2] & 0x7Fu) | ((e & 1u) << 7)) << 16) |
                               (std::uint32_t((b[2] & 0x80u) | (e >> 1)) << 24);
    float f;
    // Copying the bytes reinterprets the bits without breaking the aliasing rules.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Opening, reading and allocating all count towards its time. If the file cannot be opened, bars
// stays as the caller set it; main's 0 then fails the count check.
double minimalLoop(const fs::path& file, std::size_t records, std::size_t& bars)
{
    std::FILE* fp = std::fopen(file.c_str(), "rb");
    if (!fp)
        return 0;
    // Records are 28 bytes and the first is the header, hence one more than the bars.
    std::vector<unsigned char> bytes(28 * (records + 1));
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), fp);
    std::fclose(fp);
    std::vector<double> cols(6 * (got / 28));
    double sum = 0;
    bars = 0;
    // Starts behind the header and ignores an incomplete last record: 84 bytes read give two bars,
    // at offsets 28 and 56.
    for (std::size_t off = 28; off + 28 <= got; off += 28, ++bars) {
        const unsigned char* r = bytes.data() + off;
        for (int f = 0; f < 6; ++f)
            cols[6 * bars + f] = mbf(r + 4 * f);
        // The sum gives the decoded values a use, so the compiler cannot drop the work.
        sum += cols[6 * bars + 4];
    }
    return sum;
}

} // namespace

int main(int argc, char** argv)
{
    const bool shortRun = tvlbench::shortRun(argc, argv);
    const std::size_t numBars = shortRun ? kShortBars : kBars;
    const int runs = shortRun ? 1 : kRuns;
    wxInitializer init;
    const fs::path dir = fs::temp_directory_path() / ("tvl-bench-msformat-" + std::to_string(::getpid()));
    fs::create_directories(dir / "BENCH");
    const fs::path folder = dir / "BENCH";

    // One daily bar per record, cycling through valid dates of 1950-2049.
    std::vector<msfixture::Bar> bars(numBars);
    // Days stop at 28, so every month accepts them, and a year takes 28 x 12 = 336 bars. Bar 400
    // gets day 9, month 3, year 51, stored as 510309. The largest value, 1491228, still fits a
    // float exactly.
    for (std::size_t i = 0; i < numBars; ++i) {
        const int day = int(i % 28) + 1, month = int((i / 28) % 12) + 1, year = 50 + int((i / 336) % 100);
        const float base = 10.0f + float(i % 1000) * 0.25f;
        bars[i] = {float(year * 10000 + month * 100 + day), 0, base, base + 1, base - 1, base + 0.5f, float(i % 5000)};
    }
    // The 16-bit record count of the header carries a file this long wrapped.
    msfixture::writeFile(folder / "F1.DAT", msfixture::dataFile(bars, msfixture::kSevenFields, long((numBars + 1) & 0xFFFF)));
    // BIG is the symbol looked up below.
    msfixture::writeFile(folder / "EMASTER", msfixture::emaster({{"BIG", "Big file", 1}}));
    // clear alone would keep the memory; the source bars are not needed while timing.
    bars.clear();
    bars.shrink_to_fit();

    CtPluginLoader loader;
    if (loader.loadPlugin(TVL_PLUGIN_DIR "/msformat.tvlx") != 0) {
        std::fprintf(stderr, "cannot load msformat.tvlx\n");
        return 1;
    }
    // The block below ends before unloadAll, so the database and the histories are released while
    // the module's code is still loaded.
    int rc = 0;
    {
        const CtDataProvider* provider = CtDataProviderRepository::instance()->getObj(CtAtom("com.Corvanta.Tavelor.msformat"));
        int err = -1;
        // Without a provider, db stays null and err stays -1, and both cases end in the message
        // below.
        CtObjectSmartPtr<CtDatabase> db(provider ? provider->openDatabase(wxString(folder.string()), nullptr, &err) : nullptr);
        CtSecurity* security = db ? db->getCategory("BENCH")->getSecurity("BIG") : nullptr;
        if (!security) {
            std::fprintf(stderr, "cannot open the folder (%d)\n", err);
            rc = 1;
        } else {
            double best = 1e9, bestMinimal = 1e9, sink = 0;
            std::size_t readBars = 0, minimalBars = 0;
            for (int run = 0; run < runs; ++run) {
                auto t0 = std::chrono::steady_clock::now();
                // Zero for both bounds has to bring the whole file, as the count check demands.
                const int64 zero = 0;
                CtObjectSmartPtr<CtPriceHistory> h(security->getPriceHistory(Ct::eDaily, zero, zero));
                auto t1 = std::chrono::steady_clock::now();
                readBars = h ? h->numBars() : 0;
                // The test for an empty history keeps readBars - 1 from wrapping around. This runs
                // after t1, outside the measured time.
                sink += readBars ? h->close()[readBars - 1] : 0;
                best = std::min(best, seconds(t1 - t0));

                t0 = std::chrono::steady_clock::now();
                sink += minimalLoop(folder / "F1.DAT", numBars, minimalBars);
                t1 = std::chrono::steady_clock::now();
                bestMinimal = std::min(bestMinimal, seconds(t1 - t0));
            }
            std::printf("getPriceHistory: %zu bars in %.1f ms\n", readBars, best * 1e3);
            std::printf("minimal loop:    %zu bars in %.1f ms\n", minimalBars, bestMinimal * 1e3);
            tvlbench::Goals goals(!shortRun);
            // Printing something that depends on sink keeps both results in use.
            std::printf("ratio: %.2fx (goal <= %.1fx: %s)%s\n", best / bestMinimal, kRatioGoal,
                        goals.verdict(best / bestMinimal <= kRatioGoal), sink == 0 ? " " : "");
            rc = readBars != numBars || minimalBars != numBars ? 1 : goals.status();
        }
    }
    loader.unloadAll();
    // With an error code, a failed removal does not throw and the result stands.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return rc;
}
