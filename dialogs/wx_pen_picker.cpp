/*
 * Offers pens as drawn sample lines in a combo box; the item index alone encodes width and style,
 * and CtChartConfigTables converts both ways. Drawing and getPen use the same conversions, so the
 * line seen has the width and style of the pen returned.
 */
#include "wx_pen_picker.h"

#include "ct_chart_config_tables.h"

#include <wx/arrstr.h>
#include <wx/dc.h>

namespace {

// The text of the items is never drawn; it only gives them their height.
const wxArrayString& sampleItems()
{
    static wxArrayString items;
    // Filled on the first call and reused by later pickers.
    if (items.empty())
        for (int i = 0; i < CtChartConfigTables::kPenItemCount; ++i)
            items.Add("Mg");
    return items;
}

} // namespace

wxPenPicker::wxPenPicker(wxWindow* parent, const wxPoint& pos, const wxSize& size, const wxValidator& validator,
                         const wxString& name)
    : wxOwnerDrawnComboBox(parent, wxID_ANY, wxEmptyString, pos, size, sampleItems(), wxCB_READONLY, validator, name)
{
}

void wxPenPicker::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int) const
{
    // The toolkit passes a negative item when the control has no selection to draw.
    if (item < 0)
        return;
    using namespace CtChartConfigTables;
    // The text colour follows the highlight of a selected row.
    wxPen pen(dc.GetTextForeground(), penWidthOfItem(item), wxPenStyle(penStyleOfItem(item)));
    // Butt caps end each dash at its own length; round caps, the default, would eat into the gaps
    // of a wide dashed line.
    pen.SetCap(wxCAP_BUTT);
    const wxPen old = dc.GetPen();
    dc.SetPen(pen);
    const int y = rect.y + rect.height / 2;
    dc.DrawLine(rect.x + 5, y, rect.x + rect.width - 5, y);
    dc.SetPen(old);
}

wxPen wxPenPicker::getPen() const
{
    const int item = GetSelection();
    if (item == wxNOT_FOUND)
        return *wxBLACK_PEN;
    using namespace CtChartConfigTables;
    wxPen pen(*wxBLACK, penWidthOfItem(item), wxPenStyle(penStyleOfItem(item)));
    pen.SetCap(wxCAP_BUTT);
    pen.SetJoin(wxJOIN_MITER);
    return pen;
}

void wxPenPicker::setPen(const wxPen& pen)
{
    // An invalid pen cannot be asked for its width or style, so width 1 and the first style stand
    // in.
    const int width = pen.IsOk() ? pen.GetWidth() : 1;
    const int style = pen.IsOk() ? int(pen.GetStyle()) : CtChartConfigTables::kFirstPenStyle;
    SetSelection(CtChartConfigTables::penItemOf(width, style));
}
