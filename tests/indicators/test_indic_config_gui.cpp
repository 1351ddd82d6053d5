// The indicator configuration dialog on real indicators under the display: the parameters page
// and its messages, Reset, the page switch, the graphics page with the drawable dialog, and the
// series selector.
#include "../gui/program_driver.h"
#include "ct_basic_indicators.h"
#include "ct_color_scheme.h"
#include "ct_drawable_list.h"
#include "ct_indic_config_dlg.h"
#include "ct_indic_graphics.h"
#include "ct_indic_series_selector.h"
#include "ct_message_box.h"
#include "ct_series_id.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"
#include "ct_values.h"
#include "indicator_test_support.h"
#include "screenshot.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/filename.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tvltest::DialogDriver;
using tvltest::findChild;
using tvltest::indicator;
using tvltest::kindNamed;
using tvltest::intValue;
using tvltest::press;
using tvltest::realValue;
using tvltest::settle;

// Reads the 32-bit member without looking at the type of the value, so the index must belong to a
// whole-number parameter.
int intParam(const CtIndicator& ind, size_t i)
{
    return ind.getOptParams()[i].value.value.i32;
}

// The full flag creates missing parent folders and accepts a folder that is already there, so
// tests can call this in any order.
wxString shotPath(const char* name)
{
    const wxString shots = TVL_BINARY_DIR "/screenshots";
    wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return shots + "/" + name;
}

// SetSelection does not send an event, so the choice event is built and delivered by hand to make
// the page react as it does to a user. The assertions return from this helper alone; the calling
// step goes on after a failure.
void chooseByText(wxChoice* choice, const wxString& text)
{
    ASSERT_NE(choice, nullptr);
    const int index = choice->FindString(text);
    ASSERT_NE(index, wxNOT_FOUND) << text;
    choice->SetSelection(index);
    wxCommandEvent picked(wxEVT_CHOICE, choice->GetId());
    picked.SetEventObject(choice);
    picked.SetInt(index);
    choice->GetEventHandler()->ProcessEvent(picked);
}

// Replaces message boxes with a hook that records and answers them, and runs the configuration
// dialog with a step acting inside it. The tests can then check the exact messages and what was
// stored once the dialog has closed.
class ConfigDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hook refers to this fixture, so TearDown has to remove it before the fixture goes
        // away.
        setMessageBoxHook([this](const wxString& text, const wxString& caption, long style) {
            boxes.push_back({text, caption, style});
            // A question gets the answer set by the test, and a plain message gets OK. The answer
            // is looked up when the box appears, so a test can change it between two runs.
            return (style & wxYES_NO) ? answer : wxOK;
        });
    }
    void TearDown() override { setMessageBoxHook({}); }

    // Tells three outcomes apart: whether a dialog appeared at all, whether configure reported
    // acceptance, and whether the step ended with the dialog still open. The last one is how a
    // refused OK is recognised.
    struct Run {
        bool shown = false;
        bool accepted = false;
        bool leftOpen = false;
    };

    /// configure(7) with step acting inside the dialog; a dialog the step leaves open is cancelled.
    Run configure(CtIndicator* ind, const std::function<void(DlgIndicConfig&)>& step)
    {
        Run run;
        DialogDriver driver;
        driver.expect([&](wxDialog& dlg) {
            auto* config = dynamic_cast<DlgIndicConfig*>(&dlg);
            // Answering false tells the driver that this is not the dialog waited for; here that
            // is anything but the configuration dialog.
            if (!config)
                return false;
            run.shown = true;
            settle();
            step(*config);
            // A dialog still modal after the step was not closed by it, for example because OK was
            // refused. It has to be ended here, or the configure call below would not return.
            if (config->IsModal()) {
                run.leftOpen = true;
                config->EndModal(wxID_CANCEL);
            }
            return true;
        });
        // Blocks while the dialog is modal, and the step runs inside that time. The other fields
        // of run are therefore filled in before the result is assigned.
        run.accepted = ind->configure(7);
        return run;
    }

    /// Acts inside the next drawable dialog (a second driver: the first is busy with its step).
    static void whenDrawableDialog(DialogDriver& driver, const std::function<void(DlgGraphicConfigurator&)>& step)
    {
        // The step is captured by value because this function returns before the dialog opens; a
        // reference could point to a temporary that is already gone.
        driver.expect([step](wxDialog& dlg) {
            auto* config = dynamic_cast<DlgGraphicConfigurator*>(&dlg);
            if (!config)
                return false;
            settle();
            step(*config);
            // As with the outer dialog, a step that leaves this one open gets it cancelled, so the
            // page behind it can carry on.
            if (config->IsModal())
                config->EndModal(wxID_CANCEL);
            return true;
        });
    }

    static wxSpinCtrl* spin(DlgIndicConfig& dlg, size_t row)
    {
        // Gives null when the row holds another control, so a test has to ask for the control that
        // fits the parameter: a spin control for whole numbers, a text field for reals.
        return dynamic_cast<wxSpinCtrl*>(dlg.getParamsPage()->getControl(row));
    }
    static wxTextCtrl* text(DlgIndicConfig& dlg, size_t row)
    {
        return dynamic_cast<wxTextCtrl*>(dlg.getParamsPage()->getControl(row));
    }

    /// Clicks the tab of a page as a user does (changing the page from the program does not
    /// ask the pages on this toolkit).
    static void clickTab(wxNotebook* book, int page)
    {
        // An empty point doubles as "not found yet". The inner break leaves one row of the scan,
        // and the loop condition then ends the outer one.
        wxPoint at;
        for (int y = 2; y < 40 && at == wxPoint(); y += 4)
            for (int x = 2; x < book->GetSize().x; x += 4)
                if (book->HitTest(wxPoint(x, y)) == page) {
                    // The first hit lies at the tab's edge, so the click goes 6 pixels right and 4
                    // down from it, further into the tab.
                    at = wxPoint(x + 6, y + 4);
                    break;
                }
        ASSERT_NE(at, wxPoint()) << "tab " << page;
        wxUIActionSimulator sim;
        sim.MouseMove(book->ClientToScreen(at));
        sim.MouseClick();
        // Simulated input arrives as ordinary window events some time later. The short waits give
        // the click and its effects time to be handled before the test looks at the result.
        for (int i = 0; i < 10; ++i) {
            settle(2);
            wxMilliSleep(5);
        }
    }

    static wxButton* resetButton(DlgIndicConfig& dlg)
    {
        // Finds the button by its visible label, so renaming Reset makes this null.
        return dynamic_cast<wxButton*>(dlg.FindWindowByLabel("Reset"));
    }

    /// Types into the control as a user does and clicks OK, so the control loses the focus.
    static void typeAndClickOK(DlgIndicConfig& dlg, wxWindow* control, const std::string& typed)
    {
        wxUIActionSimulator sim;
        control->SetFocus();
        settle();
        // Aims 15 pixels from the left edge, at the text part of the control and away from the
        // arrows at the right of a spin control.
        sim.MouseMove(control->GetScreenPosition() + wxPoint(15, control->GetSize().y / 2));
        sim.MouseDblClick();
        settle();
        // Selects the whole old text so that what follows replaces it. The double click before it
        // may mark no more than one word or number.
        sim.KeyDown('A', wxMOD_CONTROL);
        sim.KeyUp('A', wxMOD_CONTROL);
        // Typing nothing must still leave the field empty, not holding the selected old text.
        sim.Char(WXK_DELETE);
        if (!typed.empty())
            sim.Text(typed.c_str());
        settle();
        // OK is clicked with the mouse and not triggered by an event, because the control must
        // lose the focus on the way. A spin control may rewrite its own text at that moment, which
        // is the situation under test.
        wxWindow* ok = dlg.FindWindow(wxID_OK);
        sim.MouseMove(ok->GetScreenPosition() + wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2));
        sim.MouseClick();
        for (int i = 0; i < 10; ++i) {
            settle(2);
            wxMilliSleep(5);
        }
    }

    struct Box {
        wxString text, caption;
        long style;
    };
    // Grows in the order in which the boxes appear, so back() is the latest message. A test that
    // runs several dialogs has to clear it or count across them.
    std::vector<Box> boxes;
    // Yes by default, so a reset goes through unless a test sets it to No.
    int answer = wxYES;
};

} // namespace

TEST_F(ConfigDialog, PagesTitleAndRowsFollowTheIndicator)
{
    CtObjectSmartPtr<TaLibIndicator> bbands = indicator("BBANDS");
    const Run run = configure(bbands.get(), [](DlgIndicConfig& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "BBANDS");
        ASSERT_EQ(dlg.getNotebook()->GetPageCount(), 2u);
        EXPECT_EQ(dlg.getNotebook()->GetPageText(0), "Parameters");
        EXPECT_EQ(dlg.getNotebook()->GetPageText(1), "Graphics");
        ASSERT_EQ(dlg.getParamsPage()->numRows(), 4u);
        // The rows follow the order of the optional parameters: the period is a spin control, the
        // deviation a text field with two decimals, and the average's type a choice.
        EXPECT_EQ(spin(dlg, 0)->GetValue(), 20);
        EXPECT_EQ(spin(dlg, 0)->GetMin(), 2);
        EXPECT_EQ(spin(dlg, 0)->GetMax(), 100000);
        EXPECT_EQ(text(dlg, 1)->GetValue(), "2.00");
        auto* type = dynamic_cast<wxChoice*>(dlg.getParamsPage()->getControl(3));
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->GetSelection(), 0);
        EXPECT_EQ(type->GetStringSelection(), "SMA");
        const wxImage parameters = tvltest::windowShot(&dlg, shotPath("indicator_config_parameters.png"));
        dlg.getNotebook()->SetSelection(1);
        const wxImage graphics = tvltest::windowShot(&dlg, shotPath("indicator_config_graphics.png"));
        // The other page shows, inside the notebook only.
        const wxRect changed = tvltest::differingRegion(parameters, graphics);
        // More than 1000 changed pixels show that the page really switched. The next check makes
        // sure that nothing outside the notebook was repainted differently.
        EXPECT_GT(changed.width * changed.height, 1000);
        EXPECT_TRUE(tvltest::placeInShot(dlg.getNotebook(), &dlg).Contains(changed));
    });
    EXPECT_TRUE(run.shown);
    EXPECT_TRUE(run.leftOpen);
    EXPECT_FALSE(run.accepted);

    // MACD's signal period and TRIX's period start at 2: one bar computes nothing.
    CtObjectSmartPtr<TaLibIndicator> macd = indicator("MACD");
    configure(macd.get(), [](DlgIndicConfig& dlg) {
        // Row 2 is the signal period, after the two others in the label MACD(12, 26, 9).
        EXPECT_EQ(spin(dlg, 2)->GetMin(), 2);
        EXPECT_EQ(spin(dlg, 2)->GetValue(), 9);
    });
    CtObjectSmartPtr<TaLibIndicator> trix = indicator("TRIX");
    configure(trix.get(), [](DlgIndicConfig& dlg) { EXPECT_EQ(spin(dlg, 0)->GetMin(), 2); });

    // Outputs without parameters: the graphics page alone.
    CtObjectSmartPtr<TaLibIndicator> trend = indicator("HT_TRENDLINE");
    configure(trend.get(), [](DlgIndicConfig& dlg) {
        EXPECT_EQ(dlg.getParamsPage(), nullptr);
        ASSERT_EQ(dlg.getNotebook()->GetPageCount(), 1u);
        EXPECT_EQ(dlg.getNotebook()->GetPageText(0), "Graphics");
    });

    // Nothing to configure: accepted without a dialog.
    CtObjectSmartPtr<CtIndicator> price(new CtPrice);
    // The step stays empty because it is not expected to run: shown must remain false while
    // configure still reports acceptance.
    const Run none = configure(price.get(), [](DlgIndicConfig&) {});
    EXPECT_FALSE(none.shown);
    EXPECT_TRUE(none.accepted);
}

TEST_F(ConfigDialog, TypedValuesOutsideTheRangesAreRefusedWithThePagesMessages)
{
    // Row is the position on the parameters page. For whole numbers, text that is no plain integer
    // gets the "whole number" message even when its value lies within the range, as 50.5 does; the
    // bounds matter just for integers such as 1, -3 or 250000.
    struct Case {
        const char* function;
        size_t row;
        const char* typed;
        const char* message;
    } cases[] = {
        {"SMA", 0, "1", "Value of Time Period cannot be less than 2.00"},
        {"SMA", 0, "250000", "Value of Time Period cannot be more than 100000.00"},
        {"MACD", 2, "1", "Value of Signal Period cannot be less than 2.00"},
        {"SMA", 0, "-3", "Value of Time Period cannot be less than 2.00"},
        {"SMA", 0, "abc", "Value of Time Period can only be a whole number."},
        {"SMA", 0, "", "Value of Time Period can only be a whole number."},
        {"SMA", 0, "1.5", "Value of Time Period can only be a whole number."},
        {"SMA", 0, "50.5", "Value of Time Period can only be a whole number."},
        {"SMA", 0, "1e400", "Value of Time Period can only be a whole number."},
        {"SMA", 0, "nan", "Value of Time Period can only be a whole number."},
        {"MACD", 2, "abc", "Value of Signal Period can only be a whole number."},
        {"BBANDS", 1, "abc", "Value of 'Deviations up' can only be a real number."},
        {"BBANDS", 1, "", "Value of 'Deviations up' can only be a real number."},
        {"BBANDS", 1, "1e400", "Value of 'Deviations up' can only be a real number."},
    };
    for (const Case& c : cases) {
        // All cases share one fixture, so messages from the previous case must go before the count
        // of one can mean anything.
        boxes.clear();
        CtObjectSmartPtr<TaLibIndicator> ind = indicator(c.function);
        // A copy and not a reference, since the later comparison needs the values as they were
        // before the dialog ran.
        const Corv_vector<CtOptParam> before = ind->getOptParams();
        wxWindow* focused = nullptr;
        wxWindow* control = nullptr;
        const Run run = configure(ind.get(), [&](DlgIndicConfig& dlg) {
            control = dlg.getParamsPage()->getControl(c.row);
            typeAndClickOK(dlg, control, c.typed);
            // The focus is read while the dialog is still open; after it closes, the focus says
            // nothing about the row.
            focused = wxWindow::FindFocus();
        });
        EXPECT_TRUE(run.leftOpen) << c.function << " " << c.typed;
        EXPECT_FALSE(run.accepted);
        // Exactly one message: losing the focus and pressing OK must not both complain about the
        // same text.
        EXPECT_EQ(boxes.size(), 1u) << c.function << " " << c.typed;
        // Skips to the next case, since boxes[0] would not be the one expected message. An
        // assertion would end the test and hide the results of the remaining cases.
        if (boxes.size() != 1u)
            continue;
        EXPECT_EQ(boxes[0].text, c.message) << c.function << " " << c.typed;
        EXPECT_EQ(boxes[0].caption, "Corvanta Tavelor Evra 2010");
        EXPECT_TRUE(boxes[0].style & wxICON_ERROR);
        EXPECT_TRUE(boxes[0].style & wxOK);
        EXPECT_TRUE(focused == control || (focused && focused->GetParent() == control)) << "focus on the row";
        // A refused OK must store none of the rows, not just leave out the wrong one, so the whole
        // parameter list is compared.
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(valueToDouble(ind->getOptParams()[i].value), valueToDouble(before[i].value)) << i;
    }
}

TEST_F(ConfigDialog, AfterTheMessageASpinRowStandsForTheBoundItShows)
{
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    const Run run = configure(sma.get(), [&](DlgIndicConfig& dlg) {
        typeAndClickOK(dlg, spin(dlg, 0), "1");
        ASSERT_EQ(boxes.size(), 1u);
        // The typed 1 is refused with a message, and the control then shows its lower bound of 2.
        // From here on that shown value counts, so the second OK is accepted without another
        // message.
        EXPECT_EQ(spin(dlg, 0)->GetTextValue(), "2");
        press(dlg, wxID_OK);
    });
    EXPECT_EQ(boxes.size(), 1u) << "a second OK takes what the row shows";
    EXPECT_TRUE(run.accepted);
    EXPECT_EQ(intParam(*sma, 0), 2);
}

TEST_F(ConfigDialog, AStepOfTheArrowsAfterBadTextIsTheUsersValue)
{
    // The control first reads "abc" as its lowest value and then steps: what it then shows is
    // the user's choice, not text of its own to be told apart from what was typed.
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    const Run run = configure(sma.get(), [&](DlgIndicConfig& dlg) {
        tvltest::typeText(spin(dlg, 0), "abc");
        wxUIActionSimulator sim;
        // The text abc counts as the minimum of 2 once the arrow key is used, and one step up
        // makes 3. The value stored at the end must be that 3, with no complaint about the earlier
        // text.
        sim.Char(WXK_UP);
        for (int i = 0; i < 6; ++i) {
            settle(2);
            wxMilliSleep(5);
        }
        EXPECT_EQ(spin(dlg, 0)->GetTextValue(), "3");
        press(dlg, wxID_OK);
    });
    // The text after the check is evaluated just on failure, when the list has at least one entry,
    // so front() is not called on an empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    EXPECT_TRUE(run.accepted);
    EXPECT_EQ(intParam(*sma, 0), 3);
}

TEST_F(ConfigDialog, OkStoresWhatWasTypedAndKeepsUntouchedRowsExact)
{
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    Run run = configure(sma.get(), [](DlgIndicConfig& dlg) {
        // Typing changes the period from its default of 30 to 50; both the stored value and the
        // label have to follow.
        tvltest::typeText(spin(dlg, 0), "50");
        press(dlg, wxID_OK);
    });
    EXPECT_TRUE(run.accepted);
    EXPECT_FALSE(run.leftOpen);
    EXPECT_EQ(intParam(*sma, 0), 50);
    EXPECT_EQ(sma->getLabel(), "SMA(50)");

    // Two decimals on screen do not round a stored 0.005 that nobody touched.
    CtObjectSmartPtr<TaLibIndicator> sar = indicator("SAR");
    // 0.005 appears as 0.01 with two decimals. Reading the field back would double the value, so
    // an untouched row must keep the stored number.
    ASSERT_EQ(sar->setOptParam(0, realValue(0.005)), 0);
    run = configure(sar.get(), [](DlgIndicConfig& dlg) {
        EXPECT_EQ(text(dlg, 0)->GetValue(), "0.01");
        // Changing the other row makes OK store something on this page, which shows that rows are
        // treated one by one.
        text(dlg, 1)->SetValue("0.3");
        press(dlg, wxID_OK);
    });
    EXPECT_TRUE(run.accepted);
    EXPECT_EQ(sar->getOptParams()[0].value.value.d, 0.005);
    EXPECT_EQ(sar->getOptParams()[1].value.value.d, 0.3);
}

TEST_F(ConfigDialog, AStoredPeriodTheLibraryRefusesIsShownAndExplained)
{
    // As a template may carry it: a one-bar TRIX, which computes nothing.
    CtObjectSmartPtr<TaLibIndicator> trix = indicator("TRIX");
    // setOptParam takes a period of 1 although the dialog's normal minimum is 2, so the page has
    // to cope with stored values outside its own range.
    ASSERT_EQ(trix->setOptParam(0, intValue(1)), 0);
    const Run run = configure(trix.get(), [](DlgIndicConfig& dlg) {
        EXPECT_EQ(spin(dlg, 0)->GetTextValue(), "1");
        EXPECT_EQ(spin(dlg, 0)->GetMin(), 1) << "widened to hold what is stored";
        // The wider range serves display alone. OK still measures the value against the real
        // minimum of 2, so it is refused and the stored 1 remains.
        press(dlg, wxID_OK);
    });
    EXPECT_TRUE(run.leftOpen);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Value of Time Period cannot be less than 2.00");
    EXPECT_EQ(intParam(*trix, 0), 1);
}

TEST_F(ConfigDialog, ResetThenCancelLeavesTheParameters)
{
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    ASSERT_EQ(sma->setOptParam(0, intValue(50)), 0);
    wxButton* reset = nullptr;
    Run run = configure(sma.get(), [&](DlgIndicConfig& dlg) {
        EXPECT_EQ(spin(dlg, 0)->GetValue(), 50);
        reset = resetButton(dlg);
        ASSERT_NE(reset, nullptr);
        // The click goes straight to the button's handler, so the question is asked and answered
        // by the hook before ProcessEvent returns and the new value can be read at once.
        wxCommandEvent click(wxEVT_BUTTON, reset->GetId());
        click.SetEventObject(reset);
        reset->GetEventHandler()->ProcessEvent(click);
        EXPECT_EQ(spin(dlg, 0)->GetValue(), 30) << "the defaults are shown";
        press(dlg, wxID_CANCEL);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Are you sure you want to reset indicator parameters?");
    EXPECT_TRUE(boxes[0].style & wxYES_NO);
    EXPECT_TRUE(boxes[0].style & wxICON_QUESTION);
    EXPECT_FALSE(run.accepted);
    // Reset changed what the controls show and not the indicator: the defaults of 30 would be
    // stored by OK, so after Cancel the 50 is still there.
    EXPECT_EQ(intParam(*sma, 0), 50);

    // Answered No, nothing is reset; Reset and OK stores the defaults.
    answer = wxNO;
    configure(sma.get(), [&](DlgIndicConfig& dlg) {
        wxCommandEvent click(wxEVT_BUTTON, resetButton(dlg)->GetId());
        // Calls the handler directly, without going through the button. With No as the answer the
        // row keeps 50, and configure then cancels the dialog that the step leaves open.
        dlg.onReset(click);
        EXPECT_EQ(spin(dlg, 0)->GetValue(), 50);
    });
    answer = wxYES;
    run = configure(sma.get(), [&](DlgIndicConfig& dlg) {
        wxCommandEvent click(wxEVT_BUTTON, resetButton(dlg)->GetId());
        dlg.onReset(click);
        press(dlg, wxID_OK);
    });
    EXPECT_TRUE(run.accepted);
    EXPECT_EQ(intParam(*sma, 0), 30);
}

TEST_F(ConfigDialog, LeavingTheParametersPageStoresThemOrStaysWhenTheyAreWrong)
{
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    const Run run = configure(sma.get(), [&](DlgIndicConfig& dlg) {
        auto* graphics = dlg.getGraphicsPage();
        ASSERT_NE(graphics, nullptr);
        // Column 1 of the list holds the description, which contains the indicator's label and
        // with it the period. That makes it a visible sign of whether the parameters were stored.
        EXPECT_EQ(graphics->getList()->GetItemText(0, 1), "Data= SMA(30)");

        tvltest::typeText(spin(dlg, 0), "1");
        // A real click on the tab is needed, because selecting the page from code would skip the
        // check that can veto the change.
        clickTab(dlg.getNotebook(), 1);
        EXPECT_EQ(dlg.getNotebook()->GetSelection(), 0) << "vetoed";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Value of Time Period cannot be less than 2.00");

        tvltest::typeText(spin(dlg, 0), "40");
        // With a valid 40 the change goes through. Leaving the page writes the period into the
        // indicator first, so the list can show SMA(40) straight away.
        clickTab(dlg.getNotebook(), 1);
        EXPECT_EQ(dlg.getNotebook()->GetSelection(), 1);
        EXPECT_EQ(graphics->getList()->GetItemText(0, 1), "Data= SMA(40)") << "the descriptions follow";
        press(dlg, wxID_CANCEL);
    });
    EXPECT_FALSE(run.accepted);
    // Stored when the page was left, kept though the dialog was cancelled.
    EXPECT_EQ(intParam(*sma, 0), 40);
}

TEST_F(ConfigDialog, GraphicsPageAddsModifiesRemovesAndReordersTheDrawables)
{
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    // A copy of the list, which keeps the old drawable alive. Its address therefore stays unique
    // and can be compared with the new drawable at the end.
    const CtDrawableVector before = sma->getDrawables(true);
    ASSERT_EQ(before.size(), 1u);
    // The driver of the configuration dialog is still busy with its own step when a drawable
    // dialog opens, so the nested dialogs need one of their own.
    DialogDriver inner;
    const Run run = configure(sma.get(), [&](DlgIndicConfig& dlg) {
        PanelIndicGraphicsConfigurator* page = dlg.getGraphicsPage();
        dlg.getNotebook()->SetSelection(1);
        wxListCtrl* list = page->getList();
        ASSERT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(list->GetItemText(0, 0), "Solid Line");
        EXPECT_EQ(page->selectedRow(), 0);
        auto* removeButton = dynamic_cast<wxButton*>(dlg.FindWindowByLabel("&Remove"));
        ASSERT_NE(removeButton, nullptr);
        EXPECT_FALSE(removeButton->IsEnabled()) << "the last drawable stays";
        // The Delete key must obey the same rule as the disabled button. The event is sent to the
        // list's target window, where real key presses arrive, and the single row has to survive
        // it.
        wxKeyEvent del(wxEVT_KEY_DOWN);
        del.m_keyCode = WXK_DELETE;
        wxWindow* area = list->GetTargetWindow();
        del.SetEventObject(area);
        area->GetEventHandler()->ProcessEvent(del);
        EXPECT_EQ(list->GetItemCount(), 1);

        // Add a horizontal line at 70: its dialog has the data page and the colour-scheme page.
        whenDrawableDialog(inner, [&](DlgGraphicConfigurator& g) {
            EXPECT_EQ(g.GetTitle(), "Configure Horizontal Line");
            ASSERT_EQ(g.getNotebook()->GetPageCount(), 2u);
            EXPECT_EQ(g.getNotebook()->GetPageText(0), "Horizontal Line");
            EXPECT_EQ(g.getNotebook()->GetPageText(1), "Color Scheme");
            auto* offset = findChild<wxTextCtrl>(g.getNotebook()->GetPage(0));
            ASSERT_NE(offset, nullptr);
            EXPECT_EQ(offset->GetValue(), "0.00");
            offset->SetValue("70");
            // The first OK is refused because a new drawable has no colour scheme yet. The dialog
            // stays open, so the step can choose one and press OK again.
            press(g, wxID_OK);
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes.back().text, "No Color Scheme selected.");
            chooseByText(findChild<PanelColorSchemeConfigurator>(&g)->getSchemeChoice(), "Uni Color Scheme");
            press(g, wxID_OK);
        });
        page->addDrawable(kindNamed("Horizontal Line"));
        ASSERT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetItemText(1, 0), "Horizontal Line");
        EXPECT_EQ(list->GetItemText(1, 1), "Offset= 70.00");
        EXPECT_EQ(page->selectedRow(), 1);
        EXPECT_TRUE(removeButton->IsEnabled());

        // A cancelled drawable dialog adds nothing.
        whenDrawableDialog(inner, [](DlgGraphicConfigurator& g) { press(g, wxID_CANCEL); });
        page->addDrawable(kindNamed("Histogram"));
        EXPECT_EQ(list->GetItemCount(), 2);

        wxCommandEvent click(wxEVT_BUTTON);
        // The handlers are called directly, with the event as a mere argument. Each move also
        // takes the selection along: up to row 0, then back to row 1.
        page->onMoveUp(click);
        EXPECT_EQ(list->GetItemText(0, 0), "Horizontal Line");
        EXPECT_EQ(page->selectedRow(), 0);
        page->onMoveDown(click);
        EXPECT_EQ(list->GetItemText(1, 0), "Horizontal Line");
        EXPECT_EQ(page->selectedRow(), 1);

        // Modify the line: a price colour scheme, its default colours.
        page->selectRow(0);
        whenDrawableDialog(inner, [&](DlgGraphicConfigurator& g) {
            chooseByText(findChild<PanelColorSchemeConfigurator>(&g)->getSchemeChoice(), "Price Color Scheme");
            g.getNotebook()->SetSelection(1);
            EXPECT_TRUE(tvltest::saveWindowShot(&g, shotPath("drawable_config_scheme.png")));
            press(g, wxID_OK);
        });
        page->onModify(click);
        // Atoms are compared through their numeric form; equal numbers mean the same name.
        EXPECT_EQ(unsigned(page->getDrawables()[0]->getColorScheme(false)->getName()),
                  unsigned(CtAtom("PriceColorScheme")));

        page->selectRow(0);
        // Removes the solid line the indicator began with, leaving the added horizontal line at 0.
        page->onRemove(click);
        ASSERT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(list->GetItemText(0, 0), "Horizontal Line");
        press(dlg, wxID_OK);
    });
    EXPECT_TRUE(run.accepted);
    const CtDrawableVector& after = sma->getDrawables(false);
    ASSERT_EQ(after.size(), 1u);
    // OK replaced the indicator's list with the working one: the remaining drawable is the added
    // line with its offset, not the one held before.
    EXPECT_EQ(describeDrawable(*after[0]), "Offset= 70.00");
    EXPECT_NE(after[0].get(), before[0].get());
}

TEST_F(ConfigDialog, CancelKeepsTheIndicatorsDrawableListButNotEditsOfItsDrawables)
{
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    // Holds the original line for the whole test, so it can be checked after the dialog whatever
    // the page did with its list.
    CtObjectSmartPtr<CtDrawable> line = sma->getDrawables(true)[0];
    DialogDriver inner;
    configure(sma.get(), [&](DlgIndicConfig& dlg) {
        PanelIndicGraphicsConfigurator* page = dlg.getGraphicsPage();
        whenDrawableDialog(inner, [](DlgGraphicConfigurator& g) {
            chooseByText(findChild<PanelColorSchemeConfigurator>(&g)->getSchemeChoice(), "Uni Color Scheme");
            press(g, wxID_OK);
        });
        page->addDrawable(kindNamed("Histogram"));
        EXPECT_EQ(page->getList()->GetItemCount(), 2);
        // Modify works on the drawable itself.
        page->selectRow(0);
        whenDrawableDialog(inner, [](DlgGraphicConfigurator& g) {
            chooseByText(findChild<PanelColorSchemeConfigurator>(&g)->getSchemeChoice(), "Price Color Scheme");
            press(g, wxID_OK);
        });
        wxCommandEvent click(wxEVT_BUTTON);
        // The working list and the indicator share this object. An accepted drawable dialog
        // changes it at once, and cancelling the outer dialog does not bring the old scheme back.
        page->onModify(click);

        // Reset on the graphics page: new defaults in the list.
        dlg.getNotebook()->SetSelection(1);
        dlg.onReset(click);
        EXPECT_EQ(boxes.back().text, "Are you sure you want to reset indicator graphics?");
        ASSERT_EQ(page->getList()->GetItemCount(), 1);
        // The working list now holds a newly made default, while the indicator still has the line
        // that was edited.
        EXPECT_NE(page->getDrawables()[0].get(), line.get());
        EXPECT_EQ(page->getList()->GetItemText(0, 1), "Data= SMA(30)");
        press(dlg, wxID_CANCEL);
    });
    // Neither the added histogram nor the reset reached the indicator: it still holds one
    // drawable, the same object as before. The scheme checked below is the one change that stays.
    ASSERT_EQ(sma->getDrawables(false).size(), 1u);
    EXPECT_EQ(sma->getDrawables(false)[0].get(), line.get());
    EXPECT_EQ(unsigned(line->getColorScheme(false)->getName()), unsigned(CtAtom("PriceColorScheme")));
}

TEST_F(ConfigDialog, DrawableDialogReportsEmptyAndWrongRows)
{
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    CtObjectSmartPtr<CtDrawable> mountain(newBoundDrawable(kindNamed("Mountain"), sma.get()));
    ASSERT_TRUE(mountain);
    // The dialog is built directly and not run modally, so the test can validate its pages one at
    // a time and look at the drawable in between.
    DlgGraphicConfigurator dlg(mountain.get(), sma.get(), nullptr);
    auto* data = findChild<CtIndicSeriesSelector>(dlg.getNotebook()->GetPage(0));
    auto* base = findChild<wxTextCtrl>(dlg.getNotebook()->GetPage(0));
    ASSERT_TRUE(data && base);
    EXPECT_EQ(data->GetStringSelection(), "SMA(30)");

    // Empties the choice, which was filled from the binding that newBoundDrawable made. The
    // message starts with the parameter's name, so the user can tell which row is meant.
    data->SetSelection(wxNOT_FOUND);
    EXPECT_FALSE(dlg.getNotebook()->GetPage(0)->Validate());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Cliff:No data source is selected.");
    data->SetSelection(0);
    base->SetValue("x");
    EXPECT_FALSE(dlg.getNotebook()->GetPage(0)->Validate());
    EXPECT_EQ(boxes.back().text, "Base:Value can only be a number.");
    base->SetValue("12.5");
    // A successful Validate also writes the rows into the drawable, which is why the description
    // already shows the base of 12.50 without any OK.
    EXPECT_TRUE(dlg.getNotebook()->GetPage(0)->Validate());
    EXPECT_EQ(describeDrawable(*mountain), "Cliff= SMA(30), Base= 12.50");

    // A scheme with a series of its own: left empty, the page is shown and the parameter named.
    dlg.getNotebook()->SetSelection(0);
    auto* schemes = findChild<PanelColorSchemeConfigurator>(&dlg);
    // Choosing this scheme builds controls for its colours and for its own series. The series
    // starts without a source, so validation has something to refuse.
    chooseByText(schemes->getSchemeChoice(), "SAR Color Scheme");
    EXPECT_NE(findChild<wxColourPickerCtrl>(schemes), nullptr);
    EXPECT_FALSE(schemes->Validate());
    EXPECT_EQ(boxes.back().text, "SAR Series:No data source is selected.");
    // Page 0 was in front before the call. The failed validation brings page 1 forward, so the
    // user sees the row that the message is about.
    EXPECT_EQ(dlg.getNotebook()->GetSelection(), 1);
    findChild<CtIndicSeriesSelector>(schemes)->SetSelection(0);
    EXPECT_TRUE(schemes->Validate());
    CtColorScheme* scheme = mountain->getColorScheme(false);
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(unsigned(scheme->getName()), unsigned(CtAtom("SarColorScheme")));
    // The scheme's series is now bound to the same indicator, which shows that the selector's
    // choice reached the scheme and not just the drawable.
    EXPECT_EQ(scheme->getSeries(scheme->getParamInfos()[0].key).indicator.get(), sma.get());
}

TEST(SeriesSelector, ListsOutputsAsTheChartLabelsThem)
{
    wxFrame frame(nullptr, wxID_ANY, "selector");
    CtObjectSmartPtr<TaLibIndicator> macd = indicator("MACD");
    // The frame is the parent and deletes its child windows, so the selectors are created with new
    // and not freed here.
    CtIndicSeriesSelector* selector = new CtIndicSeriesSelector(&frame);
    EXPECT_TRUE(selector->getSelectedSeries().isInvalid());
    // Null is accepted and adds no rows: the count below is just MACD's three outputs.
    selector->addIndicator(nullptr);
    selector->addIndicator(macd.get());
    ASSERT_EQ(selector->GetCount(), 3u);
    const char* labels[] = {"MACD(12, 26, 9).MACD", "MACD(12, 26, 9).MACDSignal", "MACD(12, 26, 9).MACDHist"};
    for (unsigned i = 0; i < 3; ++i) {
        EXPECT_EQ(selector->GetString(i), labels[i]);
        // Each row packs two numbers: the output index above bit 16 and the indicator's position
        // below it. MACD is the first indicator, so its third output carries 2 shifted by 16,
        // which is 131072.
        EXPECT_EQ(wxUIntPtr(selector->GetClientData(i)), wxUIntPtr(i) << 16);
    }

    selector->selectSeries(makeIndicatorSeriesId(macd.get(), 2));
    EXPECT_EQ(selector->GetSelection(), 2);
    // Turns the packed number of the selected row back into an indicator and an output index, the
    // reverse of selectSeries.
    const CtSeriesId picked = selector->getSelectedSeries();
    EXPECT_EQ(picked.indicator.get(), macd.get());
    EXPECT_EQ(picked.outputIndex, 2);
    // Price columns and constants have no indicator: the selection stays.
    selector->selectSeries(CtSeriesId(eClose, nullptr, -1, 0.0));
    selector->selectSeries(CtSeriesId(eConstant, nullptr, -1, 5.0));
    EXPECT_EQ(selector->GetSelection(), 2);

    // The same indicator twice: its outputs twice, the first copy chosen.
    CtObjectSmartPtr<TaLibIndicator> sma = indicator("SMA");
    CtIndicSeriesSelector* twice = new CtIndicSeriesSelector(&frame);
    twice->addIndicator(sma.get());
    twice->addIndicator(sma.get());
    ASSERT_EQ(twice->GetCount(), 2u);
    EXPECT_EQ(twice->GetString(0), "SMA(30)");
    // The second copy has position 1 and output 0, which packs to plain 1. The labels are the
    // same, so this number is what tells the two rows apart.
    EXPECT_EQ(wxUIntPtr(twice->GetClientData(1)), wxUIntPtr(1));
    // A series id names the indicator and not its position, so both rows fit it. The search has to
    // stop at the first.
    twice->selectSeries(makeIndicatorSeriesId(sma.get(), 0));
    EXPECT_EQ(twice->GetSelection(), 0);
}
