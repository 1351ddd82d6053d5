#include "ct_value_axis.h"

#include "ct_metrics.h"
#include "ct_native_path.h"
#include "ct_text_sizes.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A range whose width is below this share of its magnitude is drawn as flat: finer steps
// are lost in the rounding of the doubles and the tick loop would never advance.
constexpr double kFlatShare = 1e-9;
constexpr int kMaxDecimals = 15;

int decimalExponent(double v)
{
    // log10 of 0 is minus infinity, which no integer holds; a zero tick says nothing of the scale.
    if (v == 0 || !std::isfinite(v))
        return 0;
    return static_cast<int>(std::trunc(std::log10(std::fabs(v))));
}

bool isWhole(double v)
{
    return v == std::trunc(v);
}

} // namespace

CtValueAxis::CtValueAxis()
{
    ensureChartAllConfigLoaded();
    config = gChartAllConfig.axis;
}

void CtValueAxis::setConfig(const CtAxisConfiguration& c)
{
    config = c;
}

void CtValueAxis::setup(wxDC& dc, const CtRange<double>& range, int pixelOfMin, int pixelOfMax)
{
    CtDcMetrics metrics(dc);
    setup(metrics, range, pixelOfMin, pixelOfMax);
}

void CtValueAxis::setup(const CtMetrics& metrics, const CtRange<double>& range, int pixelOfMin, int pixelOfMax)
{
    tickValues.clear();
    labelTexts.clear();
    if (!config.labelFont.IsOk())
        return;
    rangeValue = range;
    length = pixelOfMin - pixelOfMax;

    const double lo = rangeValue.min, hi = rangeValue.max;
    if (std::isfinite(lo) && std::isfinite(hi) && hi >= lo &&
        hi - lo <= kFlatShare * std::max(std::fabs(lo), std::fabs(hi))) {
        const double v = lo == hi ? lo : lo + (hi - lo) / 2;
        if (v == 0) {
            rangeValue.min = -1;
            rangeValue.max = 1;
        } else {
            rangeValue.min = v - 0.01 * std::fabs(v);
            rangeValue.max = v + 0.01 * std::fabs(v);
        }
    }
    setupScale(scaleValue, rangeValue.min, rangeValue.max, pixelOfMin, pixelOfMax, logScale);

    setupTicks(metrics);
    if (tickValues.empty())
        return;
    // Measured in the font the labels are drawn in, so the reserved width fits them.
    tickLength = metrics.textExtent("X", config.labelFont).x;
    const int cw = metrics.charWidth(config.labelFont);
    const int first = metrics.textExtent(labelTexts.front(), config.labelFont).x;
    const int last = metrics.textExtent(labelTexts.back(), config.labelFont).x;
    minWidthValue = 3 * cw + tickLength + std::max(first, last);
}

void CtValueAxis::setupTicks(const CtMetrics& metrics)
{
    const double lo = rangeValue.min, hi = rangeValue.max;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo))
        return;
    const int h = std::max(1, metrics.textExtent("+-0.123456789kM", config.labelFont).y);
    if (length <= h)
        return;
    const double available = length - h;
    double spacing = 2.0 * h;
    long n = static_cast<long>(available / spacing);
    while (n < 4) {
        spacing *= 0.75;
        n = static_cast<long>(available / spacing);
    }
    const double step = niceTickStep((hi - lo) / double(n - 1));
    if (!(step > 0) || !std::isfinite(step))
        return;

    double start = std::floor(lo / step) * step;
    const double alt = lo == 0 ? 0.0 : niceTickStep(std::fabs(lo));
    if (std::fabs(lo - alt) < std::fabs(lo - start))
        start = alt;
    if (start < lo) {
        start += std::ceil((lo - start) / step) * step;
        if (start < lo)
            start += step;
    }

    // Ticks are start + i * step with a bounded count: repeated addition drifts and, once the
    // step is lost in the magnitude, never reaches the end of the range.
    bool allWhole = true;
    for (unsigned i = 0; i < kCtMaxValueTicks; ++i) {
        double v = start + double(i) * step;
        if (!(v < hi))
            break;
        // The sum lands a rounding error off zero where the ticks cross it; that tick is 0.
        if (std::fabs(v) < step * 1e-6)
            v = 0.0;
        tickValues.push_back(v);
        if (!isWhole(v))
            allWhole = false;
    }
    if (tickValues.empty())
        return;

    const double firstTick = tickValues.front(), lastTick = tickValues.back();
    const bool sameSign = firstTick * lastTick > 0;
    const int bigExp = std::max(decimalExponent(firstTick), decimalExponent(lastTick));
    const int stepExp = decimalExponent(step);
    double divisor = 1.0;
    const char* suffix = "";
    int decimals = 0;
    if (bigExp >= 6) {
        divisor = 1e6;
        suffix = "M";
        decimals = stepExp > 5 ? 1 : 6 - stepExp;
    } else if (bigExp >= 3 && tickValues.size() >= 2 && tickValues[1] >= 10000) {
        divisor = 1e3;
        suffix = "k";
        decimals = stepExp > 2 ? 1 : 3 - stepExp;
    } else if (allWhole) {
        decimals = 0;
    } else {
        decimals = 4;
        double scale = 1.0;
        for (int k = 1; k <= 3; ++k) {
            scale *= 10.0;
            bool fits = true;
            for (double t : tickValues) {
                const double x = std::fabs(t) * scale;
                if (std::fabs(x - std::trunc(x + 0.5)) > 0.0001) {
                    fits = false;
                    break;
                }
            }
            if (fits) {
                decimals = k;
                break;
            }
        }
    }
    decimals = std::clamp(decimals, 0, kMaxDecimals);

    labelTexts.reserve(tickValues.size());
    for (double t : tickValues) {
        const char sign = t < 0 ? '-' : (sameSign ? ' ' : '+');
        // Room for the largest double at the most decimals; snprintf cuts rather than overflows.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%c%.*f%s", sign, decimals, std::fabs(t) / divisor, suffix);
        labelTexts.push_back(wxString::FromAscii(buf));
    }
}

void CtValueAxis::display(wxDC& dc, const wxPoint& origin, Ct::CtAxisOrientation orientation) const
{
    if (tickValues.empty())
        return;
    const int dir = (orientation & Ct::eRightOrBottom) ? 1 : -1;
    const int x0 = dir == 1 ? origin.x : origin.x + getWidth();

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

    const int cw = ctCharWidth(dc);
    const int ch = ctCharHeight(dc);
    const int boxLeft = dir == 1 ? origin.x + tickLength + cw : origin.x;
    const int boxWidth = minWidthValue - tickLength - cw;
    const int align = wxALIGN_CENTRE_VERTICAL | (dir == -1 ? wxALIGN_RIGHT : wxALIGN_LEFT);

    // The marks go to the DC together after the labels, which start a character's width beyond them.
    std::vector<CtLine> marks;
    int limit = origin.y + valueToPixel(scaleValue, rangeValue.min);
    for (size_t i = 0; i < tickValues.size(); ++i) {
        const int y = origin.y + valueToPixel(scaleValue, tickValues[i]);
        const int th = ctTextExtent(dc, labelTexts[i]).y;
        if (y + th / 2 >= limit)
            continue;
        marks.push_back(CtLine{x0, y, x0 + dir * tickLength, y});
        ctDrawLabel(dc, labelTexts[i], wxRect(boxLeft, y - ch, boxWidth, 2 * ch), align);
        limit = y - th / 2;
    }
    ctDrawLines(dc, marks);

    dc.SetBackgroundMode(oldMode);
    dc.SetTextForeground(oldText);
    if (oldFont.IsOk())
        dc.SetFont(oldFont);
    dc.SetPen(oldPen);
}
