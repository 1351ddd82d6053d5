// Small plug-in-side implementations of the data interfaces and of an indicator, for the
// tests of the core services that call them.
#pragma once

#include "ct_data_interfaces.h"
#include "ct_drawable.h"
#include "ct_errors.h"
#include "ct_indicator.h"
#include "ct_price_history.h"
#include "ct_utils.h"
#include "ct_values.h"

#include <wx/string.h>

#include <vector>

namespace tvlfake {

using tvltest::intValue;
using tvltest::realValue;

/// Counts how often the fakes were destroyed, so tests can tell that nothing was freed early.
struct Deaths {
    int count = 0;
};

class Provider : public CtDataProvider {
public:
    Provider(const char* id, Deaths* deaths = nullptr) : id(id), deaths(deaths) {}
    ~Provider() override
    {
        if (deaths)
            ++deaths->count;
    }
    CtAtom getId() const override { return id; }
    wxString getName() const override { return wxString("Fake ") + wxString(id); }
    int getLocationType() const override { return 0; }
    void browseLocation(wxString& location, wxWindow*) const override { location.clear(); }
    CtDatabase* openDatabase(const wxString&, CtCab*, int* err) const override
    {
        if (err)
            *err = eFailedToOpenDatabase;
        return nullptr;
    }

private:
    CtAtom id;
    Deaths* deaths;
};

/// A daily history of closes 1, 2, 3 ... (open = close - 0.5, high = close + 1, low = close - 1),
/// one bar per weekday starting on Monday 2024-01-01.
inline CtPriceHistory* makeDaily(unsigned bars, double base = 0.0)
{
    CtPriceHistory* h = new CtPriceHistory(Ct::eSpot, Ct::eDaily);
    h->resize(bars);
    int64 day = CtUtils::dailyTimestamp(2024, 1, 1);
    for (unsigned i = 0; i < bars; ++i) {
        // Skip Saturday and Sunday so that a week groups five bars.
        // (1970-01-01 was a Thursday: weekday 0 is Sunday, 6 Saturday.)
        while ((CtUtils::barDayNumber(day) + 4) % 7 == 6 || (CtUtils::barDayNumber(day) + 4) % 7 == 0)
            day += 86400000LL;
        const double c = base + i + 1;
        h->timestamp()[i] = day;
        h->open()[i] = c - 0.5;
        h->high()[i] = c + 1;
        h->low()[i] = c - 1;
        h->close()[i] = c;
        h->volume()[i] = 100.0 * (i + 1);
        day += 86400000LL;
    }
    return h;
}

/// A security whose daily history is a template copied on every load; counts the loads.
class Security : public CtSecurity {
public:
    Security(unsigned id, CtPriceHistory* history) : id(id), history(history) {}
    unsigned getId() const override { return id; }
    CtCategory* getCategory() const override { return nullptr; }
    const wxString& getTicker() const override { return ticker; }
    const wxString& getName() const override { return ticker; }
    CtPriceHistory* getPriceHistory(Ct::CtPeriod period, const int64&, const int64&) const override
    {
        ++loads;
        if (!history || period != Ct::eDaily)
            return nullptr;
        return new CtPriceHistory(*history);
    }
    /// Fails every load with failWith while that is not 0.
    int readPriceHistory(Ct::CtPeriod period, const int64& from, const int64& to, CtPriceHistory*& out) const override
    {
        if (failWith == eNoError)
            return CtSecurity::readPriceHistory(period, from, to, out);
        ++loads;
        out = nullptr;
        return failWith;
    }
    /// Replaces the stored bars (the writer then announces the change).
    void replaceHistory(CtPriceHistory* h) { history = h; }

    mutable int loads = 0;
    int failWith = eNoError;

private:
    unsigned id;
    wxString ticker = "FAKE";
    CtObjectSmartPtr<CtPriceHistory> history;
};

/// A database that overrides only what it must.
class Database : public CtDatabase {
public:
    CtAtom getProviderId() const override { return CtAtom("fake"); }
    const wchar_t* getLocation() const override { return L"/nowhere"; }
    int getCategories(Corv_vector<CtObjectSmartPtr<CtCategory>>&) const override { return eNoError; }
    CtCategory* getCategory(const wxString&) const override { return nullptr; }
    CtCategory* getCategoryById(unsigned) const override { return nullptr; }
    CtSecurity* getSecurityById(unsigned) const override { return nullptr; }
};

/// A category that overrides only what it must.
class Category : public CtCategory {
public:
    unsigned getId() const override { return 1; }
    wxString getName() const override { return "US..STOCK"; }
    const CtAssetClass* getAssetClass() const override { return nullptr; }
    int getSecurities(Corv_vector<CtObjectSmartPtr<CtSecurity>>&) const override { return eNoError; }
    CtSecurity* getSecurity(const wxString&) const override { return nullptr; }
    CtSecurity* getSecurityById(unsigned) const override { return nullptr; }
};

/// What the fake indicators share: they hold the drawables they are given, make none of their
/// own and have nothing to configure.
class DrawableHoldingIndicator : public CtIndicator {
public:
    CtDrawableVector createDefaultDrawables() override { return CtDrawableVector(); }
    const CtDrawableVector& getDrawables(bool) override { return drawables; }
    int setDrawables(const CtDrawableVector& d) override
    {
        drawables = d;
        return eNoError;
    }
    bool configure(int) override { return false; }

protected:
    CtDrawableVector drawables;
};

/// A moving sum over "Period" bars of its first input, and its input times "Factor".
/// Counts its calculations over all instances; fails on request.
class Indicator : public DrawableHoldingIndicator {
public:
    Indicator(const char* name, Corv_vector<int> inputs = {0x800}) : name(name), inputs(inputs)
    {
        outputs.push_back(CtAtom("Sum"));
        outputs.push_back(CtAtom("Scaled"));
        params.push_back(CtOptParam{CtAtom("Period"), "Number of period", intValue(3)});
        params.push_back(CtOptParam{CtAtom("Factor"), "Multiplier", realValue(2.0)});
    }
    CtIndicator* clone(int flags) const override
    {
        Indicator* copy = new Indicator(*this);
        if (!(flags & 1))
            copy->params = infos();
        return copy;
    }
    CtAtom getName() const override { return name; }
    CtAtom getGroup() const override { return CtAtom("Fake Group"); }
    const wxString& getDisplayText() const override { return text; }
    int getZoneType() const override { return eIndicatorZone; }
    const Corv_vector<int>& getInputs() const override { return inputs; }
    const Corv_vector<CtOptParam>& getOptParamInfos() const override { return infos(); }
    const Corv_vector<CtOptParam>& getOptParams() const override { return params; }
    int setOptParam(unsigned index, const CtValue& value) override
    {
        if (index >= params.size())
            return eInvalidIndex;
        if (value.type != params[index].value.type)
            return eTypeMismatch;
        params[index].value = value;
        return eNoError;
    }
    const Corv_vector<CtAtom>& getOutputNames() const override { return outputs; }
    int calculate(const Corv_vector<CtSeries>& in, Corv_vector<CtSeries>& out) const override
    {
        ++calculations;
        if (failNext) {
            failNext = false;
            return eInvalidData;
        }
        const unsigned period = static_cast<unsigned>(params[0].value.value.i32);
        const double factor = params[1].value.value.d;
        const CtSeries& src = in[0];
        double* sum = const_cast<double*>(out[0].data);
        double* scaled = const_cast<double*>(out[1].data);
        for (unsigned i = src.first; i <= src.last; ++i)
            scaled[i] = src.data[i] * factor;
        // The sum starts at the first full window and is stored from element 0.
        const unsigned first = src.first + period - 1;
        for (unsigned i = first; i <= src.last; ++i) {
            double s = 0;
            for (unsigned k = 0; k < period; ++k)
                s += src.data[i - k];
            sum[i - first] = s;
        }
        out[0].first = first;
        out[0].offset = first;
        return eNoError;
    }

    static int calculations;
    /// Makes the next calculate of any instance fail.
    static bool failNext;

private:
    Indicator(const Indicator& other) = default;
    static const Corv_vector<CtOptParam>& infos()
    {
        static const Corv_vector<CtOptParam> defaults{
            CtOptParam{CtAtom("Period"), "Number of period", intValue(3)},
            CtOptParam{CtAtom("Factor"), "Multiplier", realValue(2.0)}};
        return defaults;
    }

    CtAtom name;
    wxString text = "Fake indicator";
    Corv_vector<int> inputs;
    Corv_vector<CtAtom> outputs;
    Corv_vector<CtOptParam> params;
};

inline int Indicator::calculations = 0;
inline bool Indicator::failNext = false;

} // namespace tvlfake
