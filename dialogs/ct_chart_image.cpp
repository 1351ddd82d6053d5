#include "ct_chart_image.h"

#include "ct_chart.h"
#include "ct_chartist.h"
#include "ct_errors.h"
#include "ct_export_rules.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include <cstdlib>
#include <cstring>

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

bool save(const wxBitmap& bitmap, const wxString& path, wxBitmapType type)
{
    if (!bitmap.IsOk())
        return false;
    wxImage image = bitmap.ConvertToImage();
    if (!image.IsOk())
        return false;
    const std::size_t bytes = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
    // The image frees the buffer with free().
    auto* alpha = static_cast<unsigned char*>(std::malloc(bytes));
    if (!alpha)
        return false;
    std::memset(alpha, 255, bytes);
    image.SetAlpha(alpha, false);
    if (type == wxBITMAP_TYPE_PNG) {
        // A chart repeats most of its rows: the "up" filter with light compression writes it
        // in less than half the time of the defaults, for a file about a quarter larger.
        image.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 3);
        constexpr int kPngFilterUp = 0x20; // libpng's PNG_FILTER_UP
        image.SetOption(wxIMAGE_OPTION_PNG_FILTER, kPngFilterUp);
    }
    // The handlers report through the log; the caller tells the user in its own words.
    wxLogNull quiet;
    return image.SaveFile(path, type);
}

} // namespace CtChartImage
