// The indicator selector over the real registry under the display: its pages, Explain, OK and
// Cancel, and what selectIndicator hands back.
#include "../gui/app_fixture.h"
#include "../gui/program_driver.h"
#include "ct_indic_config_dlg.h"
#include "ct_indicator_registry.h"
#include "ct_indicator_selector_dlg.h"
#include "ct_message_box.h"
#include "ct_talib_indicator.h"
#include "screenshot.h"

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tvltest::DialogDriver;
using tvltest::press;
using tvltest::settle;
using Names = std::vector<std::string>;

// Compared exactly, with no tolerance, so it has to equal the band colour the selector's lists
// use.
const wxColour kBand(255, 230, 230);

// Each test gets its own application with the catalog indicators registered. Message boxes are
// recorded and answered with OK instead of waiting for a user.
class IndicatorSelector : public ::testing::Test {
protected:
    void SetUp() override
    {
        addTaLibIndicators(app->indicatorRegistry());
        setMessageBoxHook([this](const wxString& text, const wxString&, long) {
            boxes.push_back(text);
            return wxOK;
        });
    }
    void TearDown() override
    {
        // The dialog is a shared instance that remembers its page and row, so it is dropped here
        // to keep one test's choice out of the next. TearDown runs before the members are
        // destroyed, so app still exists at this point.
        DlgIndicatorSelector::discardInstance();
        // The hook captures this and would dangle once the fixture is gone.
        setMessageBoxHook({});
    }

    // Returns the cells from top to bottom as displayed, so comparing the result checks the sort
    // order as well as the content.
    static Names column(const CtIndicatorSelectionPanel& page, int col)
    {
        Names out;
        wxListCtrl* list = page.getList();
        for (long r = 0; r < list->GetItemCount(); ++r)
            out.push_back(list->GetItemText(r, col).ToStdString());
        return out;
    }

    // Page 0 is "All" and page g + 1 belongs to group g. The result is null if the page is of
    // another class.
    static CtIndicatorSelectionPanel* page(DlgIndicatorSelector& dlg, size_t i)
    {
        return dynamic_cast<CtIndicatorSelectionPanel*>(dlg.getNotebook()->GetPage(i));
    }

    // The search starts at the first row and matches the whole label, not a prefix; a name that is
    // not listed gives -1.
    static long rowOf(const CtIndicatorSelectionPanel& p, const char* name)
    {
        return p.getList()->FindItem(-1, name);
    }

    /// The selector answered by choosing name on the "All" page and pressing OK.
    static DialogDriver::Step choose(const char* name)
    {
        // The step captures the pointer, not the text, so name must outlive the driver's use of
        // it; the callers pass literals. A dialog of another class is declined with false before
        // anything in it is touched.
        return [name](wxDialog& dlg) {
            auto* selector = dynamic_cast<DlgIndicatorSelector*>(&dlg);
            if (!selector)
                return false;
            // OK works on the page in front, so "All" is brought up before the row is selected; a
            // row selected on a hidden page would not count.
            selector->getNotebook()->SetSelection(0);
            CtIndicatorSelectionPanel* all = page(*selector, 0);
            all->selectRow(rowOf(*all, name));
            press(dlg, wxID_OK);
            return true;
        };
    }

    tvltest::ScopedCtApp app;
    // The message texts in the order shown; titles and styles are dropped.
    std::vector<wxString> boxes;
};

} // namespace

TEST_F(IndicatorSelector, AllPageListsEveryRegisteredIndicatorSortedAndGroupsTheirOwn)
{
    DlgIndicatorSelector* dlg = DlgIndicatorSelector::instance();
    EXPECT_EQ(dlg->GetTitle(), "Select Indicator");
    Corv_vector<CtAtom> groups;
    app->getIndicatorGroups(groups);
    // Fatal on mismatch, because the loop below indexes pages by g + 1 and would run past the last
    // one.
    ASSERT_EQ(dlg->getNotebook()->GetPageCount(), groups.size() + 1);
    EXPECT_EQ(dlg->getNotebook()->GetPageText(0), "All");

    Names every;
    for (size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(dlg->getNotebook()->GetPageText(g + 1), wxString(groups[g]));
        Corv_vector<CtAtom> names;
        app->getIndicatorNames(groups[g], names);
        Names expected;
        for (const CtAtom& n : names)
            expected.push_back(std::string(n));
        // The registry's own order is not relied on; the page is expected in plain string order,
        // capitals before small letters.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(column(*page(*dlg, g + 1), 0), expected) << std::string(groups[g]);
        every.insert(every.end(), expected.begin(), expected.end());
    }
    // Joining sorted groups does not give a sorted whole: {A, C} and {B} join to A, C, B. Nothing
    // is deduplicated, so a name in two groups would be expected twice on "All".
    std::sort(every.begin(), every.end());
    CtIndicatorSelectionPanel* all = page(*dlg, 0);
    // Keeps an almost empty registry from passing with two equally empty lists, and guarantees the
    // three rows looked at below.
    ASSERT_GT(every.size(), 50u);
    EXPECT_EQ(column(*all, 0), every);
    EXPECT_EQ(all->getList()->GetItemText(rowOf(*all, "SMA"), 1), "Simple Moving Average");
    EXPECT_EQ(column(*all, 0).size(), every.size());

    // Bands counted from the last row.
    const long count = all->getList()->GetItemCount();
    // With 100 rows, 99 and 97 carry the band and 98 does not.
    EXPECT_EQ(all->getList()->GetItemBackgroundColour(count - 1), kBand);
    EXPECT_NE(all->getList()->GetItemBackgroundColour(count - 2), kBand);
    EXPECT_EQ(all->getList()->GetItemBackgroundColour(count - 3), kBand);
    EXPECT_EQ(DlgIndicatorSelector::instance(), dlg) << "one dialog for the run";
}

TEST_F(IndicatorSelector, ExplainNeedsASelectedRowAndOkWithoutOneComplains)
{
    DlgIndicatorSelector* dlg = DlgIndicatorSelector::instance();
    DialogDriver driver;
    bool stayedOpen = false;
    // The step runs while selectIndicator below is showing the dialog, so the locals it captures
    // by reference are still alive.
    driver.expect([&](wxDialog& d) {
        if (&d != dlg)
            return false;
        EXPECT_FALSE(dlg->getExplainButton()->IsEnabled());
        press(d, wxID_OK);
        // Recorded here because the modal state can be seen only while the dialog is up; it is
        // asserted after selectIndicator returns.
        stayedOpen = d.IsModal();
        CtIndicatorSelectionPanel* all = page(*dlg, 0);
        all->selectRow(rowOf(*all, "RSI"));
        EXPECT_TRUE(dlg->getExplainButton()->IsEnabled());
        const wxImage shot = tvltest::windowShot(dlg, TVL_BINARY_DIR "/screenshots/indicator_selector.png");
        // The chosen row shows selected: a row's width in the selection colour, in the list.
        const wxRect list = tvltest::placeInShot(all->getList(), dlg);
        const wxColour selected = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        // Asks for the equivalent of ten full pixel rows: a list 400 wide needs more than 4000
        // matching pixels, which selected text or a thin border would not reach.
        EXPECT_GT(tvltest::pixelsOfColour(shot, list, selected, 8), list.width * 10);
        // A page without a selected row disables it again; a row on another page does not count.
        dlg->getNotebook()->SetSelection(2);
        settle();
        EXPECT_FALSE(dlg->getExplainButton()->IsEnabled());
        press(d, wxID_OK);
        EXPECT_TRUE(d.IsModal());
        press(d, wxID_CANCEL);
        return true;
    });
    EXPECT_FALSE(DlgIndicatorSelector::selectIndicator());
    EXPECT_TRUE(stayedOpen);
    // One box for each OK pressed without a row: first on the fresh dialog, then on page 2, where
    // the "RSI" row of "All" does not help.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Please select an indicator to continue");
}

TEST_F(IndicatorSelector, ACancelledConfigurationReturnsNothingAndFreesTheClone)
{
    CtIndicator* prototype = app->getIndicator(CtAtom("SMA"));
    // Taken before the selector has chosen anything, so the single extra reference found later is
    // the selector's hold on its choice.
    const unsigned refs = prototype->numRefs();
    DialogDriver selector, config;
    selector.expect(choose("SMA"));
    bool configured = false;
    config.expect([&](wxDialog& d) {
        auto* dlg = dynamic_cast<DlgIndicConfig*>(&d);
        if (!dlg)
            return false;
        // Shows that the configuration dialog was reached; otherwise an empty result could come
        // from the selector step failing.
        configured = true;
        // Parameters and graphics both touched, then cancelled.
        tvltest::typeText(dlg->getParamsPage()->getControl(0), "50");
        press(d, wxID_CANCEL);
        return true;
    });
    EXPECT_FALSE(DlgIndicatorSelector::selectIndicator());
    EXPECT_TRUE(configured);
    // The selector keeps its last choice; the clone is gone (the sanitizer build checks it is
    // freed once).
    EXPECT_EQ(prototype->numRefs(), refs + 1);
    EXPECT_EQ(DlgIndicatorSelector::instance()->getSelectedIndicator(), prototype);
    // The default period is still there, so the typed 50 went to the clone and did not reach the
    // prototype.
    EXPECT_EQ(prototype->getOptParams()[0].value.value.i32, 30);

    // Cancel in the selector itself: nothing either.
    selector.expect([](wxDialog& d) {
        if (!dynamic_cast<DlgIndicatorSelector*>(&d))
            return false;
        press(d, wxID_CANCEL);
        return true;
    });
    EXPECT_FALSE(DlgIndicatorSelector::selectIndicator());
}

TEST_F(IndicatorSelector, OkGivesAConfiguredCloneAndTheNextUseShowsTheSameRow)
{
    CtIndicator* prototype = app->getIndicator(CtAtom("SMA"));
    DialogDriver selector, config;
    selector.expect(choose("SMA"));
    config.expect([](wxDialog& d) {
        auto* dlg = dynamic_cast<DlgIndicConfig*>(&d);
        if (!dlg)
            return false;
        tvltest::typeText(dlg->getParamsPage()->getControl(0), "50");
        press(d, wxID_OK);
        return true;
    });
    CtObjectSmartPtr<CtIndicator> chosen = DlgIndicatorSelector::selectIndicator();
    ASSERT_TRUE(chosen);
    EXPECT_NE(chosen.get(), prototype);
    // The label carries the parameters, so it shows that the typed period arrived in the returned
    // clone.
    EXPECT_EQ(chosen->getLabel(), "SMA(50)");
    EXPECT_EQ(prototype->getLabel(), "SMA(30)") << "the registry's prototype is never changed";
    EXPECT_EQ(chosen->getDrawables(false).size(), 1u);

    // Return in a list acts as OK; the dialog comes back on the page and row left.
    DlgIndicatorSelector* dlg = DlgIndicatorSelector::instance();
    long row = -1;
    selector.expect([&](wxDialog& d) {
        if (&d != dlg)
            return false;
        dlg->getNotebook()->SetSelection(3);
        CtIndicatorSelectionPanel* p = page(*dlg, 3);
        // The last row of a later page cannot be mistaken for a default position when the dialog
        // is shown again.
        row = p->getList()->GetItemCount() - 1;
        p->selectRow(row);
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_RETURN;
        // Key presses arrive at the list's inner window, so the event goes there. ProcessEvent
        // handles it at once, before the step returns.
        wxWindow* area = p->getList()->GetTargetWindow();
        key.SetEventObject(area);
        area->GetEventHandler()->ProcessEvent(key);
        return true;
    });
    config.expect([](wxDialog& d) {
        if (!dynamic_cast<DlgIndicConfig*>(&d))
            return false;
        press(d, wxID_CANCEL);
        return true;
    });
    EXPECT_FALSE(DlgIndicatorSelector::selectIndicator());
    // The step has filled in row by now. Cancelling the configuration gave no indicator, but the
    // selector still holds the one chosen.
    const wxString name = page(*dlg, 3)->getList()->GetItemText(row, 0);
    EXPECT_EQ(wxString(dlg->getSelectedIndicator()->getName()), name);

    bool same = false;
    selector.expect([&](wxDialog& d) {
        if (&d != dlg)
            return false;
        // Both the page and its selected row must have survived; the indicator is compared by
        // address with the registry's prototype.
        same = dlg->getNotebook()->GetSelection() == 3 && page(*dlg, 3)->getSelectedIndicator().get() ==
                                                                  app->getIndicator(CtAtom(name));
        press(d, wxID_CANCEL);
        return true;
    });
    EXPECT_FALSE(DlgIndicatorSelector::selectIndicator());
    EXPECT_TRUE(same);
}

TEST_F(IndicatorSelector, ADoubleClickOnARowActsAsOk)
{
    DialogDriver selector, config;
    selector.expect([](wxDialog& d) {
        auto* dlg = dynamic_cast<DlgIndicatorSelector*>(&d);
        if (!dlg)
            return false;
        dlg->getNotebook()->SetSelection(0);
        CtIndicatorSelectionPanel* all = page(*dlg, 0);
        settle();
        const long row = rowOf(*all, "ADX");
        wxRect rect;
        // Nothing scrolls the list, so the row has to be in view already for its rectangle to be a
        // place to click.
        all->getList()->GetItemRect(row, rect);
        wxUIActionSimulator sim;
        // The simulator moves the real pointer and takes screen coordinates. The target is 20
        // pixels into the row at half its height, so 9 pixels down in a row 18 high.
        sim.MouseMove(all->getList()->ClientToScreen(rect.GetPosition() + wxPoint(20, rect.height / 2)));
        sim.MouseDblClick();
        // The clicks come back through the window system, so events are handled over ten rounds
        // with at least 50 ms of waiting in total.
        for (int i = 0; i < 10; ++i) {
            settle(2);
            wxMilliSleep(5);
        }
        // If the double click did nothing, closing the dialog here makes the test fail at the
        // check of chosen instead of hanging in the modal loop.
        if (d.IsModal())
            d.EndModal(wxID_CANCEL);
        return true;
    });
    wxString configured;
    config.expect([&](wxDialog& d) {
        auto* dlg = dynamic_cast<DlgIndicConfig*>(&d);
        if (!dlg)
            return false;
        configured = d.GetTitle();
        press(d, wxID_OK);
        return true;
    });
    CtObjectSmartPtr<CtIndicator> chosen = DlgIndicatorSelector::selectIndicator();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(wxString(chosen->getName()), "ADX");
    EXPECT_EQ(configured, "ADX");
    // No complaint about a missing row, so the double click had selected the row before acting as
    // OK.
    EXPECT_TRUE(boxes.empty());
}
