/*
 * Picks a colour for each bar, either one fixed colour or one of two by comparing the close with a
 * reference series. A scheme is used in two steps: setup fetches the series named by getParamInfos
 * from the calculator and stores them by key, then getBarColor reads them bar by bar while
 * painting. The stored series point into the calculator's cache, so setup has to run again once
 * that cache is discarded, and reset drops them. Bindings made with setSeries take effect at the
 * next setup. A repository keeps one prototype of each kind by name for cloning.
 */
#include "ct_color_scheme.h"

#include "ct_calculator.h"
#include "ct_errors.h"
#include "ct_prototype_map.h"

#include <wx/gdicmn.h>
#include <wx/intl.h>

// ---- CtColorScheme

CtColorScheme::CtColorScheme(const CtColorScheme& other)
    : CtObject(other), colors(other.colors), seriesIds(other.seriesIds)
{
}

CtColorScheme::~CtColorScheme()
{
    resolved.clear();
    seriesIds.clear();
}

int CtColorScheme::setColor(const CtAtom& key, const wxColour& colour)
{
    // Only colours the scheme's constructor listed can be changed; an unknown key is refused
    // rather than added.
    for (CtColorInfo& info : colors) {
        if (unsigned(info.key) == unsigned(key)) {
            info.colour = colour;
            return eNoError;
        }
    }
    return eInvalidInput;
}

int CtColorScheme::getColor(const CtAtom& key, wxColour& out) const
{
    for (const CtColorInfo& info : colors) {
        if (unsigned(info.key) == unsigned(key)) {
            out = info.colour;
            return eNoError;
        }
    }
    return eInvalidInput;
}

void CtColorScheme::reset()
{
    resolved.clear();
}

int CtColorScheme::setup(const CtCalculator* calculator)
{
    // Cleared before the null check, so a call without a calculator also leaves no old series
    // behind.
    resolved.clear();
    if (!calculator)
        return eInvalidInputObject;
    bool fellBack = false;
    for (const CtDataInfo& info : getParamInfos()) {
        if (info.kindMask == eConstant)
            continue;
        // Kinds from eIndicatorOutput upwards need a binding made with setSeries; for the lower
        // kinds the kind itself names the series, so no binding is looked up.
        const CtSeriesId id =
            info.kindMask >= eIndicatorOutput ? getSeries(info.key) : CtSeriesId(info.kindMask, nullptr, -1, 0.0);
        CtSeries s;
        if (!id.isInvalid()) {
            const int rc = calculator->getDataSeries(id, s);
            if (rc != eNoError)
                return rc;
            resolved[info.key] = s;
        } else if (!fellBack) {
            // An unbound parameter falls back to the close. For a SAR scheme without a bound SAR,
            // reference and close are then the same series, no close lies above its reference, and
            // the bars get the descending colour.
            const int rc = calculator->getDataSeries(CtSeriesId(eClose, nullptr, -1, 0.0), s);
            if (rc != eNoError)
                return rc;
            resolved[info.key] = s;
            fellBack = true;
        } else {
            return eNoError;
        }
    }
    return eNoError;
}

int CtColorScheme::setSeries(const CtAtom& key, const CtSeriesId& id)
{
    seriesIds[key] = id;
    return eNoError;
}

const CtSeriesId& CtColorScheme::getSeries(const CtAtom& key) const
{
    auto it = seriesIds.find(key);
    return it != seriesIds.end() ? it->second : invalidSeriesId();
}

int CtColorScheme::getDataSeries(const CtAtom& key, CtSeries& out) const
{
    auto it = resolved.find(key);
    // Also the answer for a parameter that is bound but has not been through setup since the last
    // reset.
    if (it == resolved.end())
        return eSeriesNotAvailable;
    out = it->second;
    return eNoError;
}

// ---- CtUniColorScheme

CtUniColorScheme::CtUniColorScheme(const wxColour& colour)
{
    colors.push_back(CtColorInfo{CtAtom("COLOR"), _("Color"), colour});
}

CtColorScheme* CtUniColorScheme::clone() const
{
    return new CtUniColorScheme(*this);
}

const CtAtom& CtUniColorScheme::getName() const
{
    static const CtAtom name("UniColorScheme");
    return name;
}

const wxString& CtUniColorScheme::getDisplayText() const
{
    static const wxString text = _("Uni Color Scheme");
    return text;
}

const Corv_vector<CtDataInfo>& CtUniColorScheme::getParamInfos() const
{
    static const Corv_vector<CtDataInfo> none;
    return none;
}

const wxColour& CtUniColorScheme::getBarColor(unsigned) const
{
    // The constructor puts in the one entry this relies on.
    return colors.front().colour;
}

int CtUniColorScheme::setup(const CtCalculator*)
{
    // Overrides the base so that a missing calculator is no error for a scheme that needs no data.
    return eNoError;
}

// ---- CtCompareColorScheme

CtCompareColorScheme::CtCompareColorScheme(const CtCompareColorScheme& other)
    : CtColorScheme(other), params(other.params)
{
    // reference and close stay empty: a copy may serve another chart and must not read the
    // bars this one was set up with.
}

void CtCompareColorScheme::reset()
{
    CtColorScheme::reset();
    reference = CtSeries();
    close = CtSeries();
}

int CtCompareColorScheme::setup(const CtCalculator* calculator)
{
    // Forget the last bars first, so that a failed setup leaves nothing that points into a
    // cache the calculator may already have discarded.
    reset();
    const int rc = CtColorScheme::setup(calculator);
    if (rc != eNoError)
        return rc;
    CtSeries first, last;
    // The reference is whichever parameter comes first, so a derived constructor must push it
    // before CLOSE; the close is found by its key.
    if (params.empty() || getDataSeries(params.front().key, first) != eNoError)
        return eSeriesNotAvailable;
    if (getDataSeries(CtAtom("CLOSE"), last) != eNoError)
        return eSeriesNotAvailable;
    // Set only once both series are found; after a failure both stay empty and getBarColor gives
    // the falling colour.
    reference = first;
    close = last;
    return eNoError;
}

const wxColour& CtCompareColorScheme::getBarColor(unsigned bar) const
{
    // The test against offset keeps the unsigned subtraction below from wrapping round to a huge
    // index.
    auto covers = [bar](const CtSeries& s) {
        return !s.isEmpty() && bar >= s.first && bar <= s.last && bar >= s.offset;
    };
    if (colors.size() < 2)
        return colors.empty() ? *wxBLACK : colors.front().colour;
    if (!covers(reference) || !covers(close))
        return colors[1].colour;
    // data[0] belongs to bar number offset: with an offset of 10, bar 14 is read from data[4].
    // Each series has its own offset, as a SAR may start later than the close.
    const double a = reference.data[bar - reference.offset];
    const double c = close.data[bar - close.offset];
    // A comparison with NaN is false, so such a bar falls to the second colour along with equal
    // values. The order of the two entries in colors therefore matters: rising first, falling
    // second.
    return c > a ? colors[0].colour : colors[1].colour;
}

// ---- CtPriceColorScheme

CtPriceColorScheme::CtPriceColorScheme(const wxColour& rising, const wxColour& falling)
{
    colors.push_back(CtColorInfo{CtAtom("ASC_COLOR"), _("Higher Closing Color"), rising});
    colors.push_back(CtColorInfo{CtAtom("DSC_COLOR"), _("Lower Closing Color"), falling});
    params.push_back(CtDataInfo{CtAtom("OPEN"), _("Open"), eOpen});
    params.push_back(CtDataInfo{CtAtom("CLOSE"), _("Close"), eClose});
}

CtColorScheme* CtPriceColorScheme::clone() const
{
    return new CtPriceColorScheme(*this);
}

const CtAtom& CtPriceColorScheme::getName() const
{
    static const CtAtom name("PriceColorScheme");
    return name;
}

const wxString& CtPriceColorScheme::getDisplayText() const
{
    // Translated once, at the first call; a language chosen later does not change it.
    static const wxString text = _("Price Color Scheme");
    return text;
}

// ---- CtSarColorScheme

CtSarColorScheme::CtSarColorScheme()
{
    colors.push_back(CtColorInfo{CtAtom("ASC_COLOR"), _("Ascending Color"), wxColour(0, 160, 0)});
    colors.push_back(CtColorInfo{CtAtom("DSC_COLOR"), _("Descending Color"), wxColour(160, 0, 0)});
    params.push_back(CtDataInfo{CtAtom("SAR"), _("SAR Series"), eIndicatorOutput});
    params.push_back(CtDataInfo{CtAtom("CLOSE"), _("Close Series"), eClose});
}

CtColorScheme* CtSarColorScheme::clone() const
{
    return new CtSarColorScheme(*this);
}

const CtAtom& CtSarColorScheme::getName() const
{
    static const CtAtom name("SarColorScheme");
    return name;
}

const wxString& CtSarColorScheme::getDisplayText() const
{
    static const wxString text = _("Sar Color Scheme");
    return text;
}

// ---- CtColorSchemeRepository

namespace {

CtPrototypeMap<CtColorScheme>& schemes()
{
    // One map for the whole process, not a member of the repository: destroying a repository
    // object empties it for any other.
    static CtPrototypeMap<CtColorScheme> map;
    return map;
}

CtColorSchemeRepository* gSchemeRepository = nullptr;

} // namespace

CtColorSchemeRepository* CtColorSchemeRepository::instance()
{
    if (!gSchemeRepository)
        gSchemeRepository = new CtColorSchemeRepository;
    return gSchemeRepository;
}

void CtColorSchemeRepository::cleanUp()
{
    delete gSchemeRepository;
    // Set to null so that a later instance() builds a new repository with fresh prototypes.
    // Pointers obtained from getObj before this call are no longer valid.
    gSchemeRepository = nullptr;
    schemes().clear();
}

CtColorSchemeRepository::CtColorSchemeRepository()
{
    addObj(new CtUniColorScheme(*wxBLACK));
    addObj(new CtPriceColorScheme(*wxGREEN, *wxRED));
    addObj(new CtSarColorScheme);
}

CtColorSchemeRepository::~CtColorSchemeRepository()
{
    schemes().clear();
}

int CtColorSchemeRepository::addObj(CtColorScheme* scheme)
{
    return schemes().add(scheme);
}

Corv_vector<CtAtom> CtColorSchemeRepository::getObjNames() const
{
    return schemes().names();
}

CtColorScheme* CtColorSchemeRepository::getObj(const CtAtom& name) const
{
    return schemes().get(name);
}
