#include "ct_paint_tools.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

bool ctFinitePixel(const CtScale& scale, double v, int& out)
{
    if (!std::isfinite(v) || (scale.logarithmic && !(v > 0)))
        return false;
    out = valueToPixel(scale, v);
    return true;
}

int ctPixelSpan(const CtScale& scale, double a, double b)
{
    return valueToPixel(scale, b) - valueToPixel(scale, a);
}

int ctBaseRow(const CtScale& y, double base)
{
    const int atMin = valueToPixel(y, y.min);
    const int atMax = valueToPixel(y, y.max);
    int row = atMin;
    ctFinitePixel(y, base, row);
    if (row > atMin)
        row = atMin;
    if (row < atMax)
        row = atMax;
    return row;
}

bool ctWidenToRows(const CtScale& y, const CtSeries& s, unsigned from, unsigned to, int& top, int& bottom)
{
    bool any = false;
    for (unsigned i = from;; ++i) {
        int p;
        if (ctFinitePixel(y, s.data[i - s.offset], p)) {
            top = std::min(top, p);
            bottom = std::max(bottom, p);
            any = true;
        }
        if (i >= to)
            break;
    }
    return any;
}

namespace {
unsigned char toByte(double v)
{
    if (v <= 0)
        return 0;
    if (v >= 255)
        return 255;
    return static_cast<unsigned char>(v); // truncates toward zero
}
} // namespace

wxColour ctDarken(const wxColour& c)
{
    return wxColour(toByte(c.Red() * 0.95 + 0.5), toByte(c.Green() * 0.95 + 0.5), toByte(c.Blue() * 0.95 + 0.5));
}

wxColour ctLighten(const wxColour& c)
{
    auto up = [](unsigned char v) { return toByte(v + 0.05 * (255 - v) + 0.5); };
    return wxColour(up(c.Red()), up(c.Green()), up(c.Blue()));
}

wxPen ctPen(const wxColour& colour, int width, wxPenStyle style)
{
    wxPen pen(colour, width, wxPENSTYLE_SOLID);
    pen.SetCap(wxCAP_BUTT);
    pen.SetJoin(wxJOIN_MITER);
    pen.SetStyle(style);
    return pen;
}

const Corv_vector<CtDataInfo>& ctDataParamInfos()
{
    static Corv_vector<CtDataInfo> infos;
    if (infos.empty())
        infos.push_back(CtDataInfo{CtAtom("DATA"), _("Data"), eIndicatorOutput});
    return infos;
}
