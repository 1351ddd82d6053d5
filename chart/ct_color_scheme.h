// Colour schemes: the colour of each bar a drawable paints, possibly from data of their own.
#pragma once

#include "corv_alloc.h"
#include "ct_atom.h"
#include "ct_defs.h"
#include "ct_object.h"
#include "ct_series.h"
#include "ct_series_id.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <map>

class CtCalculator;

/// One configurable colour of a scheme.
struct CT_API CtColorInfo {
    CtAtom key;
    wxString label;
    wxColour colour;
};

/// Base of the scheme kinds; binds and resolves its data parameters as a drawable does.
class CT_API CtColorScheme : public CtObject {
public:
    ~CtColorScheme() override;

    /// A copy of the same kind (count 0) with the same colours and bindings, no resolved data.
    virtual CtColorScheme* clone() const = 0;
    /// The kind's name ("UniColorScheme", ...).
    virtual const CtAtom& getName() const = 0;
    /// The kind's label, translated.
    virtual const wxString& getDisplayText() const = 0;
    /// True when every bar has the same colour.
    virtual bool isUniColor() const { return false; }
    /// The series the scheme needs.
    virtual const Corv_vector<CtDataInfo>& getParamInfos() const = 0;
    /// The scheme's configurable colours, in order.
    virtual const Corv_vector<CtColorInfo>& getColorInfos() const { return colors; }
    /// Sets the colour of that key: 0, or 55 for a key the scheme does not have.
    virtual int setColor(const CtAtom& key, const wxColour& colour);
    /// Copies out the colour of that key: 0, or 55 for a key the scheme does not have.
    virtual int getColor(const CtAtom& key, wxColour& out) const;
    /// The colour of bar i.
    virtual const wxColour& getBarColor(unsigned bar) const = 0;
    /// Resolves the bound series through the calculator; the calculator's code on failure.
    virtual int setup(const CtCalculator* calculator);
    /// Forgets the resolved series (they point into a calculator's cache).
    virtual void reset();

    /// Binds a parameter to a copy of the id, replacing an earlier binding; 0.
    int setSeries(const CtAtom& key, const CtSeriesId& id);
    /// The bound id, or the shared invalid id when the key is unbound.
    const CtSeriesId& getSeries(const CtAtom& key) const;
    /// The resolved series of a key: 0, or 32 when it has none.
    int getDataSeries(const CtAtom& key, CtSeries& out) const;

protected:
    CtColorScheme() = default;
    /// Copies bindings and colours; the copy starts without resolved data.
    CtColorScheme(const CtColorScheme& other);
    CtColorScheme& operator=(const CtColorScheme&) = delete;

    Corv_vector<CtColorInfo> colors;

private:
    std::map<CtAtom, CtSeriesId, CtAtomLess> seriesIds;
    std::map<CtAtom, CtSeries, CtAtomLess> resolved;
};

/// One colour for every bar.
class CT_API CtUniColorScheme : public CtColorScheme {
public:
    explicit CtUniColorScheme(const wxColour& colour);
    CtColorScheme* clone() const override;
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;
    bool isUniColor() const override { return true; }
    const Corv_vector<CtDataInfo>& getParamInfos() const override;
    const wxColour& getBarColor(unsigned bar) const override;
    /// Nothing to resolve; 0.
    int setup(const CtCalculator* calculator) override;

protected:
    CtUniColorScheme(const CtUniColorScheme& other) = default;
};

/// Rising colour when a bar's close lies above a reference series, falling colour otherwise.
class CT_API CtCompareColorScheme : public CtColorScheme {
public:
    /// Rising colour when close > reference at the bar; the falling one otherwise, also for
    /// equal values, NaN and any bar the last successful setup did not cover.
    const wxColour& getBarColor(unsigned bar) const override;
    /// Resolves both series; 32 when either is missing; the bar data is emptied first.
    int setup(const CtCalculator* calculator) override;
    void reset() override;
    const Corv_vector<CtDataInfo>& getParamInfos() const override { return params; }

protected:
    CtCompareColorScheme() = default;
    /// Copies colours and parameters; the bar data starts empty.
    CtCompareColorScheme(const CtCompareColorScheme& other);

    Corv_vector<CtDataInfo> params;

private:
    CtSeries reference;
    CtSeries close;
};

/// Rising when the bar closed above its open.
class CT_API CtPriceColorScheme : public CtCompareColorScheme {
public:
    CtPriceColorScheme(const wxColour& rising, const wxColour& falling);
    CtColorScheme* clone() const override;
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;

protected:
    CtPriceColorScheme(const CtPriceColorScheme& other) = default;
};

/// Rising when the close lies above a parabolic SAR series.
class CT_API CtSarColorScheme : public CtCompareColorScheme {
public:
    CtSarColorScheme();
    CtColorScheme* clone() const override;
    const CtAtom& getName() const override;
    const wxString& getDisplayText() const override;

protected:
    CtSarColorScheme(const CtSarColorScheme& other) = default;
};

/// Prototypes of the scheme kinds by name; users clone them and never hand one out.
class CT_API CtColorSchemeRepository {
public:
    /// The one instance, created on first call.
    static CtColorSchemeRepository* instance();
    /// Frees the instance and the prototypes (application shutdown).
    static void cleanUp();

    /// Registers the three kinds: uni black, price green/red, SAR.
    CtColorSchemeRepository();
    ~CtColorSchemeRepository();
    CtColorSchemeRepository(const CtColorSchemeRepository&) = delete;
    CtColorSchemeRepository& operator=(const CtColorSchemeRepository&) = delete;

    /// Stores a prototype under its name, replacing an earlier one; 0 (56 for null).
    int addObj(CtColorScheme* scheme);
    /// The registered names in ascending atom order.
    Corv_vector<CtAtom> getObjNames() const;
    /// The prototype of that name, or null.
    CtColorScheme* getObj(const CtAtom& name) const;
};
