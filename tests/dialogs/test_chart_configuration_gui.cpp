// The chart configuration dialog on a real chart: what its pages show, what Apply, OK and
// Cancel do to the chart and to the settings of new charts, and its pen and font pickers.
#include "chart_config_panels.h"
#include "chart_dialog_fixture.h"
#include "../gui/program_driver.h"
#include "ct_command_ids.h"
#include "ct_basic_indicators.h"
#include "ct_chart_menu.h"
#include "ct_date_axis.h"
#include "ct_price_obj.h"
#include "ct_value_axis.h"
#include "ct_zone.h"
#include "dlg_chart_configuration.h"
#include "wx_pen_picker.h"
#include "wx_config_ex.h"
#include "wxe_font_picker_ctrl.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>

namespace {

using dlgtest::ChartDialogTest;
using dlgtest::countColour;
using dlgtest::whenShown;

// Neither colour occurs in a freshly opened chart, which the first test checks, so pixels counted
// later come from the changes made in the dialog.
const wxColour kBlue(0, 0, 255);
const wxColour kMagenta(255, 0, 255);

class ChartConfigurationTest : public ChartDialogTest {
protected:
    // The base class goes first, since it sets up what storeBars needs. The bars are stored before
    // a test opens a chart, so that there are candles to count.
    void SetUp() override
    {
        ChartDialogTest::SetUp();
        storeBars(60);
    }
    wxConfigBase& store() { return app->getConfig(); }
};

} // namespace

// Follows one change through its whole path: picker, Apply, chart bitmap, display, OK with the
// save box ticked, stored settings, and finally a second chart.
TEST_F(ChartConfigurationTest, ApplyRepaintsTheChartAndOkWithSaveKeepsItForNewCharts)
{
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    EXPECT_EQ(countColour(view->chartBitmap(), kBlue), 0);
    EXPECT_EQ(countColour(view->chartBitmap(), kMagenta), 0);
    // The entry must be missing at the start, or finding it after OK would prove nothing.
    ASSERT_FALSE(store().HasEntry("/preferences/chart_all_config/price_obj_config/candleUpColor"));

    // Set from inside the dialog step. A failed ASSERT there leaves only the lambda, and the step
    // might not run at all; in both cases this stays false and stops the test further down.
    bool applied = false;
    // The step is registered before the command is sent, because the command does not return until
    // the dialog closes.
    whenShown<DlgChartConfiguration>([&](DlgChartConfiguration& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "Chart Configuration");
        auto* notebook = tvltest::findChild<wxNotebook>(&dlg);
        ASSERT_NE(notebook, nullptr);
        ASSERT_EQ(notebook->GetPageCount(), 4u);
        EXPECT_EQ(notebook->GetPageText(0), "General");
        EXPECT_EQ(notebook->GetPageText(1), "Price and Volume");
        EXPECT_EQ(notebook->GetPageText(2), "Zone Titles");
        EXPECT_EQ(notebook->GetPageText(3), "Axis and Grid");
        EXPECT_FALSE(dlg.saveBox()->GetValue());
        // The pages show the chart's own settings.
        EXPECT_EQ(dlg.pricePage()->candleUpPicker()->GetColour(), wxColour(0, 160, 0));
        EXPECT_EQ(dlg.axisPage()->gridColourPicker()->GetColour(), *wxCYAN);
        EXPECT_EQ(dlg.axisPage()->gridPenPicker()->GetSelection(), 0);

        dlg.pricePage()->candleUpPicker()->SetColour(kBlue);
        // There are five styles to a width, so item 10 stands for width 10 / 5 + 1 = 3 and style
        // 10 % 5 = 0, the solid one.
        dlg.axisPage()->gridPenPicker()->SetSelection(10); // width 3, solid
        // The pen picker holds width and style only; the colour of the grid pen comes from this
        // separate picker.
        dlg.axisPage()->gridColourPicker()->SetColour(kMagenta);
        dlgtest::press(dlg, wxID_APPLY);
        EXPECT_TRUE(dlg.IsModal()) << "Apply keeps the dialog open";
        CtChart* chart = view->getChart();
        EXPECT_EQ(DlgChartConfiguration::priceObjOf(chart)->getConfig().candleUpColor, kBlue);
        EXPECT_EQ(chart->getConfig().gridPen.GetWidth(), 3);
        EXPECT_EQ(chart->getConfig().gridPen.GetColour(), kMagenta);
        // Lower bounds instead of exact counts, as the number of coloured pixels depends on the
        // size of the chart and its bars.
        EXPECT_GT(countColour(view->chartBitmap(), kBlue), 50) << "up candles in the new colour";
        EXPECT_GT(countColour(view->chartBitmap(), kMagenta), 200) << "a wider grid in the new colour";
        applied = true;
        // The checks above read the chart's own bitmap. From here on the window as displayed is
        // checked, so it needs time to repaint first.
        tvltest::settleForShot();
        // The shot covers the main window and is cut down to the chart area, so that the same
        // colours elsewhere in the window do not count.
        const wxImage shown = tvltest::partOfShot(tvltest::windowShot(mainWindow, shot("chart_configuration_applied.png")),
                                                  view, mainWindow, view->chartAreaSize());
        EXPECT_GT(tvltest::pixelsOfColour(shown, kBlue), 50) << "the display shows the new colours";
        EXPECT_GT(tvltest::pixelsOfColour(shown, kMagenta), 200);
        // Not Ok during the first round, when there is no earlier page to compare with.
        wxImage previous;
        for (std::size_t page = 0; page < notebook->GetPageCount(); ++page) {
            notebook->SetSelection(page);
            tvltest::settleForShot();
            const wxImage picture =
                tvltest::windowShot(&dlg, shot("chart_configuration_page") + wxString::Format("%zu.png", page));
            ASSERT_TRUE(picture.IsOk());
            if (previous.IsOk()) {
                // Each page shows in turn, inside the notebook only.
                const wxRect changed = tvltest::differingRegion(previous, picture);
                EXPECT_GT(changed.width * changed.height, 1000) << "page " << page;
                EXPECT_TRUE(tvltest::placeInShot(notebook, &dlg).Contains(changed)) << "page " << page;
            }
            previous = picture;
        }
        // Ticked only now, so the Apply above ran with the box clear and the stored values checked
        // below come from OK.
        dlg.saveBox()->SetValue(true);
        dlgtest::press(dlg, wxID_OK);
    });
    // Returns after the dialog has closed, so the step above has finished by the next line.
    command(frameOf(view), ID_CHART_CONFIGURATION);
    ASSERT_TRUE(applied);
    EXPECT_TRUE(boxes.empty());

    // Stored for new charts under the appearance group, and taken by the next chart.
    wxString text;
    ASSERT_TRUE(store().Read("/preferences/chart_all_config/price_obj_config/candleUpColor", &text));
    // The colour is stored as text, which wxColour parses back.
    EXPECT_EQ(wxColour(text), kBlue) << text;
    long width = 0;
    EXPECT_TRUE(store().Read("/preferences/chart_all_config/chart_config/gridPen/width", &width));
    EXPECT_EQ(width, 3);
    // Opened after the save, so it starts from the stored look without any dialog of its own.
    CtChartView* second = openChart();
    ASSERT_TRUE(second);
    EXPECT_EQ(DlgChartConfiguration::priceObjOf(second->getChart())->getConfig().candleUpColor, kBlue);
    EXPECT_EQ(second->getChart()->getConfig().gridPen.GetColour(), kMagenta);
    EXPECT_GT(countColour(second->chartBitmap(), kBlue), 50);
}

TEST_F(ChartConfigurationTest, ApplyThenCancelKeepsTheAppliedLookAndStoresNothing)
{
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    // A second chart, open before the dialog, shows that Apply reaches only the chart the dialog
    // was made for.
    CtChartView* other = openChart();
    ASSERT_TRUE(other);
    // A copy of the global settings, to show at the end that Apply without the save box left them
    // alone.
    const CtChartAllConfiguration before = gChartAllConfig;
    DlgChartConfiguration dlg(view, frameOf(view));
    const int rc = dlgtest::runModal(dlg, [&](wxDialog&) {
        // Blue is applied and magenta is set afterwards. Cancel drops just the pending change: the
        // candles stay blue and the background stays white.
        dlg.pricePage()->candleUpPicker()->SetColour(kBlue);
        dlgtest::press(dlg, wxID_APPLY);
        dlg.generalPage()->backgroundPicker()->SetColour(kMagenta);
        dlg.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(rc, wxID_CANCEL);
    EXPECT_EQ(DlgChartConfiguration::priceObjOf(view->getChart())->getConfig().candleUpColor, kBlue);
    EXPECT_EQ(view->getChart()->getConfig().bg, *wxWHITE) << "changed after Apply: not applied";
    EXPECT_NE(DlgChartConfiguration::priceObjOf(other->getChart())->getConfig().candleUpColor, kBlue)
        << "other charts keep their look";
    EXPECT_FALSE(store().HasEntry("/preferences/chart_all_config/price_obj_config/candleUpColor"));
    EXPECT_EQ(gChartAllConfig.priceObj.candleUpColor, before.priceObj.candleUpColor);
}

TEST_F(ChartConfigurationTest, ResetAllAsksAndPutsTheDefaultsOnThePages)
{
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    DlgChartConfiguration dlg(view, frameOf(view));
    dlgtest::runModal(dlg, [&](wxDialog&) {
        dlg.generalPage()->backgroundPicker()->SetColour(kMagenta);
        // Presses the reset button with the message box answering as given. The list is emptied
        // first, so that one entry means one question from this press.
        auto reset = [&](int answer) {
            boxes.clear();
            // The answer is captured by value because the hook stays installed after this lambda
            // returns, when its parameter no longer exists.
            setMessageBoxHook([&, answer](const wxString& text, const wxString& caption, long style) {
                boxes.push_back({text, caption, style});
                return answer;
            });
            wxWindow* button = nullptr;
            // The button is found by its label among the dialog's direct children, so changing the
            // label or moving the button into a panel breaks this search.
            for (wxWindow* w : dlg.GetChildren())
                if (auto* b = dynamic_cast<wxButton*>(w); b && b->GetLabel() == "&Reset All")
                    button = b;
            ASSERT_NE(button, nullptr);
            dlgtest::press(dlg, button->GetId());
        };
        // No is tried first, while the magenta background is still there to be kept; the Yes that
        // follows then has something to undo.
        reset(wxNO);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "It will change all configuration parameters to default values.\nDo you want to "
                                 "reset all?");
        EXPECT_EQ(boxes[0].caption, "Corvanta Tavelor Evra 2010");
        EXPECT_TRUE(boxes[0].style & wxYES_NO);
        EXPECT_TRUE(boxes[0].style & wxICON_QUESTION);
        EXPECT_EQ(dlg.generalPage()->backgroundPicker()->GetColour(), kMagenta) << "No changes nothing";
        reset(wxYES);
        EXPECT_EQ(dlg.generalPage()->backgroundPicker()->GetColour(), *wxWHITE);
        // The reset covers the configuration the dialog works on, not just the pickers that are
        // visible.
        EXPECT_EQ(dlg.workingCopy().priceObj.tickWidth, gChartAllConfigDefaults.priceObj.tickWidth);
    });
}

// Nothing is edited here: opening the dialog and pressing Apply is enough to turn stored values
// that no control can express into the nearest ones the pages offer.
TEST_F(ChartConfigurationTest, PagesMapOddStoredValuesTheWayBackToo)
{
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    CtChart* chart = view->getChart();
    CtZoneConfiguration zone = chart->getMainZone()->getConfig();
    zone.titleAlignment = 0x300; // right and centre at once
    chart->getMainZone()->setConfig(zone);
    CtChartConfiguration c = chart->getConfig();
    // Boxes 0 and 3 stand for bits 1 and 8. The bit 0x40 belongs to no box, so 0x49 comes back as
    // 1 + 8 = 9.
    c.axisLocation = 0x40 | 1 | 8;
    // The pen list ends at width 5. Width 6 therefore shows as item 0 and is written back as width
    // 1, solid, while the red is kept by its own picker.
    c.borderPen = wxPen(*wxRED, 6, wxPENSTYLE_DOT);
    chart->setConfig(c);
    DlgChartConfiguration dlg(view, frameOf(view));
    dlgtest::runModal(dlg, [&](wxDialog&) {
        EXPECT_EQ(dlg.zonePage()->alignmentChoice(0)->GetStringSelection(), "Top-Right");
        EXPECT_EQ(dlg.zonePage()->alignmentChoice(0)->GetCount(), 9u);
        EXPECT_TRUE(dlg.axisPage()->axisBox(0)->GetValue());
        EXPECT_FALSE(dlg.axisPage()->axisBox(1)->GetValue());
        EXPECT_TRUE(dlg.axisPage()->axisBox(3)->GetValue());
        EXPECT_EQ(dlg.generalPage()->borderPenPicker()->GetSelection(), 0) << "width 6 has no item";
        dlgtest::press(dlg, wxID_APPLY);
        dlg.EndModal(wxID_CANCEL);
    });
    // 0x300 was shown as Top-Right, whose own value is 0x200, and that is what Apply writes.
    EXPECT_EQ(chart->getMainZone()->getConfig().titleAlignment, 0x200);
    EXPECT_EQ(chart->getConfig().axisLocation, 9u) << "bits of no box are dropped";
    EXPECT_EQ(chart->getConfig().borderPen.GetWidth(), 1);
    EXPECT_EQ(chart->getConfig().borderPen.GetStyle(), wxPENSTYLE_SOLID);
    EXPECT_EQ(chart->getConfig().borderPen.GetColour(), *wxRED) << "the colour picker keeps the colour";
}

TEST_F(ChartConfigurationTest, AxisSettingsGoToEveryAxisAndIndicatorZonesTakeTheirPart)
{
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    CtChart* chart = view->getChart();
    // The chart starts with its main and volume zones, so the two added here get the indexes 2 and
    // 3 used below.
    ASSERT_TRUE(chart->addZone());
    ASSERT_TRUE(chart->addZone());
    view->refreshChart();
    DlgChartConfiguration dlg(view, frameOf(view));
    dlgtest::runModal(dlg, [&](wxDialog&) {
        wxeFontPickerCtrl* font = dlg.axisPage()->labelFontPicker();
        font->textColour = kBlue;
        font->setSelectedFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS)));
        // One box serves the indicator zones together: zones 2 and 3 both lose their title strip,
        // while the volume zone keeps its own.
        dlg.zonePage()->stripBox(2)->SetValue(false);
        dlgtest::press(dlg, wxID_OK);
    });
    // The axis page has a single label font and colour, which must reach the value axis of every
    // zone, the added ones included.
    for (unsigned i = 0; i < chart->numZones(); ++i) {
        EXPECT_EQ(chart->zoneAt(i)->valueAxis()->getConfig().labelColor, kBlue) << i;
        EXPECT_EQ(chart->zoneAt(i)->valueAxis()->getConfig().labelFont.GetPointSize(), 11) << i;
    }
    // The date axis hangs on the main zone and is not covered by the loop over value axes.
    EXPECT_EQ(chart->getMainZone()->getDateAxis()->getConfig().labelColor, kBlue);
    EXPECT_FALSE(chart->zoneAt(2)->getConfig().hasTitleStrip);
    EXPECT_FALSE(chart->zoneAt(3)->getConfig().hasTitleStrip);
    EXPECT_TRUE(chart->getVolumeZone()->getConfig().hasTitleStrip);
    EXPECT_FALSE(store().HasEntry("/preferences/chart_all_config/price_obj_config/candleUpColor")) << "not ticked: this chart only";
}

TEST_F(ChartConfigurationTest, AChartWithoutItsPriceAndVolumeIsConfiguredWithoutThem)
{
    CtChartView* view = openChart();
    ASSERT_TRUE(view);
    CtChart* chart = view->getChart();
    // Price and volume are the first indicators of their zones, and 0 is the result of a
    // successful removal. Without them the lookups below return null, which the dialog has to cope
    // with.
    ASSERT_EQ(chart->getMainZone()->removeIndicatorAt(0), 0);
    ASSERT_EQ(chart->getVolumeZone()->removeIndicatorAt(0), 0);
    view->refreshChart();
    EXPECT_EQ(DlgChartConfiguration::priceObjOf(chart), nullptr);
    EXPECT_EQ(DlgChartConfiguration::volumeObjOf(chart), nullptr);
    // Through the view's context menu command.
    bool shown = false;
    whenShown<DlgChartConfiguration>([&](DlgChartConfiguration& dlg) {
        shown = true;
        // With no price object to read from, the page falls back on the global settings for new
        // charts.
        EXPECT_EQ(dlg.pricePage()->candleUpPicker()->GetColour(), gChartAllConfig.priceObj.candleUpColor);
        dlg.generalPage()->backgroundPicker()->SetColour(kMagenta);
        dlgtest::press(dlg, wxID_OK);
    });
    // This is a different command id from the one the first test sends to the frame, and it has to
    // lead to the same dialog.
    view->runContextCommand(ID_CONFIGURE_CHART);
    EXPECT_TRUE(shown);
    // The settings of the chart itself are still applied on OK, although the price and volume
    // parts have no object to go to.
    EXPECT_EQ(chart->getConfig().bg, kMagenta);
}

TEST_F(ChartConfigurationTest, PenPickerYieldsAndSelectsPens)
{
    wxFrame frame(mainWindow, wxID_ANY, "pens");
    // The frame is the parent and destroys the picker with itself, so the test must not delete it.
    auto* picker = new wxPenPicker(&frame);
    EXPECT_EQ(picker->GetCount(), 25u);
    // Nothing is selected at first, yet getPen still yields a usable pen: black, solid and one
    // pixel wide.
    EXPECT_EQ(picker->GetSelection(), wxNOT_FOUND);
    const wxPen none = picker->getPen();
    EXPECT_EQ(none.GetWidth(), 1);
    EXPECT_EQ(none.GetStyle(), wxPENSTYLE_SOLID);
    EXPECT_EQ(none.GetColour(), *wxBLACK);
    picker->setPen(wxPen(*wxRED, 5, wxPENSTYLE_DOT_DASH));
    // Width 5 with the fifth style gives (5 - 1) * 5 + 4 = 24, the last of the 25 items.
    EXPECT_EQ(picker->GetSelection(), 24);
    const wxPen pen = picker->getPen();
    EXPECT_EQ(pen.GetWidth(), 5);
    EXPECT_EQ(pen.GetStyle(), wxPENSTYLE_DOT_DASH);
    EXPECT_EQ(pen.GetColour(), *wxBLACK) << "the colour is the caller's to set";
    EXPECT_EQ(pen.GetCap(), wxCAP_BUTT);
    EXPECT_EQ(pen.GetJoin(), wxJOIN_MITER);
    // The same sum gives (6 - 1) * 5 + 0 = 25, one past the list, so the first item is selected
    // instead. The earlier selection of 24 is not kept.
    picker->setPen(wxPen(*wxRED, 6, wxPENSTYLE_SOLID));
    EXPECT_EQ(picker->GetSelection(), 0);
}

TEST_F(ChartConfigurationTest, FontPickerChoosesFontAndColourInItsOwnDialog)
{
    wxDialog host(mainWindow, wxID_ANY, "fonts");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* picker = new wxeFontPickerCtrl(&host, wxNullFont);
    sizer->Add(picker, 0, wxALL, 5);
    host.SetSizerAndFit(sizer);
    EXPECT_EQ(picker->GetLabel(), "Null");
    EXPECT_EQ(picker->textColour, *wxBLACK);
    host.Show();
    settle();
    // Taken with the short label "Null", to be compared with the size after a large font has been
    // chosen.
    const wxSize small = host.GetClientSize();

    // Cancel keeps font and colour.
    whenShown<DlgFontColour>([&](DlgFontColour& dlg) {
        dlg.setColour(kBlue);
        dlg.EndModal(wxID_CANCEL);
    });
    picker->showFontDialog();
    EXPECT_EQ(picker->GetLabel(), "Null");
    EXPECT_EQ(picker->textColour, *wxBLACK);

    // OK takes both; the label names the font, and the shown window is refitted around it.
    const wxFont big(wxFontInfo(24).FaceName("DejaVu Sans"));
    whenShown<DlgFontColour>([&](DlgFontColour& dlg) {
        dlg.setFont(big);
        dlg.setColour(kBlue);
        tvltest::settleForShot();
        // The colour button shows the colour set.
        EXPECT_GT(tvltest::pixelsOfColour(tvltest::windowShot(&dlg, shot("font_colour_dialog.png")), kBlue), 500);
        dlgtest::press(dlg, wxID_OK);
    });
    picker->showFontDialog();
    EXPECT_EQ(picker->textColour, kBlue);
    EXPECT_EQ(picker->GetForegroundColour(), kBlue);
    EXPECT_EQ(picker->getSelectedFont().GetPointSize(), 24);
    // The face name is read back from the chosen font, because the system may substitute another
    // face for the one asked for.
    EXPECT_EQ(picker->GetLabel(), picker->getSelectedFont().GetFaceName() + ", 24");
    // The new size reaches the window through pending events, which have to run before it is
    // measured.
    settle();
    EXPECT_GT(host.GetClientSize().y, small.y);
    // Equal to the sizer's minimum, so the window fits its content exactly and has not merely
    // grown.
    EXPECT_EQ(host.GetClientSize(), host.GetSizer()->GetMinSize());
}
