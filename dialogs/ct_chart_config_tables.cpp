/*
 * Converts between the items shown by the chart configuration controls and the values stored for
 * them. Alignments and axis boxes go through small tables, pens through arithmetic. An item
 * outside a table gives a fallback instead of reading past its end.
 */
#include "ct_chart_config_tables.h"

#include <iterator>

namespace CtChartConfigTables {

namespace {

struct AlignmentRow {
    const char* label;
    int flags;
};

// Item index = row x 3 + column; rows top, centre, bottom; columns left, centre, right.
const AlignmentRow kAlignments[kAlignmentCount] = {
    {"Top-Left", 0x000},    {"Top-Center", 0x100},    {"Top-Right", 0x200},
    {"Center-Left", 0x800}, {"Center-Center", 0x900}, {"Center-Right", 0xA00},
    {"Bottom-Left", 0x400}, {"Bottom-Center", 0x500}, {"Bottom-Right", 0x600},
};

const unsigned kAxisBits[kAxisBoxCount] = {1, 2, 4, 8, 16};

} // namespace

const char* alignmentLabel(int item)
{
    return item >= 0 && item < kAlignmentCount ? kAlignments[item].label : "";
}

int alignmentOfItem(int item)
{
    return item >= 0 && item < kAlignmentCount ? kAlignments[item].flags : kFallbackAlignment;
}

int itemOfAlignment(int flags)
{
    // The higher bit is tested first, so it wins when both are set. 0x600 gives row 2, column 2,
    // item 8; 0x900 gives item 4.
    const int row = (flags & 0x400) ? 2 : (flags & 0x800) ? 1 : 0;
    const int column = (flags & 0x200) ? 2 : (flags & 0x100) ? 1 : 0;
    return row * 3 + column;
}

unsigned axisBit(int box)
{
    return box >= 0 && box < kAxisBoxCount ? kAxisBits[box] : 0;
}

unsigned axisLocationOf(const bool ticked[kAxisBoxCount])
{
    unsigned location = 0;
    for (int i = 0; i < kAxisBoxCount; ++i)
        if (ticked[i])
            location |= kAxisBits[i];
    return location;
}

int penWidthOfItem(int item)
{
    return item / 5 + 1;
}

int penStyleOfItem(int item)
{
    return kFirstPenStyle + item % 5;
}

int penItemOf(int width, int style)
{
    // Width 2 with style 102 gives 1 x 5 + 2 = item 7, which the two functions above turn back
    // into 2 and 102. Width 6 with style 100 gives 25, past the list, so item 0.
    const long item = (long(width) - 1) * 5 + (long(style) - kFirstPenStyle);
    return item < 0 || item >= kPenItemCount ? 0 : int(item);
}

} // namespace CtChartConfigTables
