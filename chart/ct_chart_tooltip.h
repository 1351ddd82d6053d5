// The text of a chart view's tooltip: the date of the bar under the mouse and the values
// that the zone under it shows at that bar.
#pragma once

#include "ct_defs.h"

#include <wx/gdicmn.h>
#include <wx/popupwin.h>
#include <wx/string.h>

#include <functional>
#include <vector>

class CtPriceHistory;

/// Which price values a zone adds before its indicators.
enum class CtTooltipZone { main, volume, other };

/// One output of an indicator: its name and, when the series has one at the bar, its value.
struct CtTooltipOutput {
    wxString name;
    bool hasValue = false;
    double value = 0.0;
};

/// One indicator of the zone: its label and its outputs.
struct CtTooltipIndicator {
    wxString label;
    std::vector<CtTooltipOutput> outputs;
};

/// The tooltip of bar of history in a zone of that kind, listing the given indicators
/// (the caller leaves out the zone's own price or volume); empty for a bar outside the history.
CT_API wxString buildTooltipText(const CtPriceHistory& history, unsigned bar, CtTooltipZone zone,
                                 const std::vector<CtTooltipIndicator>& indicators);

/// One piece of a tooltip line (the text between two tabs) and its x from the text's left.
struct CtTooltipPiece {
    wxString text;
    int x = 0;
};

/// Where the pieces of each line of a tooltip text go. Every piece but the last of its line
/// sets the width of its column, so the values of all lines start at one x whatever the widths
/// of their names; an empty column (a leading tab) is an indent.
struct CtTooltipLayout {
    std::vector<std::vector<CtTooltipPiece>> lines;
    int lineHeight = 0;
    wxSize size; ///< of all the lines
};

/// Lays text out with extent measuring a piece; indent and gap are pixels.
CT_API CtTooltipLayout layoutTooltipText(const wxString& text, const std::function<wxSize(const wxString&)>& extent,
                                         int indent, int gap);

/// Top-left corner of a tip of that size beside the pointer (both in screen pixels): below and
/// right of it where it fits inside area, else on the other side, and inside area always.
CT_API wxPoint placeTooltip(const wxPoint& pointer, const wxSize& tip, const wxRect& area);

/// The tooltip of a chart view: a small window of its own that follows the pointer and shows
/// the text in aligned columns. The toolkit's tooltip keeps the place where it first appeared
/// and aligns tabs at fixed stops that proportional names do not reach alike.
class CT_API CtChartTooltipWindow : public wxPopupWindow {
public:
    explicit CtChartTooltipWindow(wxWindow* parent);
    /// Shows text beside the pointer (screen pixels), inside the work area of its display.
    void showAt(const wxString& text, const wxPoint& pointer);
    const wxString& getText() const { return text; }
    /// Paints the tip, as the window shows it, on a surface of the window's size.
    void draw(wxDC& dc) const;

private:
    void onPaint(wxPaintEvent& event);

    wxString text;
    CtTooltipLayout layout;
};
