// The chart view as a user meets it: a real window under the display, over a security of the
// real history database (the plug-in loaded through the loader, the file in a temp folder).
#include "chart_fakes.h"
#include "ct_application.h"
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_date_axis.h"
#include "ct_errors.h"
#include "ct_preferences.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"
#include "ct_utils.h"
#include "ct_zone.h"
#include "screenshot.h"
#include "test_support.h"
#include "tvldb_fixture.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/mdi.h>
#include <wx/image.h>
#include <wx/scrolbar.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using tvltest::StubIndicator;

constexpr unsigned kBars = 300;

// Daily bars from Monday 2023-01-02 on weekdays, a gentle wave around 100.
CtPriceHistory* makeBars(unsigned n, unsigned firstIndex = 0)
{
    CtPriceHistory* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(n);
    int64 day = CtUtils::daysFromCivil(2023, 1, 2);
    for (unsigned i = 0, k = 0; k < firstIndex + n; ++day) {
        const int wd = int((day + 4) % 7);
        if (wd == 0 || wd == 6)
            continue;
        if (k++ < firstIndex)
            continue;
        const CtCalendarDate d = CtUtils::civilFromDays(day);
        const double c = 100 + 10 * std::sin((k - 1) / 15.0) + (k - 1) * 0.05;
        h->timestamp()[i] = CtUtils::dailyTimestamp(d);
        h->open()[i] = c - 0.8;
        h->high()[i] = c + 1.5;
        h->low()[i] = c - 1.7;
        h->close()[i] = c;
        h->volume()[i] = 10000 + 100 * ((k - 1) % 37);
        ++i;
    }
    return h;
}

class ChartViewTest : public tvltest::TvldbFixture {
protected:
    void SetUp() override
    {
        int err = -1;
        db = TvldbFixture::open("view.tvldb", &err);
        ASSERT_TRUE(db) << err;
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
        CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
        ASSERT_EQ(cat->addSecurity("IBM", "International Business Machines"), 0);
        security = cat->getSecurity("IBM");
        CtObjectSmartPtr<CtPriceHistory> bars(makeBars(kBars));
        ASSERT_EQ(security->storePriceHistory(bars), 0);
        savedTooltip = showTooltip;
        showTooltip = true;
        // Chart frames open inside the main window.
        mainWindow = new wxMDIParentFrame(nullptr, wxID_ANY, "Tavelor", wxPoint(0, 0), wxSize(1000, 760));
        mainWindow->Show();
        wxTheApp->SetTopWindow(mainWindow);
    }
    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        // Chart frames leave the main window first, as they do when the program closes.
        if (view && view->isValid())
            delete view->GetParent();
        delete mainWindow;
        wxTheApp->ProcessPendingEvents();
        showTooltip = savedTooltip;
    }

    /// Opens the chart in a chart frame of the main window, at about that size, and lets it show.
    void open(int width = 1000, int height = 700)
    {
        view = CtChartView::createChartView(security.get(), Ct::eDaily, Ct::eCandle, nullptr);
        ASSERT_TRUE(view);
        resize(width, height);
    }
    /// Gives the main window room for a chart area of about that size.
    void resize(int width, int height)
    {
        // The tabs and the scroll bars take what the toolkit gives them: measure, then correct.
        mainWindow->SetClientSize(width + 30, height + 60);
        settle();
        const wxSize area = view->chartAreaSize();
        const wxSize outer = mainWindow->GetClientSize();
        mainWindow->SetClientSize(outer.x + width - area.x, outer.y + height - area.y);
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
            wxMilliSleep(10);
        }
        view->Update();
    }
    CtChart* chart() const { return view->getChart(); }
    CtChartist* chartist() const { return view->getChartist(); }

    void mouse(wxEventType type, int x, int y)
    {
        wxMouseEvent e(type);
        e.SetPosition(wxPoint(x, y));
        e.SetEventObject(view);
        view->GetEventHandler()->ProcessEvent(e);
    }

    struct Pictures {
        wxImage chart; ///< the chart's own picture
        wxImage shown; ///< what the display shows of the chart area
    };
    /// Saves the chart picture, and the frame as the display shows it; returns both, once the
    /// display is checked to show the chart's picture from the current vertical scroll
    /// position (the rows of a drag line aside).
    Pictures snapshot(const std::string& name)
    {
        view->Refresh(false);
        for (int i = 0; i < 15; ++i) {
            wxYield();
            wxMilliSleep(20);
        }
        const std::string base = std::string(TVL_BINARY_DIR) + "/" + name;
        const wxImage chart = view->chartBitmap().ConvertToImage();
        chart.SaveFile(wxString(base + ".png"), wxBITMAP_TYPE_PNG);
        const wxImage screen = tvltest::windowShot(mainWindow, wxString(base + "_screen.png"));
        EXPECT_TRUE(screen.IsOk());
        const wxSize area = view->chartAreaSize();
        const wxImage shown = tvltest::partOfShot(screen, view, mainWindow, area);
        if (!shown.IsOk())
            return {chart, shown};
        const int top = view->vertScroll().pos;
        int wrong = 0;
        const int rows = std::min(area.y, chart.GetHeight() - top), columns = std::min(area.x, chart.GetWidth());
        for (int y = 0; y < rows; ++y) {
            if (view->isResizingZone() && std::abs(y - dragTo) <= 2)
                continue;
            for (int x = 0; x < columns; ++x) {
                // The theme rounds the corners of the tab page over the chart.
                if ((x < 4 || x >= area.x - 4) && (y < 4 || y >= area.y - 4))
                    continue;
                wrong += tvltest::pixelsOfColour(shown, wxRect(x, y, 1, 1),
                                                 wxColour(chart.GetRed(x, y + top), chart.GetGreen(x, y + top),
                                                          chart.GetBlue(x, y + top))) == 0;
            }
        }
        EXPECT_EQ(wrong, 0) << "the display shows the chart's picture from row " << top;
        return {chart, shown};
    }
    /// The row of the chart area where the drag line of a zone edge is drawn.
    int dragTo = -1000;

    /// How many pixels of row y (chart area coordinates) are the drag line's grey.
    static int greyInRow(const wxImage& shown, int y)
    {
        return tvltest::pixelsOfColour(shown, wxRect(0, y, shown.GetWidth(), 1), wxColour(128, 128, 128));
    }

    /// The rectangle of a zone in chart area coordinates.
    wxRect zoneRect(unsigned index) const
    {
        CtZone* z = chart()->zoneAt(index);
        return wxRect(z->getOrigin().x, z->getOrigin().y - view->vertScroll().pos, z->getWidth(), z->getHeight());
    }

    /// Bottom edge of a zone in window coordinates.
    int zoneBottom(unsigned index) const
    {
        CtZone* z = chart()->zoneAt(index);
        return z->getOrigin().y + z->getHeight() - view->vertScroll().pos;
    }

    CtObjectSmartPtr<CtDatabase> db;
    CtObjectSmartPtr<CtSecurity> security;
    CtChartView* view = nullptr;
    wxMDIParentFrame* mainWindow = nullptr;
    bool savedTooltip = true;
};

} // namespace

TEST_F(ChartViewTest, OpensAtTheNewestBarWithBothScrollBarsUnderItsControl)
{
    EXPECT_EQ(CtChartView::createChartView(nullptr, Ct::eDaily, Ct::eCandle, nullptr), nullptr);
    EXPECT_EQ(CtChartView::createChartView(security->getId(), Ct::eDaily, Ct::eCandle, nullptr), nullptr)
        << "no current database to find the id in";
    open();
    EXPECT_EQ(view->GetParent()->GetChildren().GetCount(), 1u) << "the view is the frame's only child";
    EXPECT_EQ(CtApplication::viewOfChild(view->GetParent()), view);
    const wxSize area = view->chartAreaSize();
    EXPECT_EQ(chart()->getChartWidth(), area.x);
    EXPECT_EQ(chart()->lastVisibleBar(), kBars - 1);
    ASSERT_LT(chart()->numVisibleBars(), kBars) << "the test needs hidden bars";

    const CtScrollState& h = view->horzScroll();
    EXPECT_EQ(h.thumb, area.x);
    EXPECT_EQ(h.range, view->getVirtualChartWidth(chart()));
    EXPECT_EQ(h.pos, h.maxPos()) << "the newest bars are shown";
    const unsigned hidden = kBars - chart()->numVisibleBars();
    EXPECT_EQ((h.range - h.thumb) % int(hidden), 0) << "every hidden bar is worth whole units";
    EXPECT_EQ(view->vertScroll().range, chart()->chartHeight());

    const wxBitmap& bmp = view->chartBitmap();
    EXPECT_EQ(bmp.GetWidth(), area.x);
    EXPECT_EQ(bmp.GetHeight(), chart()->chartHeight());
    const wxImage shown = snapshot("chart_view_open").shown;
    // The newest bars stand at the right of the main zone: its right quarter is not plain.
    const wxRect main = zoneRect(0);
    EXPECT_GT(tvltest::distinctColours(shown, wxRect(main.GetRight() - main.width / 4, main.y, main.width / 4,
                                                     main.height)), 2);
}

TEST_F(ChartViewTest, ChartTallerThanTheToolkitCanPaintStaysUsable)
{
    // The preferences allow zone heights far beyond what a window surface can hold.
    const long saved = mainZoneHeight;
    mainZoneHeight = 99999999;
    open();
    mainZoneHeight = saved;
    ASSERT_GT(chart()->chartHeight(), 32767);
    EXPECT_EQ(view->vertScroll().range, chart()->chartHeight());
    const wxBitmap& bmp = view->chartBitmap();
    ASSERT_TRUE(bmp.IsOk());
    EXPECT_EQ(bmp.GetHeight(), 32767);
    EXPECT_EQ(bmp.GetWidth(), view->chartAreaSize().x);
    view->Refresh(false);
    settle();
}

TEST_F(ChartViewTest, ZoomingKeepsTheNewestBarInView)
{
    open();
    const int normal = chart()->getCandleWidth();
    const unsigned fitNormal = chart()->numVisibleBars();
    ASSERT_EQ(chart()->setZoomWidth(Ct::eZoomIn), 0);
    view->refreshChart();
    EXPECT_EQ(chart()->getCandleWidth(), normal + 1);
    EXPECT_LT(chart()->numVisibleBars(), fitNormal);
    EXPECT_EQ(chart()->lastVisibleBar(), kBars - 1);
    EXPECT_EQ(view->horzScroll().pos, view->horzScroll().maxPos());
    const wxImage zoomed = snapshot("chart_view_zoom_in").shown;

    chart()->setZoomWidth(Ct::eZoomMaxOut);
    view->refreshChart();
    EXPECT_EQ(chart()->getCandleWidth(), 1);
    EXPECT_EQ(chart()->lastVisibleBar(), kBars - 1);
    chart()->setZoomWidth(Ct::eZoomNormal);
    view->refreshChart();
    EXPECT_EQ(chart()->getCandleWidth(), normal);
    EXPECT_EQ(chart()->lastVisibleBar(), kBars - 1);
    const wxImage unzoomed = snapshot("chart_view_zoom_normal").shown;
    EXPECT_GT(tvltest::differingPixels(zoomed, unzoomed, zoneRect(0)), 100) << "wider candles look different";
}

TEST_F(ChartViewTest, ScrollingMovesTheBarsByWholeBars)
{
    open();
    const unsigned visible = chart()->numVisibleBars();
    const wxImage newest = view->chartBitmap().ConvertToImage();

    view->scrollToHorz(0);
    EXPECT_EQ(view->horzScroll().pos, 0);
    view->chartBitmap();
    EXPECT_EQ(chart()->firstVisibleBar(), 0u);
    EXPECT_EQ(chart()->lastVisibleBar(), visible - 1);
    const wxImage start = snapshot("chart_view_scrolled_start").chart;
    EXPECT_GT(tvltest::differingPixels(start, newest, zoneRect(0)), 100)
        << "the oldest bars are not the newest";

    wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
    view->GetEventHandler()->ProcessEvent(line);
    view->chartBitmap();
    EXPECT_EQ(chart()->firstVisibleBar(), 1u) << "one line is one bar";
    EXPECT_EQ(view->horzScroll().pos, view->scroller().lineStep());

    // The scroll bar itself drives the same handling.
    wxScrollEvent bar(wxEVT_SCROLL_THUMBRELEASE, wxID_ANY, view->horzScroll().maxPos(), wxHORIZONTAL);
    wxScrollBar* hbar = nullptr;
    for (wxWindow* child : view->GetChildren())
        if (auto* sb = dynamic_cast<wxScrollBar*>(child); sb && sb->IsVertical() == false)
            hbar = sb;
    ASSERT_TRUE(hbar);
    bar.SetEventObject(hbar);
    hbar->GetEventHandler()->ProcessEvent(bar);
    EXPECT_EQ(hbar->GetThumbPosition(), view->horzScroll().maxPos());
    const wxImage back = view->chartBitmap().ConvertToImage();
    EXPECT_EQ(chart()->lastVisibleBar(), kBars - 1);
    EXPECT_EQ(memcmp(back.GetData(), newest.GetData(), size_t(back.GetWidth()) * back.GetHeight() * 3), 0)
        << "back at the end, the picture is the first one again";

    // Vertical: the window is shorter than the chart, the picture moves up.
    resize(1000, 250);
    ASSERT_GT(view->vertScroll().range, view->vertScroll().thumb);
    // The wheel scrolls vertically, as the toolkit's scrolled windows do.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    view->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_GT(view->vertScroll().pos, 0);
    // A touchpad sends a notch in parts: they add up to the same scroll.
    const int oneNotch = view->vertScroll().pos;
    view->scrollToVert(0);
    wheel.m_wheelRotation = -30;
    for (int i = 0; i < 3; ++i)
        view->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(view->vertScroll().pos, 0);
    view->GetEventHandler()->ProcessEvent(wheel);
    EXPECT_EQ(view->vertScroll().pos, oneNotch) << "four quarters of a notch scroll as one";
    view->scrollToVert(100000);
    EXPECT_EQ(view->vertScroll().pos, view->vertScroll().maxPos());
    ASSERT_GT(view->vertScroll().pos, 0);
    snapshot("chart_view_scrolled_down"); // shows the chart from the scrolled row
}

TEST_F(ChartViewTest, DraggingAZoneBottomEdgeResizesIt)
{
    open();
    CtZone* main = chart()->getMainZone();
    const int before = main->getHeight();
    const int y = zoneBottom(0);
    const int x = main->getOrigin().x + main->getWidth() / 2;

    mouse(wxEVT_MOTION, x, y);
    EXPECT_EQ(view->getHotZone(), 0);
    EXPECT_TRUE(view->isResizeCursorShown());
    mouse(wxEVT_LEFT_DOWN, x, y);
    EXPECT_TRUE(view->isResizingZone());
    mouse(wxEVT_MOTION, x, y + 20);
    dragTo = y + 20;
    const wxImage dragged = snapshot("chart_view_dragging").shown;
    EXPECT_EQ(greyInRow(dragged, y + 20), dragged.GetWidth()) << "the drag line crosses the chart";
    EXPECT_LT(greyInRow(view->chartBitmap().ConvertToImage(), y + 20), dragged.GetWidth()) << "on the display only";
    mouse(wxEVT_LEFT_UP, x, y + 40);
    EXPECT_FALSE(view->isResizingZone());
    EXPECT_EQ(main->getHeight(), before + 40);
    EXPECT_EQ(view->vertScroll().range, chart()->chartHeight()) << "the new height reaches the scroll bar";

    // Dragged up beyond its own height: the absolute value of the difference.
    const int h = main->getHeight();
    const int y2 = zoneBottom(0);
    mouse(wxEVT_MOTION, x, y2 + 1);
    ASSERT_TRUE(view->isResizeCursorShown());
    mouse(wxEVT_LEFT_DOWN, x, y2 + 1);
    mouse(wxEVT_LEFT_UP, x, y2 + 1 - (h + 30));
    EXPECT_EQ(main->getHeight(), 30);

    // Away from any edge the normal cursor is back and a click does not start a drag.
    mouse(wxEVT_MOTION, x, chart()->zoneAt(0)->getOrigin().y + 15);
    EXPECT_FALSE(view->isResizeCursorShown());
    mouse(wxEVT_LEFT_DOWN, x, chart()->zoneAt(0)->getOrigin().y + 15);
    EXPECT_FALSE(view->isResizingZone());
    mouse(wxEVT_LEFT_UP, x, chart()->zoneAt(0)->getOrigin().y + 15);
}

TEST_F(ChartViewTest, ANewBarStoredInTheDatabaseIsShownAtOnce)
{
    open();
    const wxImage before = view->chartBitmap().ConvertToImage();
    ASSERT_FALSE(view->needsRepaint());
    CtObjectSmartPtr<CtPriceHistory> next(makeBars(1, kBars));
    ASSERT_EQ(security->storePriceHistory(next), 0);
    EXPECT_TRUE(view->needsRepaint()) << "the change reached the view";
    const CtPriceHistory* h = chart()->getCalc()->prices();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->numBars(), kBars + 1);
    view->chartBitmap();
    EXPECT_EQ(chart()->lastVisibleBar(), kBars) << "a chart at its newest bar follows the new one";
    EXPECT_EQ(view->horzScroll().pos, view->horzScroll().maxPos());
    const wxImage after = snapshot("chart_view_new_bar").chart;
    EXPECT_GT(tvltest::differingPixels(before, after, zoneRect(0)), 0)
        << "the bars moved to make room for the new one";
}

TEST_F(ChartViewTest, AnIntradayChartIgnoresEndOfDayChanges)
{
    open();
    CtDataChangeReactorMgr::instance()->notifyIntraDayDataChange(security->getId());
    view->chartBitmap();
    CtDataChangeReactorMgr::instance()->notifyIntraDayDataChange(security->getId());
    EXPECT_FALSE(view->needsRepaint()) << "a daily chart ignores intraday changes";

    chartist()->setPeriod(Ct::eMinute);
    view->chartBitmap();
    ASSERT_FALSE(view->needsRepaint());
    CtDataChangeReactorMgr::instance()->notifyEodDataChange(security->getId());
    EXPECT_FALSE(view->needsRepaint());
    CtDataChangeReactorMgr::instance()->notifyIntraDayDataChange(security->getId());
    EXPECT_TRUE(view->needsRepaint());
}

TEST_F(ChartViewTest, TooltipShowsTheBarUnderTheMouse)
{
    open();
    CtZone* main = chart()->getMainZone();
    const CtScale& x = chart()->getDateAxis()->scale();
    const unsigned bar = chart()->lastVisibleBar() - 3;
    const wxPoint p(valueToPixel(x, bar), main->getOrigin().y + main->getHeight() / 2);
    const CtPriceHistory* h = chart()->getCalc()->prices();
    const CtCalendarDate d = CtUtils::barDate(h->timestamp()[bar]);
    const wxString date =
        wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year).Format("%x");

    const wxString text = view->calculateTooltipText(0, p);
    EXPECT_TRUE(text.StartsWith(date + ":\n\tOpen\t= ")) << text;
    EXPECT_NE(text.Find(wxString::Format("Close\t= %.4lf", h->close()[bar])), wxNOT_FOUND) << text;
    EXPECT_EQ(view->calculateTooltipText(0, p + wxPoint(1, 0)), text) << "the same bar, the cached text";

    const wxString vol = view->calculateTooltipText(1, p);
    EXPECT_EQ(vol, date + ":\n\t" + wxString::Format("Volume\t= %.0lf", h->volume()[bar]));
    EXPECT_EQ(view->calculateTooltipText(-1, p), "");
    EXPECT_EQ(view->calculateTooltipText(0, wxPoint(valueToPixel(x, chart()->lastVisibleBar() + 5), p.y)), "")
        << "beyond the last visible bar";

    // Hovering shows the tooltip.
    mouse(wxEVT_MOTION, p.x, p.y);
    EXPECT_EQ(view->shownTooltip(), text);
    // Switched off and on again by the frame, the same bar shows its tooltip again.
    view->hideTooltip();
    mouse(wxEVT_MOTION, p.x + 1, p.y);
    EXPECT_EQ(view->shownTooltip(), text);
    // Off, the mouse leaves the tooltip alone.
    showTooltip = false;
    view->hideTooltip();
    mouse(wxEVT_MOTION, p.x, p.y);
    EXPECT_EQ(view->shownTooltip(), "");
    showTooltip = true;
    // Leaving the window takes it away; coming back at the same point brings it back.
    mouse(wxEVT_MOTION, p.x + 1, p.y);
    ASSERT_EQ(view->shownTooltip(), text);
    mouse(wxEVT_LEAVE_WINDOW, p.x + 1, p.y);
    EXPECT_EQ(view->shownTooltip(), "");
    mouse(wxEVT_MOTION, p.x + 1, p.y);
    EXPECT_EQ(view->shownTooltip(), text);

    // The date axis belongs to the chart: with the main zone gone the volume zone still has tooltips.
    ASSERT_EQ(chart()->deleteZone(0), 0);
    view->refreshChart();
    EXPECT_EQ(view->calculateTooltipText(0, p), vol);
}

TEST_F(ChartViewTest, TooltipFollowsThePointerAndStaysOnTheScreen)
{
    open();
    CtZone* main = chart()->getMainZone();
    const CtScale& x = chart()->getDateAxis()->scale();
    const int y = main->getOrigin().y + main->getHeight() / 2;
    const unsigned a = chart()->lastVisibleBar() - 40, b = chart()->lastVisibleBar() - 10;
    const wxPoint pa(valueToPixel(x, a), y), pb(valueToPixel(x, b), y);

    mouse(wxEVT_MOTION, pa.x, pa.y);
    const wxRect ra = view->tooltipRect();
    const wxPoint sa = view->ClientToScreen(pa);
    ASSERT_FALSE(ra.IsEmpty());
    EXPECT_EQ(view->shownTooltip(), view->calculateTooltipText(0, pa));
    EXPECT_GT(ra.x, sa.x) << "beside the pointer, clear of it";
    EXPECT_LE(ra.x, sa.x + 40);
    EXPECT_GT(ra.y, sa.y);
    EXPECT_LE(ra.y, sa.y + 40);

    // Along the bars it goes with the pointer and names the bar under it.
    mouse(wxEVT_MOTION, pb.x, pb.y);
    const wxRect rb = view->tooltipRect();
    EXPECT_EQ(rb.GetPosition() - ra.GetPosition(), pb - pa);
    EXPECT_EQ(view->shownTooltip(), view->calculateTooltipText(0, pb));
    EXPECT_NE(view->shownTooltip(), view->calculateTooltipText(0, pa));
    tvltest::settleForShot();
    tvltest::saveScreenShot(wxString(TVL_BINARY_DIR) + "/chart_view_tooltip_screen.png");

    // With the window running off the screen's bottom-right corner, the tip turns to the
    // pointer's other side and stays on the screen.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxPoint corner = view->ClientToScreen(wxPoint(pb.x, y));
    mainWindow->Move(mainWindow->GetPosition() + wxPoint(screen.GetRight() - 5, screen.GetBottom() - 5) - corner);
    settle();
    const wxPoint s = view->ClientToScreen(pb);
    ASSERT_GT(s.x, screen.GetRight() - 20) << "the test needs the pointer by the screen's edge";
    mouse(wxEVT_MOTION, pb.x, pb.y + 1);
    const wxRect rc = view->tooltipRect();
    ASSERT_FALSE(rc.IsEmpty());
    EXPECT_TRUE(screen.Contains(rc)) << rc.x << "," << rc.y << " " << rc.width << "x" << rc.height;
    EXPECT_LT(rc.GetRight(), s.x);
    EXPECT_LT(rc.GetBottom(), s.y);
    tvltest::settleForShot();
    tvltest::saveScreenShot(wxString(TVL_BINARY_DIR) + "/chart_view_tooltip_corner_screen.png");
}

TEST_F(ChartViewTest, TooltipGoesWhenTheChartUnderItChanges)
{
    open();
    CtZone* volume = chart()->getVolumeZone();
    ASSERT_NE(volume, nullptr);
    const CtScale& x = chart()->getDateAxis()->scale();
    const wxPoint p(valueToPixel(x, chart()->lastVisibleBar() - 3), volume->getOrigin().y + volume->getHeight() / 2);
    mouse(wxEVT_MOTION, p.x, p.y);
    EXPECT_TRUE(view->shownTooltip().Contains("Volume")) << view->shownTooltip();

    // The volume zone hidden (F6): nothing of it stays on the screen, and the same place of
    // the mouse now names what lies there.
    chart()->showVolumeZone(false);
    view->refreshChart();
    EXPECT_EQ(view->shownTooltip(), "");
    mouse(wxEVT_MOTION, p.x, p.y);
    EXPECT_FALSE(view->shownTooltip().Contains("Volume"));
    chart()->showVolumeZone(true);
    view->refreshChart();

    // Scrolled by a bar: the date under the mouse is another one.
    CtZone* main = chart()->getMainZone();
    const wxPoint q(p.x, main->getOrigin().y + main->getHeight() / 2);
    mouse(wxEVT_MOTION, q.x, q.y);
    const wxString before = view->shownTooltip();
    ASSERT_NE(before, "");
    wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEUP, 0, wxHORIZONTAL);
    view->GetEventHandler()->ProcessEvent(line);
    EXPECT_EQ(view->shownTooltip(), "");
    view->chartBitmap(); // painted, as the screen is before the mouse moves again
    mouse(wxEVT_MOTION, q.x, q.y);
    EXPECT_NE(view->shownTooltip(), "");
    EXPECT_NE(view->shownTooltip(), before);
}

TEST_F(ChartViewTest, AChartThatCannotBeLaidOutShowsOnlyItsBackground)
{
    open();
    ASSERT_EQ(chart()->deleteZone(0), 0); // no main zone: no layout
    view->refreshChart();
    const wxImage img = view->chartBitmap().ConvertToImage();
    const wxColour bg = chart()->getConfig().bg;
    int other = 0;
    for (int y = 0; y < img.GetHeight(); y += 3)
        for (int x = 0; x < img.GetWidth(); x += 3)
            if (wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)) != bg)
                ++other;
    EXPECT_EQ(other, 0);
    const wxImage shown = snapshot("chart_view_no_layout").shown;
    const wxRect inside(4, 4, shown.GetWidth() - 8, shown.GetHeight() - 8); // the tab's corners aside
    EXPECT_EQ(tvltest::pixelsOfColour(shown, inside, bg), inside.width * inside.height);
}

TEST_F(ChartViewTest, FewBarsSitAtTheRightEdgeWithoutScrolling)
{
    CtObjectSmartPtr<CtCategory> cat(db->getCategory("US.NYSE.STOCK"));
    ASSERT_EQ(cat->addSecurity("NEW", ""), 0);
    security = cat->getSecurity("NEW");
    CtObjectSmartPtr<CtPriceHistory> bars(makeBars(20));
    ASSERT_EQ(security->storePriceHistory(bars), 0);
    open();
    EXPECT_EQ(chart()->numVisibleBars(), 20u);
    EXPECT_EQ(view->horzScroll().range, view->chartAreaSize().x);
    EXPECT_EQ(view->horzScroll().maxPos(), 0);
    CtZone* main = chart()->getMainZone();
    EXPECT_EQ(main->getOrigin().x + main->getWidth() + chart()->rightMargin(), view->chartAreaSize().x)
        << "the bars keep to the right edge";
    wxScrollWinEvent line(wxEVT_SCROLLWIN_LINEUP, 0, wxHORIZONTAL);
    EXPECT_EQ(view->calcHorzScrollInc(line), 0);
}

TEST_F(ChartViewTest, AnOverlayWithTooFewBarsLeavesThePriceAndTheOtherIndicators)
{
    auto ta = [](const char* name) {
        const CtTaFunction* f = nullptr;
        EXPECT_EQ(CtTaCatalog::getFuncHandle(name, &f), TA_SUCCESS) << name;
        return CtObjectSmartPtr<CtIndicator>(new TaLibIndicator(f));
    };
    // Four years of weekdays: 16 quarters and 4 years, too few for a band over 20 bars.
    CtObjectSmartPtr<CtPriceHistory> more(makeBars(1044 - kBars, kBars));
    ASSERT_EQ(security->storePriceHistory(more), 0);
    open();
    chartist()->showLegend(false);
    ASSERT_EQ(chartist()->addIndicator(ta("SMA")), 0); // SMA(30): 30 bars needed too
    CtObjectSmartPtr<CtIndicator> wma = ta("WMA");
    ASSERT_EQ(wma->setOptParam(0, tvltest::intValue(3)), 0);
    ASSERT_EQ(chartist()->addIndicator(wma), 0); // one that the few bars do carry
    struct Case {
        Ct::CtPeriod period;
        unsigned bars;
    } cases[] = {{Ct::eQuarterly, 16}, {Ct::eYearly, 4}};
    for (const Case& k : cases) {
        chartist()->setPeriod(k.period);
        view->refreshChart();
        ASSERT_EQ(chart()->numVisibleBars(), k.bars) << k.period;
        const wxImage without = view->chartBitmap().ConvertToImage();
        CtZone* main = chart()->getMainZone();
        const Corv_vector<double> ticks = main->valueAxis()->ticks();

        ASSERT_EQ(chartist()->addIndicator(ta("BBANDS")), 0);
        view->refreshChart();
        const wxImage with = view->chartBitmap().ConvertToImage();
        snapshot(k.period == Ct::eYearly ? "chart_view_band_too_few_yearly" : "chart_view_band_too_few_quarterly");
        EXPECT_EQ(main->valueAxis()->ticks(), ticks) << "the scale stays, period " << k.period;
        ASSERT_EQ(with.GetSize(), without.GetSize());
        int differing = 0;
        for (int y = 0; y < with.GetHeight(); ++y)
            for (int x = 0; x < with.GetWidth(); ++x)
                differing += with.GetRed(x, y) != without.GetRed(x, y) ||
                             with.GetGreen(x, y) != without.GetGreen(x, y) ||
                             with.GetBlue(x, y) != without.GetBlue(x, y);
        EXPECT_EQ(differing, 0) << "the band that cannot be computed draws nothing, period " << k.period;

        // And what stays is the chart: candle bodies in their colours, the short average over them.
        const CtPriceHistory* h = chart()->getCalc()->prices();
        CtScale y = main->valueAxis()->scale();
        y.shift = main->getOrigin().y + main->getTitleHeight() + main->getTitleGap();
        const CtScale& x = chart()->getDateAxis()->scale();
        int bodies = 0;
        for (unsigned i = chart()->firstVisibleBar(); i <= chart()->lastVisibleBar(); ++i) {
            const wxColour body = h->close()[i] > h->open()[i] ? gChartAllConfig.priceObj.candleUpColor
                                                               : gChartAllConfig.priceObj.candleDownColor;
            const int px = valueToPixel(x, i) - chart()->getCandleWidth() / 4;
            const int py = (valueToPixel(y, h->open()[i]) + valueToPixel(y, h->close()[i])) / 2;
            bodies += wxColour(with.GetRed(px, py), with.GetGreen(px, py), with.GetBlue(px, py)) == body;
        }
        EXPECT_GE(bodies, int(k.bars) - 1) << "period " << k.period;
        ASSERT_EQ(main->numIndicator(), 4u);
        ASSERT_EQ(main->removeIndicatorAt(3), 0);
    }
}

TEST_F(ChartViewTest, TitlesLegendsAndDateLabelsStayInsideTheZonesAtEveryPeriodAndZoom)
{
    CtObjectSmartPtr<CtPriceHistory> more(makeBars(1044 - kBars, kBars)); // four years
    ASSERT_EQ(security->storePriceHistory(more), 0);
    open();
    chartist()->showLegend(true);
    const CtTaFunction* f = nullptr;
    ASSERT_EQ(CtTaCatalog::getFuncHandle("SMA", &f), TA_SUCCESS);
    CtObjectSmartPtr<CtIndicator> sma(new TaLibIndicator(f));
    ASSERT_EQ(sma->setOptParam(0, tvltest::intValue(3)), 0);
    ASSERT_EQ(chartist()->addIndicator(sma), 0);
    const CtChartConfiguration withAxes = chart()->getConfig();
    const Ct::CtPeriod periods[] = {Ct::eDaily, Ct::eWeekly, Ct::eMonthly, Ct::eQuarterly, Ct::eYearly};
    const unsigned zooms[] = {Ct::eZoomNormal, Ct::eZoomMaxIn, Ct::eZoomMaxOut};
    // A narrow window too: there the titles are longer than the zones are wide.
    for (int width : {1000, 300})
    for (Ct::CtPeriod period : periods) {
        for (unsigned zoom : zooms) {
            if (view->chartAreaSize().x != width)
                resize(width, 600);
            chartist()->setPeriod(period);
            chart()->setConfig(withAxes);
            ASSERT_EQ(chart()->setZoomWidth(zoom), 0);
            view->refreshChart();
            view->chartBitmap();
            const unsigned n = chart()->getCalc()->prices()->numBars();
            // Where the whole history fits, the zones still span the chart; the bars keep to
            // its right edge.
            const int area = view->chartAreaSize().x;
            const CtZone* main = chart()->getMainZone();
            EXPECT_EQ(main->getOrigin().x + main->getWidth(), area - chart()->rightMargin()) << period << " " << zoom;
            if (chart()->numVisibleBars() == n)
                EXPECT_EQ(main->getOrigin().x, chart()->leftMargin()) << period << " " << zoom;

            // Without value axes beside them, nothing but the background lies left or right
            // of the zones: no title, legend or date label runs past their edges.
            CtChartConfiguration bare = withAxes;
            bare.axisLocation = Ct::eDateAxisBelowLastZone | Ct::eDateAxisBelowMainZone;
            chart()->setConfig(bare);
            view->refreshChart();
            const wxImage img = view->chartBitmap().ConvertToImage();
            const int left = main->getOrigin().x, right = left + main->getWidth();
            const wxColour bg = chart()->getConfig().bg;
            int outside = 0;
            for (int y = 0; y < std::min(img.GetHeight(), chart()->chartHeight()); ++y)
                for (int x = 0; x < img.GetWidth(); ++x)
                    if ((x < left || x > right) &&
                        wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)) != bg)
                        ++outside;
            EXPECT_EQ(outside, 0) << "period " << period << " zoom " << zoom << " width " << width;
            if (period == Ct::eYearly && zoom == Ct::eZoomNormal)
                snapshot(width == 1000 ? "chart_view_yearly_no_value_axes" : "chart_view_yearly_narrow");
        }
    }
    chart()->setConfig(withAxes);
    resize(1000, 700);
    chartist()->setPeriod(Ct::eMonthly);
    chart()->setZoomWidth(Ct::eZoomMaxIn);
    view->refreshChart();
    snapshot("chart_view_monthly_max_zoom_in");
    chartist()->setPeriod(Ct::eYearly);
    chart()->setZoomWidth(Ct::eZoomNormal);
    view->refreshChart();
    snapshot("chart_view_yearly");
}

TEST_F(ChartViewTest, ContextMenuCommandsChangeTheChart)
{
    open();
    const wxImage opened = view->chartBitmap().ConvertToImage();
    CtObjectSmartPtr<StubIndicator> rsi(new StubIndicator("RSI"));
    rsi->addLine();
    ASSERT_EQ(chartist()->addIndicator(rsi), 0);
    CtObjectSmartPtr<StubIndicator> cci(new StubIndicator("CCI"));
    cci->addLine();
    ASSERT_EQ(chartist()->addIndicator(cci), 0);
    view->refreshChart();
    ASSERT_EQ(chart()->numZones(), 4u);

    auto inside = [&](unsigned zone) {
        CtZone* z = chart()->zoneAt(zone);
        return wxPoint(z->getOrigin().x + 20, z->getOrigin().y + z->getHeight() / 2);
    };
    std::vector<CtMenuEntry> menu = view->contextMenuAt(inside(2));
    EXPECT_EQ(view->getHotZone(), 2);
    ASSERT_TRUE(findMenuEntry(menu, 7000));
    EXPECT_EQ(findMenuEntry(menu, 7000)->label, "Remove RSI");
    EXPECT_TRUE(findMenuEntry(menu, 9999));
    EXPECT_TRUE(findMenuEntry(menu, ID_CONFIGURE_CHART)->enabled);
    EXPECT_TRUE(findMenuEntry(menu, ID_OPEN_QUOTE_EDITOR)->enabled);
    EXPECT_TRUE(view->contextMenuAt(wxPoint(-50, -50)).empty()) << "no zone, no menu";

    view->runContextCommand(7000); // the zone's only indicator: the zone goes
    ASSERT_EQ(chart()->numZones(), 3u);
    EXPECT_EQ(unsigned(chart()->zoneAt(2)->indicatorAt(0)->getName()), unsigned(CtAtom("CCI")));

    // An overlay in the main zone is removed on its own.
    CtObjectSmartPtr<StubIndicator> overlay(new StubIndicator("SMA"));
    overlay->addLine();
    ASSERT_EQ(chart()->getMainZone()->addIndicator(overlay), 0);
    menu = view->contextMenuAt(inside(0));
    ASSERT_TRUE(findMenuEntry(menu, 7001));
    view->runContextCommand(ID_SHOW_HIDE_VOLUME_BARS);
    EXPECT_FALSE(chart()->isVolZoneVisible());
    view->runContextCommand(ID_SHOW_HIDE_VOLUME_BARS);
    EXPECT_TRUE(chart()->isVolZoneVisible());

    view->runContextCommand(ID_REMOVE_ALL_INDICATORS);
    EXPECT_EQ(chart()->numZones(), 2u);
    EXPECT_EQ(chart()->getMainZone()->numIndicator(), 1u) << "the price stays";
    EXPECT_LE(chart()->getVolumeZone()->numIndicator(), 1u);
    const wxImage after = snapshot("chart_view_after_menu").chart;
    EXPECT_EQ(tvltest::differingPixels(opened, after), 0)
        << "with everything added removed again, the chart looks as it did";
}

TEST_F(ChartViewTest, ACopySharesTheChartAndEachPaintsAtItsOwnWidth)
{
    open(1000, 600);
    wxFrame* other = new wxFrame(nullptr, wxID_ANY, "copy", wxPoint(50, 50));
    other->SetClientSize(640, 600);
    other->Show();
    CtObjectSmartPtr<CtChartView> copy(view->clone());
    EXPECT_EQ(copy->getChartist(), view->getChartist());
    ASSERT_TRUE(copy->createIn(other));
    copy->SetSize(other->GetClientSize());
    copy->refreshChart();
    settle();

    const int wide = view->chartAreaSize().x, narrow = copy->chartAreaSize().x;
    ASSERT_NE(wide, narrow);
    copy->refreshChart();
    view->refreshChart(); // the shared chart is now laid out for the wide view
    EXPECT_EQ(copy->chartBitmap().GetWidth(), narrow);
    EXPECT_EQ(chart()->getChartWidth(), narrow);
    CtZone* main = chart()->getMainZone();
    EXPECT_EQ(main->getOrigin().x + main->getWidth() + chart()->rightMargin(), narrow);
    EXPECT_EQ(view->chartBitmap().GetWidth(), wide);
    EXPECT_EQ(main->getOrigin().x + main->getWidth() + chart()->rightMargin(), wide);
    copy.reset();
    delete other;
}


TEST_F(ChartViewTest, ACopyShowsWhatTheOtherWindowChangedInTheSharedChart)
{
    open();
    CtObjectSmartPtr<CtChartView> copy(view->clone());
    ASSERT_EQ(copy->createWindow(), 0);
    settle();
    copy->chartBitmap();
    ASSERT_FALSE(copy->needsRepaint());
    const int dailyRange = copy->horzScroll().range;

    // The period changes through the other window, which is the one refreshed.
    chartist()->setPeriod(Ct::eWeekly);
    view->refreshChart();
    view->chartBitmap();
    EXPECT_TRUE(copy->needsRepaint()) << "the copy's picture shows a chart that is no more";
    copy->chartBitmap();
    EXPECT_NE(copy->horzScroll().range, dailyRange) << "the copy's scroll bar follows the weekly bars";
    EXPECT_EQ(copy->horzScroll().range, copy->getVirtualChartWidth(chart()));
    EXPECT_EQ(copy->horzScroll().pos, copy->horzScroll().maxPos());
    EXPECT_EQ(chart()->lastVisibleBar(), chart()->getCalc()->prices()->numBars() - 1);
    // Bringing the copy up to date does not in turn make the first window paint again.
    EXPECT_FALSE(view->needsRepaint());
    wxWindow* frame = copy->GetParent();
    copy.reset();
    delete frame;
}
