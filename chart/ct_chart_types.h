// Small enumerations shared by the chart's axes, zones and chart.
#pragma once

namespace Ct {

/// Which way an axis hangs its tick marks; only the bit of value 2 is tested.
enum CtAxisOrientation {
    eLeftOrTop = 1,     ///< towards smaller coordinates (a value axis at the left)
    eRightOrBottom = 2, ///< towards larger coordinates (value axis at the right, date axis below)
};

/// Bits of a chart's axis placement.
enum CtAxisLocation {
    eValueAxisLeft = 1,
    eValueAxisRight = 2,
    eDateAxisBelowLastZone = 4,
    eDateAxisBelowMainZone = 8,
    eDateAxisBelowEveryZone = 16,
};

/// Where a point lies relative to a zone's frame.
enum CtZoneHitTest {
    eHitNone = 0,
    eHitLeft = 1,
    eHitTop = 2,
    eHitRight = 4,
    eHitBottom = 8,
    eHitTopLeft = 16,
    eHitTopRight = 32,
    eHitBottomRight = 64,
    eHitBottomLeft = 128,
    eHitInside = 256,
};

} // namespace Ct
