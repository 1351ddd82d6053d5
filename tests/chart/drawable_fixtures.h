// Scales, series and price histories for the drawable tests.
#pragma once

#include "../core/fake_data.h"
#include "ct_calculator.h"
#include "ct_scale.h"
#include "ct_series.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <vector>

namespace tvltest {

/// A white bitmap of w x h pixels without alpha (window tests only).
inline wxBitmap whiteBitmap(int w, int h)
{
    wxBitmap bmp(w, h, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return bmp;
}

/// Bars 0..n spaced `spacing` pixels apart from x = 20.
inline CtScale barScale(int spacing, unsigned n = 100)
{
    CtScale s;
    setupScale(s, 0, n, 20, 20 + int(n) * spacing, false);
    return s;
}

/// Values min..max over the rows 400 (min) to 0 (max).
inline CtScale valueScale(double min, double max, int bottom = 400, int top = 0)
{
    CtScale s;
    setupScale(s, min, max, bottom, top, false);
    return s;
}

/// A series over bars first..first+values-1 that owns its values.
struct OwnedSeries {
    OwnedSeries(unsigned first, std::vector<double> v) : values(std::move(v))
    {
        series.first = first;
        series.last = first + unsigned(values.size()) - 1;
        series.offset = first;
        series.data = values.data();
    }
    std::vector<double> values;
    CtSeries series;
};

/// A security whose bars have the given opens and closes (high and low one above and below the
/// larger and smaller), with its calculator.
struct PriceData {
    PriceData(const std::vector<double>& opens, const std::vector<double>& closes, unsigned id = 0x71001)
    {
        CtPriceHistory* h = tvlfake::makeDaily(unsigned(closes.size()));
        for (size_t i = 0; i < closes.size(); ++i) {
            h->open()[i] = opens[i];
            h->close()[i] = closes[i];
            h->high()[i] = std::max(opens[i], closes[i]) + 1;
            h->low()[i] = std::min(opens[i], closes[i]) - 1;
        }
        db = new tvlfake::Database;
        security = new tvlfake::Security(id, h);
        calc = new CtCalculator(security, Ct::eDaily, db);
        calc->prices(); // fills the cache the series are resolved from
    }
    CtObjectSmartPtr<tvlfake::Database> db;
    CtObjectSmartPtr<tvlfake::Security> security;
    CtObjectSmartPtr<CtCalculator> calc;
};

} // namespace tvltest
