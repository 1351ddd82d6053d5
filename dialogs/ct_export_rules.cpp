/*
 * Maps file extensions to image types, works out date ranges and the bars they cover, and limits
 * image sizes. One table drives the extension lookup, and a handler is created only when the
 * toolkit has none for that type. The date functions share the daily bar stamp convention of
 * CtUtils, so their results can be compared with stored stamps.
 */
#include "ct_export_rules.h"

#include <wx/image.h>
#include <wx/imagbmp.h>
#include <wx/imagjpeg.h>
#include <wx/imagpcx.h>
#include <wx/imagpng.h>
#include <wx/imagtiff.h>

#include <algorithm>
#include <iterator>

namespace CtExportRules {

namespace {

struct ExtensionRow {
    const char* extension;
    wxBitmapType type;
};

const ExtensionRow kExtensions[] = {
    {"bmp", wxBITMAP_TYPE_BMP}, {"png", wxBITMAP_TYPE_PNG},  {"tif", wxBITMAP_TYPE_TIFF},
    {"tiff", wxBITMAP_TYPE_TIFF}, {"pcx", wxBITMAP_TYPE_PCX}, {"jpg", wxBITMAP_TYPE_JPEG},
    {"jpeg", wxBITMAP_TYPE_JPEG},
};

// Allocated with new because wxImage::AddHandler takes ownership. A type added to kExtensions
// needs a case here too, or no handler gets registered for it.
wxImageHandler* newHandler(wxBitmapType type)
{
    switch (type) {
    case wxBITMAP_TYPE_BMP:
        return new wxBMPHandler;
    case wxBITMAP_TYPE_PNG:
        return new wxPNGHandler;
    case wxBITMAP_TYPE_TIFF:
        return new wxTIFFHandler;
    case wxBITMAP_TYPE_PCX:
        return new wxPCXHandler;
    case wxBITMAP_TYPE_JPEG:
        return new wxJPEGHandler;
    default:
        return nullptr;
    }
}

} // namespace

wxBitmapType imageTypeOf(const wxString& extension)
{
    for (const ExtensionRow& row : kExtensions)
        if (extension.CmpNoCase(row.extension) == 0)
            return row.type;
    return wxBITMAP_TYPE_ANY;
}

wxBitmapType imageTypeFromExtension(const wxString& extension)
{
    const wxBitmapType type = imageTypeOf(extension);
    // The toolkit (or an earlier export) may have registered the handler already; a second
    // one of the same type would only shadow it.
    if (type != wxBITMAP_TYPE_ANY && !wxImage::FindHandler(type))
        if (wxImageHandler* handler = newHandler(type))
            wxImage::AddHandler(handler);
    return type;
}

void defaultRange(int64 lastBarMs, CtCalendarDate& start, CtCalendarDate& end)
{
    end = CtUtils::barDate(lastBarMs);
    start = end;
    --start.year;
    // The year before a leap year is never one: 29 February 2024 has become 29 February 2023,
    // which does not exist.
    if (start.month == 2 && start.day == 29)
        start.day = 28;
}

int64 timeOfDate(const CtCalendarDate& date)
{
    return CtUtils::dailyTimestamp(date);
}

// With stamps 10, 20, 30, 40, start 15 and end 30 give first 1 and last 2. An empty history or an
// end before start gives false.
bool findBarRange(const int64* stamps, unsigned n, int64 start, int64 end, unsigned& first, unsigned& last)
{
    const int64* begin = stamps;
    const int64* stop = stamps + n;
    first = unsigned(std::lower_bound(begin, stop, start) - begin);
    last = unsigned(std::lower_bound(begin, stop, end) - begin);
    return first < last;
}

wxSize clampImageSize(long width, long height)
{
    // Clamped as long before the cast, and each side separately: 40000 by 0 becomes 32767 by 1.
    return wxSize(int(std::clamp<long>(width, 1, kMaxImageSide)), int(std::clamp<long>(height, 1, kMaxImageSide)));
}

} // namespace CtExportRules
