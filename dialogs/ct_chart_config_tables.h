// The value tables behind the chart configuration pages: which choice item stands for which
// title alignment, which check box for which axis-location bit, and which pen-picker item for
// which pen width and dash style. Plain functions, so they are tested without a window.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

namespace CtChartConfigTables {

/// Items of the title-alignment choice.
constexpr int kAlignmentCount = 9;
/// Stored when no item (or an unknown one) is selected: centred both ways.
constexpr int kFallbackAlignment = 0x900;

/// The untranslated label of an alignment item ("Top-Left" ... "Bottom-Right"); empty outside.
CT_API const char* alignmentLabel(int item);
/// The alignment flags of an item; kFallbackAlignment outside 0..8.
CT_API int alignmentOfItem(int item);
/// The item that shows the flags: bottom wins over vertical centre, right over horizontal
/// centre, other bits are ignored.
CT_API int itemOfAlignment(int flags);

/// Check boxes of the axis-location group.
constexpr int kAxisBoxCount = 5;
/// The bit of box i ("Axis on left", "on right", "below chart", "below main zone", "below
/// all zones"): 1, 2, 4, 8, 16; 0 outside.
CT_API unsigned axisBit(int box);
/// The location rebuilt from the ticked boxes (ticked[0..4]); bits of no box are dropped.
CT_API unsigned axisLocationOf(const bool ticked[kAxisBoxCount]);

/// Items of a pen picker: five widths times five dash styles.
constexpr int kPenItemCount = 25;
/// The toolkit's first pen style of the list (wxPENSTYLE_SOLID).
constexpr int kFirstPenStyle = 100;
/// Width of item i: i / 5 + 1.
CT_API int penWidthOfItem(int item);
/// Style of item i: 100 + i % 5 (solid, dot, long dash, short dash, dot-dash).
CT_API int penStyleOfItem(int item);
/// The item of a pen: (width - 1) x 5 + (style - 100), item 0 when that lies outside the list.
CT_API int penItemOf(int width, int style);

} // namespace CtChartConfigTables
