// Mapping between values (bar indices or prices) and pixels.
#pragma once

#include "ct_defs.h"

/// Farthest a coordinate may lie from the origin; cairo keeps coordinates in 24.8 fixed point
/// and wraps around far beyond that, so everything we hand the toolkit stays inside.
constexpr int kCtPixelLimit = 1 << 22;

/// The one conversion of a double to a pixel: truncates toward zero, clamps to
/// +-kCtPixelLimit (infinities included) and turns NaN into 0.
CT_API int ctPixel(double v);

/// Linear or logarithmic map from a value to a pixel: trunc(factor * w + offset + 0.5) + shift.
class CT_API CtScale {
public:
    double factor = 1.0;
    double offset = 0.0;
    bool logarithmic = false;
    double min = 0.0;
    double max = -1.0;
    /// Whole pixels added after the mapping (a zone's plot top).
    int shift = 0;
};

/// Fills the scale so that min maps to pixelOfMin and max to pixelOfMax; log only when it can be.
CT_API void setupScale(CtScale& scale, double min, double max, int pixelOfMin, int pixelOfMax,
                       bool wantLog);
/// Pixel of a value (a bar index as a double on the date scale), shift included.
CT_API int valueToPixel(const CtScale& scale, double value);
/// Value at a pixel of the scale's own frame (shift not removed); 0 for a factor of 0.
CT_API double pixelToValue(const CtScale& scale, int pixel);
/// A tidy step near x: 1, 2, 4, 5 or 10 times a power of ten; 0 for x <= 0, NaN or infinity.
CT_API double niceTickStep(double x);
