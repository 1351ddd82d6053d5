#include "ct_chart_image.h"

#include "ct_chart.h"
#include "ct_chartist.h"
#include "ct_errors.h"
#include "ct_export_rules.h"
#include "ct_surface_pixels.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include <png.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace CtChartImage {

int render(CtChartist& chartist, unsigned first, unsigned last, wxBitmap& out)
{
    CtChart* chart = chartist.getChart();
    if (!chart)
        return eInvalidObject;
    // The layout needs a device context to measure its texts; the first size is a scratch pad.
    constexpr int kScratch = 1000;
    wxBitmap scratch(kScratch, kScratch);
    wxMemoryDC dc(scratch);
    chart->setChartWidth(kScratch);
    if (const int rc = chart->setup(dc); rc != eNoError)
        return rc;
    const int width = chart->calcWidth(first, last);
    if (width <= 0)
        return eInvalidInput;
    const wxSize size = CtExportRules::clampImageSize(width, chart->chartHeight());
    // A range wider than an image can hold keeps its newest bars.
    chart->setChartWidth(size.x);
    chart->setLastVisibleBar(last);
    wxBitmap bitmap(size.x, size.y);
    dc.SelectObject(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const int rc = chart->display(dc, chartist.showLegend());
    dc.SelectObject(wxNullBitmap);
    if (rc != eNoError)
        return rc;
    out = bitmap;
    return eNoError;
}

namespace {

// The RGB bytes of n words 0x00RRGGBB, a pixel at a time.
void toRgbBytes(const unsigned char* words, int n, unsigned char* out)
{
    for (int x = 0; x < n; ++x, out += 3) {
        std::uint32_t w;
        std::memcpy(&w, words + std::size_t(x) * 4, 4);
        out[0] = static_cast<unsigned char>(w >> 16);
        out[1] = static_cast<unsigned char>(w >> 8);
        out[2] = static_cast<unsigned char>(w);
    }
}

#if defined(__x86_64__) && wxBYTE_ORDER == wxLITTLE_ENDIAN
// Four pixels at a time with one byte shuffle (SSSE3): the row is turned in a fraction of the
// time its compression takes, where a byte at a time took a sixth of the whole save.
__attribute__((target("ssse3"))) void toRgbShuffled(const unsigned char* words, int n, unsigned char* out)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    // Each step stores 16 bytes of which the last 4 are overwritten by the next step; the last
    // steps are left to the plain loop so that nothing is written past the row.
    for (; x + 6 <= n; x += 4, out += 12) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + std::size_t(x) * 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(four, order));
    }
    toRgbBytes(words + std::size_t(x) * 4, n - x, out);
}
#endif

void toRgb(const unsigned char* words, int n, unsigned char* out)
{
#if defined(__x86_64__) && wxBYTE_ORDER == wxLITTLE_ENDIAN
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (shuffles) {
        toRgbShuffled(words, n, out);
        return;
    }
#endif
    toRgbBytes(words, n, out);
}

// Writes height rows of width pixels, the row y at pixels + y * stride, as an 8-bit RGB PNG.
// Each row holds 32-bit words 0x00RRGGBB; it is turned into RGB bytes in rgbRow (3 * width
// bytes), one row at a time, which is cheaper than libpng's own byte-wise reordering and leaves
// no copy of the whole picture. No object with a destructor may live here: libpng reports its
// errors with a long jump back to the setjmp.
bool writeRgbPng(std::FILE* file, const unsigned char* pixels, int width, int height, int stride,
                 unsigned char* rgbRow)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, kPngCompressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kPngFilter);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        toRgb(pixels + std::size_t(y) * std::size_t(stride), width, rgbRow);
        png_write_row(png, rgbRow);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

enum class Written { yes, no, notFromSurface };

// The PNG straight from the pixels the bitmap's memory DC paints into, when it paints into
// plain image surface pixels; a file that could not be written whole is removed.
Written savePngFromSurface(const wxBitmap& bitmap, const wxString& path)
{
    wxMemoryDC dc;
    dc.SelectObjectAsSource(bitmap);
    CtSurfacePixels px;
    if (!dc.IsOk() || !ctSurfacePixelsOf(dc, px) || px.width != bitmap.GetWidth() ||
        px.height != bitmap.GetHeight())
        return Written::notFromSurface;
    std::vector<unsigned char> rgbRow(std::size_t(px.width) * 3);
    std::FILE* file = wxFopen(path, "wb");
    if (!file)
        return Written::no;
    bool ok = writeRgbPng(file, px.data, px.width, px.height, px.stride, rgbRow.data());
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        wxRemoveFile(path);
    return ok ? Written::yes : Written::no;
}

} // namespace

bool save(const wxBitmap& bitmap, const wxString& path, wxBitmapType type)
{
    if (!bitmap.IsOk())
        return false;
    if (type == wxBITMAP_TYPE_PNG) {
        if (const Written w = savePngFromSurface(bitmap, path); w != Written::notFromSurface)
            return w == Written::yes;
    }
    wxImage image = bitmap.ConvertToImage();
    if (!image.IsOk())
        return false;
    if (type == wxBITMAP_TYPE_PNG) {
        // An image without alpha and mask is written as opaque RGB rows.
        image.SetMask(false);
        if (image.HasAlpha())
            image.ClearAlpha();
        image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, kPngCompressionLevel);
        image.SetOption(wxIMAGE_OPTION_PNG_FILTER, kPngFilter);
    } else {
        const std::size_t bytes = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
        // The image frees the buffer with free().
        auto* alpha = static_cast<unsigned char*>(std::malloc(bytes));
        if (!alpha)
            return false;
        std::memset(alpha, 255, bytes);
        image.SetAlpha(alpha, false);
    }
    // The handlers report through the log; the caller tells the user in its own words.
    wxLogNull quiet;
    return image.SaveFile(path, type);
}

} // namespace CtChartImage
