// The tooltip text of a bar in a zone.
#include "../core/fake_data.h"
#include "ct_chart_tooltip.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>

namespace {

wxString dateText(int y, int m, int d)
{
    return wxDateTime(wxDateTime::wxDateTime_t(d), wxDateTime::Month(m - 1), y).Format("%x");
}

} // namespace

TEST(CtChartTooltip, MainVolumeAndIndicatorZones)
{
    CtObjectSmartPtr<CtPriceHistory> h(tvlfake::makeDaily(5)); // bar 2: Wednesday 2024-01-03, close 3
    h->volume()[2] = 12345.6;
    std::vector<CtTooltipIndicator> inds(1);
    inds[0].label = "BBANDS(20, 2.00, 2.00, 0)";
    inds[0].outputs = {{"UpperBand", true, 4.5}, {"MiddleBand", false, 0.0}, {"LowerBand", true, 1.25}};

    const wxString date = dateText(2024, 1, 3) + ":";
    EXPECT_EQ(buildTooltipText(*h, 2, CtTooltipZone::main, inds),
              date + "\n\tOpen\t= 2.5000\n\tHigh\t= 4.0000\n\tLow\t= 2.0000\n\tClose\t= 3.0000"
                     "\nBBANDS(20, 2.00, 2.00, 0):\n\tUpperBand\t= 4.5000\n\tLowerBand\t= 1.2500");
    EXPECT_EQ(buildTooltipText(*h, 2, CtTooltipZone::volume, {}), date + "\n\tVolume\t= 12346");
    EXPECT_EQ(buildTooltipText(*h, 2, CtTooltipZone::other, inds),
              date + "\nBBANDS(20, 2.00, 2.00, 0):\n\tUpperBand\t= 4.5000\n\tLowerBand\t= 1.2500");
    EXPECT_EQ(buildTooltipText(*h, 5, CtTooltipZone::main, inds), "") << "past the last bar";
}

TEST(CtChartTooltip, TheDateIsTheBarsCalendarDateInEveryZone)
{
    // In summer the stamp of a daily bar lies an hour off UTC midnight in Berlin.
    tvltest::ScopedTimeZone berlin("Europe/Berlin");
    CtObjectSmartPtr<CtPriceHistory> h(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    h->resize(1);
    h->timestamp()[0] = CtUtils::dailyTimestamp(2024, 7, 1);
    EXPECT_TRUE(buildTooltipText(*h, 0, CtTooltipZone::other, {}).StartsWith(dateText(2024, 7, 1) + ":"));
}

TEST(CtChartTooltip, AFundHasNoPriceLines)
{
    CtObjectSmartPtr<CtPriceHistory> h(new CtPriceHistory(Ct::eFund, Ct::eDaily));
    h->resize(1);
    h->timestamp()[0] = CtUtils::dailyTimestamp(2024, 1, 2);
    h->nav()[0] = 10.0;
    EXPECT_EQ(buildTooltipText(*h, 0, CtTooltipZone::main, {}), dateText(2024, 1, 2) + ":");
    EXPECT_EQ(buildTooltipText(*h, 0, CtTooltipZone::volume, {}), dateText(2024, 1, 2) + ":");
}

TEST(CtChartTooltip, ValuesStartInOneColumnWhateverTheWidthsOfTheirNames)
{
    // A proportional font: narrow l and i, wide W and M, as in the toolkit's tooltip font where
    // "Low" falls short of a tab stop that "Close" passes.
    auto extent = [](const wxString& s) {
        int w = 0;
        for (wxUniChar c : s)
            w += c == 'l' || c == 'i' ? 3 : c == 'W' || c == 'M' ? 11 : 7;
        return wxSize(w, 13);
    };
    const wxString text = "2024-01-03:\n\tOpen\t= 2.5000\n\tHigh\t= 4.0000\n\tLow\t= 2.0000\n\tClose\t= 3.0000"
                          "\nBBANDS(20, 2.00, 2.00, 0):\n\tUpperBand\t= 4.5000\n\tMiddleBand\t= 3.0000";
    const CtTooltipLayout l = layoutTooltipText(text, extent, 12, 5);
    ASSERT_EQ(l.lines.size(), 8u);
    EXPECT_EQ(l.lineHeight, 13);
    EXPECT_EQ(l.size.y, 8 * 13);
    const int names = 12, values = names + extent("MiddleBand").x + 5;
    for (size_t i : {0u, 5u}) {
        ASSERT_EQ(l.lines[i].size(), 1u) << i;
        EXPECT_EQ(l.lines[i][0].x, 0) << "a date or a label starts at the left";
    }
    for (size_t i : {1u, 2u, 3u, 4u, 6u, 7u}) {
        ASSERT_EQ(l.lines[i].size(), 3u) << i;
        EXPECT_EQ(l.lines[i][1].x, names) << l.lines[i][1].text;
        EXPECT_EQ(l.lines[i][2].x, values) << l.lines[i][1].text;
    }
    EXPECT_EQ(l.size.x, std::max(extent("BBANDS(20, 2.00, 2.00, 0):").x, values + extent("= 4.5000").x));
}

TEST(CtChartTooltip, ATipSitsBesideThePointerInsideTheArea)
{
    const wxRect area(0, 0, 1600, 1000);
    const wxSize tip(150, 100);
    struct Case {
        wxPoint pointer, expected;
    } cases[] = {
        {{500, 400}, {516, 416}},       // below and right of the pointer
        {{1500, 400}, {1334, 416}},     // no room on the right: left of it
        {{500, 950}, {516, 834}},       // no room below: above it
        {{1590, 990}, {1424, 874}},     // the corner: above and left
        {{100, 50}, {116, 66}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(placeTooltip(k.pointer, tip, area), k.expected) << k.pointer.x << "," << k.pointer.y;
    // On a second display beside the first, and a tip larger than the area keeps its start in view.
    EXPECT_EQ(placeTooltip({1700, 20}, tip, wxRect(1600, 0, 1280, 1024)), wxPoint(1716, 36));
    EXPECT_EQ(placeTooltip({10, 10}, wxSize(2000, 50), area), wxPoint(0, 26));
}
