// A window that shows one bitmap whole: scaled down to fit the window, never enlarged.
#pragma once

#include "ct_defs.h"

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class CT_API WndBitmapView : public wxScrolledWindow {
public:
    WndBitmapView() = default;
    /// A sunken window, no bitmap yet.
    explicit WndBitmapView(wxWindow* parent);
    /// Deletes the bitmap.
    ~WndBitmapView() override;

    /// Shows the bitmap (owned from now on; null for none); the caller deletes the one it replaced.
    void setBitmap(wxBitmap* bitmap);
    const wxBitmap* getBitmap() const { return bitmap; }
    /// Where the bitmap is drawn in the window's client area (empty without one): as large as
    /// fits while keeping its proportions, at most its natural size, centred.
    wxRect shownRect() const;

protected:
    /// The bitmap's size, or the toolkit's default without one.
    wxSize DoGetBestSize() const override;

private:
    void onPaint(wxPaintEvent& event);

    wxBitmap* bitmap = nullptr;
    /// The bitmap at the size it was last drawn, made again when that size changes.
    wxBitmap scaled;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WndBitmapView);
    wxDECLARE_EVENT_TABLE();
};
