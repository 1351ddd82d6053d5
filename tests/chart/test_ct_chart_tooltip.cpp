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
