/*
 * Builds a chartist over a fake security and database and checks what reaches its chart: zones,
 * titles, period, indicators, price style, copies and the result of drawing. The local Chartist
 * struct wires the three objects together, and the tests then act through the chartist and read
 * the outcome from the chart's zones and calculator. Tests that depend on layout set a chart width
 * and call setup or display with a memory DC first. Pointer comparisons tell cloned objects from
 * shared ones.
 */
#include "chart_fakes.h"
#include "ct_chart.h"
#include "ct_chartist.h"
#include "ct_preferences.h"
#include "ct_price_obj.h"
#include "ct_ta_catalog.h"
#include "ct_talib_indicator.h"
#include "ct_template.h"
#include "ct_zone.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace {

// A security with a name and a ticker of its own.
class NamedSecurity : public tvlfake::Security {
public:
    // The default of 60 bars makes index 59 the newest daily bar. Instances share one id whatever
    // their name, and that id is also the key for discarding cached data.
    NamedSecurity(const wxString& name, const wxString& ticker, unsigned bars = 60)
        : tvlfake::Security(0x71001, tvlfake::makeDaily(bars)), name(name), ticker(ticker)
    {
    }
    const wxString& getTicker() const override { return ticker; }
    const wxString& getName() const override { return name; }

private:
    wxString name, ticker;
};

// Looks the function up by its TA-Lib name and wraps the handle in an indicator with its default
// parameters. The check is EXPECT_EQ because the fatal ASSERT macros need a function returning
// void; after a failed lookup the handle is still passed on.
CtObjectSmartPtr<CtIndicator> taIndicator(const char* name)
{
    const CtTaFunction* f = nullptr;
    EXPECT_EQ(TA_SUCCESS, CtTaCatalog::getFuncHandle(name, &f)) << name;
    return CtObjectSmartPtr<CtIndicator>(new TaLibIndicator(f));
}

// Owns a chartist together with the objects it was built from, so a test can compare what the
// chart holds with what went in.
struct Chartist {
    explicit Chartist(const wxString& name = "Acme Corporation", const wxString& ticker = "ACME",
                      Ct::CtPeriod period = Ct::eDaily, const CtTemplate* tmpl = nullptr)
        : security(new NamedSecurity(name, ticker)), chartist(new CtChartist(security, period, tmpl, db))
    {
    }
    CtChart& chart() const { return *chartist->getChart(); }
    // Members are initialised in declaration order, not in the order of the initialiser list. The
    // chartist must stay last because its constructor call reads both db and security.
    CtObjectSmartPtr<tvlfake::Database> db{new tvlfake::Database};
    CtObjectSmartPtr<NamedSecurity> security;
    CtObjectSmartPtr<CtChartist> chartist;
};

} // namespace

TEST(CtChartist, ChartOfTheSecurityWithPriceAndVolume)
{
    Chartist c;
    CtChart& chart = c.chart();
    ASSERT_NE(chart.getCalc(), nullptr);
    EXPECT_EQ(chart.getCalc()->getSecurity(), c.security.get());
    EXPECT_EQ(chart.getCalc()->getDatabase(), c.db.get());
    EXPECT_EQ(c.chartist->getPeriod(), Ct::eDaily);
    // One zone for price and one for volume; later tests count added zones from this base of 2.
    ASSERT_EQ(chart.numZones(), 2u);
    EXPECT_EQ(chart.getMainZone()->numIndicator(), 1u);
    EXPECT_EQ(chart.getVolumeZone()->numIndicator(), 1u);
    EXPECT_EQ(c.chartist->title(), "Acme Corporation");
    EXPECT_STREQ(chart.getMainZone()->getTitle(), L"Acme Corporation (Daily)");
    EXPECT_EQ(c.chartist->showLegend(), showLegends);
    EXPECT_EQ(c.chartist->getPriceObjType(), Ct::eCandle);

    Chartist zero("Acme Corporation", "ACME", Ct::CtPeriod(0));
    EXPECT_EQ(zero.chartist->getPeriod(), Ct::eDaily) << "period 0 means daily";
}

// An empty name makes the ticker stand in for it, both in the bare title and in the zone title
// with its period suffix.
TEST(CtChartist, SecurityWithoutNameShowsItsTicker)
{
    Chartist c("", "ACME");
    EXPECT_EQ(c.chartist->title(), "ACME");
    EXPECT_STREQ(c.chart().getMainZone()->getTitle(), L"ACME (Daily)");
}

// One chartist goes through all the periods, so each title has to replace the suffix of the one
// before. Minute bars get no suffix, and the daily case after them shows that the suffix returns.
TEST(CtChartist, PeriodSuffixOfTheMainZoneTitle)
{
    struct Case {
        Ct::CtPeriod period;
        const wchar_t* title;
    } cases[] = {
        {Ct::eWeekly, L"Acme Corporation (Weekly)"},    {Ct::eMonthly, L"Acme Corporation (Monthly)"},
        {Ct::eQuarterly, L"Acme Corporation (Quarterly)"}, {Ct::eYearly, L"Acme Corporation (Yearly)"},
        {Ct::eMinute, L"Acme Corporation"},             {Ct::eDaily, L"Acme Corporation (Daily)"},
    };
    Chartist c;
    for (const Case& k : cases) {
        EXPECT_EQ(c.chartist->setPeriod(k.period), eNoError);
        EXPECT_EQ(c.chartist->getPeriod(), k.period);
        // The calculator has to follow the chartist, otherwise the title would name a period other
        // than that of the bars.
        EXPECT_EQ(c.chart().getCalc()->currentTimeframe(), k.period);
        EXPECT_STREQ(c.chart().getMainZone()->getTitle(), k.title);
        EXPECT_EQ(c.chartist->title(), "Acme Corporation") << "the bare name stays";
    }
}

TEST(CtChartist, PeriodChangeShowsTheNewestBarsAtTheNextLayout)
{
    Chartist c;
    c.chart().setChartWidth(400);
    // Declared before the DC, so the bitmap is destroyed after the DC that has it selected.
    wxBitmap bmp(400, 300, 24);
    wxMemoryDC dc(bmp);
    ASSERT_EQ(c.chartist->setup(dc), eNoError);
    c.chart().setLastVisibleBar(10);
    ASSERT_EQ(c.chartist->setup(dc), eNoError);
    // Proves the view has left the newest of the 60 bars; without that the final check could pass
    // with no scrolling at all.
    ASSERT_LT(c.chart().lastVisibleBar(), 59u);
    c.chartist->setPeriod(Ct::eWeekly);
    ASSERT_EQ(c.chartist->setup(dc), eNoError);
    // The expected index comes from the calculator's current prices, because weekly bars are fewer
    // than the 60 daily ones.
    EXPECT_EQ(c.chart().lastVisibleBar(), c.chart().getCalc()->prices()->numBars() - 1);
}

TEST(CtChartist, IndicatorsGoWhereTheirZoneTypeSays)
{
    Chartist c;
    CtChart& chart = c.chart();
    EXPECT_EQ(c.chartist->addIndicator(nullptr), eInvalidInputObject);

    CtObjectSmartPtr<CtIndicator> sma = taIndicator("SMA");
    ASSERT_EQ(sma->getZoneType(), eMainZone);
    EXPECT_EQ(c.chartist->addIndicator(sma), eNoError);
    // A main-zone indicator joins the price as number 1 of the existing zone, so the zone count
    // stays at 2.
    EXPECT_EQ(chart.numZones(), 2u);
    ASSERT_EQ(chart.getMainZone()->numIndicator(), 2u);
    EXPECT_NE(chart.getMainZone()->indicatorAt(1), sma.get()) << "the zone keeps a clone";
    EXPECT_EQ(chart.getMainZone()->indicatorAt(1)->getLabel(), "SMA(30)");

    CtObjectSmartPtr<CtIndicator> rsi = taIndicator("RSI");
    ASSERT_EQ(rsi->getZoneType(), eIndicatorZone);
    EXPECT_EQ(c.chartist->addIndicator(rsi), eNoError);
    // An indicator-zone type opens a zone of its own, appended at index 2 and titled with the
    // indicator's label.
    ASSERT_EQ(chart.numZones(), 3u);
    EXPECT_STREQ(chart.zoneAt(2)->getTitle(), L"RSI(14)");
    EXPECT_EQ(chart.zoneAt(2)->numIndicator(), 1u);

    // The chart's own volume indicator, added again, goes over the price.
    const CtIndicator* volume = chart.getVolumeZone()->indicatorAt(0);
    ASSERT_EQ(volume->getZoneType(), eVolumeZone);
    EXPECT_EQ(c.chartist->addIndicator(volume), eNoError);
    EXPECT_EQ(chart.numZones(), 3u);
    // Price, SMA and now volume: the count of zones stays at 3 while the main zone grows.
    EXPECT_EQ(chart.getMainZone()->numIndicator(), 3u);
}

// RSI and MACD each open a zone, giving 2 + 2 = 4, while SMA lands behind the price in the main
// zone. RSI at zone 2 and MACD at zone 3 keep the template's order.
TEST(CtChartist, TemplateIndicatorsAreAddedInOrder)
{
    CtObjectSmartPtr<CtTemplate> tmpl(new CtTemplate);
    tmpl->addIndicator(taIndicator("RSI"), 0);
    tmpl->addIndicator(taIndicator("SMA"), 1);
    tmpl->addIndicator(taIndicator("MACD"), 2);
    Chartist c("Acme Corporation", "ACME", Ct::eDaily, tmpl);
    CtChart& chart = c.chart();
    ASSERT_EQ(chart.numZones(), 4u);
    EXPECT_STREQ(chart.zoneAt(2)->getTitle(), L"RSI(14)");
    EXPECT_EQ(unsigned(chart.getMainZone()->indicatorAt(1)->getName()), unsigned(CtAtom("SMA")));
    EXPECT_EQ(unsigned(chart.zoneAt(3)->indicatorAt(0)->getName()), unsigned(CtAtom("MACD")));
    EXPECT_EQ(tmpl->numIndics(), 3u) << "the template keeps its own";

    EXPECT_EQ(c.chartist->addIndicsFromTemplate(tmpl, true), eNoError);
    // Applying the same template again adds its indicators once more, so two further zones appear:
    // 4 + 2 = 6.
    EXPECT_EQ(chart.numZones(), 6u);
    // A null template counts as nothing to add and succeeds, unlike a null indicator, which is
    // refused.
    EXPECT_EQ(c.chartist->addIndicsFromTemplate(nullptr, false), eNoError);
}

TEST(CtChartist, DisplayedIndicatorsLeaveOutPriceAndVolume)
{
    Chartist c;
    Corv_vector<CtObjectSmartPtr<CtIndicator>> out;
    EXPECT_EQ(c.chartist->getDisplayedIndicators(out), 0u);
    EXPECT_TRUE(out.empty());

    CtObjectSmartPtr<CtIndicator> keep = taIndicator("EMA");
    out.push_back(keep);
    c.chartist->addIndicator(taIndicator("SMA"));
    c.chartist->addIndicator(taIndicator("RSI"));
    // The return value is the size of the whole vector, here 1 kept entry plus 2 added, not the
    // number appended.
    EXPECT_EQ(c.chartist->getDisplayedIndicators(out), 3u) << "appended, not cleared";
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].get(), keep.get());
    EXPECT_EQ(unsigned(out[1]->getName()), unsigned(CtAtom("SMA")));
    EXPECT_EQ(unsigned(out[2]->getName()), unsigned(CtAtom("RSI")));
    EXPECT_NE(out[1].get(), c.chart().getMainZone()->indicatorAt(1)) << "clones";
}

// The style is stored as given, even the value 7. The loop ends on that value, so the line style
// is set again before the drawable is inspected.
TEST(CtChartist, PriceStyleSelectsTheGraphic)
{
    Chartist c;
    struct Case {
        int type;
        int stored;
        bool line;
    } cases[] = {{Ct::eLine, 1, true}, {Ct::eBar, 2, false}, {Ct::eCandle, 3, false}, {7, 7, false}};
    for (const Case& k : cases) {
        EXPECT_EQ(c.chartist->setPriceObjType(Ct::CtPriceObjType(k.type)), eNoError);
        EXPECT_EQ(int(c.chartist->getPriceObjType()), k.stored);
    }
    c.chartist->setPriceObjType(Ct::eLine);
    CtIndicator* price = c.chart().getMainZone()->indicatorAt(0);
    CtObjectSmartPtr<CtPriceObj> obj(price->getDrawables(false).front());
    ASSERT_TRUE(obj);
    EXPECT_EQ(obj->getType(), Ct::eLine);
}

// A copy gets a separate chart and calculator, so changing its style or period leaves the source
// alone. Assignment instead makes both chartists point at one chart. Hidden legends and bar style
// differ from the starting state, so they show that settings were carried over.
TEST(CtChartist, CopyHasItsOwnChartAndAssignmentSharesIt)
{
    Chartist c;
    c.chartist->addIndicator(taIndicator("RSI"));
    c.chartist->showLegend(false);
    c.chartist->setPriceObjType(Ct::eBar);

    CtObjectSmartPtr<CtChartist> copy(new CtChartist(*c.chartist));
    EXPECT_EQ(copy->title(), "Acme Corporation");
    EXPECT_FALSE(copy->showLegend());
    ASSERT_NE(copy->getChart(), c.chartist->getChart());
    EXPECT_NE(copy->getChart()->getCalc(), c.chartist->getChart()->getCalc());
    // Price, volume and the RSI zone were all reproduced in the copy.
    EXPECT_EQ(copy->getChart()->numZones(), 3u);
    EXPECT_EQ(copy->getPriceObjType(), Ct::eBar);
    copy->setPriceObjType(Ct::eLine);
    EXPECT_EQ(c.chartist->getPriceObjType(), Ct::eBar) << "the copy's graphics are its own";
    copy->setPeriod(Ct::eMonthly);
    EXPECT_EQ(c.chartist->getPeriod(), Ct::eDaily);

    Chartist other("Other", "OTH");
    *other.chartist = *c.chartist;
    EXPECT_EQ(other.chartist->getChart(), c.chartist->getChart());
    EXPECT_EQ(other.chartist->title(), "Acme Corporation");
}

TEST(CtChartist, DisplayPassesTheChartsResult)
{
    Chartist c;
    wxBitmap bmp(500, 400, 24);
    wxMemoryDC dc(bmp);
    c.chart().setChartWidth(500);
    EXPECT_EQ(c.chartist->display(dc), eNoError);
    EXPECT_GT(c.chart().chartHeight(), 0);

    // Every quote deleted: an error code, no picture of stale bars.
    c.security->replaceHistory(new CtPriceHistory(Ct::eSpot, Ct::eDaily));
    // Replacing the history is not enough on its own, as end-of-day data is cached per security id
    // and could still supply the old bars.
    CtCalculator::discardEodCache(c.security->getId());
    EXPECT_EQ(c.chartist->display(dc), eInvalidPriceHistory);

    CtObjectSmartPtr<CtChartist> none(new CtChartist(nullptr, Ct::eDaily, nullptr));
    EXPECT_EQ(none->title(), "");
    // With a width set, as in the successful case above, the missing bars are what is left to
    // explain the error.
    none->getChart()->setChartWidth(500);
    EXPECT_EQ(none->display(dc), eInvalidPriceHistory) << "a chart of no security has no bars";
}
