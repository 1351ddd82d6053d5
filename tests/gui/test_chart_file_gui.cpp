// Chart files and templates through the program's own commands: charts saved, closed and
// opened again, indicators kept as a template and added to another chart.
#include "ct_calculator.h"
#include "ct_chart.h"
#include "ct_chart_file.h"
#include "ct_chartist.h"
#include "ct_command_ids.h"
#include "ct_errors.h"
#include "ct_template.h"
#include "started_program.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using ChartFileProgram = tvltest::StartedProgram;
using tvltest::command;
using tvltest::settle;
using Names = std::vector<std::string>;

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
    const wxImage saving = chartArea(shot("chart_file_saved.png"), frame);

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
    const wxImage reopened = chartArea(shot("chart_file_opened.png"), opened);
    // Same bars, same lines in the same colours, same zones: the same picture.
    ASSERT_EQ(reopened.GetSize(), saving.GetSize());
    EXPECT_EQ(tvltest::differingPixels(saving, reopened), 0);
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
    for (const auto& entry : std::filesystem::directory_iterator(app.folder().path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.rfind("ko.tvlc", 0) != 0 || name == "ko.tvlc") << "a temporary file was left: " << name;
    }

    // The name typed without its extension names that file too: the user is asked first.
    std::ofstream(answer.ToStdString()) << "an older file";
    answer = path("ko");
    reply = wxNO;
    command(main, wxID_SAVE);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text, path("ko.tvlc") + " already exists.\nDo you want to replace it?");
    std::ifstream kept(path("ko.tvlc").ToStdString());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an older file");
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
    const wxImage bare = chartArea(shot(), empty);
    answer = path("two.tvlt");
    command(main, ID_ADD_TEMPLATE_INDICATORS);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].message, "Open Template");
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(indicatorLabels(empty), (Names{"SMA(20)", "RSI(7)"}));
    EXPECT_EQ(indicatorLabels(source), (Names{"SMA(20)", "RSI(7)"}));
    const wxImage added = chartArea(shot("template_added.png"), empty);
    // The RSI's zone opened below the prices, its black curve drawn in it.
    ASSERT_EQ(empty->getChart()->numZones(), 3u);
    EXPECT_GT(tvltest::pixelsOfColour(added, tvltest::zoneInChartArea(empty, 2), *wxBLACK), 100);
    EXPECT_GT(tvltest::differingPixels(bare, added), 1000);

    // A template that does not read: its error, nothing added.
    answer = path("bad.tvlt");
    std::ofstream(answer.ToStdString()) << "<TavelorTemplate><SMA Index=\"0\"/>";
    command(main, ID_ADD_TEMPLATE_INDICATORS);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Failed to open template\nError description: " + ctErrorDesc(10));
    EXPECT_EQ(indicatorLabels(empty).size(), 2u);

    // A template of an earlier build with a one-bar MACD signal period: added, and the user is
    // told why it draws nothing.
    CtObjectSmartPtr<CtIndicator> macd(app->getIndicator(CtAtom("MACD"))->clone(1));
    ASSERT_EQ(macd->setOptParam(2, tvltest::intValue(1)), eNoError);
    CtTemplate old;
    ASSERT_EQ(old.addIndicator(macd.get(), 0), eNoError);
    answer = path("old.tvlt");
    ASSERT_EQ(old.saveToFile(wxFileName(answer)), eNoError);
    command(main, ID_ADD_TEMPLATE_INDICATORS);
    EXPECT_EQ(indicatorLabels(empty), (Names{"SMA(20)", "RSI(7)", "MACD(12, 26, 1)"}));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[2].text.find("MACD(12, 26, 1): Value of Signal Period cannot be less than 2.00"), std::string::npos)
        << boxes[2].text;
}

} // namespace
