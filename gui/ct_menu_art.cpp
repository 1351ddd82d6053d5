#include "ct_menu_art.h"

#include <wx/artprov.h>
#include <wx/menu.h>

void setMenuItemArt(const char* artId, wxMenuItem* item, bool)
{
    if (!artId || !item || item->GetKind() != wxITEM_NORMAL)
        return;
    wxBitmap bitmap = wxArtProvider::GetBitmap(artId, wxART_OTHER);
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
