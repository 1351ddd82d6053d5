// A chart of a security of the real history database, open in a chart frame of a main window,
// for the tests of the dialogs that act on a chart; and a way to act inside a modal dialog that
// a command shows.
#pragma once

#include "dialog_fixture.h"
#include "ct_chart.h"
#include "ct_chart_config.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_utils.h"
#include "screenshot.h"
#include "wnd_chart_frame.h"

#include <wx/mdi.h>

#include <cmath>
#include <functional>

namespace dlgtest {

/// Daily bars on weekdays from Monday 2024-01-01, a wave around 100 that rises and falls, so
/// both candle colours show.
inline CtPriceHistory* waveBars(unsigned n)
{
    auto* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(n);
    int64 day = CtUtils::daysFromCivil(2024, 1, 1);
    for (unsigned i = 0; i < n; ++day) {
        const int wd = int((day + 4) % 7);
        if (wd == 0 || wd == 6)
            continue;
        const double mid = 100 + 8 * std::sin(i / 4.0);
        const double swing = (i % 2 ? 1.5 : -1.5);
        h->timestamp()[i] = CtUtils::dailyTimestamp(CtUtils::civilFromDays(day));
        h->open()[i] = mid - swing;
        h->close()[i] = mid + swing;
        h->high()[i] = mid + 3;
        h->low()[i] = mid - 3;
        h->volume()[i] = 10000 + 500 * (i % 11);
        ++i;
    }
    return h;
}

/// Runs act on the modal dialog of class D once the command that shows it is inside its loop.
template <class D>
void whenShown(std::function<void(D&)> act)
{
    wxTheApp->CallAfter([act] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* dlg = dynamic_cast<D*>(w); dlg && dlg->IsModal()) {
                act(*dlg);
                return;
            }
        ADD_FAILURE() << "no modal dialog of the expected class";
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* dlg = dynamic_cast<wxDialog*>(w); dlg && dlg->IsModal())
                dlg->EndModal(wxID_CANCEL);
    });
}

/// DialogTest with a security "IBM" of bars bars and a main window that chart frames open in.
class ChartDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ensureChartAllConfigLoaded();
        savedConfig = gChartAllConfig;
        CtDatabase* db = historyDatabase({{"US.NYSE.STOCK", {{"IBM", "International Business Machines"}}}});
        ASSERT_TRUE(db);
        CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NYSE.STOCK"));
        security = category->getSecurity("IBM");
        ASSERT_TRUE(security);
        mainWindow = new wxMDIParentFrame(nullptr, wxID_ANY, "Tavelor", wxPoint(0, 0), wxSize(1000, 700));
        mainWindow->Show();
        wxTheApp->SetTopWindow(mainWindow);
    }
    void TearDown() override
    {
        wxTheApp->SetTopWindow(nullptr);
        for (CtChartView* v : views)
            if (v->isValid())
                delete v->GetParent();
        delete mainWindow;
        wxTheApp->ProcessPendingEvents();
        gChartAllConfig = savedConfig;
        DialogTest::TearDown();
    }

    /// Stores bars bars for the security (replacing what it had).
    void storeBars(unsigned bars)
    {
        CtObjectSmartPtr<CtPriceHistory> h(waveBars(bars));
        ASSERT_EQ(security->storePriceHistory(h.get()), 0);
    }
    /// A new chart of the security in a frame of the main window, laid out and painted.
    CtChartView* openChart()
    {
        CtChartView* view = CtChartView::createChartView(security.get(), Ct::eDaily, Ct::eCandle, nullptr);
        EXPECT_TRUE(view);
        if (!view)
            return nullptr;
        views.push_back(view);
        settle();
        view->refreshChart();
        return view;
    }
    static WndChartFrame* frameOf(CtChartView* view) { return dynamic_cast<WndChartFrame*>(view->GetParent()); }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxYield();
            wxMilliSleep(5);
        }
    }
    /// Sends a menu command to the frame as the menu does.
    static void command(wxFrame* frame, int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
        settle();
    }
    static wxString shot(const char* name) { return TVL_BINARY_DIR "/screenshots/" + wxString(name); }

    CtObjectSmartPtr<CtSecurity> security;
    wxMDIParentFrame* mainWindow = nullptr;
    std::vector<CtChartView*> views;
    CtChartAllConfiguration savedConfig;
};

/// Pixels of exactly that colour in the bitmap.
inline int countColour(const wxBitmap& bitmap, const wxColour& colour)
{
    return tvltest::pixelsOfColour(bitmap.ConvertToImage(), colour);
}

} // namespace dlgtest
