/*
 * Turns values into pixels and back: setupScale derives a factor and an offset from a range,
 * valueToPixel applies them and pixelToValue inverts them, and ctPixel bounds each pixel that
 * valueToPixel returns. niceTickStep stands apart and rounds a step to a tidy size.
 */
#include "ct_scale.h"

#include <cmath>

int ctPixel(double v)
{
    // NaN fails both comparisons below, and casting it or an out-of-range double to int is
    // undefined, so these tests precede the cast.
    if (std::isnan(v))
        return 0;
    if (v >= kCtPixelLimit)
        return kCtPixelLimit;
    if (v <= -kCtPixelLimit)
        return -kCtPixelLimit;
    return static_cast<int>(v); // truncates toward zero
}

void setupScale(CtScale& scale, double min, double max, int pixelOfMin, int pixelOfMax, bool wantLog)
{
    scale.logarithmic = wantLog && min > 0 && max > 0 && min != max;
    const double span = double(pixelOfMax) - double(pixelOfMin);
    if (scale.logarithmic) {
        const double lmin = std::log(min);
        scale.factor = span / (std::log(max) - lmin);
        scale.offset = pixelOfMin - scale.factor * lmin;
    } else {
        // For 10 to 20 on pixels 100 to 0 the factor is -10 and the offset 200, so 15 lands on
        // trunc(50.5) = 50.
        scale.factor = (max == min) ? 0.0 : span / (max - min);
        scale.offset = pixelOfMin - scale.factor * min;
    }
    // Non-finite ranges (an overflowed difference) would poison every pixel; map them flat.
    if (!std::isfinite(scale.factor) || !std::isfinite(scale.offset)) {
        scale.factor = 0.0;
        scale.offset = pixelOfMin;
    }
    scale.min = min;
    scale.max = max;
}

int valueToPixel(const CtScale& scale, double value)
{
    const double w = scale.logarithmic ? std::log(value) : value;
    const int p = ctPixel(scale.factor * w + scale.offset + 0.5);
    return ctPixel(double(p) + scale.shift);
}

double pixelToValue(const CtScale& scale, int pixel)
{
    if (scale.factor == 0.0)
        return 0.0;
    const double w = (pixel - scale.offset) / scale.factor;
    return scale.logarithmic ? std::exp(w) : w;
}

double niceTickStep(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return 0.0;
    const int e = static_cast<int>(std::floor(std::log10(x)));
    double p = 1.0;
    if (e >= 0) {
        for (int i = 0; i < e; ++i)
            p *= 10.0;
    } else {
        for (int i = 0; i < -e; ++i)
            p *= 10.0;
        p = 1.0 / p;
    }
    const double r = x / p;
    double m;
    // 37 gives p = 10 and r = 3.7, hence 40; 80 gives r = 8, hence 100.
    if (r < 1.5)
        m = 1;
    else if (r < 3)
        m = 2;
    else if (r < 4.5)
        m = 4;
    else if (r < 7)
        m = 5;
    else
        m = 10;
    return m * p;
}
