/*
 * Writes the tip's text for one bar, lays it out in columns, finds a place for it on the screen
 * and paints it. The newlines and tabs that buildTooltipText puts in are the ones
 * layoutTooltipText cuts at, so the two must agree on them. The window keeps the last text with
 * its layout: showAt renews both together, and draw paints from the stored layout without
 * measuring again.
 */
#include "ct_chart_tooltip.h"

#include "ct_price_history.h"
#include "ct_utils.h"

#include <wx/datetime.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace {

// A daily-or-longer bar names a calendar date (recovered the one way every date of a bar is);
// an intraday bar is a moment, shown by its UTC date.
wxString barDateText(const CtPriceHistory& history, unsigned bar)
{
    const int64 ms = history.timestamp()[bar];
    if (history.getPeriod() >= Ct::eDaily) {
        const CtCalendarDate d = CtUtils::barDate(ms);
        // wxDateTime counts months from 0, so March, month 3, is passed as 2.
        return wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year).Format("%x");
    }
    // Without the UTC argument Format would use the local time zone and could name the day before
    // or after.
    return wxDateTime(wxLongLong(ms)).Format("%x", wxDateTime::UTC);
}

// Room between the text and the tip's edge, and before a value column.
constexpr int kPadding = 4;
// How far the tip keeps from the pointer: clear of the cross cursor.
constexpr int kPointerOffset = 16;

} // namespace

wxString buildTooltipText(const CtPriceHistory& history, unsigned bar, CtTooltipZone zone,
                          const std::vector<CtTooltipIndicator>& indicators)
{
    if (bar >= history.numBars())
        return wxString();
    wxString text = barDateText(history, bar) + ":";
    // A history without the price columns (a fund keeps only its net asset value) has no
    // price lines to show; reading them would run off empty columns.
    if (zone == CtTooltipZone::main && history.close()) {
        const double values[] = {history.open()[bar], history.high()[bar], history.low()[bar], history.close()[bar]};
        const char* names[] = {"Open", "High", "Low", "Close"};
        for (int i = 0; i < 4; ++i)
            text += "\n\t" + wxString::Format("%s\t= %.4lf", names[i], values[i]);
    } else if (zone == CtTooltipZone::volume && history.volume()) {
        text += "\n\t" + wxString::Format("%s\t= %.0lf", "Volume", history.volume()[bar]);
    }
    // An indicator's label is listed even when none of its outputs has a value at this bar.
    for (const CtTooltipIndicator& ind : indicators) {
        text += "\n" + ind.label + ":";
        for (const CtTooltipOutput& out : ind.outputs)
            if (out.hasValue)
                text += "\n\t" + out.name + "\t= " + wxString::Format("%.4lf", out.value);
    }
    return text;
}

// Works in two passes: the first finds the widest piece of each column, the second gives every
// piece its column's x. With 10 pixels a character, indent 20 and gap 10, a line of tab, "Open",
// tab, "= 1" has column widths 0 and 40, so its pieces start at 0, 20 and 70 and the line ends at
// 100.
CtTooltipLayout layoutTooltipText(const wxString& text, const std::function<wxSize(const wxString&)>& extent,
                                  int indent, int gap)
{
    CtTooltipLayout layout;
    std::vector<std::vector<wxString>> cut;
    // The '\0' turns off wxSplit's escape character, a backslash by default, so a backslash in a
    // label stays as text.
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        const wxArrayString pieces = wxSplit(line, '\t', '\0');
        cut.emplace_back(pieces.begin(), pieces.end());
    }

    std::vector<int> widths;
    // The sample sets a least height, so a line of empty pieces still takes a full row.
    layout.lineHeight = extent("Xy").y;
    for (const std::vector<wxString>& pieces : cut) {
        for (size_t j = 0; j < pieces.size(); ++j) {
            const wxSize e = extent(pieces[j]);
            layout.lineHeight = std::max(layout.lineHeight, e.y);
            if (j + 1 == pieces.size())
                break; // a line's last piece ends where it ends
            // Last pieces never get here, so widths ends one column short of the longest line;
            // columns has one entry more, and columns[j] exists for every piece.
            if (widths.size() <= j)
                widths.resize(j + 1, 0);
            widths[j] = std::max(widths[j], e.x);
        }
    }
    std::vector<int> columns(1, 0);
    for (int w : widths)
        columns.push_back(columns.back() + (w == 0 ? indent : w + gap));

    for (const std::vector<wxString>& pieces : cut) {
        std::vector<CtTooltipPiece> line;
        int end = 0;
        for (size_t j = 0; j < pieces.size(); ++j) {
            line.push_back(CtTooltipPiece{pieces[j], columns[j]});
            end = std::max(end, columns[j] + extent(pieces[j]).x);
        }
        layout.size.x = std::max(layout.size.x, end);
        layout.lines.push_back(line);
    }
    layout.size.y = int(layout.lines.size()) * layout.lineHeight;
    return layout;
}

wxPoint placeTooltip(const wxPoint& pointer, const wxSize& tip, const wxRect& area)
{
    // Places the tip along one axis. In an area from 0 to 1000, a tip of 200 goes to 116 for a
    // pointer at 100; for one at 900 it would end at 1116, so it flips to 684.
    auto place = [](int p, int size, int start, int length) {
        int v = p + kPointerOffset;
        if (v + size > start + length)
            v = p - kPointerOffset - size;
        // A tip larger than the area keeps its start in view.
        return std::max(start, std::min(v, start + length - size));
    };
    return wxPoint(place(pointer.x, tip.x, area.x, area.width), place(pointer.y, tip.y, area.y, area.height));
}

CtChartTooltipWindow::CtChartTooltipWindow(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_NONE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Bind(wxEVT_PAINT, &CtChartTooltipWindow::onPaint, this);
}

void CtChartTooltipWindow::showAt(const wxString& tip, const wxPoint& pointer)
{
    // A pointer that moves over the same text only moves the window; measuring again waits for a
    // new text.
    if (tip != text) {
        text = tip;
        const int cw = GetCharWidth();
        layout = layoutTooltipText(
            text, [this](const wxString& piece) { return piece.empty() ? wxSize(0, GetCharHeight()) : GetTextExtent(piece); },
            2 * cw, cw);
        Refresh(false);
    }
    // draw shifts the text by the same padding, so the two must change together.
    const wxSize size(layout.size.x + 2 * kPadding, layout.size.y + 2 * kPadding);
    // A pointer outside every display gives wxNOT_FOUND, which is no valid index for wxDisplay;
    // the first display is used then.
    const int d = wxDisplay::GetFromPoint(pointer);
    const wxRect area = wxDisplay(unsigned(d == wxNOT_FOUND ? 0 : d)).GetClientArea();
    const wxRect where(placeTooltip(pointer, size, area), size);
    // A popup's position is in screen pixels already.
    if (where != GetRect())
        SetSize(where);
    if (!IsShown())
        Show();
}

void CtChartTooltipWindow::draw(wxDC& dc) const
{
    const wxSize size = GetSize();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT)));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    dc.SetBackgroundMode(wxTRANSPARENT);
    for (size_t i = 0; i < layout.lines.size(); ++i)
        for (const CtTooltipPiece& piece : layout.lines[i])
            dc.DrawText(piece.text, kPadding + piece.x, kPadding + int(i) * layout.lineHeight);
}

void CtChartTooltipWindow::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    draw(dc);
}
