/*
 * Places a range of bars along a horizontal pixel span, picks a calendar interval whose labels
 * fit, and draws the ticks and dates. The setup call does the measuring and fills the scale, the
 * tick list and the label list; display reads that result and changes no member, so setup has to
 * run first and again after a change of font, range or history. Ticks and labels are parallel
 * lists with one label per tick. Empty lists mean there is nothing to draw.
 */
#include "ct_date_axis.h"

#include "ct_metrics.h"
#include "ct_price_history.h"
#include "ct_text_sizes.h"
#include "ct_utils.h"

#include <wx/dc.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Calendar date shown for a stamp: daily-or-longer bars by the one date rule of the program;
// intraday stamps are real moments and read in UTC.
CtCalendarDate dateOf(int64 ms, int period)
{
    if (period >= Ct::eDaily)
        return CtUtils::barDate(ms);
    int64 days = ms / 86400000;
    // Integer division rounds toward zero, so a negative stamp inside a day must step back one
    // more: -1 ms gives 0 and becomes day -1, the last day of 1969, while exactly -86400000 is
    // already -1 and stays.
    if (ms < 0 && days * 86400000 != ms)
        --days;
    return CtUtils::civilFromDays(days);
}

// Unused arguments are harmless to snprintf, so one helper serves formats with one to three
// numbers.
wxString format(const char* fmt, int a, int b = 0, int c = 0)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return wxString::FromAscii(buf);
}

} // namespace

CtDateAxis::CtDateAxis()
{
    // The shared settings must be loaded before the copy below; later changes to them reach this
    // axis through setConfig.
    ensureChartAllConfigLoaded();
    config = gChartAllConfig.axis;
}

int CtDateAxis::setConfig(const CtAxisConfiguration& c)
{
    config = c;
    return 0;
}

void CtDateAxis::setup(wxDC& dc, const CtRange<unsigned>& range, const CtPriceHistory* history, int first,
                       int last)
{
    CtDcMetrics metrics(dc);
    setup(metrics, range, history, first, last);
}

void CtDateAxis::setup(const CtMetrics& metrics, const CtRange<unsigned>& range, const CtPriceHistory* history,
                       int first, int last)
{
    // Cleared before the first early return, so a setup that stops there leaves an axis that draws
    // nothing. A range of one bar stops there too, having no width to scale.
    tickBars.clear();
    labelTexts.clear();
    interval = 0;
    shortLabels = false;
    if (!config.labelFont.IsOk() || range.min >= range.max)
        return;
    bars = range;
    xFirst = first;
    xLast = last;
    // The scale and the height are ready before the history is looked at, so both hold for an axis
    // without ticks.
    setupScale(scaleValue, bars.min, bars.max, xFirst, xLast, false);

    // Measured in the label font, the font the labels are drawn in.
    const wxFont& font = config.labelFont;
    tickLength = metrics.textExtent("X", font).x;
    const int cw = metrics.charWidth(font);
    const int ch = metrics.charHeight(font);
    // With a text height of 12, a character width of 6 and a tick of 7 this gives 37: display
    // starts the label box at 7 + 6 = 13, makes it 12 + 6 = 18 high, and 6 pixels remain below.
    height = ch + 3 * cw + tickLength;
    const int fullWidth = metrics.textExtent("9999/99/99", font).x + 2 * cw;
    const int shortWidth = metrics.textExtent("9999/99", font).x + 2 * cw;

    // Bars past the end of the history have no time stamps to read.
    if (!history || history->numBars() <= bars.max || !history->timestamp())
        return;
    // The period is a divisor further down, so zero has to stop here.
    const int period = history->getPeriod();
    if (period <= 0)
        return;

    const int zero = valueToPixel(scaleValue, 0.0);
    auto distance = [&](double nBars) { return valueToPixel(scaleValue, nBars) - zero; };
    const int oneBar = valueToPixel(scaleValue, bars.min + 1.0) - valueToPixel(scaleValue, bars.min);
    const double p = period;
    // Tries intervals from fine to coarse and keeps the first whose label fits. If an interval
    // spans 7 bars of 8 pixels, its distance is 56, and a label 70 wide moves on to the next.
    // Yearly is taken without a width test.
    if (fullWidth <= oneBar)
        interval = period;
    else if (fullWidth < distance(double(Ct::eWeekly) / p))
        interval = Ct::eWeekly;
    else {
        shortLabels = true;
        if (shortWidth < distance(double(Ct::eMonthly) / p))
            interval = Ct::eMonthly;
        else if (shortWidth < distance(double(Ct::eQuarterly) / p))
            interval = Ct::eQuarterly;
        else
            interval = Ct::eYearly;
    }

    const int64* ts = history->timestamp();
    const Ct::CtPeriod iv = static_cast<Ct::CtPeriod>(interval);
    std::vector<std::pair<int64, int64>> keys; // aligned key and bar stamp of each tick
    // Starting from the first bar's own key means that bar gets no tick; a tick marks a bar whose
    // key is greater than the one before. Keys 10, 10, 20, 20, 30 give ticks at the third and
    // fifth bars.
    int64 prev = CtUtils::alignDate(ts[bars.min], iv);
    for (unsigned i = bars.min;; ++i) {
        const int64 a = CtUtils::alignDate(ts[i], iv);
        if (a > prev) {
            tickBars.push_back(i);
            keys.emplace_back(a, ts[i]);
            prev = a;
        }
        if (i == bars.max)
            break;
    }
    // A single tick has no spacing, and the division below needs at least two.
    if (tickBars.size() < 2) {
        tickBars.clear();
        return;
    }

    if (shortLabels) {
        // Average distance between ticks: four ticks from x = 100 to x = 400 are 300 / 3 = 100
        // apart. Short labels must each fit their own gap, so on tight ticks they would mostly
        // vanish; full dates may reach across neighbouring ticks and are thinned out by display
        // instead.
        const int spacing = (valueToPixel(scaleValue, tickBars.back()) - valueToPixel(scaleValue, tickBars.front())) /
                            int(tickBars.size() - 1);
        const wxString sample = interval >= Ct::eYearly ? wxString("9999") : format("9999%c99", '-');
        if (spacing <= metrics.textExtent(sample, font).x + cw)
            shortLabels = false;
    }

    labelTexts.reserve(tickBars.size());
    for (const auto& [key, stamp] : keys) {
        if (!shortLabels) {
            // A full label shows the bar's own date, a short one the aligned key. The key is
            // already a calendar date, so it is read as daily even for intraday bars.
            const CtCalendarDate d = dateOf(stamp, period);
            char buf[64];
            std::snprintf(buf, sizeof buf, "%04d%c%02d%c%02d", d.year, '-', d.month, '-', d.day);
            labelTexts.push_back(wxString::FromAscii(buf));
        } else if (interval >= Ct::eYearly) {
            labelTexts.push_back(format("%04d", dateOf(key, Ct::eDaily).year));
        } else {
            const CtCalendarDate d = dateOf(key, Ct::eDaily);
            char buf[64];
            std::snprintf(buf, sizeof buf, "%04d%c%02d", d.year, '-', d.month);
            labelTexts.push_back(wxString::FromAscii(buf));
        }
    }
}

void CtDateAxis::display(wxDC& dc, const wxPoint& origin, Ct::CtAxisOrientation orientation, int right) const
{
    if (tickBars.empty())
        return;
    const int dir = (orientation & Ct::eRightOrBottom) ? 1 : -1;
    const int y0 = dir == 1 ? origin.y : origin.y - height;

    const wxPen oldPen = dc.GetPen();
    const wxFont oldFont = dc.GetFont();
    const wxColour oldText = dc.GetTextForeground();
    const int oldMode = dc.GetBackgroundMode();

    wxPen pen(config.tickColor, 1, wxPENSTYLE_SOLID);
    pen.SetCap(wxCAP_BUTT);
    dc.SetPen(pen);
    dc.SetTextForeground(config.labelColor);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetFont(config.labelFont);
    const int align = wxALIGN_CENTRE_HORIZONTAL | (dir == -1 ? wxALIGN_BOTTOM : 0);
    const int cw = ctCharWidth(dc);

    // First x a full label may start at. With w = 60, a tick at 100 takes 70 to 130; one at 150
    // would start at 120 and is dropped with its mark, and one at 170 starts at 140 and is drawn.
    int nextFree = valueToPixel(scaleValue, bars.min);
    for (size_t k = 0; k < tickBars.size(); ++k) {
        const wxSize ext = ctTextExtent(dc, labelTexts[k]);
        const int w = ext.x + cw, h = ext.y + cw;
        const int x = valueToPixel(scaleValue, tickBars[k]);
        if (x < origin.x)
            continue;
        int left, boxWidth;
        if (shortLabels) {
            // The last short label has no following tick and gets the space up to the last bar.
            const unsigned nextBar = k + 1 < tickBars.size() ? tickBars[k + 1] : bars.max;
            const int gap = valueToPixel(scaleValue, nextBar) - x;
            if (gap < w)
                continue;
            left = x;
            boxWidth = gap;
        } else {
            left = x - w / 2;
            if (left < nextFree || left + w > right)
                continue;
            boxWidth = w;
        }
        ctDrawLabel(dc, labelTexts[k], wxRect(left, y0 + tickLength + cw, boxWidth, h), align);
        nextFree = left + boxWidth;
        dc.DrawLine(x, y0, x, y0 + dir * tickLength);
    }

    dc.SetBackgroundMode(oldMode);
    dc.SetTextForeground(oldText);
    // A DC that had no font set returns an invalid one, and there is nothing to put back.
    if (oldFont.IsOk())
        dc.SetFont(oldFont);
    dc.SetPen(oldPen);
}
