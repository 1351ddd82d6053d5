// The value tables of the chart configuration pages: alignment items, axis-location bits and
// pen-picker items.
#include "ct_chart_config_tables.h"

#include <gtest/gtest.h>

#include <climits>

namespace tables = CtChartConfigTables;

TEST(ChartConfigTables, AlignmentItemsRoundTripInChoiceOrder)
{
    const struct {
        const char* label;
        int flags;
    } rows[] = {
        {"Top-Left", 0x000},    {"Top-Center", 0x100},    {"Top-Right", 0x200},
        {"Center-Left", 0x800}, {"Center-Center", 0x900}, {"Center-Right", 0xA00},
        {"Bottom-Left", 0x400}, {"Bottom-Center", 0x500}, {"Bottom-Right", 0x600},
    };
    for (int item = 0; item < tables::kAlignmentCount; ++item) {
        EXPECT_STREQ(tables::alignmentLabel(item), rows[item].label);
        EXPECT_EQ(tables::alignmentOfItem(item), rows[item].flags) << item;
        EXPECT_EQ(tables::itemOfAlignment(rows[item].flags), item) << rows[item].label;
    }
}

TEST(ChartConfigTables, AlignmentOfMixedFlagsAndUnknownItems)
{
    const struct {
        int flags;
        int item;
    } cases[] = {
        {0x300, 2},          // right wins over horizontal centre
        {0xC00, 6},          // bottom wins over vertical centre
        {0xF00, 8},          // both at once
        {0x00F | 0x100, 1},  // bits outside the four flags are ignored
        {-1, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables::itemOfAlignment(c.flags), c.item) << std::hex << c.flags;
    for (int item : {-1, 9, 100})
        EXPECT_EQ(tables::alignmentOfItem(item), 0x900) << item;
    // Stored 0x300 shows as Top-Right and is stored back as 0x200.
    EXPECT_EQ(tables::alignmentOfItem(tables::itemOfAlignment(0x300)), 0x200);
}

TEST(ChartConfigTables, AxisLocationIsRebuiltFromTheFiveBoxes)
{
    const unsigned bits[] = {1, 2, 4, 8, 16};
    for (int box = 0; box < tables::kAxisBoxCount; ++box)
        EXPECT_EQ(tables::axisBit(box), bits[box]);
    EXPECT_EQ(tables::axisBit(5), 0u);

    // A stored location with bits above 16 loses them on the way back from the boxes.
    const unsigned stored = 0xFF0 | 15;
    bool ticked[tables::kAxisBoxCount];
    for (int box = 0; box < tables::kAxisBoxCount; ++box)
        ticked[box] = (stored & tables::axisBit(box)) != 0;
    EXPECT_EQ(tables::axisLocationOf(ticked), 31u);
    const bool none[tables::kAxisBoxCount] = {};
    EXPECT_EQ(tables::axisLocationOf(none), 0u);
    const bool leftAndBelowMain[tables::kAxisBoxCount] = {true, false, false, true, false};
    EXPECT_EQ(tables::axisLocationOf(leftAndBelowMain), 9u);
}

TEST(ChartConfigTables, PenItemsStandForWidthAndStyle)
{
    const struct {
        int item, width, style;
    } rows[] = {{0, 1, 100}, {1, 1, 101}, {4, 1, 104}, {5, 2, 100}, {12, 3, 102}, {24, 5, 104}};
    for (const auto& r : rows) {
        EXPECT_EQ(tables::penWidthOfItem(r.item), r.width) << r.item;
        EXPECT_EQ(tables::penStyleOfItem(r.item), r.style) << r.item;
        EXPECT_EQ(tables::penItemOf(r.width, r.style), r.item) << r.item;
    }
    for (int item = 0; item < tables::kPenItemCount; ++item)
        EXPECT_EQ(tables::penItemOf(tables::penWidthOfItem(item), tables::penStyleOfItem(item)), item);
}

TEST(ChartConfigTables, PensOutsideTheListFallBackToTheFirstItem)
{
    const struct {
        int width, style, item;
    } cases[] = {
        {6, 100, 0},       // too wide
        {0, 100, 0},       // width 0: -5
        {1, 106, 6},       // a transparent pen maps by the same formula: width 2, dotted
        {5, 105, 0},       // 25: one past the list
        {1, 99, 0},        // below the first style
        {INT_MIN, 100, 0}, // no overflow on the way
        {INT_MAX, 104, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tables::penItemOf(c.width, c.style), c.item) << c.width << "/" << c.style;
}
