// The window that shows one chartist's chart: laid out for its width, painted from an
// off-screen bitmap, scrolled horizontally in bars, with zone resizing by drag, a tooltip,
// a context menu, and a repaint whenever the security's end-of-day history changes.
#pragma once

#include "ct_chart_menu.h"
#include "ct_chart_scroll.h"
#include "ct_color_scheme.h" // completes the drawables that ct_price_obj.h defines inline
#include "ct_data_change.h"
#include "ct_data_interfaces.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "ct_price_history.h"
#include "ct_price_obj.h"

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/window.h>

#include <vector>

class wxFrame;
class wxMenu;
class CtChartTooltipWindow;
class wxScrollBar;
class wxScrollEvent;
class CtChart;
class CtChartist;
class CtSecurity;
class CtTemplate;

/// What a chart view asks of the windows that hold it, since the dialogs stand above the engine:
/// the id is ID_CONFIGURE_CHART (the chart configuration dialog) or ID_OPEN_QUOTE_EDITOR (the quote
/// editor of the security whose full id is the extra long); the object is the view. It travels
/// up from the view as a command does; the chart frame answers it.
wxDECLARE_EXPORTED_EVENT(CT_API, ctEVT_CHART_VIEW_REQUEST, wxCommandEvent);

/// The chart window. Its frame owns it: the toolkit destroys it with the frame, so a holder
/// of a reference must not outlive that window.
///
/// Both scroll bars are child windows of the view itself: the toolkit's own scrolled window
/// on GTK sizes, hides and moves its bars on its own schedule, which would undo the view's
/// bar-based horizontal position after every resize.
class CT_API CtChartView : public CtView, public wxWindow, public CtPriceHistoryChangeReactor {
public:
    /// Makes the frame a new chart view opens in, or null when there is nowhere to open one.
    using FrameMaker = wxFrame* (*)();
    /// Takes the maker of chart frames, which the program's windows hand over as it starts;
    /// without one, createWindow fails.
    static void setFrameMaker(FrameMaker make);

    /// A chartist for the security (its price style set), a view on it in a new frame titled
    /// with the chartist's title; null for a null security or when the window fails.
    static CtChartView* createChartView(CtSecurity* security, Ct::CtPeriod period, Ct::CtPriceObjType type,
                                        CtTemplate* tmpl);
    /// The same for the security of that full id in the current database; null when unknown.
    static CtChartView* createChartView(unsigned fullId, Ct::CtPeriod period, Ct::CtPriceObjType type,
                                        CtTemplate* tmpl);

    /// Holds the chartist and listens to its security's history changes; no window yet.
    explicit CtChartView(CtChartist* chartist);
    /// Drops the popup menu and the listener registration, releases the chartist.
    ~CtChartView() override;

    /// A new view (no window yet) on the same chartist, with the same cursors.
    CtChartView* clone() const;

    /// Creates the frame and the window in it and lays the chart out: 0, or 18 when the window fails.
    int createWindow() override;
    /// Creates the window inside an existing parent (the frame's whole client area is the caller's
    /// to arrange): true on success.
    bool createIn(wxWindow* parent);

    /// Lays the chart out for the window's width, sets the scroll bars and repaints.
    void refreshChart();

    CtChartist* getChartist() const { return chartist.get(); }
    /// The chart of the chartist, or null.
    CtChart* getChart() const;
    /// Horizontal scroll range of a chart in this window (one unit a pixel).
    int getVirtualChartWidth(const CtChart* chart) const;
    /// The tooltip of the point (chart coordinates) in zone; empty outside the visible bars.
    wxString calculateTooltipText(int zone, const wxPoint& p);
    /// The horizontal increment a scroll request asks for, clamped into the range.
    virtual int calcHorzScrollInc(wxScrollWinEvent& event);
    /// Shows the resize cursor for a zone index; a negative index brings the normal cursor back.
    void setHeightResizeCursor(int zone);

    void eodPriceHistoryChanged() override;
    void intradayPriceHistoryChanged() override;

    /// The context menu that a right click at p (chart coordinates) would show; empty outside a zone.
    std::vector<CtMenuEntry> contextMenuAt(const wxPoint& p);
    /// Carries out a context-menu command on the zone of the last menu.
    void runContextCommand(int id);

    /// Size of the area the chart is drawn in (the window less its scroll bars).
    wxSize chartAreaSize() const;
    /// Horizontal and vertical scroll bar state (pos, thumb, range).
    const CtScrollState& horzScroll() const { return hState; }
    const CtScrollState& vertScroll() const { return vState; }
    /// Sets the horizontal position and shows the bars there, as moving the thumb does.
    void scrollToHorz(int pos);
    /// Sets the vertical position, clamped into the range.
    void scrollToVert(int pos);
    /// The off-screen picture of the chart, painted first when it is out of date.
    const wxBitmap& chartBitmap();
    /// True while the picture waits to be painted again after a refresh or scroll.
    bool needsRepaint() const { return bitmapDirty; }
    /// Takes the tooltip off the screen (the frame's tooltip switch; the mouse leaving).
    void hideTooltip();
    /// The text of the tooltip on the screen; empty while none is shown.
    wxString shownTooltip() const;
    /// Where the tooltip is on the screen; empty while none is shown.
    wxRect tooltipRect() const;
    /// Index of the zone under the pointer at the last motion or context menu; -1 for none.
    int getHotZone() const { return hotZone; }
    bool isResizeCursorShown() const { return resizeCursorShown; }
    /// True while a zone's bottom edge is being dragged.
    bool isResizingZone() const { return dragging; }
    /// Scroll arithmetic state (bars per unit, offset).
    const CtHorzScroller& scroller() const { return horz; }

private:
    void layoutScrollBars();
    void applyScrollBars();
    void layOut();
    void paintBitmap();
    wxPoint toChart(const wxPoint& client) const { return wxPoint(client.x, client.y + vState.pos); }
    /// Shows text as the tooltip beside the pointer (client pixels); empty text hides it.
    void setTooltipShown(const wxString& text, const wxPoint& pointer = wxDefaultPosition);
    /// Takes the tooltip away after the chart under the mouse changed; the next move asks again.
    void forgetTooltip();

    void onPaint(wxPaintEvent& event);
    void onEraseBackground(wxEraseEvent&) {}
    void onSize(wxSizeEvent& event);
    void onMotion(wxMouseEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onLeftUp(wxMouseEvent& event);
    void onCaptureLost(wxMouseCaptureLostEvent& event);
    void onWheel(wxMouseEvent& event);
    void onKeyDown(wxKeyEvent& event);
    void onLeave(wxMouseEvent& event);
    void onContextMenu(wxContextMenuEvent& event);
    void onMenuCommand(wxCommandEvent& event);
    void onScrollBar(wxScrollEvent& event);
    void onScroll(wxScrollWinEvent& event);

    void onRemoveIndicator(unsigned index);
    void onConfigureIndicator(unsigned index);
    void onChartConfiguration();
    void onRemoveAllIndicators();
    void onRemoveIndicsFromCurZone();
    void onShowHideVolumeBars();
    void onOpenQuoteEditor();
    /// Sends a request of ctEVT_CHART_VIEW_REQUEST up to the windows that hold the view.
    void askAbove(int request);

    CtObjectSmartPtr<CtChartist> chartist;
    unsigned securityId = 0;
    bool registered = false;
    CtHorzScroller horz;
    int lastChartHeight = 0;
    wxBitmap bitmap;
    wxBitmap measureBitmap; // what a layout measures on, kept between layouts
    bool bitmapDirty = true;
    // Another view on the same chartist changed the shared chart since this one laid it out:
    // its scroll bars and picture belong to a chart that is no more.
    bool layoutStale = false;
    wxPoint lastPoint{-1, -1};
    wxCursor normalCursor, resizeCursor;
    bool resizeCursorShown = false;
    // The drag of a zone's bottom edge, shown as a grey line drawn over the bitmap: a drag
    // image draws on the screen outside the paint cycle, which GTK 3 does not offer.
    bool dragging = false;
    /// Wheel rotation not yet worth a notch, vertical and horizontal (touchpads send parts).
    int wheelRest[2] = {0, 0};
    int dragY = 0;
    int hotZone = -1;
    wxMenu* contextMenu = nullptr;
    wxString tooltipText;
    int tooltipBar = -1;
    int tooltipZone = -1;
    // The chart under the mouse changed since the tooltip was worked out.
    bool tooltipStale = false;
    CtChartTooltipWindow* tipWindow = nullptr; // a child, made at the first tooltip

    wxScrollBar* hBar = nullptr;
    wxScrollBar* vBar = nullptr;
    CtScrollState hState, vState;
};
