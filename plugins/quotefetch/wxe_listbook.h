// The page book of the download dialog: the toolkit's list book with its pages listed as text.
#pragma once

#include <wx/listbook.h>
#include <wx/listctrl.h>

/// A list book whose page list shows one column of page names (no images) at least 160 by 100.
class wxeListbook : public wxListbook {
public:
    wxeListbook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLB_LEFT | wxBORDER_NONE);
};
