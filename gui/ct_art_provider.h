// The program's own icons and bitmaps, read from the folder "artworks" beside the executable.
#pragma once

#include "ct_defs.h"

#include <wx/artprov.h>
#include <wx/filename.h>

/// Serves "CtART_<name>" (and any other id) from <artworks>/<name>-<N>X<N>.png, <name>.png and
/// <name>.ico; answers null when no file fits, so the toolkit's own art is used.
class CT_API ArtProvider : public wxArtProvider {
public:
    /// The art folder beside the executable; registers the PNG and ICO image handlers.
    ArtProvider();
    /// Serves art from another folder (tests).
    explicit ArtProvider(const wxString& folder);

    /// The folder the files are read from.
    const wxFileName& folder() const { return artFolder; }
    /// The art name of an identifier: its text after the sixth character, lower-cased.
    static wxString artName(const wxString& id);

    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
    wxIconBundle CreateIconBundle(const wxArtID& id, const wxArtClient& client) override;

private:
    wxFileName fileOf(const wxString& name, const wxString& ext) const;

    wxFileName artFolder;
};
