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

CtPrice::CtPrice() : graphic(new CtPriceObj)
{
    drawables.push_back(CtObjectSmartPtr<CtDrawable>(graphic.get()));
}

CtPrice::CtPrice(const CtPrice& other) : CtIndicator(other), graphic(cloneOf(other.graphic))
{
    if (graphic) drawables.push_back(CtObjectSmartPtr<CtDrawable>(graphic.get()));
}

CtPrice::~CtPrice()
{
    drawables.clear();
    graphic = nullptr;
}

CtIndicator* CtPrice::clone(int) const
{
    return new CtPrice(*this);
}

CtAtom CtPrice::getName() const
{
    static const CtAtom name("PRICE");
    return name;
}

CtAtom CtPrice::getGroup() const
{
    return basicGroup();
}

const wxString& CtPrice::getDisplayText() const
{
    static const wxString text = _("Price History");
    return text;
}

const Corv_vector<int>& CtPrice::getInputs() const
{
    static const Corv_vector<int> inputs = {eOpen, eHigh, eLow, eClose, eVolume, eOpenInterest};
    return inputs;
}

const Corv_vector<CtOptParam>& CtPrice::getOptParamInfos() const
{
    return noParams();
}

const Corv_vector<CtAtom>& CtPrice::getOutputNames() const
{
    return noOutputs();
}

CtPriceObj* CtPrice::getPriceObj() const
{
    return graphic.get();
}

CtVolume::CtVolume() : graphic(new CtVolumeObj)
{
    const Corv_vector<CtDataInfo>& params = graphic->getParamInfos();
    if (!params.empty()) graphic->setSeries(params.front().key, CtSeriesId(eVolume, nullptr, -1, 0.0));
    drawables.push_back(CtObjectSmartPtr<CtDrawable>(graphic.get()));
}

CtVolume::CtVolume(const CtVolume& other) : CtIndicator(other), graphic(cloneOf(other.graphic))
{
    if (graphic) drawables.push_back(CtObjectSmartPtr<CtDrawable>(graphic.get()));
}

CtVolume::~CtVolume()
{
    drawables.clear();
    graphic = nullptr;
}

CtIndicator* CtVolume::clone(int) const
{
    return new CtVolume(*this);
}

CtAtom CtVolume::getName() const
{
    static const CtAtom name("VOLUME");
    return name;
}

CtAtom CtVolume::getGroup() const
{
    return basicGroup();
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

const Corv_vector<CtOptParam>& CtVolume::getOptParamInfos() const
{
    return noParams();
}

const Corv_vector<CtAtom>& CtVolume::getOutputNames() const
{
    return noOutputs();
}

CtVolumeObj* CtVolume::getVolumeObj() const
{
    return graphic.get();
}
