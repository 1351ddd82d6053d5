#include "ct_chart_view.h"

#include "ct_application.h"
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_tooltip.h"
#include "ct_chartist.h"
#include "ct_date_axis.h"
#include "ct_errors.h"
#include "ct_indicator.h"
#include "ct_preferences.h"
#include "ct_scale.h"
#include "ct_series_id.h"
#include "ct_zone.h"

#include <wx/artprov.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace {

// Pixels of one vertical line step (arrow or wheel notch).
constexpr int kVertLine = 16;
// Pixels of the grey line that follows a dragged zone edge.
constexpr int kDragLineWidth = 4;
// Tolerance of the hit tests of zone edges, in pixels.
constexpr int kHitTolerance = 2;
// Height of the surface a layout is measured on.
constexpr int kMeasureHeight = 1000;

// The toolkit's scroll-bar events carry the same requests as the window scroll events the
// scroll handling is written for.
wxEventType windowScrollType(wxEventType t)
{
    if (t == wxEVT_SCROLL_TOP) return wxEVT_SCROLLWIN_TOP;
    if (t == wxEVT_SCROLL_BOTTOM) return wxEVT_SCROLLWIN_BOTTOM;
    if (t == wxEVT_SCROLL_LINEUP) return wxEVT_SCROLLWIN_LINEUP;
    if (t == wxEVT_SCROLL_LINEDOWN) return wxEVT_SCROLLWIN_LINEDOWN;
    if (t == wxEVT_SCROLL_PAGEUP) return wxEVT_SCROLLWIN_PAGEUP;
    if (t == wxEVT_SCROLL_PAGEDOWN) return wxEVT_SCROLLWIN_PAGEDOWN;
    if (t == wxEVT_SCROLL_THUMBTRACK) return wxEVT_SCROLLWIN_THUMBTRACK;
    if (t == wxEVT_SCROLL_THUMBRELEASE) return wxEVT_SCROLLWIN_THUMBRELEASE;
    return wxEVT_NULL;
}

CtScrollRequest scrollRequest(wxEventType t)
{
    if (t == wxEVT_SCROLLWIN_TOP) return CtScrollRequest::top;
    if (t == wxEVT_SCROLLWIN_BOTTOM) return CtScrollRequest::bottom;
    if (t == wxEVT_SCROLLWIN_LINEUP) return CtScrollRequest::lineUp;
    if (t == wxEVT_SCROLLWIN_LINEDOWN) return CtScrollRequest::lineDown;
    if (t == wxEVT_SCROLLWIN_PAGEUP) return CtScrollRequest::pageUp;
    if (t == wxEVT_SCROLLWIN_PAGEDOWN) return CtScrollRequest::pageDown;
    if (t == wxEVT_SCROLLWIN_THUMBTRACK) return CtScrollRequest::thumbTrack;
    return CtScrollRequest::thumbRelease;
}

void clampPos(CtScrollState& s)
{
    s.pos = std::clamp(s.pos, 0, s.maxPos());
}

wxColour chartBackground(const CtChart* chart)
{
    if (chart && chart->getConfig().bg.IsOk())
        return chart->getConfig().bg;
    return *wxWHITE;
}

// Every view alive, so that a view can find the others that share its chartist.
std::vector<CtChartView*>& liveViews()
{
    static std::vector<CtChartView*> views;
    return views;
}

unsigned numBarsOf(const CtChart* chart)
{
    const CtCalculator* calc = chart ? chart->getCalc() : nullptr;
    const CtPriceHistory* h = calc ? calc->prices() : nullptr;
    return h ? h->numBars() : 0;
}

// Constant-initialised, so the maker handed over during static initialisation is kept.
constinit CtChartView::FrameMaker gFrameMaker = nullptr;

} // namespace

wxDEFINE_EVENT(ctEVT_CHART_VIEW_REQUEST, wxCommandEvent);

void CtChartView::setFrameMaker(FrameMaker make)
{
    gFrameMaker = make;
}

CtChartView* CtChartView::createChartView(CtSecurity* security, Ct::CtPeriod period, Ct::CtPriceObjType type,
                                          CtTemplate* tmpl)
{
    if (!security)
        return nullptr;
    CtObjectSmartPtr<CtChartist> chartist(new CtChartist(security, period, tmpl));
    chartist->setPriceObjType(type);
    CtObjectSmartPtr<CtChartView> view(new CtChartView(chartist));
    // A view whose window failed would be a view on nothing: it goes away here.
    if (view->createWindow() != eNoError)
        return nullptr;
    view->setTitle(chartist->title());
    // The window's own reference keeps the view alive once the local holder lets go.
    return view.get();
}

CtChartView* CtChartView::createChartView(unsigned fullId, Ct::CtPeriod period, Ct::CtPriceObjType type,
                                          CtTemplate* tmpl)
{
    CtApplication* app = CtApplication::getApp();
    CtDatabase* db = app ? app->currentDatabase() : nullptr;
    if (!db)
        return nullptr;
    CtObjectSmartPtr<CtSecurity> security(db->getSecurityById(fullId));
    return createChartView(security.get(), period, type, tmpl);
}

CtChartView::CtChartView(CtChartist* c) : chartist(c)
{
    liveViews().push_back(this);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    CtChart* chart = getChart();
    CtCalculator* calc = chart ? chart->getCalc() : nullptr;
    if (calc && calc->getSecurity()) {
        securityId = calc->getSecurity()->getId();
        CtDataChangeReactorMgr::instance()->addPriceHistoryChangeReactor(securityId, this);
        registered = true;
    }
}

CtChartView::~CtChartView()
{
    std::vector<CtChartView*>& views = liveViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    if (HasCapture())
        ReleaseMouse();
    delete contextMenu;
    contextMenu = nullptr;
    if (registered)
        CtDataChangeReactorMgr::instance()->remPriceHistoryChangeReactor(securityId, this);
}

CtChartView* CtChartView::clone() const
{
    CtChartView* copy = new CtChartView(chartist.get());
    copy->normalCursor = normalCursor;
    copy->resizeCursor = resizeCursor;
    return copy;
}

CtChart* CtChartView::getChart() const
{
    return chartist ? chartist->getChart() : nullptr;
}

int CtChartView::createWindow()
{
    wxFrame* frame = gFrameMaker ? gFrameMaker() : nullptr;
    if (!frame)
        return eFailedToCloseWindow;
    window = frame;
    // Asked for a bundle no provider has, the toolkit builds one from an invalid icon and
    // asserts; a frame without art of its own keeps the default icon.
    if (wxArtProvider::GetIcon("CtART_chart_frame", "wxART_OTHER_C").IsOk())
        frame->SetIcons(wxArtProvider::GetIconBundle("CtART_chart_frame", "wxART_OTHER_C"));
    frame->SetMinSize(wxSize(100, 100));
    if (!createIn(frame)) {
        window = nullptr;
        frame->Destroy();
        return eFailedToCloseWindow;
    }
    frame->Show();
    // The frame's only child fills its client area.
    SetSize(frame->GetClientSize());
    refreshChart();
    return eNoError;
}

bool CtChartView::createIn(wxWindow* parent)
{
    if (!wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, parent->GetClientSize(),
                          wxBORDER_SUNKEN | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE))
        return false;
    if (!window)
        window = wxGetTopLevelParent(parent);
    SetCursor(wxCursor(wxCURSOR_CROSS));
    hBar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    vBar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    for (wxScrollBar* bar : {hBar, vBar}) {
        bar->SetCursor(*wxSTANDARD_CURSOR);
        const wxEventTypeTag<wxScrollEvent> types[] = {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                                                       wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                                                       wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE};
        for (const auto& t : types)
            bar->Bind(t, &CtChartView::onScrollBar, this);
    }

    Bind(wxEVT_PAINT, &CtChartView::onPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &CtChartView::onEraseBackground, this);
    Bind(wxEVT_SIZE, &CtChartView::onSize, this);
    Bind(wxEVT_MOTION, &CtChartView::onMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CtChartView::onLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CtChartView::onLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CtChartView::onCaptureLost, this);
    Bind(wxEVT_MOUSEWHEEL, &CtChartView::onWheel, this);
    Bind(wxEVT_KEY_DOWN, &CtChartView::onKeyDown, this);
    Bind(wxEVT_LEAVE_WINDOW, &CtChartView::onLeave, this);
    Bind(wxEVT_CONTEXT_MENU, &CtChartView::onContextMenu, this);
    const wxEventTypeTag<wxScrollWinEvent> winTypes[] = {
        wxEVT_SCROLLWIN_TOP,      wxEVT_SCROLLWIN_BOTTOM,   wxEVT_SCROLLWIN_LINEUP,     wxEVT_SCROLLWIN_LINEDOWN,
        wxEVT_SCROLLWIN_PAGEUP,   wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE};
    for (const auto& t : winTypes)
        Bind(t, &CtChartView::onScroll, this);

    // The window holds the view for as long as it exists; the toolkit deletes it with its
    // parent, which ends every reference at once.
    addRef();
    layoutScrollBars();
    return true;
}

wxSize CtChartView::chartAreaSize() const
{
    const wxSize client = GetClientSize();
    const int bw = vBar ? vBar->GetSize().x : 0;
    const int bh = hBar ? hBar->GetSize().y : 0;
    return wxSize(std::max(0, client.x - bw), std::max(0, client.y - bh));
}

void CtChartView::layoutScrollBars()
{
    if (!hBar || !vBar)
        return;
    const wxSize client = GetClientSize();
    const wxSize hBest = hBar->GetBestSize(), vBest = vBar->GetBestSize();
    const int bw = std::max(1, vBest.x);
    const int bh = std::max(1, hBest.y);
    // GTK refuses a bar shorter than its own minimum; in a window that small the bars run
    // past the edge instead.
    hBar->SetSize(0, client.y - bh, std::max(hBest.x, client.x - bw), bh);
    vBar->SetSize(client.x - bw, 0, bw, std::max(vBest.y, client.y - bh));
}

void CtChartView::applyScrollBars()
{
    if (!hBar || !vBar)
        return;
    clampPos(hState);
    clampPos(vState);
    // The bars always show; one with nothing to scroll is greyed. A bar is only set when it
    // changes: every layout comes here, and setting a bar costs the toolkit a round of signals.
    auto set = [](wxScrollBar* bar, const CtScrollState& st) {
        const int thumb = std::max(1, st.thumb), range = std::max(1, st.range);
        if (bar->GetThumbPosition() != st.pos || bar->GetThumbSize() != thumb || bar->GetRange() != range ||
            bar->GetPageSize() != thumb)
            bar->SetScrollbar(st.pos, thumb, range, thumb);
    };
    set(hBar, hState);
    set(vBar, vState);
    hBar->Enable(hState.range > hState.thumb);
    vBar->Enable(vState.range > vState.thumb);
}

int CtChartView::getVirtualChartWidth(const CtChart* chart) const
{
    const int client = chartAreaSize().x;
    if (!chart)
        return client;
    const unsigned bars = numBarsOf(chart);
    const int total = bars ? chart->calcWidth(0, 0) : 0;
    return CtHorzScroller::virtualWidth(total, client, bars, chart->numVisibleBars());
}

void CtChartView::refreshChart()
{
    CtChart* chart = getChart();
    if (!chart || !GetHandle())
        return;
    layOut();
    // The chart is shared with the copies of this view: each lays it out again for its own
    // width and scroll bars before it paints next. Only they are marked, so that bringing a
    // copy up to date never sends the marks back here.
    for (CtChartView* other : liveViews()) {
        if (other != this && other->chartist == chartist) {
            other->layoutStale = true;
            other->bitmapDirty = true;
            if (other->GetHandle())
                other->Refresh(false);
        }
    }
}

void CtChartView::layOut()
{
    CtChart* chart = getChart();
    if (!chart || !GetHandle())
        return;
    layoutStale = false;
    const CtScrollState before = hState;
    const int oldChartWidth = chart->getChartWidth();
    const wxSize area = chartAreaSize();
    const int w = area.x;
    if (w != oldChartWidth)
        chart->setChartWidth(w);

    {
        // The texts are measured on a DC whose size gives the pixels per millimetre too; a bitmap
        // of that size costs more to make than the whole layout, so one serves every layout.
        if (!measureBitmap.IsOk() || measureBitmap.GetWidth() != std::max(1, w))
            measureBitmap = wxBitmap(std::max(1, w), kMeasureHeight);
        wxMemoryDC dc(measureBitmap);
        chartist->setup(dc); // a failed layout keeps its width and height; the bars follow them
    }
    const int height = chart->chartHeight();
    const int fullWidth = numBarsOf(chart) ? chart->calcWidth(0, 0) : 0;
    const int virtualWidth = getVirtualChartWidth(chart);

    // One scroll unit is one pixel; the thumb is what the window shows.
    hState.range = virtualWidth;
    hState.thumb = w;
    vState.range = height;
    vState.thumb = area.y;
    clampPos(hState);
    clampPos(vState);

    CtScrollRefresh r;
    r.before = before;
    r.after = hState;
    r.oldChartWidth = oldChartWidth;
    r.clientWidth = w;
    r.virtualWidth = virtualWidth;
    r.fullWidth = fullWidth;
    r.numBars = numBarsOf(chart);
    r.numVisibleBars = chart->numVisibleBars();
    r.firstVisibleBar = chart->firstVisibleBar();
    const CtScrollPlacement p = horz.place(r);
    if (p.moved) {
        hState.pos = p.pos;
        if (p.setLastBar)
            chart->setLastVisibleBar(p.lastBar);
    }
    applyScrollBars();

    lastChartHeight = height;
    // What the tooltip showed may have changed with the data, the indicators or the zones.
    forgetTooltip();
    bitmapDirty = true;
    Refresh(false);
}

void CtChartView::paintBitmap()
{
    const wxSize area = chartAreaSize();
    // GTK cannot make a surface past 32767 pixels a side; the zone heights of the preferences
    // allow charts taller than that, whose rows beyond the limit show the background.
    constexpr int kMaxBitmapSide = 32767;
    const int w = std::clamp(area.x, 1, kMaxBitmapSide), h = std::clamp(lastChartHeight, 1, kMaxBitmapSide);
    if (!bitmap.IsOk() || bitmap.GetWidth() != w || bitmap.GetHeight() != h)
        bitmap = wxBitmap(w, h);
    wxMemoryDC dc(bitmap);
    // A chart that cannot be laid out shows its background only, never the picture of
    // another layout that no longer matches the scroll bars. A chart with a background colour
    // paints it over the whole bitmap first, also when its layout fails: clearing before it
    // would fill every pixel twice.
    if (!chartist || !getChart() || !getChart()->getConfig().bg.IsOk()) {
        dc.SetBackground(wxBrush(chartBackground(getChart())));
        dc.Clear();
    }
    // A copy of this view shares the chart and may have laid it out for its own width since.
    if (CtChart* chart = getChart())
        chart->setChartWidth(area.x);
    if (chartist)
        chartist->display(dc);
    dc.SelectObject(wxNullBitmap);
    bitmapDirty = false;
}

const wxBitmap& CtChartView::chartBitmap()
{
    if (layoutStale)
        layOut();
    if (bitmapDirty || !bitmap.IsOk())
        paintBitmap();
    return bitmap;
}

void CtChartView::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize area = chartAreaSize();
    const wxColour bg = chartBackground(getChart());
    if (getChart())
        chartBitmap();
    dc.SetClippingRegion(0, 0, area.x, area.y);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(bg));
    int bw = 0, bh = 0;
    if (bitmap.IsOk() && getChart()) {
        dc.DrawBitmap(bitmap, 0, -vState.pos, false);
        bw = bitmap.GetWidth();
        bh = bitmap.GetHeight() - vState.pos;
    }
    // Whatever the picture leaves of the window shows the chart's background.
    if (bw < area.x)
        dc.DrawRectangle(bw, 0, area.x - bw, area.y);
    if (bh < area.y)
        dc.DrawRectangle(0, std::max(0, bh), area.x, area.y - std::max(0, bh));
    if (dragging) {
        dc.SetBrush(wxBrush(wxColour(128, 128, 128)));
        dc.DrawRectangle(0, dragY - kDragLineWidth / 2, area.x, kDragLineWidth);
    }
    dc.DestroyClippingRegion();
    // The corner between the two bars.
    const wxSize client = GetClientSize();
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(area.x, area.y, client.x - area.x, client.y - area.y);
}

void CtChartView::onSize(wxSizeEvent&)
{
    layoutScrollBars();
    refreshChart();
}

void CtChartView::scrollToHorz(int pos)
{
    wxScrollWinEvent e(wxEVT_SCROLLWIN_THUMBRELEASE, pos, wxHORIZONTAL);
    onScroll(e);
}

void CtChartView::scrollToVert(int pos)
{
    wxScrollWinEvent e(wxEVT_SCROLLWIN_THUMBRELEASE, pos, wxVERTICAL);
    onScroll(e);
}

int CtChartView::calcHorzScrollInc(wxScrollWinEvent& event)
{
    return horz.increment(scrollRequest(event.GetEventType()), event.GetPosition(), hState);
}

void CtChartView::onScrollBar(wxScrollEvent& event)
{
    const wxEventType t = windowScrollType(event.GetEventType());
    if (t == wxEVT_NULL)
        return;
    wxScrollWinEvent e(t, event.GetPosition(), event.GetOrientation());
    onScroll(e);
}

void CtChartView::onScroll(wxScrollWinEvent& event)
{
    if (event.GetOrientation() == wxVERTICAL) {
        const wxEventType t = event.GetEventType();
        int pos = vState.pos;
        if (t == wxEVT_SCROLLWIN_TOP) pos = 0;
        else if (t == wxEVT_SCROLLWIN_BOTTOM) pos = vState.maxPos();
        else if (t == wxEVT_SCROLLWIN_LINEUP) pos -= kVertLine;
        else if (t == wxEVT_SCROLLWIN_LINEDOWN) pos += kVertLine;
        else if (t == wxEVT_SCROLLWIN_PAGEUP) pos -= vState.thumb;
        else if (t == wxEVT_SCROLLWIN_PAGEDOWN) pos += vState.thumb;
        else pos = event.GetPosition();
        pos = std::clamp(pos, 0, vState.maxPos());
        if (pos != vState.pos) {
            vState.pos = pos;
            forgetTooltip();
            Refresh(false);
        }
        applyScrollBars();
        return;
    }
    CtChart* chart = getChart();
    const int inc = calcHorzScrollInc(event);
    if (inc != 0 && chart) {
        chart->setLastVisibleBar(horz.lastBarAt(hState.pos + inc));
        hState.pos += inc;
        forgetTooltip();
        bitmapDirty = true;
        Refresh(false);
    }
    // The native bar may have moved its thumb already; it shows our position again.
    applyScrollBars();
}

void CtChartView::onWheel(wxMouseEvent& event)
{
    const int delta = event.GetWheelDelta();
    if (delta <= 0)
        return;
    const bool horizontal = event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL;
    // Touchpads report a notch in small parts: they add up until they make whole notches.
    int& rest = wheelRest[horizontal ? 1 : 0];
    rest += event.GetWheelRotation();
    const int notches = rest / delta;
    rest -= notches * delta;
    if (notches == 0)
        return;
    for (int i = 0; i < std::abs(notches); ++i) {
        // A positive rotation scrolls up (vertical) or right (horizontal).
        const bool forward = horizontal ? notches > 0 : notches < 0;
        wxScrollWinEvent e(forward ? wxEVT_SCROLLWIN_LINEDOWN : wxEVT_SCROLLWIN_LINEUP, 0,
                           horizontal ? wxHORIZONTAL : wxVERTICAL);
        for (int k = 0; k < (horizontal ? 1 : 3); ++k)
            onScroll(e);
    }
}

void CtChartView::setTooltipShown(const wxString& text, const wxPoint& pointer)
{
    if (text.empty() || pointer == wxDefaultPosition) {
        hideTooltip();
        return;
    }
    if (!tipWindow)
        tipWindow = new CtChartTooltipWindow(this);
    tipWindow->showAt(text, ClientToScreen(pointer));
}

void CtChartView::hideTooltip()
{
    if (tipWindow && tipWindow->IsShown())
        tipWindow->Hide();
}

wxString CtChartView::shownTooltip() const
{
    return tipWindow && tipWindow->IsShown() ? tipWindow->getText() : wxString();
}

wxRect CtChartView::tooltipRect() const
{
    return tipWindow && tipWindow->IsShown() ? tipWindow->GetRect() : wxRect();
}

void CtChartView::onKeyDown(wxKeyEvent& event)
{
    // A key goes to the chart, not to what the tip covers.
    hideTooltip();
    event.Skip();
}

void CtChartView::onLeave(wxMouseEvent& event)
{
    hideTooltip();
    // Coming back at the same point must bring the tip back.
    tooltipStale = true;
    event.Skip();
}

void CtChartView::forgetTooltip()
{
    tooltipBar = tooltipZone = -1;
    tooltipText.clear();
    tooltipStale = true;
    // A tooltip stays up until the mouse moves: over a hidden zone or a bar scrolled away it
    // would go on showing what is no longer there.
    hideTooltip();
}

void CtChartView::onMotion(wxMouseEvent& event)
{
    if (dragging) {
        dragY = event.GetY();
        Refresh(false);
        return;
    }
    CtChart* chart = getChart();
    if (!chart) {
        if (showTooltip)
            setTooltipShown(wxString());
        return;
    }
    const wxPoint p = toChart(event.GetPosition());
    if (p == lastPoint && !tooltipStale)
        return;
    lastPoint = p;
    tooltipStale = false;
    wxString tip;
    Ct::CtZoneHitTest code = Ct::eHitNone;
    hotZone = chart->zoneNearPoint(p, code, kHitTolerance);
    if (hotZone < 0) {
        setHeightResizeCursor(-1);
    } else if (code == Ct::eHitBottom) {
        if (!resizeCursorShown) {
            normalCursor = GetCursor();
            if (!resizeCursor.IsOk())
                resizeCursor = wxCursor(wxCURSOR_SIZENS);
            setHeightResizeCursor(hotZone);
        }
    } else {
        if (resizeCursorShown)
            setHeightResizeCursor(-1);
        if (code == Ct::eHitInside && showTooltip)
            tip = calculateTooltipText(hotZone, p);
    }
    if (showTooltip)
        setTooltipShown(tip, event.GetPosition());
}

void CtChartView::setHeightResizeCursor(int zone)
{
    if (zone < 0) {
        if (resizeCursorShown) {
            SetCursor(normalCursor.IsOk() ? normalCursor : wxCursor(wxCURSOR_CROSS));
            resizeCursorShown = false;
        }
    } else if (!resizeCursorShown) {
        SetCursor(resizeCursor.IsOk() ? resizeCursor : wxCursor(wxCURSOR_SIZENS));
        resizeCursorShown = true;
    }
}

void CtChartView::onLeftDown(wxMouseEvent& event)
{
    if (resizeCursorShown && !dragging && hotZone >= 0) {
        dragging = true;
        dragY = event.GetY();
        if (!HasCapture())
            CaptureMouse();
        Refresh(false);
        return;
    }
    event.Skip();
}

void CtChartView::onLeftUp(wxMouseEvent& event)
{
    if (!dragging) {
        event.Skip();
        return;
    }
    dragging = false;
    if (HasCapture())
        ReleaseMouse();
    CtChart* chart = getChart();
    CtZone* zone = chart ? chart->zoneAt(unsigned(hotZone)) : nullptr;
    if (!zone) {
        Refresh(false);
        return;
    }
    const int newHeight = std::abs(zone->getHeight() + (event.GetY() + vState.pos) - lastPoint.y);
    zone->setHeight(newHeight);
    refreshChart();
}

void CtChartView::onCaptureLost(wxMouseCaptureLostEvent&)
{
    // Another window took the mouse: the drag ends where it began.
    if (dragging) {
        dragging = false;
        Refresh(false);
    }
}

wxString CtChartView::calculateTooltipText(int zone, const wxPoint& p)
{
    CtChart* chart = getChart();
    CtZone* z = chart && zone >= 0 ? chart->zoneAt(unsigned(zone)) : nullptr;
    // The chart's own date axis: every zone shares it, and it outlives a deleted main zone.
    CtDateAxis* axis = chart ? chart->getDateAxis() : nullptr;
    if (!z || !axis)
        return wxString();
    const double v = std::floor(pixelToValue(axis->scale(), p.x) + 0.5);
    if (!std::isfinite(v))
        return wxString();
    if (v == double(tooltipBar) && zone == tooltipZone)
        return tooltipText;
    if (v < double(chart->firstVisibleBar()) || v > double(chart->lastVisibleBar()))
        return wxString();
    CtCalculator* calc = chart->getCalc();
    const CtPriceHistory* history = calc ? calc->prices() : nullptr;
    if (!history || v >= double(history->numBars()))
        return wxString();
    const unsigned bar = unsigned(v);

    CtTooltipZone kind = CtTooltipZone::other;
    unsigned first = 0;
    if (z == chart->getMainZone()) {
        kind = CtTooltipZone::main;
        first = 1;
    } else if (z == chart->getVolumeZone()) {
        kind = CtTooltipZone::volume;
        first = 1;
    }
    std::vector<CtTooltipIndicator> indicators;
    for (unsigned i = first; i < z->numIndicator(); ++i) {
        CtIndicator* ind = z->indicatorAt(i);
        if (!ind)
            continue;
        CtTooltipIndicator t;
        t.label = ind->getLabel();
        const Corv_vector<CtAtom>& names = ind->getOutputNames();
        for (unsigned o = 0; o < names.size(); ++o) {
            CtTooltipOutput out;
            out.name = wxString(names[o]);
            CtSeries s;
            if (calc->getDataSeries(makeIndicatorSeriesId(ind, o), s) == eNoError && !s.isEmpty() &&
                bar >= s.first && bar <= s.last && bar >= s.offset) {
                out.value = s.data[bar - s.offset];
                out.hasValue = !std::isnan(out.value);
            }
            t.outputs.push_back(out);
        }
        indicators.push_back(t);
    }
    tooltipBar = int(bar);
    tooltipZone = zone;
    tooltipText = buildTooltipText(*history, bar, kind, indicators);
    return tooltipText;
}

std::vector<CtMenuEntry> CtChartView::contextMenuAt(const wxPoint& p)
{
    CtChart* chart = getChart();
    if (!chart)
        return {};
    Ct::CtZoneHitTest code = Ct::eHitNone;
    const int zone = chart->zoneNearPoint(p, code, kHitTolerance);
    if (zone < 0)
        return {};
    hotZone = zone;
    CtZone* z = chart->zoneAt(unsigned(zone));
    CtZoneMenuFacts facts;
    facts.mainOrVolumeZone = z == chart->getMainZone() || z == chart->getVolumeZone();
    for (unsigned i = 0; i < z->numIndicator(); ++i)
        facts.labels.push_back(z->indicatorAt(i) ? z->indicatorAt(i)->getLabel() : wxString());
    facts.numZones = chart->numZones();
    facts.volumeZoneVisible = chart->isVolZoneVisible();
    facts.canConfigureChart = true;
    // A read-only database opens the editor read-only: the bars can still be looked at.
    facts.canOpenQuoteEditor = registered;
    return buildZoneMenu(facts);
}

void CtChartView::onContextMenu(wxContextMenuEvent& event)
{
    if (!getChart())
        return;
    wxPoint client = event.GetPosition() == wxDefaultPosition ? ScreenToClient(wxGetMousePosition())
                                                               : ScreenToClient(event.GetPosition());
    const std::vector<CtMenuEntry> entries = contextMenuAt(toChart(client));
    if (entries.empty())
        return;
    delete contextMenu;
    contextMenu = createMenu(entries);
    // The commands reach the view only while its menu is up.
    Bind(wxEVT_MENU, &CtChartView::onMenuCommand, this, ID_REMOVE_INDICATOR_MENU, ID_OPEN_QUOTE_EDITOR);
    setTooltipShown(wxString());
    PopupMenu(contextMenu, client);
    Unbind(wxEVT_MENU, &CtChartView::onMenuCommand, this, ID_REMOVE_INDICATOR_MENU, ID_OPEN_QUOTE_EDITOR);
}

void CtChartView::onMenuCommand(wxCommandEvent& event)
{
    runContextCommand(event.GetId());
}

void CtChartView::runContextCommand(int id)
{
    if (id >= ID_REMOVE_INDICATOR_FIRST && id <= ID_REMOVE_INDICATOR_LAST)
        onRemoveIndicator(unsigned(id - ID_REMOVE_INDICATOR_FIRST));
    else if (id >= ID_CONFIGURE_INDICATOR_FIRST && id <= ID_CONFIGURE_INDICATOR_LAST)
        onConfigureIndicator(unsigned(id - ID_CONFIGURE_INDICATOR_FIRST));
    else if (id == ID_REMOVE_ALL_INDICATORS)
        onRemoveAllIndicators();
    else if (id == ID_REMOVE_ZONE_INDICATORS)
        onRemoveIndicsFromCurZone();
    else if (id == ID_SHOW_HIDE_VOLUME_BARS)
        onShowHideVolumeBars();
    else if (id == ID_CONFIGURE_CHART)
        onChartConfiguration();
    else if (id == ID_OPEN_QUOTE_EDITOR)
        onOpenQuoteEditor();
}

void CtChartView::onRemoveIndicator(unsigned index)
{
    CtChart* chart = getChart();
    CtZone* zone = chart && hotZone >= 0 ? chart->zoneAt(unsigned(hotZone)) : nullptr;
    if (!zone)
        return;
    if (zone->numIndicator() == 1)
        chart->deleteZone(unsigned(hotZone));
    else
        zone->removeIndicatorAt(index);
    refreshChart();
}

void CtChartView::onConfigureIndicator(unsigned index)
{
    CtChart* chart = getChart();
    CtZone* zone = chart && hotZone >= 0 ? chart->zoneAt(unsigned(hotZone)) : nullptr;
    CtIndicator* ind = zone ? zone->indicatorAt(index) : nullptr;
    if (!ind || !ind->configure(7))
        return;
    if (zone != chart->getMainZone())
        zone->setTitle(ind->getLabel().wc_str());
    refreshChart();
}

void CtChartView::onChartConfiguration()
{
    askAbove(ID_CONFIGURE_CHART);
}

void CtChartView::askAbove(int request)
{
    // The dialogs stand above the engine: the window that holds the view shows them for it.
    wxCommandEvent ask(ctEVT_CHART_VIEW_REQUEST, request);
    ask.SetEventObject(this);
    ask.SetExtraLong(long(securityId));
    ProcessWindowEvent(ask);
}

void CtChartView::onRemoveAllIndicators()
{
    CtChart* chart = getChart();
    if (!chart)
        return;
    bool removed = false;
    for (unsigned i = chart->numZones(); i-- > 1;) {
        CtZone* z = chart->zoneAt(i);
        if (z != chart->getMainZone() && z != chart->getVolumeZone()) {
            chart->deleteZone(i);
            removed = true;
        }
    }
    for (CtZone* z : {chart->getVolumeZone(), chart->getMainZone()}) {
        while (z && z->numIndicator() > 1) {
            z->removeIndicatorAt(z->numIndicator() - 1);
            removed = true;
        }
    }
    if (removed)
        refreshChart();
}

void CtChartView::onRemoveIndicsFromCurZone()
{
    CtChart* chart = getChart();
    CtZone* zone = chart && hotZone >= 0 ? chart->zoneAt(unsigned(hotZone)) : nullptr;
    if (!zone)
        return;
    while (zone->numIndicator() > 1)
        zone->removeIndicatorAt(zone->numIndicator() - 1);
    refreshChart();
}

void CtChartView::onOpenQuoteEditor()
{
    if (!registered)
        return;
    askAbove(ID_OPEN_QUOTE_EDITOR);
}

void CtChartView::onShowHideVolumeBars()
{
    CtChart* chart = getChart();
    if (!chart)
        return;
    chart->showVolumeZone(!chart->isVolZoneVisible());
    refreshChart();
}

void CtChartView::eodPriceHistoryChanged()
{
    CtChart* chart = getChart();
    if (chart && chart->getCalc() && chart->getCalc()->currentTimeframe() >= Ct::eDaily)
        refreshChart();
}

void CtChartView::intradayPriceHistoryChanged()
{
    CtChart* chart = getChart();
    if (chart && chart->getCalc() && chart->getCalc()->currentTimeframe() < Ct::eDaily)
        refreshChart();
}
