// Graphic objects that draw series in a chart zone, and the registry of their prototypes.
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "ct_range.h"
#include "ct_scale.h"
#include "ct_series.h"
#include "ct_series_id.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <map>

class wxDC;
class CtCalculator;
class CtColorScheme;

/// Base of every drawable kind: parameter bindings, resolved series, value range, colour scheme.
class CT_API CtDrawable : public CtObject {
public:
    /// Releases the colour scheme, then the resolved series, then the bindings.
    ~CtDrawable() override;

    /// A new copy of the same kind (count 0).
    virtual CtDrawable* clone() const = 0;
    /// The kind's name, interned once.
    virtual const CtAtom& getName() const = 0;
    /// The kind's label, translated once.
    virtual const wxString& getDisplayText() const = 0;
    /// The kind's data parameters.
    virtual const Corv_vector<CtDataInfo>& getParamInfos() const = 0;
    /// Paints bars first..last with bar index to x by x and value to y by y; an error code.
    virtual int display(wxDC& dc, unsigned first, unsigned last, const CtScale& x, const CtScale& y) const = 0;
    /// Room needed around the data over the bars; the base answers 50 and leaves the points alone.
    virtual int getMargins(unsigned first, unsigned last, const CtScale& x, const CtScale& y, wxPoint& topLeft,
                           wxPoint& bottomRight) const;
    /// A small legend picture; the base has none (the null bitmap).
    virtual wxBitmap getLegend(const wxFont& font, const wxColour& fg, const wxColour& bg, int length) const;
    /// Resolves the bound series through the calculator (close prices stand in for the first
    /// unbound one), then sets up the colour scheme; the calculator's code on failure.
    virtual int setup(const CtCalculator* calculator);

    /// Binds a parameter to a copy of the id, replacing an earlier binding; 0.
    int setSeries(const CtAtom& key, const CtSeriesId& id);
    /// The bound id, or the shared invalid id when the key is unbound.
    const CtSeriesId& getSeries(const CtAtom& key) const;
    /// Holds the scheme (one reference): 0; 56 for null, nothing changes.
    int setColorScheme(CtColorScheme* scheme);
    /// The held scheme; without one, a one-colour scheme is made and kept when createDefault is set.
    CtColorScheme* getColorScheme(bool createDefault) const;
    /// Copies out the resolved series of a key: 0, or 32 when it has none.
    int getDataSeries(const CtAtom& key, CtSeries& out) const;
    /// True when the last setup found a bound series that its indicator computes no value of
    /// (too few bars for its period): there is nothing to draw, which is no failure.
    bool hasNoValues() const { return noValues; }
    /// Smallest and largest value over bars first..last (NaN and infinities skipped: they have no pixel); empty when max < min.
    CtRange<double> getDataRange(unsigned first, unsigned last) const;

protected:
    CtDrawable() = default;
    /// Copies the bindings and shares the colour scheme; no resolved series, empty range cache.
    CtDrawable(const CtDrawable& other);
    /// Copies everything, sharing the colour scheme.
    CtDrawable& operator=(const CtDrawable& other);

    /// Stores a resolved series: 0; 55 for a series without values or with last below first.
    int setDataSeries(const CtAtom& key, const CtSeries& series);
    /// Forgets the resolved series (and the range computed from them).
    void reset();

private:
    std::map<CtAtom, CtSeriesId, CtAtomLess> seriesIds;
    std::map<CtAtom, CtSeries, CtAtomLess> resolved;
    bool noValues = false;
    mutable CtRange<double> rangeCache{0.0, -1.0};
    mutable unsigned rangeFirst = 0;
    mutable unsigned rangeLast = 0;
    mutable CtObjectSmartPtr<CtColorScheme> colorScheme;
};

/// Prototypes of the drawable kinds a user can pick, by name; users clone them.
class CT_API CtDrawableRepository {
public:
    /// The one instance, created on first call.
    static CtDrawableRepository* instance();
    /// Frees the instance and the prototypes (application shutdown).
    static void cleanUp();

    /// Registers the pickable kinds.
    CtDrawableRepository();
    ~CtDrawableRepository();
    CtDrawableRepository(const CtDrawableRepository&) = delete;
    CtDrawableRepository& operator=(const CtDrawableRepository&) = delete;

    /// Stores a prototype under its name, replacing an earlier one; 0 (56 for null).
    int addObj(CtDrawable* drawable);
    /// The registered names in ascending atom order.
    Corv_vector<CtAtom> getObjNames() const;
    /// The prototype of that name, or null.
    CtDrawable* getObj(const CtAtom& name) const;
};
