// Chart files and templates through the program's own commands: charts saved, closed and
// opened again, indicators kept as a template and added to another chart.
#include "app_fixture.h"
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_file.h"
#include "ct_chart_view.h"
#include "ct_chartist.h"
#include "ct_command_ids.h"
#include "ct_data_interfaces.h"
#include "ct_data_selector_dlg.h"
#include "ct_errors.h"
#include "ct_file_dialog.h"
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_template.h"
#include "program_driver.h"
#include "screenshot.h"
#include "wnd_chart_frame.h"
#include "wnd_top_frame.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tvltest::command;
using tvltest::settle;
using Names = std::vector<std::string>;

CtPriceHistory* dailyBars(unsigned n, double base)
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

Names indicatorLabels(WndChartFrame* frame)
{
    Corv_vector<CtObjectSmartPtr<CtIndicator>> list;
    frame->getChartist()->getDisplayedIndicators(list);
    Names out;
    for (const auto& ind : list)
        out.push_back(ind->getLabel().ToStdString());
    return out;
}

bool checkedState(wxEvtHandler* target, int id)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(target);
    target->ProcessEvent(event);
    return event.GetSetChecked() && event.GetChecked();
}

// The program started as a user starts it (first start, the data selector answered with OK),
// with two securities of 400 daily bars; message boxes and file choosers are answered here.
class ChartFileProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMessageBoxHook([this](const wxString& text, const wxString& caption, long style) {
            boxes.push_back({text, caption, style});
            return (style & wxYES_NO) ? wxYES : wxOK;
        });
        setFileDialogHook([this](const CtFileRequest& request) {
            requests.push_back(request);
            return answer;
        });
        tvltest::DialogDriver driver;
        driver.expect([](wxDialog& dlg) {
            if (!dynamic_cast<CtDataSelectorDlg*>(&dlg))
                return false;
            tvltest::press(dlg, wxID_OK);
            return true;
        });
        ASSERT_TRUE(app->startUp());
        main = dynamic_cast<WndTopFrame*>(app->topFrame());
        ASSERT_NE(main, nullptr);
        main->SetSize(1280, 860);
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
        // Quit as the user does, then the exit steps the toolkit runs.
        if (wxFrame* frame = app->topFrame())
            frame->Close();
        settle();
        app->OnExit();
        wxArtProvider::Pop();
        setFileDialogHook({});
        setMessageBoxHook({});
        gDefaultTemplate.reset();
    }

    // A new chart of the ticker in daily candles, the active child.
    WndChartFrame* openChart(const char* ticker)
    {
        CtObjectSmartPtr<CtCategory> category(app->currentDatabase()->getCategory("US.NYSE.STOCK"));
        CtObjectSmartPtr<CtSecurity> security(category->getSecurity(ticker));
        EXPECT_NE(CtChartView::createChartView(security.get(), Ct::eDaily, Ct::eCandle, nullptr), nullptr);
        settle();
        return activeChartFrame(main);
    }

    void addIndicator(WndChartFrame* frame, const char* name, int period)
    {
        CtObjectSmartPtr<CtIndicator> ind(app->getIndicator(CtAtom(name))->clone(1));
        CtValue value{};
        value.type = eInt32;
        value.value.i32 = period;
        ASSERT_EQ(ind->setOptParam(0, value), 0);
        ASSERT_EQ(frame->getChartist()->addIndicator(ind.get()), 0);
        frame->getChartView()->refreshChart();
        settle();
    }

    wxString path(const char* name) const { return wxString::FromUTF8(app.folder().file(name)); }

    void shot(const char* name)
    {
        tvltest::settleForShot();
        EXPECT_TRUE(tvltest::saveWindowShot(main, shots + "/" + name));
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
    const wxString shots = TVL_BINARY_DIR "/screenshots";
};

TEST_F(ChartFileProgram, SavedChartOpensAgainAsItWasSaved)
{
    WndChartFrame* frame = openChart("IBM");
    ASSERT_NE(frame, nullptr);
    command(main, ID_PERIOD_WEEKLY);
    command(main, ID_CHART_BAR);
    command(main, ID_VOLUME_BARS, 0);
    addIndicator(frame, "SMA", 12);
    addIndicator(frame, "RSI", 9);
    const Names saved = indicatorLabels(frame);
    ASSERT_EQ(saved, (Names{"SMA(12)", "RSI(9)"}));
    const unsigned zones = frame->getChart()->numZones();
    shot("chart_file_saved.png");

    // The name typed without its extension gets it.
    answer = path("ibm weekly");
    command(main, wxID_SAVE);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, "Save chart as");
    EXPECT_EQ(requests[0].defaultFile, "IBM.tvlc");
    EXPECT_EQ(requests[0].wildcard, "Tavelor Chart (*.tvlc)|*.tvlc");
    EXPECT_EQ(requests[0].parent, frame);
    EXPECT_TRUE(requests[0].style & wxFD_OVERWRITE_PROMPT);
    EXPECT_TRUE(boxes.empty());
    const wxString file = path("ibm weekly.tvlc");
    ASSERT_TRUE(wxFileExists(file));

    command(main, wxID_CLOSE);
    EXPECT_TRUE(main->childFrames().empty());

    // A default template in use is not applied to an opened chart.
    gDefaultTemplate = CtObjectSmartPtr<CtTemplate>(new CtTemplate);
    gDefaultTemplate->addIndicator(app->getIndicator(CtAtom("EMA"))->clone(1), 0);
    useDefaultTemplate = true;

    answer = file;
    command(main, wxID_OPEN);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].message, "Open Tavelor Chart");
    EXPECT_EQ(requests[1].parent, main);
    EXPECT_TRUE(requests[1].style & wxFD_FILE_MUST_EXIST);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text);
    WndChartFrame* opened = activeChartFrame(main);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getChart()->getCalc()->currentTimeframe(), Ct::eWeekly);
    EXPECT_EQ(opened->getChartist()->getPriceObjType(), Ct::eBar);
    EXPECT_FALSE(opened->getChart()->isVolZoneVisible());
    EXPECT_EQ(indicatorLabels(opened), saved);
    EXPECT_EQ(opened->getChart()->numZones(), zones);
    EXPECT_EQ(opened->getChart()->getCalc()->getSecurity()->getTicker(), "IBM");
    // The menu's check marks follow the opened chart.
    EXPECT_FALSE(checkedState(opened, ID_VOLUME_BARS));
    EXPECT_TRUE(checkedState(opened, ID_CHART_BAR));
    EXPECT_TRUE(checkedState(opened, ID_PERIOD_WEEKLY));
    shot("chart_file_opened.png");
}

TEST_F(ChartFileProgram, FilesThatCannotBeWrittenOrOpenedAreReported)
{
    WndChartFrame* frame = openChart("KO");
    ASSERT_NE(frame, nullptr);

    answer = path("no such folder/ko.tvlc");
    command(main, wxID_SAVE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Could not save the chart as " + answer + ".");
    EXPECT_EQ(boxes[0].caption, "Corvanta Tavelor Evra 2010");
    EXPECT_TRUE(boxes[0].style & wxICON_ERROR);

    // Cancelled choosers do nothing at all.
    answer.clear();
    command(main, wxID_SAVE);
    command(main, wxID_OPEN);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(main->childFrames().size(), 1u);

    // A file naming a category this database lacks opens nothing.
    answer = path("elsewhere.tvlc");
    CtChartFileContent content;
    ASSERT_TRUE(chartFileContentOf(frame, content));
    content.category = "UK.LSE.STOCK";
    const std::string bytes = encodeChartFile(content);
    std::ofstream(answer.ToStdString(), std::ios::binary) << bytes;
    command(main, wxID_OPEN);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Category UK.LSE.STOCK could not be found.");
    EXPECT_EQ(main->childFrames().size(), 1u);

    // Saving over an existing chart file replaces it whole.
    answer = path("ko.tvlc");
    std::ofstream(answer.ToStdString()) << "an older file";
    command(main, wxID_SAVE);
    EXPECT_EQ(boxes.size(), 2u);
    command(main, wxID_OPEN);
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(main->childFrames().size(), 2u);
}

TEST_F(ChartFileProgram, IndicatorsSavedAsTemplateAreAddedToAnotherChart)
{
    WndChartFrame* empty = openChart("KO");
    ASSERT_NE(empty, nullptr);
    // Only price and volume: nothing to save, and no file is asked for.
    command(main, ID_SAVE_AS_TEMPLATE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "This chart does not contain any indicator.");
    EXPECT_TRUE(requests.empty());

    WndChartFrame* source = openChart("IBM");
    ASSERT_NE(source, nullptr);
    addIndicator(source, "SMA", 20);
    addIndicator(source, "RSI", 7);
    answer = path("two");
    command(main, ID_SAVE_AS_TEMPLATE);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, "Save Template");
    EXPECT_EQ(requests[0].wildcard, "Tavelor Template (*.tvlt)|*.tvlt");
    EXPECT_EQ(requests[0].parent, source);
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(wxFileExists(path("two.tvlt")));

    empty->Activate();
    settle();
    ASSERT_EQ(activeChartFrame(main), empty);
    answer = path("two.tvlt");
    command(main, ID_ADD_TEMPLATE_INDICATORS);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].message, "Open Template");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(indicatorLabels(empty), (Names{"SMA(20)", "RSI(7)"}));
    EXPECT_EQ(indicatorLabels(source), (Names{"SMA(20)", "RSI(7)"}));
    shot("template_added.png");

    // A template that does not read: its error, nothing added.
    answer = path("bad.tvlt");
    std::ofstream(answer.ToStdString()) << "<TavelorTemplate><SMA Index=\"0\"/>";
    command(main, ID_ADD_TEMPLATE_INDICATORS);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Failed to open template\nError description: " + ctErrorDesc(10));
    EXPECT_EQ(indicatorLabels(empty).size(), 2u);
}

} // namespace
