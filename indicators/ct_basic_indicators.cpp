/*
 * Implements the price and volume indicators on a shared base that computes nothing. Each derived
 * constructor creates or clones one graphic and passes it to holdGraphic, so the typed pointer and
 * the base's drawable list refer to the same object. Fixed names, texts and lists are
 * function-local statics, built on first use.
 */
#include "ct_basic_indicators.h"

#include "ct_color_scheme.h"
#include "ct_price_obj.h"
#include "ct_series_id.h"

#include <wx/intl.h>

namespace {

const CtAtom& basicGroup()
{
    static const CtAtom group("BASIC");
    return group;
}

const Corv_vector<CtOptParam>& noParams()
{
    static const Corv_vector<CtOptParam> none;
    return none;
}

const Corv_vector<CtAtom>& noOutputs()
{
    static const Corv_vector<CtAtom> none;
    return none;
}

// A clone of the graphic kept only when it is of the expected class.
template <class T>
CtObjectSmartPtr<T> cloneOf(const CtObjectSmartPtr<T>& graphic)
{
    if (!graphic) return {};
    CtObjectSmartPtr<CtDrawable> copy(graphic->clone());
    return CtObjectSmartPtr<T>(copy);
}

} // namespace

CtBasicIndicator::~CtBasicIndicator()
{
    // The derived class's own pointer to the graphic is already released here, so this drops the
    // indicator's last reference to it.
    drawables.clear();
}

CtAtom CtBasicIndicator::getGroup() const
{
    return basicGroup();
}

const Corv_vector<CtOptParam>& CtBasicIndicator::getOptParamInfos() const
{
    return noParams();
}

const Corv_vector<CtAtom>& CtBasicIndicator::getOutputNames() const
{
    return noOutputs();
}

// The pointer passed in is already held by the caller's smart pointer, so the reference count must
// live in the object itself. Clearing first keeps the list at one entry at most.
void CtBasicIndicator::holdGraphic(CtDrawable* graphic)
{
    drawables.clear();
    if (graphic)
        drawables.push_back(CtObjectSmartPtr<CtDrawable>(graphic));
}

CtPrice::CtPrice() : graphic(new CtPriceObj)
{
    holdGraphic(graphic.get());
}

CtPrice::CtPrice(const CtPrice& other) : CtBasicIndicator(other), graphic(cloneOf(other.graphic))
{
    // The base copy starts with an empty list; without this call the clone would report no
    // drawables.
    holdGraphic(graphic.get());
}

CtPrice::~CtPrice() = default;

CtIndicator* CtPrice::clone(int) const
{
    return new CtPrice(*this);
}

CtAtom CtPrice::getName() const
{
    static const CtAtom name("PRICE");
    return name;
}

const wxString& CtPrice::getDisplayText() const
{
    // Translated once, at the first call; a later change of language does not alter it.
    static const wxString text = _("Price History");
    return text;
}

const Corv_vector<int>& CtPrice::getInputs() const
{
    static const Corv_vector<int> inputs = {eOpen, eHigh, eLow, eClose, eVolume, eOpenInterest};
    return inputs;
}

CtPriceObj* CtPrice::getPriceObj() const
{
    return graphic.get();
}

CtVolume::CtVolume() : graphic(new CtVolumeObj)
{
    const Corv_vector<CtDataInfo>& params = graphic->getParamInfos();
    // Binds the graphic's first parameter to the volume column. The copy constructor does not
    // repeat this, as the cloned graphic brings its series along.
    if (!params.empty()) graphic->setSeries(params.front().key, CtSeriesId(eVolume, nullptr, -1, 0.0));
    holdGraphic(graphic.get());
}

CtVolume::CtVolume(const CtVolume& other) : CtBasicIndicator(other), graphic(cloneOf(other.graphic))
{
    holdGraphic(graphic.get());
}

CtVolume::~CtVolume() = default;

CtIndicator* CtVolume::clone(int) const
{
    return new CtVolume(*this);
}

CtAtom CtVolume::getName() const
{
    static const CtAtom name("VOLUME");
    return name;
}

const wxString& CtVolume::getDisplayText() const
{
    static const wxString text = _("Price Volume History");
    return text;
}

const Corv_vector<int>& CtVolume::getInputs() const
{
    static const Corv_vector<int> inputs = {eVolume};
    return inputs;
}

CtVolumeObj* CtVolume::getVolumeObj() const
{
    return graphic.get();
}
