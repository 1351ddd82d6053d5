// The price-history editor as a user meets it: real windows under the display over a real
// history database, opened from a chart and from the main window, its quote and split
// dialogs, and the split list beside it while the editor is modal.
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_config.h"
#include "ct_chart_menu.h"
#include "ct_chart_view.h"
#include "ct_symbol_selector_dlg.h"
#include "ct_utils.h"
#include "ct_zone.h"
#include "dialog_fixture.h"
#include "dlg_price_history.h"
#include "dlg_quote.h"
#include "dlg_split.h"
#include "dlg_split_details.h"
#include "screenshot.h"
#include "wnd_hist_list_ctrl.h"
#include "wnd_top_frame.h"
#include "../plugins/msformat/ms_fixture.h"
#include "../plugins/tvldb/tvldb_test_support.h"

#include <wx/datectrl.h>
#include <wx/mdi.h>
#include <wx/settings.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cmath>
#include <string>

namespace {

using dlgtest::press;

// Opens the price-history editor and its quote, split and split-list dialogs as real windows and
// works them from inside their modal loops. ShowModal() blocks the test, so a Script timer carries
// out the steps: it waits for a dialog, fills it in, presses a button and moves on. The fixture
// stores 40 bars whose price halves at bar 24, which gives the split detection something to find.
// Results are read from the list controls, the recorded message boxes, the database file and, for
// colours and candles, screenshots.
constexpr unsigned kBars = 40;
constexpr unsigned kSplitBar = 24; // the first bar at half the price

// Weekday bars from Monday 2024-01-01: a gentle wave around 100, then around 50 from the
// split bar on, with a gap between the last bar before it and the split bar.
CtPriceHistory* makeBars()
{
    // The caller takes ownership; SetUp() puts the result into a smart pointer.
    auto* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(kBars);
    int64 day = CtUtils::daysFromCivil(2024, 1, 1);
    for (unsigned i = 0; i < kBars; ++day) {
        // Day 0 is Thursday 1970-01-01, so (day + 4) % 7 is 0 on Sundays and 6 on Saturdays. The
        // loop header advances day, while i moves just when a bar is written. Five bars make a
        // week: bar 20 is Monday 29 January, and the split bar 24 is Friday 2 February.
        const int weekday = int((day + 4) % 7);
        if (weekday == 0 || weekday == 6)
            continue;
        const double level = i < kSplitBar ? 100 : 50;
        // The wave stays within 2 percent of its level and the open lies half a percent of the
        // level below the close. So every bar rises, and the step from about 100 to about 50 is
        // far larger than any other move.
        const double c = level * (1 + 0.02 * std::sin(i / 3.0));
        h->timestamp()[i] = CtUtils::dailyTimestamp(CtUtils::civilFromDays(day));
        h->open()[i] = c - level * 0.005;
        h->high()[i] = c + level * 0.01;
        h->low()[i] = c - level * 0.01;
        h->close()[i] = c;
        h->volume()[i] = 1000 + 10 * i;
        ++i;
    }
    return h;
}

wxString dateText(int64 stamp)
{
    // Builds the expected text from the bar's calendar date, not from the raw stamp, so the time
    // zone cannot shift the day. wxDateTime counts months from 0, hence the - 1.
    const CtCalendarDate d = CtUtils::barDate(stamp);
    return wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year).Format("%x");
}

/// The largest run of rows without a candle body between the highest and the lowest candle in
/// the view's main zone, as a share of the rows from the one to the other; -1 without candles.
double largestGapBetweenCandles(wxWindow* shotOf, CtChartView* view)
{
    const wxImage shot = tvltest::windowShot(shotOf);
    const CtZone* zone = view->getChart()->getMainZone();
    const wxPoint at = tvltest::placeInShot(view, shotOf).GetPosition();
    // The zone's origin is relative to the chart's content, so the scroll position is taken off to
    // reach the row in the picture.
    const int top = at.y + zone->getOrigin().y - view->vertScroll().pos;
    const wxColour up = gChartAllConfig.priceObj.candleUpColor, down = gChartAllConfig.priceObj.candleDownColor;
    int first = -1, last = -1, gap = 0, run = 0;
    for (int y = top; y < top + zone->getHeight(); ++y) {
        const wxRect row(at.x + zone->getOrigin().x, y, zone->getWidth(), 1);
        // A row with neither candle colour lengthens the current run. The first coloured row drops
        // the run above it, and a run below the last one is not counted. With candles in rows 10
        // to 12 and 20 to 21 the gap is 7 rows and the result 7 / (21 - 10), about 0.64.
        if (tvltest::pixelsOfColour(shot, row, up) + tvltest::pixelsOfColour(shot, row, down) == 0) {
            ++run;
            continue;
        }
        if (first < 0)
            first = y;
        else
            gap = std::max(gap, run);
        last = y;
        run = 0;
    }
    // A single coloured row also gives -1, since its height of 0 cannot be divided by.
    return first < 0 || last == first ? -1.0 : double(gap) / (last - first);
}

/// The modal dialog of that class on the screen, or null.
template <class T>
T* modal()
{
    // An editor stays modal while a quote dialog is open above it, so the search goes by class and
    // not by which dialog is on top.
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* dlg = dynamic_cast<T*>(w); dlg && dlg->IsModal() && dlg->IsShown())
            return dlg;
    return nullptr;
}

/// Acts on the windows from inside whatever modal loop runs, one step after the other: a step
/// returns true when it is done. A step never shows a modal dialog itself (it would never
/// return): it leaves that to CallAfter, and the next step finds the dialog.
class Script : public wxTimer {
public:
    using Step = std::function<bool()>;
    // Keeps the pointer to the name, not a copy, so the name has to outlive the script; string
    // literals do. Returns the script itself so that calls can be chained.
    Script& then(const char* what, Step step)
    {
        steps.push_back({what, std::move(step)});
        return *this;
    }
    // The timer repeats every 20 ms. It goes on after the last step, when Notify() returns at
    // once.
    void start() { Start(20); }
    void Notify() override
    {
        // A step may let events run, for instance while it settles the screen for a shot, and the
        // timer can then fire again. The flag keeps the same step from being entered twice.
        if (running || at >= steps.size())
            return;
        running = true;
        const bool done = steps[at].second();
        running = false;
        if (done) {
            ++at;
            // A step that returns false is tried again on the next tick, so its code before that
            // return runs repeatedly. After 501 failed tries, at least ten seconds, the script
            // gives up. The count starts anew for the next step.
            waited = 0;
        } else if (++waited > 500) {
            // Kept for the test to compare with "" after the modal loop. Setting at to the end
            // makes done() true as well, so failedAt is what tells a timeout from success.
            failedAt = steps[at].first;
            at = steps.size();
            // Unwind every modal loop so that the test can report instead of hanging.
            for (auto w = wxTopLevelWindows.rbegin(); w != wxTopLevelWindows.rend(); ++w)
                if (auto* dlg = dynamic_cast<wxDialog*>(*w); dlg && dlg->IsModal())
                    dlg->EndModal(wxID_CANCEL);
        }
    }
    bool done() const { return at >= steps.size(); }
    std::string failedAt;

private:
    std::vector<std::pair<const char*, Step>> steps;
    std::size_t at = 0;
    int waited = 0;
    bool running = false;
};

/// A real click at the centre of a window's rectangle (screen coordinates) through the X server,
/// so that the toolkit's own rules of modal grabs decide who gets it.
void clickAt(const wxPoint& screen)
{
    wxUIActionSimulator sim;
    // Arrive from outside, as a hand on the mouse does: the toolkit's crossing events come first.
    sim.MouseMove(screen - wxPoint(40, 40));
    tvltest::settleForShot();
    sim.MouseMove(screen);
    tvltest::settleForShot();
    sim.MouseClick();
}

// Gives each test a history database with IBM, which has the 40 bars, and NEW, which has none. The
// copy in bars stays as it was stored, so tests compare edited results with it.
class PriceHistoryEditor : public dlgtest::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        db = historyDatabase({{"US.NYSE.STOCK", {{"IBM", "International Business Machines"}, {"NEW", "No bars"}}}});
        ASSERT_TRUE(db);
        CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NYSE.STOCK"));
        security = category->getSecurity("IBM");
        fresh = category->getSecurity("NEW");
        bars = makeBars();
        ASSERT_EQ(security->storePriceHistory(bars), 0);
        // Questions are answered Yes, everything else OK.
        setMessageBoxHook([this](const wxString& text, const wxString& caption, long style) {
            boxes.push_back({text, caption, style});
            return (style & wxYES_NO) ? wxYES : wxOK;
        });
    }
    void TearDown() override
    {
        CtSymbolSelectorDlg::discardInstance();
        DialogTest::TearDown();
    }

    /// The closes stored in the file now.
    std::vector<double> storedCloses() const
    {
        // Reads through the security again on each call, so the result shows what was stored and
        // not what the editor holds. The closes are copied out before the history is released.
        CtObjectSmartPtr<CtPriceHistory> h(security->getPriceHistory(Ct::eDaily, 0, 0));
        return h ? std::vector<double>(h->close(), h->close() + h->numBars()) : std::vector<double>();
    }

    /// Runs the script inside the editor's modal loop; the editor is closed with Cancel (and any
    /// question answered Yes) when the script leaves it open.
    void runEditor(DlgPriceHistory& editor, Script& script)
    {
        // Appends the closing step to the caller's script, so a script serves for one run. Cancel
        // is pressed through CallAfter because it may ask a question, and the step should be over
        // by then. A step that already closed the editor leaves nothing to do here.
        script.then("leave", [&] {
            if (editor.IsModal())
                editor.CallAfter([&] { press(editor, wxID_CANCEL); });
            return true;
        });
        script.start();
        editor.ShowModal();
        // Reported after the loop has ended; a timeout names the step that did not finish.
        EXPECT_EQ(script.failedAt, "");
    }

    CtDatabase* db = nullptr;
    CtObjectSmartPtr<CtSecurity> security;
    CtObjectSmartPtr<CtSecurity> fresh;
    CtObjectSmartPtr<CtPriceHistory> bars;
};

} // namespace

TEST_F(PriceHistoryEditor, ListsTheBarsNewestFirstInTheirColours)
{
    DlgPriceHistory editor(security->getId(), nullptr);
    Script script;
    script.then("look", [&] {
        WndHistListCtrl* list = editor.getList();
        EXPECT_EQ(editor.GetTitle(), "IBM");
        EXPECT_EQ(list->GetItemCount(), long(kBars));
        EXPECT_EQ(list->GetColumnCount(), 6);
        const unsigned newest = kBars - 1;
        // Row r shows bar 39 - r, so row 0 is bar 39 and row 39 is bar 0. Columns 0, 4 and 5 are
        // the date, the close and the volume.
        EXPECT_EQ(list->GetItemText(0, 0), dateText(bars->timestamp()[newest]));
        EXPECT_EQ(list->GetItemText(0, 4), wxString::Format("%4.4lf", bars->close()[newest]));
        EXPECT_EQ(list->GetItemText(0, 5), wxString::Format("%.0lf", bars->volume()[newest]));
        EXPECT_EQ(list->GetItemText(long(kBars) - 1, 0), dateText(bars->timestamp()[0]));
        // The list asks for its texts by row and column, so a column past the sixth and a row past
        // the last bar have to be answered with an empty text.
        EXPECT_EQ(list->OnGetItemText(0, 6), "");
        EXPECT_EQ(list->OnGetItemText(long(kBars), 1), "") << "a row past the end has no text";
        for (long r = 0; r < list->GetItemCount(); ++r) {
            const unsigned i = kBars - 1 - unsigned(r);
            const wxColour want = bars->close()[i] > bars->open()[i] ? wxColour(170, 255, 170) : wxColour(255, 170, 170);
            EXPECT_EQ(list->OnGetItemAttr(r)->GetBackgroundColour(), want) << r;
        }
        // Modify and Remove need a selected row and Save needs a change; a newly opened editor has
        // neither. Add needs neither one.
        for (int id : {int(FBDlgPriceHistoryBase::ID_MODIFY), int(wxID_REMOVE), int(wxID_SAVE)})
            EXPECT_FALSE(editor.FindWindow(id)->IsEnabled()) << id;
        EXPECT_TRUE(editor.FindWindow(wxID_ADD)->IsEnabled());
        // Every bar rises: every row shows green, none red.
        const wxImage shot = dlgtest::screenshot(editor, "price_history.png");
        const wxRect rows = tvltest::placeInShot(list, &editor);
        EXPECT_GT(tvltest::pixelsOfColour(shot, rows, wxColour(170, 255, 170)), rows.width * rows.height / 2);
        EXPECT_EQ(tvltest::pixelsOfColour(shot, rows, wxColour(255, 170, 170)), 0);
        return true;
    });
    runEditor(editor, script);
    EXPECT_TRUE(boxes.empty()) << "closed without changes: no question";
}

// The dates of the list and of the quote dialog name the bar's own day in every zone, also
// where the local midnight of a summer day is the previous day in UTC.
TEST_F(PriceHistoryEditor, DatesAreTheBarsOwnDaysInEveryZone)
{
    // In Kiritimati, 14 hours ahead of UTC, local midnight of 15 January is 10:00 on the 14th in
    // UTC, so a date read off in UTC would be a day early. January and July together cover both
    // halves of the year where clocks change.
    for (const char* zone : {"UTC", "America/New_York", "Pacific/Auckland", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zone);
        tvltest::ScopedTimeZone tz(zone);
        CtObjectSmartPtr<CtPriceHistory> held(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
        CtPriceHistory& h = *held;
        CtQuote q{};
        q.securityType = Ct::eSpot;
        q.open = q.high = q.low = q.close = q.volume = 1;
        for (int month : {1, 7}) {
            q.timestamp = CtUtils::dailyTimestamp(2024, month, 15);
            h.insertOrReplaceQuote(q);
        }
        DlgPriceHistory editor(fresh->getId(), nullptr);
        WndHistListCtrl* list = editor.getList();
        // The editor is opened on the security without bars and its list is handed this history
        // instead, so no database entry is needed for each zone. The list lets go of it again
        // below, before the dialog part begins.
        list->setHistory(held.get());
        const wxString july = wxDateTime(15, wxDateTime::Jul, 2024).Format("%x");
        const wxString january = wxDateTime(15, wxDateTime::Jan, 2024).Format("%x");
        EXPECT_EQ(list->OnGetItemText(0, 0), july);
        EXPECT_EQ(list->OnGetItemText(1, 0), january);
        list->setHistory(nullptr);

        DlgQuote dlg(nullptr);
        dlg.quote = q; // the January bar
        // After the loop q holds the July stamp, so the January one is taken from the history,
        // where the bars stand in date order.
        dlg.quote.timestamp = h.timestamp()[0];
        dlg.TransferDataToWindow();
        EXPECT_EQ(dlg.getDateCtrl()->GetValue().FormatISODate(), "2024-01-15");
        // A new quote takes the stamp of its day by the same rule.
        dlg.quote.timestamp = 0;
        dlg.getDateCtrl()->SetValue(wxDateTime(15, wxDateTime::Jul, 2024));
        ASSERT_TRUE(dlg.TransferDataFromWindow());
        EXPECT_EQ(dlg.quote.timestamp, h.timestamp()[1]);
    }
}

TEST_F(PriceHistoryEditor, QuoteDialogRefusesValuesThatAreNoPrices)
{
    {
        // A new quote: today, enabled, zeros; OK with the open at zero stops at the open.
        DlgQuote dlg(nullptr);
        Script script;
        script.then("new quote", [&] {
            EXPECT_TRUE(dlg.getDateCtrl()->IsEnabled());
            EXPECT_EQ(dlg.getDateCtrl()->GetValue().FormatISODate(), wxDateTime::Today().FormatISODate());
            EXPECT_EQ(dlg.getField(0)->GetValue(), "0.0000");
            EXPECT_EQ(dlg.getField(4)->GetValue(), "0");
            // The refusal goes through the message hook, so press() returns with the dialog still
            // open and its fields can be examined in the same step.
            press(dlg, wxID_OK);
            EXPECT_TRUE(dlg.IsModal()) << "stays open";
            long from = 0, to = 0;
            dlg.getField(0)->GetSelection(&from, &to);
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, long(dlg.getField(0)->GetValue().length())) << "the open's text is selected";
            dlg.EndModal(wxID_CANCEL);
            return true;
        });
        script.start();
        dlg.ShowModal();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Invalid data in quote price");
        EXPECT_EQ(boxes[0].caption, "Tavelor");
        EXPECT_EQ(boxes[0].style, wxOK | wxICON_ERROR);
    }
    boxes.clear();
    // An existing bar: its date is fixed; a close of "abc" fails after open, high and low.
    DlgQuote dlg(nullptr);
    // Bar 3 is the fourth weekday from Monday 1 January, Thursday the 4th.
    ASSERT_EQ(bars->getQuote(3, dlg.quote), 0);
    const double open = dlg.quote.open;
    Script script;
    script.then("modify", [&] {
        EXPECT_FALSE(dlg.getDateCtrl()->IsEnabled());
        EXPECT_EQ(dlg.getDateCtrl()->GetValue().FormatISODate(), "2024-01-04");
        dlg.getField(0)->SetValue("7.5");
        // The open of 7.5 is acceptable, so the check passes it and stops at the close, whose
        // three letters are selected for retyping. After the correction the second OK goes
        // through, which leaves one box in all.
        dlg.getField(3)->SetValue("abc");
        press(dlg, wxID_OK);
        EXPECT_TRUE(dlg.IsModal());
        long from = 0, to = 0;
        dlg.getField(3)->GetSelection(&from, &to);
        EXPECT_EQ(to - from, 3) << "the close's text is selected";
        dlg.getField(3)->SetValue("8");
        press(dlg, wxID_OK);
        return true;
    });
    script.start();
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_NE(open, 7.5);
    EXPECT_EQ(dlg.quote.open, 7.5);
    EXPECT_EQ(dlg.quote.close, 8);
    EXPECT_EQ(dlg.quote.timestamp, bars->timestamp()[3]) << "the date stays";
}

TEST_F(PriceHistoryEditor, SplitDialogReadsAReducedRatio)
{
    // The ratio is old to new shares in lowest terms: 2 old and 4 new give 1:2, while 3 and 1 stay
    // 3:1. In the refused rows num and den are not compared.
    const struct {
        const char* oldShares;
        const char* newShares;
        const char* message; // "" when accepted
        int num, den;
    } cases[] = {
        {"2", "4", "", 1, 2},
        {"3", "1", "", 3, 1},
        {"3", "3", "'New number of shares' can not be same as 'Old number of shares'", 0, 1},
        {"0", "1", "Invalid value of 'Old number of shares'", 0, 1},
        {"2", "x", "Invalid value of 'New number of shares'", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.oldShares) + "/" + c.newShares);
        boxes.clear();
        DlgSplit dlg(nullptr);
        Script script;
        script.then("shares", [&] {
            EXPECT_TRUE(dlg.getDateCtrl()->IsEnabled());
            EXPECT_EQ(dlg.getOldSharesField()->GetValue(), "0");
            EXPECT_EQ(dlg.getNewSharesField()->GetValue(), "1");
            dlg.getDateCtrl()->SetValue(wxDateTime(4, wxDateTime::Jan, 2024));
            dlg.getOldSharesField()->SetValue(c.oldShares);
            dlg.getNewSharesField()->SetValue(c.newShares);
            press(dlg, wxID_OK);
            // A refused OK leaves the dialog open, and it has to be ended here or ShowModal()
            // would not return. An accepted one has already ended it.
            if (dlg.IsModal())
                dlg.EndModal(wxID_CANCEL);
            return true;
        });
        script.start();
        const int rc = dlg.ShowModal();
        if (*c.message) {
            EXPECT_EQ(rc, wxID_CANCEL);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].caption, "Tavelor");
        } else {
            EXPECT_EQ(rc, wxID_OK);
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(dlg.ratio, CtSplitRatio(c.num, c.den));
            EXPECT_EQ(CtUtils::dateOf(dlg.date).day, 4);
        }
    }
    // A date given beforehand is shown, fixed.
    DlgSplit dlg(nullptr);
    // The stamp and the ratio are set before the dialog is shown, because its fields are filled
    // from them. A stamp other than 0 fixes the date, as in the quote dialog.
    dlg.date = bars->timestamp()[kSplitBar];
    dlg.ratio = CtSplitRatio(1, 2);
    Script script;
    script.then("preset", [&] {
        EXPECT_FALSE(dlg.getDateCtrl()->IsEnabled());
        EXPECT_EQ(dlg.getDateCtrl()->GetValue().FormatISODate(), "2024-02-02");
        EXPECT_EQ(dlg.getOldSharesField()->GetValue(), "1");
        EXPECT_EQ(dlg.getNewSharesField()->GetValue(), "2");
        press(dlg, wxID_OK);
        return true;
    });
    script.start();
    EXPECT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(CtUtils::dateOf(dlg.date).day, 2);
}

// Add, Modify, Delete and Save through the dialogs, then the file holds what the list showed.
TEST_F(PriceHistoryEditor, EditsReachTheFileOnlyOnSave)
{
    DlgPriceHistory editor(security->getId(), nullptr);
    WndHistListCtrl* list = editor.getList();
    Script script;
    script.then("add", [&] {
        // Add opens a modal dialog and would not return until that is closed. Pressed directly, it
        // would hold this step, and with it the script that has to fill in the dialog.
        editor.CallAfter([&] { press(editor, wxID_ADD); });
        return true;
    });
    script.then("the new quote", [&] {
        DlgQuote* dlg = modal<DlgQuote>();
        if (!dlg)
            return false;
        dlg->getDateCtrl()->SetValue(wxDateTime(1, wxDateTime::Jan, 2025));
        for (int i = 0; i < 5; ++i)
            dlg->getField(i)->SetValue(i == 4 ? "5000" : "60");
        press(*dlg, wxID_OK);
        return true;
    });
    script.then("newest row, Save enabled", [&] {
        // The quote dialog may still be closing when this tick comes. The editor has taken over
        // the new bar only once the dialog is gone.
        if (modal<DlgQuote>())
            return false;
        EXPECT_EQ(list->GetItemCount(), long(kBars) + 1);
        EXPECT_EQ(list->GetItemText(0, 0), wxDateTime(1, wxDateTime::Jan, 2025).Format("%x"));
        EXPECT_TRUE(editor.FindWindow(wxID_SAVE)->IsEnabled());
        EXPECT_EQ(storedCloses().size(), kBars) << "not stored yet";
        // Modify the second newest row.
        list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        EXPECT_TRUE(editor.FindWindow(FBDlgPriceHistoryBase::ID_MODIFY)->IsEnabled());
        editor.CallAfter([&] { press(editor, FBDlgPriceHistoryBase::ID_MODIFY); });
        return true;
    });
    script.then("modify", [&] {
        DlgQuote* dlg = modal<DlgQuote>();
        if (!dlg)
            return false;
        EXPECT_FALSE(dlg->getDateCtrl()->IsEnabled());
        dlg->getField(3)->SetValue("61.5");
        press(*dlg, wxID_OK);
        return true;
    });
    script.then("delete two", [&] {
        if (modal<DlgQuote>())
            return false;
        EXPECT_EQ(list->GetItemText(1, 4), "61.5000");
        list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        list->SetItemState(4, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // Row 1 is still selected from Modify and would be deleted along with the others. Two
        // selected rows remain, which is enough to bring up the question.
        list->SetItemState(1, 0, wxLIST_STATE_SELECTED);
        press(editor, wxID_REMOVE);
        EXPECT_EQ(list->GetItemCount(), long(kBars) - 1);
        EXPECT_EQ(list->GetSelectedItemCount(), 0);
        press(editor, wxID_SAVE);
        EXPECT_FALSE(editor.FindWindow(wxID_SAVE)->IsEnabled());
        return true;
    });
    runEditor(editor, script);
    // Only the delete question was asked: after Save, Cancel closes without one.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "More than one quote is selected.\nAre you sure you want to delete each of them?");
    EXPECT_EQ(boxes[0].style, wxYES_NO | wxICON_QUESTION);
    const std::vector<double> closes = storedCloses();
    // 40 bars plus the added one less the two deleted make 39. The 2025 bar is the last, at index
    // 38, and the modified bar comes just before it at 40 - 3 = 37.
    ASSERT_EQ(closes.size(), kBars - 1);
    EXPECT_EQ(closes.back(), 60);
    EXPECT_EQ(closes[kBars - 3], 61.5) << "the old newest bar, modified";
    // Rows 2 and 4 were bars 37 and 35 of the 41.
    CtObjectSmartPtr<CtPriceHistory> now(security->getPriceHistory(Ct::eDaily, 0, 0));
    const std::vector<int64> stamps(now->timestamp(), now->timestamp() + now->numBars());
    // With 41 bars, row r is index 40 - r, so rows 2 and 4 are indices 38 and 36. The added bar is
    // the newest, which leaves the original indices unchanged, and bars can be used to look the
    // dates up.
    for (unsigned gone : {kBars - 2, kBars - 4})
        EXPECT_EQ(std::count(stamps.begin(), stamps.end(), bars->timestamp()[gone]), 0) << gone;
}

// Mended: a failed Save says so, and the edits and the Save button stay for another try;
// closing then asks before the edits are lost.
TEST_F(PriceHistoryEditor, FailedSaveIsReportedAndLosesNothing)
{
    DlgPriceHistory editor(security->getId(), nullptr);
    // A connection of its own to the database file, through which the trigger is added while the
    // editor is open.
    tvldbtest::RawDb raw(app.folder().file("hist.tvldb"), true);
    Script script;
    script.then("delete and save against a refusing file", [&] {
        // A single row is deleted without a question, so the first recorded box is the one about
        // the failed save.
        editor.getList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        press(editor, wxID_REMOVE);
        EXPECT_EQ(raw.exec("CREATE TRIGGER refuse BEFORE DELETE ON price_hist_of_IBM_STOCK_NYSE_US "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
                  SQLITE_OK);
        press(editor, wxID_SAVE);
        EXPECT_TRUE(editor.FindWindow(wxID_SAVE)->IsEnabled());
        EXPECT_EQ(editor.getList()->GetItemCount(), long(kBars) - 1);
        // The refused delete has left the file at 40 bars while the list shows 39. The deletion
        // therefore still exists in the editor, and a further Save can carry it out.
        EXPECT_EQ(storedCloses().size(), kBars);
        return true;
    });
    runEditor(editor, script);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.StartsWith("The changes could not be saved.")) << boxes[0].text;
    EXPECT_EQ(boxes[0].caption, "Tavelor");
    EXPECT_EQ(boxes[0].style, wxOK | wxICON_ERROR);
    // This box comes from the Cancel in the last step. The hook answers Yes, so the editor closes
    // and the edit is dropped.
    EXPECT_EQ(boxes[1].text, "Changes have not been saved.\nAre you sure to close and loose the changes?");
    EXPECT_EQ(boxes[1].caption, "Corvanta Tavelor Evra 2010");
}

TEST_F(PriceHistoryEditor, SecurityWithoutBarsStartsWithAdd)
{
    DlgPriceHistory editor(fresh->getId(), nullptr);
    Script script;
    script.then("empty", [&] {
        EXPECT_EQ(editor.getList()->GetItemCount(), 0);
        press(editor, FBDlgPriceHistoryBase::ID_DETECT_SPLITS);
        EXPECT_EQ(editor.getSplitDetails(), nullptr) << "nothing to detect in";
        editor.CallAfter([&] { press(editor, FBDlgPriceHistoryBase::ID_SPLIT); });
        return true;
    });
    script.then("no split dialog", [&] {
        // Split was pressed after the previous step. Without bars there is nothing to adjust, so
        // no dialog may have come up by this tick.
        EXPECT_EQ(modal<DlgSplit>(), nullptr);
        editor.CallAfter([&] { press(editor, wxID_ADD); });
        return true;
    });
    script.then("first quote", [&] {
        DlgQuote* dlg = modal<DlgQuote>();
        if (!dlg)
            return false;
        // The date is left as the dialog offers it. The four prices and the volume all become 3,
        // which is enough to pass the check for zeros.
        for (int i = 0; i < 5; ++i)
            dlg->getField(i)->SetValue("3");
        press(*dlg, wxID_OK);
        return true;
    });
    script.then("save", [&] {
        if (modal<DlgQuote>())
            return false;
        EXPECT_EQ(editor.getList()->GetItemCount(), 1);
        press(editor, wxID_SAVE);
        return true;
    });
    runEditor(editor, script);
    CtObjectSmartPtr<CtPriceHistory> stored(fresh->getPriceHistory(Ct::eDaily, 0, 0));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->numBars(), 1u);
    EXPECT_TRUE(boxes.empty());
    // An id that names no security shows nothing and changes nothing.
    DlgPriceHistory none(0xFFFF0000u, nullptr);
    Script idle;
    idle.then("nothing", [&] {
        EXPECT_EQ(none.getList()->GetItemCount(), 0);
        EXPECT_FALSE(none.FindWindow(wxID_ADD)->IsEnabled());
        none.selectDate(0);
        none.applySplit(0, 2, 1);
        EXPECT_FALSE(none.FindWindow(wxID_SAVE)->IsEnabled());
        return true;
    });
    runEditor(none, idle);
}

TEST_F(PriceHistoryEditor, ReadOnlyDatabaseOnlyShowsTheBars)
{
    using namespace msfixture;
    const std::filesystem::path folder = app.folder().path() / "ms";
    std::filesystem::create_directories(folder);
    writeFile(folder / "EMASTER", emaster({{"XYZ", "Xyz Inc", 1}}));
    writeFile(folder / "F1.DAT", dataFile({{950130, 0, 10, 11, 9, 10, 100}, {950131, 0, 10, 11, 9, 10.5f, 100}}));
    // The two bars above are in the older file format, whose database reports itself as read-only.
    CtDatabase* ms = useDatabase(dlgtest::kMsId, wxString(folder.string()));
    ASSERT_TRUE(ms && ms->isReadOnly());
    Corv_vector<CtObjectSmartPtr<CtCategory>> categories;
    ms->getCategories(categories);
    ASSERT_EQ(categories.size(), 1u);
    Corv_vector<CtObjectSmartPtr<CtSecurity>> securities;
    categories[0]->getSecurities(securities);
    ASSERT_EQ(securities.size(), 1u);
    CtObjectSmartPtr<CtSecurity> xyz = securities[0];
    DlgPriceHistory editor(xyz->getId(), nullptr);
    Script script;
    script.then("look", [&] {
        EXPECT_EQ(editor.getList()->GetItemCount(), 2);
        // With a row selected, Modify and Remove would be enabled on a writable database. That
        // they stay disabled is therefore due to the database and not to a missing selection.
        editor.getList()->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        for (int id : {int(wxID_ADD), int(FBDlgPriceHistoryBase::ID_MODIFY), int(wxID_REMOVE),
                       int(FBDlgPriceHistoryBase::ID_SPLIT), int(FBDlgPriceHistoryBase::ID_DETECT_SPLITS),
                       int(wxID_SAVE)})
            EXPECT_FALSE(editor.FindWindow(id)->IsEnabled()) << id;
        // Calls the editor directly, past the disabled button. A 2 for 1 split on the newer bar
        // would halve the older one, so row 1 would read 5.0000 instead of 10.0000.
        editor.applySplit(editor.getModel().shownHistory()->timestamp()[1], 2, 1);
        EXPECT_FALSE(editor.FindWindow(wxID_SAVE)->IsEnabled());
        EXPECT_EQ(editor.getList()->GetItemText(1, 4), "10.0000") << "unchanged";
        return true;
    });
    runEditor(editor, script);
    EXPECT_TRUE(boxes.empty());
}

// The split list answers real clicks while the editor is modal, and none while a dialog of its
// own (or any later modal dialog) is up.
TEST_F(PriceHistoryEditor, SplitListStaysUsableBesideTheModalEditor)
{
    DlgPriceHistory editor(security->getId(), nullptr);
    DlgSplitDetails* splits = nullptr;
    Script script;
    script.then("detect", [&] {
        if (!editor.IsShownOnScreen())
            return false;
        press(editor, FBDlgPriceHistoryBase::ID_DETECT_SPLITS);
        splits = editor.getSplitDetails();
        EXPECT_NE(splits, nullptr);
        return splits != nullptr;
    });
    script.then("the list on screen", [&] {
        if (!splits->IsShownOnScreen())
            return false;
        tvltest::settleForShot();
        EXPECT_EQ(splits->getList()->GetItemCount(), 1);
        EXPECT_EQ(splits->getList()->GetItemText(0, 1), "1:2");
        // The list beside the editor, clear of it, and both on the screen.
        editor.Move(0, 0);
        // The clicks go to screen positions. The list must not lie under the editor or reach past
        // the screen, or the click would land on something else.
        splits->Move(editor.GetScreenRect().GetRight() + 10, 0);
        const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
        EXPECT_TRUE(screen.Contains(splits->GetScreenRect())) << "every button can be clicked";
        return true;
    });
    script.then("click the row", [&] {
        tvltest::settleForShot();
        wxRect row;
        splits->getList()->GetItemRect(0, row);
        clickAt(splits->getList()->ClientToScreen(row.GetPosition() + wxPoint(20, row.height / 2)));
        return true;
    });
    script.then("row selected by the click", [&] {
        // The click travels through the display and arrives some time after the step that sent it,
        // so this step waits for the selection to appear.
        if (splits->getList()->GetSelectedItemCount() == 0)
            return false;
        EXPECT_TRUE(splits->FindWindow(FBDlgSplitDetailsBase::ID_APPLY)->IsEnabled());
        // The editor shows the split bar selected.
        const long row = long(kBars) - 1 - long(kSplitBar);
        EXPECT_EQ(editor.getList()->GetItemState(row, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
        // The selected bar's row shows selected in the editor's list.
        const wxImage shot = tvltest::windowShot(&editor);
        const wxRect rows = tvltest::placeInShot(editor.getList(), &editor);
        // Asks for highlight-coloured pixels worth more than ten full lines across the list, with
        // a tolerance of 8 for the colour. This shows that the selection is painted and not just
        // set.
        EXPECT_GT(tvltest::pixelsOfColour(shot, rows, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 8),
                  rows.width * 10);
        EXPECT_TRUE(dlgtest::saveScreenshot(*splits, "split_details.png"));
        return true;
    });
    const auto clickApply = [&] {
        // Works out the button's centre afresh for each click, as the list may have moved.
        const wxWindow* apply = splits->FindWindow(FBDlgSplitDetailsBase::ID_APPLY);
        clickAt(apply->GetScreenRect().GetPosition() + wxSize(apply->GetSize().x / 2, apply->GetSize().y / 2));
    };
    // A later modal dialog holds the list: its own split dialog, and the editor's quote dialog.
    int ticks = 0;
    // Two rounds: with no opener the split list shows its own split dialog, with the editor as
    // opener the editor shows its quote dialog. opener is captured by value because the steps run
    // long after this loop has ended.
    for (wxWindow* opener : std::initializer_list<wxWindow*>{nullptr, &editor}) {
        script.then("Add", [&, opener] {
            if (opener)
                editor.CallAfter([&] { press(editor, wxID_ADD); });
            else
                splits->CallAfter([&] { press(*splits, wxID_ADD); });
            return true;
        });
        script.then("a click on Apply meanwhile", [&] {
            wxDialog* dlg = modal<DlgSplit>();
            if (!dlg)
                dlg = modal<DlgQuote>();
            if (!dlg)
                return false;
            dlg->Move(0, 0); // clear of the list, so that the click lands on the list's button
            tvltest::settleForShot();
            clickApply();
            ticks = 0;
            return true;
        });
        script.then("does nothing", [&] {
            // A click that does nothing leaves no sign to wait for. Ten ticks, about 200 ms, give
            // it time to arrive; had Apply worked, the entry would be gone and Save enabled.
            if (++ticks < 10)
                return false;
            EXPECT_EQ(splits->getEntries().size(), 1u);
            EXPECT_FALSE(editor.FindWindow(wxID_SAVE)->IsEnabled());
            wxDialog* dlg = modal<DlgSplit>();
            if (!dlg)
                dlg = modal<DlgQuote>();
            // The dialog was found by the previous step and nothing has closed it since, so one of
            // the two searches succeeds.
            dlg->EndModal(wxID_CANCEL);
            return true;
        });
        script.then("once it is closed", [&] {
            // The inner dialog has to be gone before the next round looks for one, or that round
            // would find the old dialog.
            if (modal<DlgSplit>() || modal<DlgQuote>())
                return false;
            EXPECT_TRUE(editor.IsModal());
            return true;
        });
    }
    script.then("a click on Apply", [&] {
        tvltest::settleForShot();
        clickApply();
        return true;
    });
    script.then("Apply clicked", [&] {
        // Apply removes the entry from the list, and that is the sign that the real click has
        // arrived.
        if (!splits->getEntries().empty())
            return false;
        EXPECT_EQ(splits->getList()->GetItemCount(), 0);
        EXPECT_TRUE(editor.FindWindow(wxID_SAVE)->IsEnabled());
        const unsigned before = kSplitBar - 1;
        // Bar 23 is the last one before the split and stands in row 16. At 1:2 its close is
        // halved, which brings it to the level of the split bar.
        EXPECT_EQ(editor.getList()->GetItemText(long(kBars - 1 - before), 4),
                  wxString::Format("%4.4lf", bars->close()[before] / 2));
        return true;
    });
    runEditor(editor, script);
    // The split was applied but not saved, so closing asks once.
    ASSERT_EQ(boxes.size(), 1u) << "the discard question";
}

// The list's own entries: a date it has is refused and asked again, Modify changes the ratio,
// Delete removes the entry, and the rows keep their alternating colours.
TEST_F(PriceHistoryEditor, SplitListEntriesAreAddedModifiedAndDeleted)
{
    DlgPriceHistory editor(security->getId(), nullptr);
    DlgSplitDetails* splits = nullptr;
    const auto splitDialog = [](const wxDateTime& date, const char* oldShares, const char* newShares) {
        // Returns a step with its own copy of the date, since the arguments are gone by the time
        // the timer runs it. The share texts are kept as pointers, so callers pass literals. If no
        // split dialog is up yet, the step asks to be tried again.
        return [=] {
            DlgSplit* dlg = modal<DlgSplit>();
            if (!dlg)
                return false;
            // When the date is fixed the argument is ignored, which lets a caller that only
            // changes the ratio pass an invalid date.
            if (dlg->getDateCtrl()->IsEnabled())
                dlg->getDateCtrl()->SetValue(date);
            dlg->getOldSharesField()->SetValue(oldShares);
            dlg->getNewSharesField()->SetValue(newShares);
            press(*dlg, wxID_OK);
            return true;
        };
    };
    Script script;
    script.then("detect, then Add", [&] {
        press(editor, FBDlgPriceHistoryBase::ID_DETECT_SPLITS);
        splits = editor.getSplitDetails();
        EXPECT_NE(splits, nullptr);
        if (!splits)
            return false;
        splits->CallAfter([&] { press(*splits, wxID_ADD); });
        return true;
    });
    // 2 February is the split bar's date, which the detection has already entered, so OK here runs
    // into the duplicate.
    script.then("the detected date", splitDialog(wxDateTime(2, wxDateTime::Feb, 2024), "1", "3"));
    script.then("refused and asked again", [&] {
        DlgSplit* dlg = modal<DlgSplit>();
        if (!dlg)
            return false;
        EXPECT_EQ(boxes.size(), 1u);
        if (!boxes.empty())
            EXPECT_EQ(boxes[0].text, "There is already an entry for split on date " +
                                         wxDateTime(2, wxDateTime::Feb, 2024).FormatDate());
        EXPECT_FALSE(dlg->getDateCtrl()->IsEnabled()) << "the date stays as chosen";
        // The list has shown the dialog again for another try. Cancel ends the adding, and the
        // next step expects the single detected entry.
        dlg->EndModal(wxID_CANCEL);
        return true;
    });
    script.then("Add another", [&] {
        if (modal<DlgSplit>())
            return false;
        EXPECT_EQ(splits->getEntries().size(), 1u);
        splits->CallAfter([&] { press(*splits, wxID_ADD); });
        return true;
    });
    script.then("a new date", splitDialog(wxDateTime(12, wxDateTime::Feb, 2024), "1", "3"));
    script.then("listed in date order; Modify it", [&] {
        if (modal<DlgSplit>())
            return false;
        wxListCtrl* list = splits->getList();
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetItemText(1, 0), wxDateTime(12, wxDateTime::Feb, 2024).FormatDate());
        EXPECT_EQ(list->GetItemText(1, 1), "1:3");
        EXPECT_EQ(list->GetItemBackgroundColour(1), wxColour(204, 127, 204));
        list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        splits->CallAfter([&] { press(*splits, FBDlgSplitDetailsBase::ID_MODIFY); });
        return true;
    });
    script.then("the ratio changed", [&] {
        DlgSplit* dlg = modal<DlgSplit>();
        if (!dlg)
            return false;
        EXPECT_FALSE(dlg->getDateCtrl()->IsEnabled());
        EXPECT_EQ(dlg->getOldSharesField()->GetValue(), "1");
        EXPECT_EQ(dlg->getNewSharesField()->GetValue(), "3");
        // The step is built and run on the spot, within the current tick. The date is fixed at
        // this point, so the empty wxDateTime is not used.
        return splitDialog(wxDateTime(), "2", "8")();
    });
    script.then("Delete the first", [&] {
        if (modal<DlgSplit>())
            return false;
        wxListCtrl* list = splits->getList();
        EXPECT_EQ(list->GetItemText(1, 1), "1:4") << "reduced";
        // Add and Modify have left row 1 selected; it is cleared so that Delete concerns row 0
        // alone.
        list->SetItemState(1, 0, wxLIST_STATE_SELECTED);
        list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        press(*splits, wxID_REMOVE);
        EXPECT_EQ(splits->getEntries().size(), 1u);
        EXPECT_EQ(splits->getEntries().front().newShares, 4);
        // The 1:4 entry has moved up from row 1 to row 0 and must take the colour of even rows.
        // Had it kept the colour of its old place, two neighbouring rows could come to look alike.
        EXPECT_EQ(list->GetItemBackgroundColour(0), wxColour(127, 204, 204)) << "recoloured";
        EXPECT_FALSE(splits->FindWindow(FBDlgSplitDetailsBase::ID_APPLY)->IsEnabled());
        EXPECT_FALSE(editor.FindWindow(wxID_SAVE)->IsEnabled()) << "nothing applied";
        return true;
    });
    runEditor(editor, script);
}

// From a chart: add a quote, detect the split, apply it, save; the chart repaints with the
// adjusted prices.
TEST_F(PriceHistoryEditor, ChartOpensTheEditorAndShowsTheSavedSplit)
{
    // The chart view opens inside an MDI parent, so this window is made first and set as the
    // application's top window.
    auto* mainWindow = new wxMDIParentFrame(nullptr, wxID_ANY, "Tavelor", wxPoint(0, 0), wxSize(900, 600));
    mainWindow->Show();
    wxTheApp->SetTopWindow(mainWindow);
    CtChartView* view = CtChartView::createChartView(security.get(), Ct::eDaily, Ct::eCandle, nullptr);
    ASSERT_TRUE(view);
    tvltest::settleForShot();
    const CtPriceHistory* shown = view->getChart()->getCalc()->prices(Ct::eDaily);
    ASSERT_EQ(shown->numBars(), kBars);
    EXPECT_NEAR(shown->close()[0], 100, 3);
    EXPECT_TRUE(dlgtest::saveScreenshot(*mainWindow, "chart_before_split.png"));
    // Half the price from the split bar on: the candles stand in two bands far apart.
    EXPECT_GT(largestGapBetweenCandles(mainWindow, view), 0.5);

    const CtZone* mainZone = view->getChart()->getMainZone();
    std::vector<CtMenuEntry> menu =
        view->contextMenuAt(mainZone->getOrigin() + wxPoint(20, mainZone->getHeight() / 2));
    ASSERT_TRUE(findMenuEntry(menu, ID_OPEN_QUOTE_EDITOR));
    EXPECT_TRUE(findMenuEntry(menu, ID_OPEN_QUOTE_EDITOR)->enabled);

    // The chart creates the editor inside runContextCommand(), so the script picks it up once it
    // is on the screen. The pointer is of use just until the closing step.
    DlgPriceHistory* editor = nullptr;
    Script script;
    script.then("the editor", [&] {
        editor = modal<DlgPriceHistory>();
        if (!editor)
            return false;
        EXPECT_EQ(editor->GetTitle(), "IBM");
        EXPECT_EQ(editor->GetParent(), view);
        editor->CallAfter([&] { press(*editor, wxID_ADD); });
        return true;
    });
    script.then("add a quote", [&] {
        DlgQuote* dlg = modal<DlgQuote>();
        if (!dlg)
            return false;
        // Bar 39 is Friday 23 February, so 1 March is later than the stored bars and the added
        // quote becomes index 40.
        dlg->getDateCtrl()->SetValue(wxDateTime(1, wxDateTime::Mar, 2024));
        for (int i = 0; i < 4; ++i)
            dlg->getField(i)->SetValue("51");
        dlg->getField(4)->SetValue("2000");
        press(*dlg, wxID_OK);
        return true;
    });
    script.then("detect", [&] {
        if (modal<DlgQuote>())
            return false;
        EXPECT_EQ(editor->getList()->GetItemCount(), long(kBars) + 1);
        press(*editor, FBDlgPriceHistoryBase::ID_DETECT_SPLITS);
        DlgSplitDetails* splits = editor->getSplitDetails();
        if (!splits)
            return false;
        EXPECT_TRUE(splits->IsShown());
        EXPECT_EQ(splits->getList()->GetItemText(0, 0),
                  wxDateTime(2, wxDateTime::Feb, 2024).FormatDate());
        EXPECT_EQ(splits->getList()->GetItemText(0, 1), "1:2");
        EXPECT_EQ(splits->getList()->GetItemBackgroundColour(0), wxColour(127, 204, 204));
        return true;
    });
    script.then("apply all and save", [&] {
        DlgSplitDetails* splits = editor->getSplitDetails();
        if (!splits->IsShownOnScreen())
            return false;
        tvltest::settleForShot();
        // The entry's row shows in the colour of even rows.
        const wxImage shot = dlgtest::screenshot(*splits, "split_list.png");
        const wxRect list = tvltest::placeInShot(splits->getList(), splits);
        EXPECT_GT(tvltest::pixelsOfColour(shot, list, wxColour(127, 204, 204)), list.width * 10);
        press(*splits, FBDlgSplitDetailsBase::ID_APPLY_ALL);
        EXPECT_TRUE(splits->getEntries().empty());
        // Cancel on the list hides it and leaves the editor open with the applied split, so there
        // is still something to save.
        press(*splits, wxID_CANCEL);
        EXPECT_FALSE(splits->IsShown());
        // The split is applied in the editor but not stored. The chart must go on showing the
        // price near 100 until the file changes.
        EXPECT_NEAR(view->getChart()->getCalc()->prices(Ct::eDaily)->close()[0], 100, 3)
            << "the chart waits for Save";
        press(*editor, wxID_SAVE);
        return true;
    });
    script.then("close", [&] {
        press(*editor, wxID_CANCEL);
        return true;
    });
    script.start();
    // Returns when the editor closes, so the script has to be running already. Everything after
    // this line sees the saved state.
    view->runContextCommand(ID_OPEN_QUOTE_EDITOR);
    EXPECT_EQ(script.failedAt, "");
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(boxes.empty());

    tvltest::settleForShot();
    // Fetched again, because the chart has reloaded its prices and the earlier pointer may refer
    // to the old history.
    shown = view->getChart()->getCalc()->prices(Ct::eDaily);
    ASSERT_EQ(shown->numBars(), kBars + 1);
    // One old share became two, so bar 0 has half the price and twice the volume. The split bar is
    // unchanged, and index 40 is the quote added in the script.
    EXPECT_DOUBLE_EQ(shown->close()[0], bars->close()[0] / 2);
    EXPECT_DOUBLE_EQ(shown->volume()[0], bars->volume()[0] * 2);
    EXPECT_DOUBLE_EQ(shown->close()[kSplitBar], bars->close()[kSplitBar]);
    EXPECT_EQ(shown->close()[kBars], 51);
    EXPECT_TRUE(dlgtest::saveScreenshot(*mainWindow, "chart_after_split.png"));
    // Adjusted, the prices run on at one level: no band stands apart.
    const double gap = largestGapBetweenCandles(mainWindow, view);
    EXPECT_GE(gap, 0.0);
    EXPECT_LT(gap, 0.2);

    // The application lets go of the window before it is deleted. The frame that holds the view
    // goes first and the main window after it, then events still queued for them are worked off.
    wxTheApp->SetTopWindow(nullptr);
    delete view->GetParent();
    delete mainWindow;
    wxTheApp->ProcessPendingEvents();
}

// The main window's Quote Editor: on a writable database the selector, then the editor of the
// chosen security; disabled on a read-only one.
TEST_F(PriceHistoryEditor, MainWindowOpensTheEditorForTheChosenSecurity)
{
    auto* frame = new WndTopFrame("Corvanta Tavelor Evra 2010", wxDefaultPosition, wxSize(900, 600));
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    const int id = frame->GetMenuBar()->FindMenuItem("Data", "Quote Editor...");
    ASSERT_NE(id, wxNOT_FOUND);
    auto enabled = [&] {
        // Menu items are enabled through update events, so the test sends one and reads the
        // answer. A handler that does not call Enable() leaves the item enabled, hence the first
        // half of the result.
        wxUpdateUIEvent update(id);
        update.SetEventObject(frame);
        frame->ProcessWindowEvent(update);
        return !update.GetSetEnabled() || update.GetEnabled();
    };
    EXPECT_TRUE(enabled());

    wxString title;
    Script script;
    script.then("the selector", [&] {
        auto* selector = modal<CtSymbolSelectorDlg>();
        if (!selector)
            return false;
        // Rows sort by symbol: IBM, NEW.
        selector->selectRow(0);
        press(*selector, wxID_OK);
        return true;
    });
    script.then("the editor", [&] {
        DlgPriceHistory* editor = modal<DlgPriceHistory>();
        if (!editor)
            return false;
        // Copied into a variable of the test, as the editor no longer exists when the title is
        // compared.
        title = editor->GetTitle();
        EXPECT_EQ(editor->getList()->GetItemCount(), long(kBars));
        EXPECT_EQ(editor->GetParent(), frame);
        press(*editor, wxID_CANCEL);
        return true;
    });
    script.start();
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    // Runs the menu command directly. The selector and then the editor open inside this call, and
    // the script started above answers both.
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(script.failedAt, "");
    EXPECT_EQ(title, "IBM");

    using namespace msfixture;
    const std::filesystem::path folder = app.folder().path() / "ms";
    std::filesystem::create_directories(folder);
    writeFile(folder / "EMASTER", emaster({{"XYZ", "Xyz Inc", 1}}));
    // The selector is kept between uses, so it is discarded before the database is exchanged, and
    // a later one would be built from the new database.
    CtSymbolSelectorDlg::discardInstance();
    ASSERT_TRUE(useDatabase(dlgtest::kMsId, wxString(folder.string())));
    EXPECT_FALSE(enabled());

    wxTheApp->SetTopWindow(nullptr);
    // Destroy() on a top-level window puts off the actual deletion, so events get a chance to run
    // before the fixture is taken down.
    frame->Destroy();
    tvltest::settleForShot();
}
