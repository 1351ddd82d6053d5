// A stub drawable and a stub indicator that owns drawables, for the chart engine's tests.
#pragma once

#include "../core/fake_data.h"
#include "ct_calculator.h"
#include "ct_color_scheme.h"
#include "ct_drawable.h"
#include "ct_errors.h"
#include "ct_indicator.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>

#include <vector>

namespace tvltest {

/// A line through the values of its first parameter, in the colour of bar 0 of its scheme
/// (black without one); a legend of length x 8 pixels in the foreground colour.
class StubDrawable : public CtDrawable {
public:
    explicit StubDrawable(Corv_vector<CtDataInfo> params = {CtDataInfo{CtAtom("DATA"), "Data", eIndicatorOutput}})
        : params(std::move(params))
    {
    }
    CtDrawable* clone() const override { return new StubDrawable(*this); }
    const CtAtom& getName() const override
    {
        static const CtAtom name("TEST_LINE");
        return name;
    }
    const wxString& getDisplayText() const override
    {
        static const wxString text("Test Line");
        return text;
    }
    const Corv_vector<CtDataInfo>& getParamInfos() const override { return params; }
    int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const override
    {
        ++displays;
        if (failDisplay)
            return eInvalidData;
        CtSeries s;
        if (params.empty() || getDataSeries(params.front().key, s) != eNoError)
            return eSeriesNotAvailable;
        const unsigned from = std::max(first, s.first), to = std::min(last, s.last);
        CtColorScheme* scheme = getColorScheme(false);
        const wxPen old = dc.GetPen();
        const wxBrush oldBrush = dc.GetBrush();
        const wxColour colour = scheme ? scheme->getBarColor(0) : *wxBLACK;
        dc.SetPen(wxPen(colour, 1));
        dc.SetBrush(wxBrush(colour));
        // A line through the values with a 3 x 3 mark on each, whose centre pixel is exact.
        for (unsigned i = from; i <= to; ++i) {
            const int px = valueToPixel(x, i), py = valueToPixel(y, s.data[i - s.offset]);
            if (i < to)
                dc.DrawLine(px, py, valueToPixel(x, i + 1), valueToPixel(y, s.data[i + 1 - s.offset]));
            dc.DrawRectangle(px - 1, py - 1, 3, 3);
        }
        dc.SetBrush(oldBrush);
        dc.SetPen(old);
        return eNoError;
    }
    wxBitmap getLegend(const wxFont&, const wxColour& fg, const wxColour&, int length) const override
    {
        if (!withLegend)
            return wxNullBitmap;
        wxBitmap bmp(length, 8);
        wxMemoryDC mdc(bmp);
        mdc.SetBackground(wxBrush(fg));
        mdc.Clear();
        mdc.SelectObject(wxNullBitmap);
        return bmp;
    }
    int setup(const CtCalculator* calculator) override
    {
        const int rc = CtDrawable::setup(calculator);
        return failSetup ? eInvalidData : rc;
    }
    using CtDrawable::setDataSeries;

    Corv_vector<CtDataInfo> params;
    bool failDisplay = false;
    bool failSetup = false;
    bool withLegend = true;
    mutable int displays = 0;
};

/// An indicator with one output "Out" (three times the close) that owns the drawables it is given.
class StubIndicator : public tvlfake::DrawableHoldingIndicator {
public:
    explicit StubIndicator(const char* name = "STUB") : name(name)
    {
        outputs.push_back(CtAtom("Out"));
        inputs.push_back(eClose);
    }
    CtIndicator* clone(int flags) const override
    {
        StubIndicator* copy = new StubIndicator(*this);
        copy->drawables.clear();
        if (flags & 2) {
            for (const auto& d : drawables) {
                CtObjectSmartPtr<CtDrawable> c(d->clone());
                for (const CtDataInfo& info : c->getParamInfos()) {
                    const CtSeriesId& id = c->getSeries(info.key);
                    if (id.kind == eIndicatorOutput && id.indicator.get() == this)
                        c->setSeries(info.key, CtSeriesId(eIndicatorOutput, copy, id.outputIndex, 0.0));
                }
                copy->drawables.push_back(c);
            }
        }
        return copy;
    }
    CtAtom getName() const override { return name; }
    CtAtom getGroup() const override { return CtAtom("Test"); }
    const wxString& getDisplayText() const override { return text; }
    int getZoneType() const override { return eIndicatorZone; }
    const Corv_vector<int>& getInputs() const override { return inputs; }
    const Corv_vector<CtOptParam>& getOptParamInfos() const override { return params; }
    const Corv_vector<CtOptParam>& getOptParams() const override { return params; }
    int setOptParam(unsigned, const CtValue&) override { return eInvalidIndex; }
    const Corv_vector<CtAtom>& getOutputNames() const override { return outputs; }
    int calculate(const Corv_vector<CtSeries>& in, Corv_vector<CtSeries>& out) const override
    {
        double* buf = const_cast<double*>(out[0].data);
        for (unsigned i = in[0].first; i <= in[0].last; ++i)
            buf[i] = 3 * in[0].data[i];
        return eNoError;
    }
    /// Drops the drawables when they hold the only references left (the cycle through their bindings).
    void teardown() const override
    {
        const unsigned n = numRefs();
        unsigned back = 0;
        for (const auto& d : drawables)
            for (const CtDataInfo& info : d->getParamInfos()) {
                const CtSeriesId& id = d->getSeries(info.key);
                if (!id.isInvalid() && id.indicator.get() == this)
                    ++back;
            }
        if (n && back == n)
            const_cast<StubIndicator*>(this)->drawables.clear();
    }

    /// Adds a stub drawable bound to the output (or unbound), and returns it.
    StubDrawable* addLine(bool bound = true)
    {
        StubDrawable* d = new StubDrawable;
        if (bound)
            d->setSeries(CtAtom("DATA"), CtSeriesId(eIndicatorOutput, this, 0, 0.0));
        drawables.push_back(CtObjectSmartPtr<CtDrawable>(d));
        return d;
    }

    using tvlfake::DrawableHoldingIndicator::drawables;

private:
    StubIndicator(const StubIndicator&) = default;

    CtAtom name;
    wxString text = "Stub indicator";
    Corv_vector<int> inputs;
    Corv_vector<CtAtom> outputs;
    Corv_vector<CtOptParam> params;
};

/// A database, a security with n daily bars (closes 1..n, opens half below) and its calculator.
struct ChartData {
    explicit ChartData(unsigned bars = 10, unsigned id = 0x70001)
        : db(new tvlfake::Database), security(new tvlfake::Security(id, tvlfake::makeDaily(bars))),
          calc(new CtCalculator(security, Ct::eDaily, db))
    {
    }
    CtObjectSmartPtr<tvlfake::Database> db;
    CtObjectSmartPtr<tvlfake::Security> security;
    CtObjectSmartPtr<CtCalculator> calc;
};

} // namespace tvltest
