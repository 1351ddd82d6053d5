// The arithmetic that ties a chart view's horizontal scroll bar to the chart's bars: every
// hidden bar is worth the same whole number of scroll units, so a scroll position names the
// last visible bar and back.
#pragma once

#include "ct_defs.h"

/// One scroll bar's state: position, thumb (page) size and range, in scroll units.
struct CtScrollState {
    int pos = 0;
    int thumb = 0;
    int range = 0;

    /// Largest position: range - thumb, never below 0.
    int maxPos() const { return range > thumb ? range - thumb : 0; }
};

/// What one refresh of the view knows about the chart and the scroll bar.
struct CtScrollRefresh {
    CtScrollState before;       ///< horizontal scroll bar before the refresh
    CtScrollState after;        ///< the same once the ranges were set for the new layout
    int oldChartWidth = 0;      ///< chart width before the refresh (0 at the first one)
    int clientWidth = 0;        ///< the window's drawing width
    int virtualWidth = 0;       ///< the horizontal range the layout asks for
    int fullWidth = 0;          ///< the width that shows every bar
    unsigned numBars = 0;       ///< bars of the history
    unsigned numVisibleBars = 0;
    unsigned firstVisibleBar = 0;
};

/// Placement of the scroll position after a refresh.
struct CtScrollPlacement {
    bool moved = false;        ///< the position was computed again (pos is meaningful)
    int pos = 0;
    bool setLastBar = false;   ///< the chart's last visible bar must become lastBar
    unsigned lastBar = 0;
};

/// Kinds of horizontal scroll requests.
enum class CtScrollRequest { top, bottom, lineUp, lineDown, pageUp, pageDown, thumbTrack, thumbRelease };

/// Scroll units per hidden bar and the offset from the first to the last visible bar.
class CT_API CtHorzScroller {
public:
    /// Horizontal range for a chart: the client width while everything fits, else the client
    /// width plus the same whole number of units for every hidden bar.
    static int virtualWidth(int totalWidth, int clientWidth, unsigned numBars, unsigned numVisibleBars);

    /// Where the position goes after a refresh; remembers the full width and the bar ratio.
    CtScrollPlacement place(const CtScrollRefresh& r);
    /// Increment of a request at the current state, clamped into 0..maxPos.
    int increment(CtScrollRequest request, int eventPos, const CtScrollState& state) const;
    /// The chart's last visible bar at a scroll position.
    unsigned lastBarAt(int pos) const;

    double barsPerScrollUnit() const { return barsPerUnit; }
    unsigned barOffset() const { return offset; }
    int lastFullWidth() const { return fullWidth; }
    /// Units of one bar: 1 / barsPerScrollUnit rounded, at least 1.
    int lineStep() const;

private:
    double barsPerUnit = 4294967294.0;
    unsigned offset = 0;
    int fullWidth = 0;
};
