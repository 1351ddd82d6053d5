/*
 * Checks the main window's menus, toolbars, command states and download items against fixed
 * tables, and then the chart frame's name conversions and the zoom menu, which need no window. The
 * window tests share a fixture that shows a new top frame before each test and destroys it
 * afterwards. They act on the frame or on charts opened in it, call settle() so that pending
 * events are handled, and then read the menu bar or the docked panes. Command states are read by
 * sending an update event by hand and looking at what the handlers left in it.
 */
#include "ct_command_ids.h"
#include "program_driver.h"
#include "ct_data_interfaces.h"
#include "ct_toolbars.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>

namespace {

void settle()
{
    tvltest::settle(6);
}

// The labels keep their ampersands, so expected titles are written with them, as in "&Data".
std::vector<wxString> menuTitles(wxMenuBar* bar)
{
    std::vector<wxString> out;
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        out.push_back(bar->GetMenuLabel(i));
    return out;
}

// The enabled and checked state that the frame's update handlers give an id.
struct UiState {
    bool enabled = true;
    bool checked = false;
    // Tells an explicit answer from silence: it is true when a handler called Enable(), whatever
    // value it passed.
    bool setEnabled = false;
};

// ProcessEvent() runs the handlers before it returns, so their answer can be read from the local
// event straight away.
UiState updateState(wxEvtHandler* target, int id)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(target);
    target->ProcessEvent(event);
    UiState s;
    s.setEnabled = event.GetSetEnabled();
    // An id that no handler enables or disables counts as enabled. Only an explicit Enable(false)
    // gives false here: GetSetEnabled() is then true and GetEnabled() false.
    s.enabled = !event.GetSetEnabled() || event.GetEnabled();
    s.checked = event.GetSetChecked() && event.GetChecked();
    return s;
}

class TopFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new WndTopFrame("Corvanta Tavelor Evra 2010", wxDefaultPosition, wxSize(1000, 700));
        frame->Show();
        wxTheApp->SetTopWindow(frame);
        settle();
    }
    void TearDown() override
    {
        // Destroy() on a top-level window may put off the deletion until the event loop is idle,
        // so settle() follows to finish it before the next test builds its frame.
        frame->Destroy();
        settle();
    }
    WndTopFrame* frame = nullptr;
};

// Minimal downloader for the menu test. The label is a public field so that a test can change it
// before handing the object to the frame.
class CountingDownloader : public CtDataDownloader {
public:
    wxString getLabel() const override { return label; }
    bool isEnabled() const override { return true; }
    void execute() override { ++runs; }
    wxString label = "Yahoo! Data";
    int runs = 0;
};

} // namespace

TEST_F(TopFrameTest, MenuBarHoldsTheProgramMenusInOrder)
{
    using V = std::vector<wxString>;
    EXPECT_EQ(menuTitles(frame->GetMenuBar()), (V{"&Tavelor", "&Data", "&Tools", "&Help"}));
    wxMenuBar* bar = frame->GetMenuBar();
    struct Row {
        int id;
        const char* label;
        const char* accel;
    };
    const Row rows[] = {
        {wxID_NEW, "&New Chart...", "Ctrl+N"},       {wxID_OPEN, "&Open Saved Chart...", "Ctrl+O"},
        {wxID_SAVE, "&Save Chart...", "Ctrl+S"},     {wxID_PREFERENCES, "&Preferences ...", "Ctrl+K"},
        {wxID_CLOSE, "&Close", "Ctrl+F4"},           {wxID_EXIT, "E&xit", "Alt+F4"},
        {ID_DATABASE_INFO, "Database &Info ...", ""}, {ID_CHANGE_DATABASE, "&Change Database ...", ""},
        {ID_FIND_STOCK_IDEAS, "&Find Stock Ideas...", "Ctrl+F"},
        {wxID_HELP, "Corvanta Tavelor &Help", "F1"}, {6006, "Check for &Update ...", ""},
        {wxID_ABOUT, "&About Corvanta Tavelor ...", ""},
    };
    for (const Row& row : rows) {
        // FindItem() searches every menu of the bar, so these rows check that a command exists
        // with its label, not which menu holds it.
        wxMenuItem* item = bar->FindItem(row.id);
        ASSERT_NE(item, nullptr) << row.label;
        // The full item label joins text and shortcut with a tab, so the wxID_CLOSE row is
        // compared as "&Close\tCtrl+F4"; a row without a shortcut is compared as its bare label.
        wxString expected = row.label;
        if (*row.accel)
            expected << "\t" << row.accel;
        EXPECT_EQ(item->GetItemLabel(), expected);
    }
}

TEST_F(TopFrameTest, ToolbarsAreTopPanesAroundTheClientWindow)
{
    wxAuiManager& aui = frame->getAuiManager();
    struct Pane {
        const char* name;
        const char* caption;
        std::vector<int> tools;
    };
    // A tool id of -1 marks a position that counts towards the number of tools but whose id is not
    // compared. Chart_Options must have seven tools, with positions 3 and 5 left unchecked.
    const Pane panes[] = {
        {"Chart_general", "Open Save Charts", {wxID_NEW, wxID_OPEN, wxID_SAVE}},
        {"Chart_Period", "Chart Period", {1005, 1006, 1007, 1008, 1009}},
        {"Chart_Options", "Chart Options", {1000, 1001, 1002, -1, 1003, -1, 1004}},
        {"Zoom_Width", "Zoom Width", {1015, 1014, 2001}},
        {"Chart Operations", "Chart Operations", {1010, 1011, 1012, 1019, 1022}},
    };
    const wxRect client = frame->GetClientWindow()->GetRect();
    // An empty client area would intersect nothing and let the overlap check below pass without
    // meaning, so a minimum size is required first.
    EXPECT_GT(client.width, 500);
    EXPECT_GT(client.height, 300);
    for (const Pane& p : panes) {
        wxAuiPaneInfo& info = aui.GetPane(p.name);
        // GetPane() returns a null pane for an unknown name rather than failing, so this has to
        // hold before the other fields mean anything.
        ASSERT_TRUE(info.IsOk()) << p.name;
        EXPECT_EQ(info.caption, p.caption);
        EXPECT_TRUE(info.IsToolbar());
        EXPECT_EQ(info.dock_direction, wxAUI_DOCK_TOP);
        EXPECT_FALSE(info.IsLeftDockable());
        EXPECT_FALSE(info.IsRightDockable());
        auto* bar = dynamic_cast<wxAuiToolBar*>(info.window);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->GetToolCount(), int(p.tools.size())) << p.name;
        for (std::size_t i = 0; i < p.tools.size(); ++i)
            if (p.tools[i] >= 0)
                EXPECT_EQ(bar->FindToolByIndex(int(i))->GetId(), p.tools[i]);
        // Docked toolbars never cover the charts.
        EXPECT_FALSE(bar->GetRect().Intersects(client)) << p.name;
        EXPECT_TRUE(bar->IsShown());
    }
    EXPECT_TRUE(aui.GetPane(frame->GetClientWindow()).IsOk());
}

TEST_F(TopFrameTest, WithoutAChartOnlyProgramCommandsAreEnabled)
{
    const std::pair<int, bool> cases[] = {
        {wxID_NEW, true},         {wxID_SAVE, false},       {wxID_CLOSE, false},      {ID_PERIOD_DAILY, false},
        {ID_PERIOD_YEARLY, false}, {ID_CHART_CANDLE, false}, {ID_VOLUME_BARS, false}, {ID_ZOOM_IN, false},
        {ID_ZOOM_OUT, false},     {ID_COPY_CHART, false},   {ID_ZOOM_DROPDOWN, true}, {ID_CHANGE_DATABASE, true},
    };
    auto bars = frame->getAuiManager().GetAllPanes();
    for (auto [id, enabled] : cases) {
        // Ask the toolbar holding the tool when there is one (its own handlers come first).
        wxEvtHandler* target = frame;
        // wxID_SAVE is asked of its toolbar, while wxID_CLOSE is on none of the bars and stays
        // with the frame.
        for (std::size_t i = 0; i < bars.size(); ++i)
            if (auto* bar = dynamic_cast<wxAuiToolBar*>(bars[i].window); bar && bar->FindTool(id))
                target = bar;
        EXPECT_EQ(updateState(target, id).enabled, enabled) << id;
    }
}

TEST_F(TopFrameTest, ChartFramesShareOneChartMenuAndEnableChartCommands)
{
    wxMenuBar* bar = frame->GetMenuBar();
    auto* first = new WndChartFrame;
    first->SetTitle("first");
    first->Show();
    settle();
    auto* second = new WndChartFrame;
    second->SetTitle("second");
    second->Show();
    settle();
    using V = std::vector<wxString>;
    EXPECT_EQ(menuTitles(bar), (V{"&Tavelor", "&Chart", "&Data", "&Tools", "&Help"}));
    // The menus are compared by pointer, because both charts' menus carry the same title and only
    // the object tells whose is in the bar.
    EXPECT_EQ(bar->GetMenu(1), second->chartMenu());
    EXPECT_EQ(activeChartFrame(frame), second);
    EXPECT_TRUE(updateState(frame, ID_PERIOD_WEEKLY).enabled);
    EXPECT_TRUE(updateState(frame, ID_PERIOD_DAILY).checked);
    EXPECT_TRUE(updateState(frame, wxID_CLOSE).enabled);

    first->Activate();
    settle();
    EXPECT_EQ(bar->GetMenu(1), first->chartMenu());
    // Still five titles: activating the other chart swaps the menu at position 1 and does not add
    // a second one.
    EXPECT_EQ(menuTitles(bar).size(), 5u);

    // Close, as the menu does it, on the active chart.
    wxCommandEvent close(wxEVT_MENU, wxID_CLOSE);
    // The first close removes the active chart, first, and brings back the menu of second; the
    // same event sent again closes that one, and the Chart menu goes with it.
    frame->GetEventHandler()->ProcessEvent(close);
    settle();
    EXPECT_EQ(bar->GetMenu(1), second->chartMenu());
    frame->GetEventHandler()->ProcessEvent(close);
    settle();
    EXPECT_EQ(menuTitles(bar), (V{"&Tavelor", "&Data", "&Tools", "&Help"}));
    EXPECT_FALSE(updateState(frame, ID_PERIOD_DAILY).enabled);
}

TEST_F(TopFrameTest, DownloadersGetAnItemAndAReference)
{
    CtObjectSmartPtr<CountingDownloader> first(new CountingDownloader);
    CtObjectSmartPtr<CountingDownloader> second(new CountingDownloader);
    second->label = "Other";
    frame->addDataDownloader(first.get());
    frame->addDataDownloader(second.get());
    // One reference is held by the smart pointer here and one by the frame. The smart pointers end
    // with the test body, before TearDown() destroys the frame, so the frame needs its own.
    EXPECT_EQ(first->numRefs(), 2);
    std::vector<int> ids = frame->downloaderIds();
    // Asserted because the ids are used by index below; they come in the order the downloaders
    // were added.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(frame->GetMenuBar()->FindItem(ids[0])->GetItemLabel(), "Yahoo! Data");
    EXPECT_EQ(frame->GetMenuBar()->FindItem(ids[1])->GetItemLabel(), "Other");
}

TEST(ChartFrameNames, StyleAndPeriodNamesReadBackWithoutRegardToCase)
{
    // Names that are not recognised fall back to type 3, the candle style, as "x" does.
    const std::pair<const char*, int> styles[] = {{"Line", 1}, {"bar", 2}, {"BAR", 2}, {"Candle", 3}, {"", 3}, {"x", 3}};
    for (auto [name, type] : styles)
        EXPECT_EQ(WndChartFrame::parsePriceStyle(name), type) << name;
    EXPECT_EQ(WndChartFrame::priceStyleName(1), "Line");
    EXPECT_EQ(WndChartFrame::priceStyleName(2), "Bar");
    EXPECT_EQ(WndChartFrame::priceStyleName(7), "Candle");
    EXPECT_EQ(WndChartFrame::parsePeriod("YEARLY"), Ct::eYearly);
    EXPECT_EQ(WndChartFrame::parsePeriod("hourly"), Ct::eDaily);
    EXPECT_EQ(WndChartFrame::periodName(Ct::eQuarterly), "Quarterly");
    // Unknown values fall back as well: a period outside the named ones reads as "Daily", just as
    // the text "hourly" parses to eDaily above.
    EXPECT_EQ(WndChartFrame::periodName(Ct::CtPeriod(60)), "Daily");
    EXPECT_EQ(WndChartFrame::periodOfCommand(ID_PERIOD_MONTHLY), Ct::eMonthly);
    // 1004 is a tool of the Chart_Options bar, just below the period tools 1005 to 1009, so it
    // takes the daily default.
    EXPECT_EQ(WndChartFrame::periodOfCommand(1004), Ct::eDaily);
}

TEST(ZoomDropDown, OffersThePresetsAndEndsWithASeparator)
{
    // The caller owns the menu that is returned, since it is not attached to any window here.
    std::unique_ptr<wxMenu> menu(TbZoomHorz::buildZoomMenu());
    // The count includes the closing separator: three presets at positions 0 to 2 and the
    // separator at 3. It is asserted so that the lookups by position below find an item.
    ASSERT_EQ(menu->GetMenuItemCount(), 4u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetId(), ID_ZOOM_NORMAL);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabel(), "Normal\tCtrl+0");
    EXPECT_EQ(menu->FindItemByPosition(1)->GetId(), ID_ZOOM_MAX_OUT);
    EXPECT_EQ(menu->FindItemByPosition(2)->GetId(), ID_ZOOM_MAX_IN);
    EXPECT_TRUE(menu->FindItemByPosition(3)->IsSeparator());
}
