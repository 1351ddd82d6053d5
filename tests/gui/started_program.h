// The whole program started in the test process as a user starts it, with two securities
// of daily bars in a fresh history database; message boxes and file choosers are answered by
// the test.
#pragma once

#include "app_fixture.h"
#include "chart_pictures.h"
#include "ct_chartist.h"
#include "ct_chart_view.h"
#include "ct_data_interfaces.h"
#include "ct_file_dialog.h"
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_template.h"
#include "ct_values.h"
#include "program_driver.h"
#include "program_session.h"
#include "screenshot.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tvltest {

/// n daily bars from 2016-07-18 around base, with a volume on each.
inline CtPriceHistory* dailyBars(unsigned n, double base)
{
    auto* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(n);
    for (unsigned i = 0; i < n; ++i) {
        h->timestamp()[i] = 86400000LL * (17000 + i);
        const double mid = base + 10 * std::sin(i / 9.0) + i * 0.05;
        h->open()[i] = mid - (int(i % 3) - 1) * 0.8;
        h->close()[i] = mid + (int(i % 3) - 1) * 0.8;
        h->high()[i] = std::max(h->open()[i], h->close()[i]) + 1.2;
        h->low()[i] = std::min(h->open()[i], h->close()[i]) - 1.1;
        h->volume()[i] = 100000 + (i * 7919) % 50000;
    }
    return h;
}

/// The program started as a user starts it (first start, the data selector answered with OK),
/// with IBM and KO of 400 daily bars in "US.NYSE.STOCK". Message boxes are recorded and
/// answered (questions with reply), file choosers recorded and answered with answer.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMessageBoxHook([this](const wxString& text, const wxString& caption, long style) {
            boxes.push_back({text, caption, style});
            return (style & wxYES_NO) ? reply : wxOK;
        });
        setFileDialogHook([this](const CtFileRequest& request) {
            requests.push_back(request);
            return answer;
        });
        tvltest::DialogDriver driver;
        main = startFirstTime(app, driver, wxSize(1280, 860));
        ASSERT_NE(main, nullptr);
        CtDatabase* db = app->currentDatabase();
        ASSERT_EQ(db->addCategory("US.NYSE.STOCK"), 0);
        CtObjectSmartPtr<CtCategory> category(db->getCategory("US.NYSE.STOCK"));
        for (const char* ticker : {"IBM", "KO"}) {
            ASSERT_EQ(category->addSecurity(ticker, ticker), 0);
            CtObjectSmartPtr<CtSecurity> security(category->getSecurity(ticker));
            CtObjectSmartPtr<CtPriceHistory> bars(dailyBars(400, ticker[0] == 'I' ? 120 : 45));
            ASSERT_EQ(security->storePriceHistory(bars.get()), 0);
        }
        wxFileName::Mkdir(shots, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        settle();
    }
    void TearDown() override
    {
        quitProgram(*app);
        setFileDialogHook({});
        setMessageBoxHook({});
        gDefaultTemplate.reset();
    }

    /// A new chart of the ticker in daily candles, the active child.
    WndChartFrame* openChart(const char* ticker)
    {
        CtObjectSmartPtr<CtCategory> category(app->currentDatabase()->getCategory("US.NYSE.STOCK"));
        CtObjectSmartPtr<CtSecurity> security(category->getSecurity(ticker));
        EXPECT_NE(CtChartView::createChartView(security.get(), Ct::eDaily, Ct::eCandle, nullptr), nullptr);
        settle();
        return activeChartFrame(main);
    }

    /// Adds a catalog indicator with its first parameter set, as Add Indicator does.
    void addIndicator(WndChartFrame* frame, const char* name, int period)
    {
        CtObjectSmartPtr<CtIndicator> ind(app->getIndicator(CtAtom(name))->clone(1));
        ASSERT_EQ(ind->setOptParam(0, intValue(period)), 0);
        ASSERT_EQ(frame->getChartist()->addIndicator(ind.get()), 0);
        frame->getChartView()->refreshChart();
        settle();
    }

    /// A file in the test's own folder.
    wxString path(const char* name) const { return wxString::FromUTF8(app.folder().file(name)); }

    /// A picture of the main window, also saved under the build folder's screenshots/ when
    /// named.
    wxImage shot(const char* name = nullptr)
    {
        tvltest::settleForShot();
        const wxImage image = tvltest::windowShot(main, name ? shots + "/" + name : wxString());
        EXPECT_TRUE(image.IsOk());
        return image;
    }
    /// What a picture of the main window shows of the chart frame's chart area.
    wxImage chartArea(const wxImage& picture, WndChartFrame* frame) const
    {
        return tvltest::chartAreaInShot(picture, frame, main);
    }

    struct Box {
        wxString text, caption;
        long style;
    };

    tvltest::ScopedCtApp app;
    WndTopFrame* main = nullptr;
    std::vector<Box> boxes;
    std::vector<CtFileRequest> requests;
    wxString answer;
    int reply = wxYES;
    const wxString shots = TVL_BINARY_DIR "/screenshots";
};

} // namespace tvltest
