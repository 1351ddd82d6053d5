// The rules of chart export that need no window: extensions, the default date range, the bars
// a range selects, and the image size an export may have.
#include "ct_export_rules.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <wx/image.h>

#include <climits>
#include <vector>

namespace rules = CtExportRules;

TEST(ExportRules, ExtensionsNameTheirImageTypeInAnyCase)
{
    const struct {
        const char* extension;
        wxBitmapType type;
    } cases[] = {
        {"bmp", wxBITMAP_TYPE_BMP},  {"png", wxBITMAP_TYPE_PNG},   {"Png", wxBITMAP_TYPE_PNG},
        {"tif", wxBITMAP_TYPE_TIFF}, {"TIFF", wxBITMAP_TYPE_TIFF}, {"PCX", wxBITMAP_TYPE_PCX},
        {"pcx", wxBITMAP_TYPE_PCX},  {"jpg", wxBITMAP_TYPE_JPEG},  {"JPEG", wxBITMAP_TYPE_JPEG},
        {"gif", wxBITMAP_TYPE_ANY},  {"", wxBITMAP_TYPE_ANY},      {"png.gz", wxBITMAP_TYPE_ANY},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::imageTypeOf(c.extension), c.type) << c.extension;
}

TEST(ExportRules, AHandlerIsRegisteredOnFirstUseOnly)
{
    const bool hadPcx = wxImage::FindHandler(wxBITMAP_TYPE_PCX) != nullptr;
    EXPECT_EQ(rules::imageTypeFromExtension("pcx"), wxBITMAP_TYPE_PCX);
    ASSERT_NE(wxImage::FindHandler(wxBITMAP_TYPE_PCX), nullptr);
    const std::size_t handlers = wxImage::GetHandlers().GetCount();
    EXPECT_EQ(rules::imageTypeFromExtension("PCX"), wxBITMAP_TYPE_PCX);
    EXPECT_EQ(wxImage::GetHandlers().GetCount(), handlers) << "registered " << (hadPcx ? "before" : "once");
    EXPECT_EQ(rules::imageTypeFromExtension("gif"), wxBITMAP_TYPE_ANY);
    EXPECT_EQ(wxImage::GetHandlers().GetCount(), handlers);
}

TEST(ExportRules, BarRangeSearch)
{
    const std::vector<int64> t = {10, 20, 30, 40, 50};
    const struct {
        int64 start, end;
        unsigned first, last;
        bool draws;
    } cases[] = {
        {10, 50, 0, 4, true},   // the whole history: the newest bar is the last index
        {15, 35, 1, 3, true},   // an end between two bars takes the next bar too
        {0, 100, 0, 5, true},   // an end after the newest bar: the bar count
        {30, 30, 2, 2, false},  // one day: first and last coincide
        {60, 90, 5, 5, false},  // after the history
        {0, 5, 0, 0, false},    // before it
    };
    for (const auto& c : cases) {
        unsigned first = 99, last = 99;
        EXPECT_EQ(rules::findBarRange(t.data(), unsigned(t.size()), c.start, c.end, first, last), c.draws)
            << c.start << ".." << c.end;
        EXPECT_EQ(first, c.first) << c.start << ".." << c.end;
        EXPECT_EQ(last, c.last) << c.start << ".." << c.end;
    }
    unsigned first = 9, last = 9;
    EXPECT_FALSE(rules::findBarRange(nullptr, 0, 0, 10, first, last));
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(last, 0u);
}

// Weekday bars of a month, stamped as the program stamps them in the zone that runs.
std::vector<int64> june2024()
{
    std::vector<int64> t;
    for (int day = 3; day <= 28; ++day)
        if ((CtUtils::daysFromCivil(2024, 6, day) + 4) % 7 % 6 != 0)
            t.push_back(CtUtils::dailyTimestamp(2024, 6, day));
    return t;
}

TEST(ExportRules, TheDefaultRangeEndsWithTheNewestBarInEveryTimeZone)
{
    for (const char* tz : {"UTC", "Europe/Berlin", "America/New_York", "Pacific/Honolulu", "Asia/Tokyo"}) {
        tvltest::ScopedTimeZone zone(tz);
        const std::vector<int64> t = june2024();
        CtCalendarDate start{}, end{};
        rules::defaultRange(t.back(), start, end);
        EXPECT_EQ(end, (CtCalendarDate{2024, 6, 28})) << tz;
        EXPECT_EQ(start, (CtCalendarDate{2023, 6, 28})) << tz;
        unsigned first = 0, last = 0;
        ASSERT_TRUE(rules::findBarRange(t.data(), unsigned(t.size()), rules::timeOfDate(start), rules::timeOfDate(end),
                                        first, last))
            << tz;
        EXPECT_EQ(first, 0u) << tz;
        EXPECT_EQ(last, t.size() - 1) << tz << ": the newest bar is drawn";
        // A range of the last week starts at its Monday.
        ASSERT_TRUE(rules::findBarRange(t.data(), unsigned(t.size()), rules::timeOfDate({2024, 6, 24}),
                                        rules::timeOfDate(end), first, last));
        EXPECT_EQ(t.size() - first, 5u) << tz;
    }
}

TEST(ExportRules, TheDefaultRangeOfALeapDayStartsOnTheTwentyEighth)
{
    CtCalendarDate start{}, end{};
    rules::defaultRange(CtUtils::dailyTimestamp(2024, 2, 29), start, end);
    EXPECT_EQ(end, (CtCalendarDate{2024, 2, 29}));
    EXPECT_EQ(start, (CtCalendarDate{2023, 2, 28}));
}

TEST(ExportRules, ImageSizesAreClampedToWhatAnImageCanHold)
{
    const struct {
        long w, h;
        int cw, ch;
    } cases[] = {
        {1600, 900, 1600, 900}, {0, 0, 1, 1},          {-5, 10, 1, 10},
        {32767, 32767, 32767, 32767}, {40000, 100, 32767, 100}, {LONG_MAX, INT_MAX, 32767, 32767},
    };
    for (const auto& c : cases) {
        const wxSize s = rules::clampImageSize(c.w, c.h);
        EXPECT_EQ(s.x, c.cw) << c.w;
        EXPECT_EQ(s.y, c.ch) << c.h;
    }
}
