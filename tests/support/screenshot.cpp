/*
 * Takes pictures of windows through GTK and cairo, or of the whole screen through GDK, and
 * compares their pixels. Both ways of taking a picture first run the event loop for a while, so
 * that pending layout and painting are done. placeInShot gives a child's area in the coordinates
 * of a parent's picture, and partOfShot cuts that area out. The counting functions read the packed
 * RGB bytes of wxImage directly, so they check the image and clip the region before they compute
 * an offset. Failure comes back as false, an invalid image or an empty rectangle; partOfShot also
 * records a test failure.
 */
#include "screenshot.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace tvltest {

void settleForShot()
{
    // The rounds sleep 150 ms in total at the least. The sleep matters as much as the event
    // handling: the frame clock works in real time, so rounds without a pause could all end before
    // the next frame is due.
    for (int i = 0; i < 30; ++i) {
        if (wxTheApp) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
        wxYield();
        wxMilliSleep(5);
    }
}

namespace {

bool makeFolderOf(const wxString& file)
{
    // A bare file name has no folder part and needs nothing made. With wxPATH_MKDIR_FULL missing
    // parents are created too, and a folder that already exists counts as success.
    const wxString folder = wxFileName(file).GetPath();
    return folder.empty() || wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

} // namespace

bool saveScreenShot(const wxString& file)
{
    if (file.empty())
        return false;
    settleForShot();
    GdkWindow* root = gdk_get_default_root_window();
    if (!root)
        return false;
    GdkPixbuf* pixels =
        gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    if (!pixels)
        return false;
    // The folder has to exist before the save, which creates none. The result is kept in a
    // variable so that the pixbuf is released on success and on failure alike.
    const bool ok = makeFolderOf(file) && gdk_pixbuf_save(pixels, file.utf8_str(), "png", nullptr, nullptr);
    g_object_unref(pixels);
    return ok && wxFileExists(file);
}

wxImage windowShot(wxWindow* window, const wxString& file)
{
    if (!window)
        return wxImage();
    settleForShot();
    // The widget draws itself into an image surface of ours: reading the X server back would
    // show whatever window lies on top, and a parallel test's window does.
    GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (!widget || !gtk_widget_get_realized(widget))
        return wxImage();
    // A size asked for since the last frame (a kept window shown again that the manager has
    // not mapped yet) is allocated first, at the window's size: the toolkit refuses to draw a
    // widget that waits for its allocation.
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    gtk_widget_size_allocate(widget, &allocation);
    const int w = gtk_widget_get_allocated_width(widget), h = gtk_widget_get_allocated_height(widget);
    if (w <= 0 || h <= 0)
        return wxImage();
    // RGB24 keeps each pixel in a 32-bit word of the machine's byte order, with the upper 8 bits
    // unused. The copy loop below depends on this layout.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    // Dialog and frame backgrounds are painted by the theme; white shows where nothing is.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    // Drawing has to be finished and flushed before the surface's memory is read directly.
    cairo_surface_flush(surface);
    // An empty name means no file is wanted and counts as success.
    bool ok = file.empty() ||
              (makeFolderOf(file) && cairo_surface_write_to_png(surface, file.utf8_str()) == CAIRO_STATUS_SUCCESS &&
               wxFileExists(file));
    // The pixels are left uninitialised because the loop below writes each of them.
    wxImage image(w, h, false);
    const unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < h; ++y) {
        // Surface rows start a stride apart, which may be more than 4 * w bytes, while wxImage
        // rows follow each other without gaps. So the source is addressed row by row and rgb
        // simply runs on.
        const auto* row = reinterpret_cast<const std::uint32_t*>(rows + y * stride);
        for (int x = 0; x < w; ++x, rgb += 3) {
            // Shifting the whole word works in either byte order: 0x00336699 gives 0x33, 0x66 and
            // 0x99.
            rgb[0] = (row[x] >> 16) & 0xFF;
            rgb[1] = (row[x] >> 8) & 0xFF;
            rgb[2] = row[x] & 0xFF;
        }
    }
    cairo_surface_destroy(surface);
    // A failed write discards the picture, which is how saveWindowShot learns of it.
    return ok ? image : wxImage();
}

bool saveWindowShot(wxWindow* window, const wxString& file)
{
    // The name is checked here because windowShot takes an empty one as a picture without a file
    // and would return a valid image.
    return !file.empty() && windowShot(window, file).IsOk();
}

wxRect placeInShot(wxWindow* child, wxWindow* shotOf)
{
    GtkWidget* outer = shotOf ? static_cast<GtkWidget*>(shotOf->GetHandle()) : nullptr;
    if (!child || !outer || !child->m_widget)
        return wxRect();
    const wxSize size = child->GetClientSize();
    int x = 0, y = 0;
    if (child->m_wxwindow) {
        // A window of our own classes draws into a window of its own inside its border; a
        // picture of the top-level window starts at that window's origin.
        GdkWindow* from = child->GTKGetDrawingWindow();
        GdkWindow* to = gtk_widget_get_window(outer);
        if (!from || !to)
            return wxRect();
        int tx = 0, ty = 0;
        gdk_window_get_origin(from, &x, &y);
        gdk_window_get_origin(to, &tx, &ty);
        // Both origins are in screen coordinates, so their difference is the place in the picture:
        // a child at 130,90 under a parent at 100,50 lies at 30,40.
        return wxRect(x - tx, y - ty, size.x, size.y);
    }
    // A native control draws where the toolkit placed it.
    if (!gtk_widget_translate_coordinates(child->m_widget, outer, 0, 0, &x, &y))
        return wxRect();
    return wxRect(x, y, size.x, size.y);
}

wxImage partOfShot(const wxImage& shot, wxWindow* child, wxWindow* shotOf, const wxSize& size)
{
    wxRect part = placeInShot(child, shotOf);
    // Only the size changes; the top-left corner stays that of the client area.
    if (size != wxDefaultSize)
        part.SetSize(size);
    // The empty rectangle that placeInShot returns on failure is refused here too. An area 40 wide
    // at x = 70 does not fit a picture 100 wide, since it would reach 110.
    const bool inside = shot.IsOk() && !part.IsEmpty() && wxRect(shot.GetSize()).Contains(part);
    EXPECT_TRUE(inside) << "the window's area " << part.x << "," << part.y << " " << part.width << "x"
                        << part.height << " lies inside the picture";
    return inside ? shot.GetSubImage(part) : wxImage();
}

namespace {

// Compares channel by channel, limit included: with a tolerance of 2, 100 matches 102 but not 103.
// Differences of several channels are not added up.
bool sameColour(const unsigned char* p, const unsigned char* q, int tolerance)
{
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(p[c]) - int(q[c])) > tolerance)
            return false;
    return true;
}

// A region wholly outside the image becomes one of zero size, over which the loops of the callers
// do nothing.
wxRect clipped(const wxImage& image, const wxRect& region)
{
    return region.Intersect(wxRect(0, 0, image.GetWidth(), image.GetHeight()));
}

} // namespace

int differingPixels(const wxImage& a, const wxImage& b, const wxRect& region, int tolerance)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize()) {
        const wxRect r = a.IsOk() ? clipped(a, region) : b.IsOk() ? clipped(b, region) : wxRect();
        // At least 1 is returned, even for two invalid images or a region outside the picture, so
        // that 0 can't be mistaken for a match when nothing was compared.
        return std::max(1, r.width * r.height);
    }
    const wxRect r = clipped(a, region);
    int count = 0;
    // GetBottom and GetRight name the last row and column inside the rectangle, so one is added to
    // get an exclusive bound.
    for (int y = r.y; y < r.GetBottom() + 1; ++y)
        for (int x = r.x; x < r.GetRight() + 1; ++x) {
            // Three bytes a pixel, row after row: in an image 100 wide, pixel 5,2 starts at 3 * (2
            // * 100 + 5) = 615.
            const long at = 3L * (long(y) * a.GetWidth() + x);
            count += !sameColour(a.GetData() + at, b.GetData() + at, tolerance);
        }
    return count;
}

int differingPixels(const wxImage& a, const wxImage& b, int tolerance)
{
    return differingPixels(a, b, wxRect(0, 0, std::max(a.GetWidth(), b.GetWidth()),
                                         std::max(a.GetHeight(), b.GetHeight())), tolerance);
}

wxRect differingRegion(const wxImage& a, const wxImage& b, int tolerance)
{
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return wxRect(0, 0, std::max(a.GetWidth(), b.GetWidth()), std::max(a.GetHeight(), b.GetHeight()));
    // The bounds start inverted, so the first differing pixel sets all four, and right stays -1
    // when there is none.
    int left = a.GetWidth(), top = a.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            const long at = 3L * (long(y) * a.GetWidth() + x);
            if (sameColour(a.GetData() + at, b.GetData() + at, tolerance))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    // The corners are both inside the rectangle: left 3 and right 5 give a width of 3.
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

int pixelsOfColour(const wxImage& image, const wxRect& region, const wxColour& colour, int tolerance)
{
    if (!image.IsOk())
        return 0;
    const unsigned char want[3] = {colour.Red(), colour.Green(), colour.Blue()};
    const wxRect r = clipped(image, region);
    int count = 0;
    for (int y = r.y; y < r.GetBottom() + 1; ++y)
        for (int x = r.x; x < r.GetRight() + 1; ++x)
            count += sameColour(image.GetData() + 3L * (long(y) * image.GetWidth() + x), want, tolerance);
    return count;
}

int pixelsOfColour(const wxImage& image, const wxColour& colour, int tolerance)
{
    return pixelsOfColour(image, wxRect(0, 0, image.GetWidth(), image.GetHeight()), colour, tolerance);
}

int distinctColours(const wxImage& image, const wxRect& region)
{
    if (!image.IsOk())
        return 0;
    std::set<std::uint32_t> seen;
    const wxRect r = clipped(image, region);
    for (int y = r.y; y < r.GetBottom() + 1; ++y)
        for (int x = r.x; x < r.GetRight() + 1; ++x) {
            const unsigned char* p = image.GetData() + 3L * (long(y) * image.GetWidth() + x);
            // Packs the channels into one number, so that only exactly equal colours fall
            // together; there is no tolerance here, and each shade of a smoothed edge counts.
            seen.insert(std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]);
        }
    return int(seen.size());
}

} // namespace tvltest
