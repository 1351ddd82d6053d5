#include "wnd_bitmap_view.h"

#include <wx/dcclient.h>
#include <wx/image.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(WndBitmapView, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(WndBitmapView, wxScrolledWindow)
    EVT_PAINT(WndBitmapView::onPaint)
wxEND_EVENT_TABLE()

// A chart image is usually wider than the dialog: shown at its natural size, only its oldest
// bars and top-left corner would be in view, so it is shown whole and scaled instead.
WndBitmapView::WndBitmapView(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

WndBitmapView::~WndBitmapView()
{
    delete bitmap;
}

void WndBitmapView::setBitmap(wxBitmap* b)
{
    bitmap = b;
    scaled = wxBitmap();
    // The sizer asks for the best size again, which now is the new bitmap's.
    InvalidateBestSize();
    Refresh();
}

wxRect WndBitmapView::shownRect() const
{
    if (!bitmap || !bitmap->IsOk() || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0)
        return wxRect();
    const wxSize client = GetClientSize();
    const double scale = std::min({1.0, double(client.x) / bitmap->GetWidth(), double(client.y) / bitmap->GetHeight()});
    const int w = std::max(1, int(bitmap->GetWidth() * scale + 0.5));
    const int h = std::max(1, int(bitmap->GetHeight() * scale + 0.5));
    return wxRect((client.x - w) / 2, (client.y - h) / 2, w, h);
}

wxSize WndBitmapView::DoGetBestSize() const
{
    if (!bitmap)
        return wxScrolledWindow::DoGetBestSize();
    return bitmap->GetSize();
}

void WndBitmapView::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(GetBackgroundColour());
    dc.Clear();
    const wxRect at = shownRect();
    if (at.IsEmpty())
        return;
    if (at.GetSize() == bitmap->GetSize()) {
        dc.DrawBitmap(*bitmap, at.GetTopLeft(), false);
        return;
    }
    if (!scaled.IsOk() || scaled.GetSize() != at.GetSize())
        scaled = wxBitmap(bitmap->ConvertToImage().Scale(at.width, at.height, wxIMAGE_QUALITY_HIGH));
    dc.DrawBitmap(scaled, at.GetTopLeft(), false);
}
