#include "wnd_bitmap_view.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(WndBitmapView, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(WndBitmapView, wxScrolledWindow)
    EVT_PAINT(WndBitmapView::onPaint)
wxEND_EVENT_TABLE()

WndBitmapView::WndBitmapView(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxHSCROLL | wxBORDER_SUNKEN | wxALWAYS_SHOW_SB)
{
}

WndBitmapView::~WndBitmapView()
{
    delete bitmap;
}

void WndBitmapView::setBitmap(wxBitmap* b)
{
    bitmap = b;
    const int w = bitmap ? bitmap->GetWidth() : 0, h = bitmap ? bitmap->GetHeight() : 0;
    SetScrollbars(1, 1, w, h, 0, 0);
    // The sizer asks for the best size again, which now is the new bitmap's.
    InvalidateBestSize();
    Refresh();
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
    DoPrepareDC(dc);
    if (bitmap)
        dc.DrawBitmap(*bitmap, 0, 0, false);
}
