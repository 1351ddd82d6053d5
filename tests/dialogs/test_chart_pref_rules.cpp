// The checks of the chart preferences page, in their order, and what OK does with the
// default template.
#include "ct_chart_pref_rules.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <fstream>

namespace rules = CtChartPrefRules;

// The order of the checks is price zone, volume zone, indicator zone, template file. A height has
// to be above zero, and an empty template text passes.
TEST(ChartPrefRules, ChecksRunInOrderAndReportTheFirstFailure)
{
    tvltest::TempDir dir;
    const std::string existing = dir.file("a.tvlt");
    // The file has to exist on disk for the template check to pass; the path in missing is never
    // created.
    std::ofstream(existing) << "<TavelorTemplate/>";
    const wxString missing = wxString::FromUTF8(dir.file("missing.tvlt"));

    const struct {
        long main, volume, indicator;
        wxString text;
        rules::CtPrefField failed;
    } cases[] = {
        {300, 100, 75, "", rules::eNoField},
        {300, 100, 75, wxString::FromUTF8(existing), rules::eNoField},
        {0, 100, 75, "", rules::ePriceZoneHeight},
        {-1, 0, 0, missing, rules::ePriceZoneHeight}, // only the first of several
        {300, 0, 0, missing, rules::eVolumeZoneHeight},
        {300, 100, 0, missing, rules::eIndicatorZoneHeight},
        {300, 100, 75, missing, rules::eTemplateFile},
        {1, 1, 1, wxString::FromUTF8(dir.path().string()), rules::eTemplateFile}, // a folder is no file
    };
    // In the fourth row all four values are wrong and only the price zone is reported. Each row
    // after it repairs one more height, until the template is the failure left.
    for (const auto& c : cases) {
        rules::CtChartPrefValues v;
        v.mainZoneHeight = c.main;
        v.volmZoneHeight = c.volume;
        v.indcZoneHeight = c.indicator;
        v.templateText = c.text;
        EXPECT_EQ(rules::firstFailedCheck(v), c.failed) << c.main << " " << c.volume << " " << c.indicator << " "
                                                        << c.text;
    }
}

TEST(ChartPrefRules, MessagesOfTheChecks)
{
    rules::CtChartPrefValues v;
    // The percent sign and the spaces show that the name goes into the message as plain text and
    // is not read as a format.
    v.templateText = "my 100% template.tvlt";
    EXPECT_EQ(rules::checkMessage(rules::ePriceZoneHeight, v), "Incorrect main zone height.");
    EXPECT_EQ(rules::checkMessage(rules::eVolumeZoneHeight, v), "Incorrect volume zone height.");
    EXPECT_EQ(rules::checkMessage(rules::eIndicatorZoneHeight, v), "Incorrect indicator zone height.");
    EXPECT_EQ(rules::checkMessage(rules::eTemplateFile, v), "File 'my 100% template.tvlt' is not valid.");
    EXPECT_EQ(rules::checkMessage(rules::eNoField, v), "");
}

TEST(ChartPrefRules, TemplateDecisionTable)
{
    // An empty text drops the template even when none is set. Otherwise the template is loaded if
    // the text names another file than the current one, and kept if both name the same file.
    const struct {
        const char* text;
        const char* current;
        rules::CtTemplateAction action;
    } cases[] = {
        {"", "", rules::eDropTemplate},
        {"", "/t/a.tvlt", rules::eDropTemplate},
        {"/t/a.tvlt", "", rules::eLoadTemplate},
        {"/t/b.tvlt", "/t/a.tvlt", rules::eLoadTemplate},
        {"/t/a.tvlt", "/t/a.tvlt", rules::eKeepTemplate},
        {"/t/./a.tvlt", "/t/a.tvlt", rules::eKeepTemplate}, // compared as file names
        {"/t/A.tvlt", "/t/a.tvlt", rules::eLoadTemplate},   // case matters on this platform
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::templateAction(c.text, c.current), c.action) << c.text << " vs " << c.current;
}
