#include "screenshot.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtk/gtk.h>

namespace tvltest {

void settleForShot()
{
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
    const bool ok = makeFolderOf(file) && gdk_pixbuf_save(pixels, file.utf8_str(), "png", nullptr, nullptr);
    g_object_unref(pixels);
    return ok && wxFileExists(file);
}

bool saveWindowShot(wxWindow* window, const wxString& file)
{
    if (!window || file.empty())
        return false;
    settleForShot();
    // The widget draws itself into an image surface of ours: reading the X server back would
    // show whatever window lies on top, and a parallel test's window does.
    GtkWidget* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (!widget || !gtk_widget_get_realized(widget))
        return false;
    // A size asked for since the last frame (a kept window shown again that the manager has
    // not mapped yet) is allocated first, at the window's size: the toolkit refuses to draw a
    // widget that waits for its allocation.
    GtkAllocation allocation;
    gtk_widget_get_allocation(widget, &allocation);
    gtk_widget_size_allocate(widget, &allocation);
    const int w = gtk_widget_get_allocated_width(widget), h = gtk_widget_get_allocated_height(widget);
    if (w <= 0 || h <= 0)
        return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(surface);
    // Dialog and frame backgrounds are painted by the theme; white shows where nothing is.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool ok =
        makeFolderOf(file) && cairo_surface_write_to_png(surface, file.utf8_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok && wxFileExists(file);
}

} // namespace tvltest
