// Menu items with the program's art.
#pragma once

#include "ct_defs.h"

#include <wx/menuitem.h>

class wxMenu;

/// Gives the item the bitmap of artId (client wxART_OTHER). GTK draws bitmaps only on normal
/// items and has no checked-state bitmap, so check and radio items keep their own marks; the
/// highlight flag asks for the checked-state variant where the toolkit has one.
CT_API void setMenuItemArt(const char* artId, wxMenuItem* item, bool highlight = false);
/// Appends an item with its art; GTK reads an item's bitmap only when the item is appended.
CT_API wxMenuItem* ctAppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help,
                                    wxItemKind kind = wxITEM_NORMAL, const char* artId = nullptr,
                                    bool highlight = false);
