// A read-only combo box of sample lines: five widths times five dash styles.
#pragma once

#include "ct_defs.h"

#include <wx/odcombo.h>
#include <wx/pen.h>

/// Yields and selects the width and dash style of a pen; the colour comes from elsewhere.
class CT_API wxPenPicker : public wxOwnerDrawnComboBox {
public:
    /// The 25 items (item i: width i / 5 + 1, style 100 + i % 5), read-only, nothing selected.
    explicit wxPenPicker(wxWindow* parent, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         const wxValidator& validator = wxDefaultValidator, const wxString& name = "penPicker");

    /// Draws the sample line of an item, in the list and in the control alike.
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;

    /// The stock black pen without a selection; else a black pen of the item's width and
    /// style with butt caps and mitred joins.
    wxPen getPen() const;
    /// Selects the pen's item, item 0 when the pen has none.
    void setPen(const wxPen& pen);
};
