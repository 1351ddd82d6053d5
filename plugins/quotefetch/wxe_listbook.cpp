#include "wxe_listbook.h"

#include <wx/intl.h>

wxeListbook::wxeListbook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListbook(parent, id, pos, size, style)
{
    wxListView* list = GetListView();
    list->SetWindowStyleFlag(wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL);
    list->InsertColumn(0, _("Pages"), wxLIST_FORMAT_LEFT, 150);
    list->SetInitialSize(wxSize(160, 100));
    list->SetMinSize(wxSize(160, 100));
}
