// The indicator commands in the running program: Add Indicator in a chart frame, and Configure
// and Remove in the chart's context menu, with the chart changing at once.
#include "app_fixture.h"
#include "chart_pictures.h"
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_menu.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_command_ids.h"
#include "ct_data_interfaces.h"
#include "ct_errors.h"
#include "ct_file_dialog.h"
#include "ct_indic_config_dlg.h"
#include "ct_indicator_selector_dlg.h"
#include "ct_message_box.h"
#include "ct_series_id.h"
#include "ct_symbol_selector_dlg.h"
#include "ct_talib_indicator.h"
#include "ct_template.h"
#include "ct_zone.h"
#include "program_driver.h"
#include "program_session.h"
#include "screenshot.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>

#include <cmath>

namespace {

using tvltest::command;
using tvltest::DialogDriver;
using tvltest::findChild;
using tvltest::press;
using tvltest::settle;

CtPriceHistory* dailyBars(unsigned n)
{
    auto* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(n);
    for (unsigned i = 0; i < n; ++i) {
        h->timestamp()[i] = 86400000LL * (17000 + i);
        const double mid = 100 + 12 * std::sin(i / 11.0) + i * 0.04;
        h->open()[i] = mid - (int(i % 3) - 1) * 0.8;
        h->close()[i] = mid + (int(i % 3) - 1) * 0.8;
        h->high()[i] = std::max(h->open()[i], h->close()[i]) + 1.2;
        h->low()[i] = std::min(h->open()[i], h->close()[i]) - 1.1;
        h->volume()[i] = 100000 + (i * 7919) % 50000;
    }
    return h;
}

// The selector answered as a user does: the row of the name on the "All" page, then OK.
DialogDriver::Step chooseIndicator(const char* name)
{
    return [name](wxDialog& dlg) {
        auto* selector = dynamic_cast<DlgIndicatorSelector*>(&dlg);
        if (!selector)
            return false;
        selector->getNotebook()->SetSelection(0);
        auto* all = dynamic_cast<CtIndicatorSelectionPanel*>(selector->getNotebook()->GetPage(0));
        all->selectRow(all->getList()->FindItem(-1, name));
        press(dlg, wxID_OK);
        return true;
    };
}

// The configuration answered with a period typed into the first row, then OK (or Cancel).
DialogDriver::Step setPeriod(const char* period, int button = wxID_OK)
{
    return [=](wxDialog& dlg) {
        auto* config = dynamic_cast<DlgIndicConfig*>(&dlg);
        if (!config)
            return false;
        auto* spin = dynamic_cast<wxSpinCtrl*>(config->getParamsPage()->getControl(0));
        EXPECT_NE(spin, nullptr);
        if (spin)
            tvltest::typeText(spin, period);
        press(dlg, button);
        return true;
    };
}

// The first bar the indicator's first output has a value for, as the chart computed it.
unsigned firstComputedBar(CtChart* chart, CtIndicator* indicator)
{
    CtSeries s;
    if (chart->getCalc()->getDataSeries(makeIndicatorSeriesId(indicator, 0), s) != 0)
        return 0;
    return s.first;
}

wxPoint insideZone(CtChart* chart, unsigned zone)
{
    CtZone* z = chart->zoneAt(zone);
    return wxPoint(z->getOrigin().x + 40, z->getOrigin().y + z->getHeight() / 2);
}

// Lines that would get a random colour get this one, which nothing else on a chart has.
const wxColour kLineColour(255, 0, 255);
wxColour lineColour() { return kLineColour; }

// Pixels of the picture in the line colour outside the rectangle.
int lineColourOutside(const wxImage& shot, const wxRect& inside)
{
    return tvltest::pixelsOfColour(shot, kLineColour) - tvltest::pixelsOfColour(shot, inside, kLineColour);
}

// Starts the program on a fresh database holding IBM and opens its chart; the main window.
WndTopFrame* openIbmChart(tvltest::ScopedCtApp& app, DialogDriver& driver)
{
    auto* frame = tvltest::startFirstTime(app, driver, wxSize(1280, 860));
    if (!frame)
        return nullptr;
    {
        CtObjectSmartPtr<CtPriceHistory> bars(dailyBars(300));
        tvltest::addSecurityInNewCategory(app->currentDatabase(), "US.NYSE.STOCK", "IBM",
                                          "International Business Machines", bars.get());
        if (::testing::Test::HasFatalFailure())
            return nullptr;
    }
    driver.expect([](wxDialog& dlg) {
        if (!dynamic_cast<CtSymbolSelectorDlg*>(&dlg))
            return false;
        wxListCtrl* list = findChild<wxListCtrl>(&dlg);
        list->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        press(dlg, wxID_OK);
        return true;
    });
    command(frame, wxID_NEW);
    return frame;
}

} // namespace

TEST(IndicatorCommands, AChartHoldingTheMostIndicatorsRefusesMoreWithAMessage)
{
    tvltest::ScopedCtApp app;
    std::vector<wxString> boxes;
    setMessageBoxHook([&](const wxString& text, const wxString&, long) {
        boxes.push_back(text);
        return wxOK;
    });
    DialogDriver driver;
    WndTopFrame* frame = openIbmChart(app, driver);
    ASSERT_NE(frame, nullptr);
    WndChartFrame* chartFrame = activeChartFrame(frame);
    ASSERT_NE(chartFrame, nullptr);
    ASSERT_TRUE(driver.idle());
    CtChartist* chartist = chartFrame->getChartist();
    CtChart* chart = chartFrame->getChart();
    CtObjectSmartPtr<CtIndicator> rsi(app->indicatorRegistry().getIndicator(CtAtom("RSI"))->clone(1));
    for (unsigned i = 0; i < kMaxChartIndicators; ++i)
        ASSERT_EQ(chartist->addIndicator(rsi.get()), 0) << i;
    EXPECT_EQ(chartist->numIndicators(), kMaxChartIndicators);
    EXPECT_EQ(chartist->addIndicator(rsi.get()), eDataOutOfRange);
    const unsigned zones = chart->numZones();
    EXPECT_EQ(zones, kMaxChartIndicators + 2);

    // The selector is not even shown: nothing is asked that could not be added.
    bool asked = false;
    driver.expect([&](wxDialog& dlg) {
        asked = true;
        press(dlg, wxID_CANCEL);
        return true;
    });
    command(frame, ID_ADD_INDICATOR);
    EXPECT_FALSE(asked);
    driver.expect({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "A chart shows at most 64 indicators, and this one has 64.\n"
                        "Please remove indicators before adding more.");

    // A template that would take the chart past the bound adds none of its indicators.
    CtObjectSmartPtr<CtTemplate> tmpl(new CtTemplate);
    ASSERT_EQ(tmpl->addIndicator(rsi.get(), 0), 0);
    const wxString file = app.folder().file("one.tvlt");
    ASSERT_EQ(tmpl->saveToFile(wxFileName(file)), 0);
    ASSERT_EQ(chartist->numIndicators(), kMaxChartIndicators);
    setFileDialogHook([&](const CtFileRequest&) { return file; });
    command(frame, ID_ADD_TEMPLATE_INDICATORS);
    setFileDialogHook({});
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(chart->numZones(), zones);
    EXPECT_TRUE(driver.idle());

    tvltest::quitProgram(*app);
    app->shutDown();
    setMessageBoxHook(nullptr);
}

TEST(IndicatorCommands, AddConfigureAndRemoveAnIndicatorOnAChart)
{
    tvltest::ScopedCtApp app;
    const CtRandomColourSource savedColours = setRandomColourSource(&lineColour);
    std::vector<wxString> boxes;
    setMessageBoxHook([&](const wxString& text, const wxString&, long style) {
        boxes.push_back(text);
        return (style & wxYES_NO) ? wxYES : wxOK;
    });
    DialogDriver driver, second;
    WndTopFrame* frame = openIbmChart(app, driver);
    ASSERT_NE(frame, nullptr);
    WndChartFrame* chartFrame = activeChartFrame(frame);
    ASSERT_NE(chartFrame, nullptr);
    CtChart* chart = chartFrame->getChart();
    CtChartView* view = chartFrame->getChartView();
    ASSERT_TRUE(chart && view);
    CtZone* main = chart->getMainZone();
    ASSERT_EQ(main->numIndicator(), 1u);

    // The command is offered on a chart.
    wxUpdateUIEvent state(ID_ADD_INDICATOR);
    state.SetEventObject(chartFrame);
    chartFrame->ProcessWindowEvent(state);
    EXPECT_TRUE(!state.GetSetEnabled() || state.GetEnabled());

    // Cancelling the configuration of the chosen indicator changes nothing.
    driver.expect(chooseIndicator("SMA"));
    second.expect(setPeriod("50", wxID_CANCEL));
    command(frame, ID_ADD_INDICATOR);
    EXPECT_TRUE(driver.idle() && second.idle());
    EXPECT_EQ(main->numIndicator(), 1u);
    EXPECT_EQ(chart->numZones(), 2u);
    settle(20);
    const wxImage pricesOnly = tvltest::windowShot(chartFrame);
    ASSERT_TRUE(pricesOnly.IsOk());
    EXPECT_EQ(tvltest::pixelsOfColour(pricesOnly, kLineColour), 0);

    // Add Indicator -> SMA -> period 50 -> OK: an overlay in the main zone.
    driver.expect(chooseIndicator("SMA"));
    second.expect(setPeriod("50"));
    command(frame, ID_ADD_INDICATOR);
    ASSERT_EQ(main->numIndicator(), 2u);
    CtIndicator* sma = main->indicatorAt(1);
    EXPECT_EQ(sma->getLabel(), "SMA(50)");
    EXPECT_EQ(chart->numZones(), 2u) << "an overlay opens no zone";
    settle(20);
    EXPECT_EQ(firstComputedBar(chart, sma), 49u);
    const wxString shots = TVL_BINARY_DIR "/screenshots";
    wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxImage sma50 = tvltest::windowShot(chartFrame, shots + "/chart_with_sma50.png");
    // The line is drawn in the main zone, and nothing changed elsewhere.
    EXPECT_GT(tvltest::pixelsOfColour(sma50, tvltest::zoneInShot(chartFrame, chartFrame, 0), kLineColour), 200);
    EXPECT_EQ(lineColourOutside(sma50, tvltest::zoneInShot(chartFrame, chartFrame, 0)), 0);
    EXPECT_TRUE(tvltest::zoneInShot(chartFrame, chartFrame, 0).Contains(tvltest::differingRegion(pricesOnly, sma50)));

    // Configure from the context menu -> period 20 -> OK: redrawn as SMA(20).
    std::vector<CtMenuEntry> menu = view->contextMenuAt(insideZone(chart, 0));
    ASSERT_NE(findMenuEntry(menu, ID_CONFIGURE_INDICATOR_FIRST + 1), nullptr);
    EXPECT_EQ(findMenuEntry(menu, ID_CONFIGURE_INDICATOR_FIRST + 1)->label, "Configure SMA(50)");
    second.expect(setPeriod("20"));
    view->runContextCommand(ID_CONFIGURE_INDICATOR_FIRST + 1);
    settle(20);
    EXPECT_TRUE(second.idle());
    ASSERT_EQ(main->numIndicator(), 2u);
    EXPECT_EQ(main->indicatorAt(1)->getLabel(), "SMA(20)");
    EXPECT_EQ(firstComputedBar(chart, main->indicatorAt(1)), 19u);
    const wxImage sma20 = tvltest::windowShot(chartFrame, shots + "/chart_with_sma20.png");
    // The shorter average follows the prices more closely: another line in the same zone.
    EXPECT_GT(tvltest::pixelsOfColour(sma20, tvltest::zoneInShot(chartFrame, chartFrame, 0), kLineColour), 200);
    EXPECT_EQ(lineColourOutside(sma20, tvltest::zoneInShot(chartFrame, chartFrame, 0)), 0);
    const wxRect changed = tvltest::differingRegion(sma50, sma20);
    EXPECT_FALSE(changed.IsEmpty());
    EXPECT_TRUE(tvltest::zoneInShot(chartFrame, chartFrame, 0).Contains(changed));

    // An oscillator opens a zone of its own, titled by its label; configuring retitles it.
    driver.expect(chooseIndicator("RSI"));
    second.expect(setPeriod("14"));
    command(frame, ID_ADD_INDICATOR);
    ASSERT_EQ(chart->numZones(), 3u);
    menu = view->contextMenuAt(insideZone(chart, 2));
    ASSERT_NE(findMenuEntry(menu, ID_CONFIGURE_INDICATOR_FIRST), nullptr);
    second.expect(setPeriod("9"));
    view->runContextCommand(ID_CONFIGURE_INDICATOR_FIRST);
    EXPECT_EQ(chart->zoneAt(2)->indicatorAt(0)->getLabel(), "RSI(9)");
    EXPECT_EQ(wxString(chart->zoneAt(2)->getTitle()), "RSI(9)");
    settle(20);
    const wxImage rsi9 = tvltest::windowShot(chartFrame, shots + "/chart_with_sma20_rsi9.png");
    // Its curve (black) and the mountains beyond 70 and 30 (red, green) fill the new zone.
    const wxRect rsiZone = tvltest::zoneInShot(chartFrame, chartFrame, 2);
    EXPECT_GT(tvltest::pixelsOfColour(rsi9, rsiZone, *wxBLACK), 200);
    EXPECT_GT(tvltest::pixelsOfColour(rsi9, rsiZone, *wxRED, 60) + tvltest::pixelsOfColour(rsi9, rsiZone, *wxGREEN, 60), 50);
    EXPECT_GT(tvltest::pixelsOfColour(rsi9, tvltest::zoneInShot(chartFrame, chartFrame, 0), kLineColour), 200);

    // Remove takes them off the chart.
    menu = view->contextMenuAt(insideZone(chart, 0));
    ASSERT_NE(findMenuEntry(menu, ID_REMOVE_INDICATOR_FIRST + 1), nullptr);
    EXPECT_EQ(findMenuEntry(menu, ID_REMOVE_INDICATOR_FIRST + 1)->label, "Remove SMA(20)");
    view->runContextCommand(ID_REMOVE_INDICATOR_FIRST + 1);
    EXPECT_EQ(main->numIndicator(), 1u);
    menu = view->contextMenuAt(insideZone(chart, 2));
    view->runContextCommand(ID_REMOVE_INDICATOR_FIRST);
    EXPECT_EQ(chart->numZones(), 2u);
    settle(20);
    const wxImage removed = tvltest::windowShot(chartFrame, shots + "/chart_indicators_removed.png");
    EXPECT_EQ(tvltest::pixelsOfColour(removed, kLineColour), 0);
    EXPECT_EQ(tvltest::differingPixels(pricesOnly, removed), 0) << "the chart is back as it was";
    EXPECT_TRUE(boxes.empty());

    tvltest::quitProgram(*app);
    app->shutDown();
    setMessageBoxHook(nullptr);
    setRandomColourSource(savedColours);
}
