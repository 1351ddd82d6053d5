// The price and volume indicators that every chart shows in its main and volume zones.
#pragma once

#include "ct_drawable.h"
#include "ct_indicator.h"

class CtPriceObj;
class CtVolumeObj;

/// What the price and the volume have in common: one graphic of their own that is never
/// replaced, no parameters, no outputs, nothing to compute, the group "BASIC".
class CT_API CtBasicIndicator : public CtIndicator {
public:
    /// Drops the drawables.
    ~CtBasicIndicator() override;

    /// "BASIC".
    CtAtom getGroup() const override;
    const Corv_vector<CtOptParam>& getOptParamInfos() const override;
    const Corv_vector<CtOptParam>& getOptParams() const override { return getOptParamInfos(); }
    /// Nothing to set; 0.
    int setOptParam(unsigned, const CtValue&) override { return 0; }
    const Corv_vector<CtAtom>& getOutputNames() const override;
    /// Nothing to compute; 0.
    int calculate(const Corv_vector<CtSeries>&, Corv_vector<CtSeries>&) const override { return 0; }
    CtDrawableVector createDefaultDrawables() override { return CtDrawableVector(); }
    /// The one graphic, whatever the flag.
    const CtDrawableVector& getDrawables(bool) override { return drawables; }
    /// The graphic is never replaced; 0.
    int setDrawables(const CtDrawableVector&) override { return 0; }
    /// Nothing to configure; true.
    bool configure(int) override { return true; }

protected:
    CtBasicIndicator() = default;
    /// Without the other's drawables: the copy holds a graphic of its own.
    CtBasicIndicator(const CtBasicIndicator& other) : CtIndicator(other) {}
    /// Makes the graphic the one drawable (none for null).
    void holdGraphic(CtDrawable* graphic);

private:
    CtDrawableVector drawables;
};

/// The price of the security, drawn by its one price graphic; no parameters, no outputs,
/// nothing to compute, never in the registry.
class CT_API CtPrice : public CtBasicIndicator {
public:
    /// With a new price graphic.
    CtPrice();
    /// With a clone of the other's price graphic.
    CtPrice(const CtPrice& other);
    ~CtPrice() override;

    /// A copy with its own graphic, whatever the flags.
    CtIndicator* clone(int flags) const override;
    /// "PRICE".
    CtAtom getName() const override;
    /// "Price History".
    const wxString& getDisplayText() const override;
    /// The main zone.
    int getZoneType() const override { return eMainZone; }
    /// Open, high, low, close, volume and open interest.
    const Corv_vector<int>& getInputs() const override;

    /// The price graphic.
    CtPriceObj* getPriceObj() const;

private:
    CtObjectSmartPtr<CtPriceObj> graphic;
};

/// The traded volume, drawn by its one volume graphic bound to the volume column.
class CT_API CtVolume : public CtBasicIndicator {
public:
    /// With a new volume graphic bound to the volume column.
    CtVolume();
    /// With a clone of the other's volume graphic (and its binding).
    CtVolume(const CtVolume& other);
    ~CtVolume() override;

    /// A copy with its own graphic, whatever the flags.
    CtIndicator* clone(int flags) const override;
    /// "VOLUME".
    CtAtom getName() const override;
    /// "Price Volume History".
    const wxString& getDisplayText() const override;
    /// The volume zone.
    int getZoneType() const override { return eVolumeZone; }
    /// The volume.
    const Corv_vector<int>& getInputs() const override;

    /// The volume graphic.
    CtVolumeObj* getVolumeObj() const;

private:
    CtObjectSmartPtr<CtVolumeObj> graphic;
};
