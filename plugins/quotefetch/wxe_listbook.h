// The page book of the download dialog: the toolkit's list book with its pages listed as text.
#pragma once

#include <wx/listbook.h>
#include <wx/listctrl.h>

/// The page list of a wxeListbook: one column "Pages" of names, single selection, a best size
/// of 160 by 100 whatever the names are.
class wxeListViewForBook : public wxListView {
public:
    /// Aligned left when vertical (the list above or below the pages), else aligned top.
    wxeListViewForBook(wxWindow* parent, wxWindowID id, bool vertical);

protected:
    wxSize DoGetBestSize() const override;
    wxSize DoGetBestClientSize() const override;

private:
    void OnSize(wxSizeEvent& event);
};

/// A list book whose page list is a wxeListViewForBook.
class wxeListbook : public wxListbook {
public:
    wxeListbook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLB_LEFT | wxBORDER_NONE);

    wxeListViewForBook* getPageList() const;
};
