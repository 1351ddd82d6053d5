/*
 * Builds menu items and sets a normal item's bitmap before the item joins its menu, the order
 * ctAppendMenuItem keeps.
 */
#include "ct_menu_art.h"

#include <wx/artprov.h>
#include <wx/menu.h>

void setMenuItemArt(const char* artId, wxMenuItem* item, bool)
{
    if (!artId || !item || item->GetKind() != wxITEM_NORMAL)
        return;
    // The menu's own size: without one the art comes at its largest.
    wxBitmap bitmap = wxArtProvider::GetBitmap(artId, wxART_OTHER, wxArtProvider::GetSizeHint(wxART_MENU));
    // An id for which no provider has an image leaves the item with its text alone.
    if (bitmap.IsOk())
        item->SetBitmap(bitmap);
}

wxMenuItem* ctAppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help, wxItemKind kind,
                             const char* artId, bool highlight)
{
    auto* item = new wxMenuItem(menu, id, label, help, kind);
    setMenuItemArt(artId, item, highlight);
    return menu->Append(item);
}
