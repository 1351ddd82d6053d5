#include "wxe_listbook.h"

namespace {
// The toolkit's own list here cannot hold a column in list mode, so the one column of names
// is a report column whose header is hidden: it shows the same single list of page names.
long pageListStyle(bool vertical)
{
    return wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | (vertical ? wxLC_ALIGN_LEFT : wxLC_ALIGN_TOP);
}
} // namespace

wxeListViewForBook::wxeListViewForBook(wxWindow* parent, wxWindowID id, bool vertical)
    : wxListView(parent, id, wxDefaultPosition, wxDefaultSize, pageListStyle(vertical))
{
    InsertColumn(0, "Pages");
    Bind(wxEVT_SIZE, &wxeListViewForBook::OnSize, this);
}

wxSize wxeListViewForBook::DoGetBestSize() const
{
    return wxSize(160, 100);
}

wxSize wxeListViewForBook::DoGetBestClientSize() const
{
    // The list's own answer depends on its items; the book sizes its page list by the best size.
    return wxDefaultSize;
}

void wxeListViewForBook::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // The column spans the list, so that a click anywhere on a row selects its page.
    const int width = GetClientSize().GetWidth();
    if (width > 0 && GetColumnWidth(0) != width)
        SetColumnWidth(0, width);
}

wxeListbook::wxeListbook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListbook(parent, id, pos, size, style)
{
    // The book made its own page list; ours takes its place before any page exists. The book's
    // handlers know the list only as the controller it keeps, so the swap is all they need.
    wxWindow* toolkits = m_bookctrl;
    m_bookctrl = new wxeListViewForBook(this, wxID_ANY, IsVertical());
    if (toolkits)
        toolkits->Destroy();
}

wxeListViewForBook* wxeListbook::getPageList() const
{
    return static_cast<wxeListViewForBook*>(m_bookctrl);
}
