/*
 * Keeps what a graphic needs to draw: parameter bindings, the series resolved from them, their
 * value range and a colour scheme. Bindings are set first, setup turns them into series through
 * the calculator, and the concrete kinds read those series when they paint or ask for margins. The
 * value range is cached for one pair of first and last bars and dropped whenever the resolved
 * series change. The second half holds the shared prototypes that callers look up by name and
 * clone.
 */
#include "ct_drawable.h"

#include "ct_calculator.h"
#include "ct_color_scheme.h"
#include "ct_curve.h"
#include "ct_errors.h"
#include "ct_prototype_map.h"
#include "ct_histogram.h"
#include "ct_horz_line.h"
#include "ct_marks.h"
#include "ct_mountain.h"

#include <cmath>

namespace {
// A minimum above the maximum marks an empty range, and the pair also starts a min/max scan, since
// ordinary values replace both.
constexpr double kEmptyMin = 1e100;
constexpr double kEmptyMax = -1e100;
} // namespace

// A clone has no series until its own setup runs. Both objects hold the same scheme object, so a
// copy that needs different colours has to be given its own through setColorScheme.
CtDrawable::CtDrawable(const CtDrawable& other)
    : CtObject(other), seriesIds(other.seriesIds), colorScheme(other.colorScheme)
{
}

CtDrawable& CtDrawable::operator=(const CtDrawable& other)
{
    if (this != &other) {
        CtObject::operator=(other);
        seriesIds = other.seriesIds;
        // The flag and the cached range describe the resolved series and must travel with them.
        resolved = other.resolved;
        noValues = other.noValues;
        rangeCache = other.rangeCache;
        rangeFirst = other.rangeFirst;
        rangeLast = other.rangeLast;
        colorScheme = other.colorScheme;
    }
    return *this;
}

CtDrawable::~CtDrawable()
{
    colorScheme.reset();
    resolved.clear();
    seriesIds.clear();
}

int CtDrawable::getMargins(unsigned, unsigned, const CtScale&, const CtScale&, wxPoint&, wxPoint&) const
{
    return eNotImplemented;
}

wxBitmap CtDrawable::getLegend(const wxFont&, const wxColour&, const wxColour&, int) const
{
    return wxNullBitmap;
}

int CtDrawable::setup(const CtCalculator* calculator)
{
    // Done before anything can fail, so an error leaves no series of an earlier setup behind.
    reset();
    // The scheme's bars go too: when this setup ends early its scheme is not set up again,
    // and it must not keep reading a cache the calculator may have discarded since.
    if (colorScheme)
        colorScheme->reset();
    if (!calculator)
        return eInvalidInputObject;
    bool fellBack = false;
    for (const CtDataInfo& info : getParamInfos()) {
        // A constant is read straight from its binding and needs no data from the calculator.
        if (info.kindMask == eConstant)
            continue;
        // Fixed price parameters always read their own column, whatever is bound.
        const CtSeriesId id =
            info.kindMask >= eIndicatorOutput ? getSeries(info.key) : CtSeriesId(info.kindMask, nullptr, -1, 0.0);
        CtSeries s;
        if (!id.isInvalid()) {
            const int rc = calculator->getDataSeries(id, s);
            if (rc != eNoError)
                return rc;
            // A series without data is refused by setDataSeries and its key stays unresolved.
            // Setup still goes on, and the flag tells callers why nothing is there to draw.
            noValues = noValues || s.isEmpty();
            setDataSeries(info.key, s);
        } else if (!fellBack) {
            const int rc = calculator->getDataSeries(CtSeriesId(eClose, nullptr, -1, 0.0), s);
            if (rc != eNoError)
                return rc;
            setDataSeries(info.key, s);
            // Close prices stand in once. With two unbound outputs the first gets the closes, and
            // the second ends setup with eNoError, leaving later parameters unresolved and the
            // colour scheme reset.
            fellBack = true;
        } else {
            return eNoError;
        }
    }
    if (colorScheme)
        colorScheme->setup(calculator);
    return eNoError;
}

int CtDrawable::setSeries(const CtAtom& key, const CtSeriesId& id)
{
    seriesIds[key] = id;
    return eNoError;
}

// The reference points into the binding map, so a later setSeries for the same key changes what it
// shows.
const CtSeriesId& CtDrawable::getSeries(const CtAtom& key) const
{
    auto it = seriesIds.find(key);
    return it != seriesIds.end() ? it->second : invalidSeriesId();
}

int CtDrawable::setColorScheme(CtColorScheme* scheme)
{
    if (!scheme)
        return eInvalidObject;
    colorScheme = scheme;
    return eNoError;
}

CtColorScheme* CtDrawable::getColorScheme(bool createDefault) const
{
    if (!colorScheme && createDefault) {
        // A clone is kept, not the prototype, so changes to this drawable's scheme stay out of the
        // repository. The result is null when no such prototype is registered.
        if (CtColorScheme* proto = CtColorSchemeRepository::instance()->getObj(CtAtom("UniColorScheme")))
            colorScheme = proto->clone();
    }
    return colorScheme.get();
}

int CtDrawable::getDataSeries(const CtAtom& key, CtSeries& out) const
{
    auto it = resolved.find(key);
    if (it == resolved.end())
        return eSeriesNotAvailable;
    out = it->second;
    return eNoError;
}

int CtDrawable::setDataSeries(const CtAtom& key, const CtSeries& series)
{
    if (!series.data || series.last < series.first)
        return eInvalidInput;
    resolved[key] = series;
    rangeCache = CtRange<double>(kEmptyMin, kEmptyMax);
    return eNoError;
}

void CtDrawable::reset()
{
    resolved.clear();
    noValues = false;
    // A range computed from the series just forgotten must not answer for the next ones.
    rangeCache = CtRange<double>(kEmptyMin, kEmptyMax);
}

CtRange<double> CtDrawable::getDataRange(unsigned first, unsigned last) const
{
    // An empty result is not answered from the cache but computed again.
    if (!rangeCache.isEmpty() && first == rangeFirst && last == rangeLast)
        return rangeCache;
    // Computed afresh for these bars: widening the range of other bars would let values that
    // scrolled out of view keep stretching the scale.
    CtRange<double> r(kEmptyMin, kEmptyMax);
    auto widen = [&r](double lo, double hi) {
        if (r.isEmpty()) {
            r.min = lo;
            r.max = hi;
        } else {
            if (lo < r.min)
                r.min = lo;
            if (hi > r.max)
                r.max = hi;
        }
    };
    // Bound constants count whatever bars are asked for, which keeps a fixed level inside the
    // value range.
    for (const auto& [key, id] : seriesIds) {
        if (id.kind == eConstant && std::isfinite(id.value))
            widen(id.value, id.value);
    }
    for (const auto& [key, s] : resolved) {
        if (!s.data)
            continue;
        // Bars 10..50 asked of a series that covers 20..99 leave 20..50.
        const unsigned from = first > s.first ? first : s.first;
        const unsigned to = last < s.last ? last : s.last;
        if (from > to)
            continue;
        double lo = kEmptyMin, hi = kEmptyMax;
        // data[0] belongs to bar s.offset: with an offset of 14, bar 20 reads data[6]. Starting
        // below the offset would wrap the unsigned index.
        for (unsigned i = from < s.offset ? s.offset : from; i <= to; ++i) {
            const double v = s.data[i - s.offset];
            if (!std::isfinite(v))
                continue;
            if (v < lo)
                lo = v;
            if (v > hi)
                hi = v;
            // Leaving before the increment keeps i from wrapping to 0 when to is the largest
            // unsigned value.
            if (i == to)
                break;
        }
        // Fails when every value was skipped, so such a series does not touch the range.
        if (hi >= lo)
            widen(lo, hi);
    }
    rangeCache = r;
    rangeFirst = first;
    rangeLast = last;
    return r;
}

// ---- CtDrawableRepository

namespace {

// One map for the whole program, built on first use and not tied to a repository object;
// destroying any repository empties it.
CtPrototypeMap<CtDrawable>& prototypes()
{
    static CtPrototypeMap<CtDrawable> map;
    return map;
}

CtDrawableRepository* gDrawableRepository = nullptr;

} // namespace

CtDrawableRepository* CtDrawableRepository::instance()
{
    if (!gDrawableRepository)
        gDrawableRepository = new CtDrawableRepository;
    return gDrawableRepository;
}

void CtDrawableRepository::cleanUp()
{
    delete gDrawableRepository;
    // With the pointer null, a later instance() builds a new repository and registers the kinds
    // again.
    gDrawableRepository = nullptr;
    prototypes().clear();
}

CtDrawableRepository::CtDrawableRepository()
{
    // Bars, candles and the price and volume graphics belong to their indicators and are not
    // offered.
    addObj(new CtSolidCurve);
    addObj(new CtDottedCurve);
    addObj(new CtLongDashCurve);
    addObj(new CtShortDashCurve);
    addObj(new CtDashDotCurve);
    addObj(new CtHistogram);
    addObj(new CtHorzLine(wxPENSTYLE_DOT));
    addObj(new CtInvertedMountain);
    addObj(new CtMarks);
    addObj(new CtMountain);
    addObj(new CtMountainBand);
}

CtDrawableRepository::~CtDrawableRepository()
{
    prototypes().clear();
}

int CtDrawableRepository::addObj(CtDrawable* drawable)
{
    return prototypes().add(drawable);
}

Corv_vector<CtAtom> CtDrawableRepository::getObjNames() const
{
    return prototypes().names();
}

// The object is the shared prototype: clone it before binding series, or every later clone
// inherits the bindings.
CtDrawable* CtDrawableRepository::getObj(const CtAtom& name) const
{
    return prototypes().get(name);
}
