#include "wxe_listbook.h"

wxeListbook::wxeListbook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListbook(parent, id, pos, size, style)
{
    // Without page images the toolkit lists the pages in one report column of text already;
    // the list keeps a sensible least size when names are short.
    GetListView()->SetMinSize(wxSize(160, 100));
}
