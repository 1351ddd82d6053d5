// A scrolled window that shows one bitmap at its natural size.
#pragma once

#include "ct_defs.h"

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class CT_API WndBitmapView : public wxScrolledWindow {
public:
    WndBitmapView() = default;
    /// A sunken window with both scroll bars always shown, no bitmap yet.
    explicit WndBitmapView(wxWindow* parent);
    /// Deletes the bitmap.
    ~WndBitmapView() override;

    /// Shows the bitmap (owned from now on; null for none) and scrolls to its top-left; the
    /// caller deletes the one it replaced.
    void setBitmap(wxBitmap* bitmap);
    const wxBitmap* getBitmap() const { return bitmap; }

protected:
    /// The bitmap's size, or the toolkit's default without one.
    wxSize DoGetBestSize() const override;

private:
    void onPaint(wxPaintEvent& event);

    wxBitmap* bitmap = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WndBitmapView);
    wxDECLARE_EVENT_TABLE();
};
