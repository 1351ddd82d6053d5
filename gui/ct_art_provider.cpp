/*
 * Finds toolkit art by file name in one folder: an id becomes a lower-case name, looked up as PNG
 * for bitmaps, with or without a size suffix, and as ICO for icon bundles. A lookup returns a null
 * object when no file loads, upon which wxWidgets asks the next art provider.
 */
#include "ct_art_provider.h"

#include "wxe_standard_paths.h"

#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/log.h>

namespace {

// wxImage reads only formats whose handler is registered, and owns the handlers added; looking
// first keeps a second provider from adding them again.
void addImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO))
        wxImage::AddHandler(new wxICOHandler);
}

} // namespace

ArtProvider::ArtProvider() : ArtProvider(wxeStandardPaths().besideExecutable("artworks")) {}

ArtProvider::ArtProvider(const wxString& folder) : artFolder(wxFileName::DirName(folder))
{
    addImageHandlers();
}

wxString ArtProvider::artName(const wxString& id)
{
    // Cuts the six characters of the wxART_ prefix: wxART_FILE_OPEN becomes file_open.
    return id.Mid(6).Lower();
}

wxFileName ArtProvider::fileOf(const wxString& name, const wxString& ext) const
{
    // Works on a copy, so artFolder stays a bare folder for the next lookup.
    wxFileName file(artFolder);
    file.SetName(name);
    file.SetExt(ext);
    return file;
}

wxBitmap ArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize& size)
{
    if (id.length() <= 5)
        return wxNullBitmap;
    const wxString name = artName(id);
    // A broken file is treated like a missing one, without the toolkit's error box.
    wxLogNull quiet;
    auto load = [](const wxFileName& file) {
        wxImage image;
        if (file.FileExists() && image.LoadFile(file.GetFullPath(), wxBITMAP_TYPE_ANY) && image.IsOk())
            return wxBitmap(image);
        return wxBitmap();
    };
    if (size.GetWidth() > 0 && size.GetHeight() > 0) {
        wxBitmap bmp = load(fileOf(wxString::Format("%s-%dX%d", name, size.GetWidth(), size.GetWidth()), "png"));
        if (bmp.IsOk())
            return bmp;
    }
    // Largest first, returned at the file's own size: for the name new, new-64X64.png is tried
    // before new-32X32.png.
    for (int n : {64, 32, 16}) {
        wxBitmap bmp = load(fileOf(wxString::Format("%s-%dX%d", name, n, n), "png"));
        if (bmp.IsOk())
            return bmp;
    }
    // The last resort is the name without a size, such as new.png.
    wxBitmap bmp = load(fileOf(name, "png"));
    return bmp.IsOk() ? bmp : wxNullBitmap;
}

wxIconBundle ArtProvider::CreateIconBundle(const wxArtID& id, const wxArtClient&)
{
    const wxFileName file = fileOf(artName(id), "ico");
    if (!file.FileExists())
        return wxNullIconBundle;
    wxLogNull quiet;
    wxIconBundle bundle(file.GetFullPath(), wxBITMAP_TYPE_ICO);
    return bundle.IsOk() ? bundle : wxNullIconBundle;
}
