#include "ct_chart_scroll.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Rounds a non-negative ratio to a bar index without the undefined conversion of a value
// past the unsigned range (the starting ratio is deliberately huge).
unsigned roundToBar(double v)
{
    if (!(v > 0.0))
        return 0;
    const double r = std::trunc(v + 0.5);
    return r >= double(UINT_MAX) ? UINT_MAX : unsigned(r);
}

int roundToPos(double v)
{
    if (!(v > 0.0))
        return 0;
    const double r = std::trunc(v + 0.5);
    return r >= double(INT_MAX) ? INT_MAX : int(r);
}

} // namespace

int CtHorzScroller::virtualWidth(int totalWidth, int clientWidth, unsigned numBars, unsigned numVisibleBars)
{
    if (totalWidth <= clientWidth)
        return clientWidth;
    // Nothing hidden means nothing to scroll to, whatever the margins add to the width.
    const unsigned hidden = numBars > numVisibleBars ? numBars - numVisibleBars : 0;
    if (hidden == 0)
        return clientWidth;
    const long long extra = totalWidth - clientWidth;
    const long long perBar = (extra + hidden - 1) / hidden;
    const long long w = clientWidth + (long long)hidden * perBar;
    return w > INT_MAX ? INT_MAX : int(w);
}

CtScrollPlacement CtHorzScroller::place(const CtScrollRefresh& r)
{
    CtScrollPlacement out;
    const bool changed = r.fullWidth != fullWidth || r.after.thumb != r.before.thumb ||
                         r.clientWidth != r.oldChartWidth;
    fullWidth = r.fullWidth;
    const int maxPos = r.after.maxPos();
    // A range no longer than the thumb leaves no position to compute: a ratio over it would
    // be infinite and every later scroll would land on a bar far outside the history.
    if (!changed || r.clientWidth >= r.virtualWidth || maxPos <= 0)
        return out;

    const unsigned hidden = r.numBars > r.numVisibleBars ? r.numBars - r.numVisibleBars : 0;
    barsPerUnit = double(hidden) / double(maxPos);
    offset = r.numVisibleBars ? r.numVisibleBars - 1 : 0;

    int pos;
    if (r.oldChartWidth == 0 || r.before.range <= r.oldChartWidth || barsPerUnit <= 0.0)
        pos = maxPos;
    else
        pos = roundToPos(double(r.firstVisibleBar) / barsPerUnit);

    const int oldMaxPos = r.before.range - r.before.thumb;
    const bool wasAtEnd = r.before.pos == oldMaxPos;
    if ((wasAtEnd || (pos >= maxPos && r.before.pos < oldMaxPos)) && r.before.thumb != 0) {
        pos = oldMaxPos > 0 ? roundToPos(double(maxPos) * r.before.pos / oldMaxPos) : maxPos;
        pos = std::clamp(pos, 0, maxPos);
        out.setLastBar = true;
        out.lastBar = lastBarAt(pos);
    }
    out.moved = true;
    out.pos = std::clamp(pos, 0, maxPos);
    return out;
}

int CtHorzScroller::lineStep() const
{
    if (!(barsPerUnit > 0.0))
        return 1;
    return std::max(1, roundToPos(1.0 / barsPerUnit));
}

int CtHorzScroller::increment(CtScrollRequest request, int eventPos, const CtScrollState& state) const
{
    int inc = 0;
    switch (request) {
    case CtScrollRequest::lineUp: inc = -lineStep(); break;
    case CtScrollRequest::lineDown: inc = lineStep(); break;
    case CtScrollRequest::pageUp: inc = -state.thumb; break;
    case CtScrollRequest::pageDown: inc = state.thumb; break;
    case CtScrollRequest::thumbTrack:
    case CtScrollRequest::thumbRelease: inc = eventPos - state.pos; break;
    case CtScrollRequest::top:
    case CtScrollRequest::bottom: inc = 0; break;
    }
    const int target = std::clamp(state.pos + inc, 0, state.maxPos());
    return target - state.pos;
}

unsigned CtHorzScroller::lastBarAt(int pos) const
{
    const unsigned bar = roundToBar(double(pos) * barsPerUnit);
    return bar > UINT_MAX - offset ? UINT_MAX : bar + offset;
}
