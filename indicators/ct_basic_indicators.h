// The price and volume indicators that every chart shows in its main and volume zones.
#pragma once

#include "ct_indicator.h"

class CtPriceObj;
class CtVolumeObj;

/// The price of the security, drawn by its one price graphic; no parameters, no outputs,
/// nothing to compute, never in the registry.
class CT_API CtPrice : public CtIndicator {
public:
    /// With a new price graphic.
    CtPrice();
    /// With a clone of the other's price graphic.
    CtPrice(const CtPrice& other);
    /// Drops the drawables, then the graphic.
    ~CtPrice() override;

    /// A copy with its own graphic, whatever the flags.
    CtIndicator* clone(int flags) const override;
    /// "PRICE".
    CtAtom getName() const override;
    /// "BASIC".
    CtAtom getGroup() const override;
    /// "Price History".
    const wxString& getDisplayText() const override;
    /// The main zone.
    int getZoneType() const override { return eMainZone; }
    /// Open, high, low, close, volume and open interest.
    const Corv_vector<int>& getInputs() const override;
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

    /// The price graphic.
    CtPriceObj* getPriceObj() const;

private:
    CtObjectSmartPtr<CtPriceObj> graphic;
    CtDrawableVector drawables;
};

/// The traded volume, drawn by its one volume graphic bound to the volume column.
class CT_API CtVolume : public CtIndicator {
public:
    /// With a new volume graphic bound to the volume column.
    CtVolume();
    /// With a clone of the other's volume graphic (and its binding).
    CtVolume(const CtVolume& other);
    /// Drops the drawables, then the graphic.
    ~CtVolume() override;

    /// A copy with its own graphic, whatever the flags.
    CtIndicator* clone(int flags) const override;
    /// "VOLUME".
    CtAtom getName() const override;
    /// "BASIC".
    CtAtom getGroup() const override;
    /// "Price Volume History".
    const wxString& getDisplayText() const override;
    /// The volume zone.
    int getZoneType() const override { return eVolumeZone; }
    /// The volume.
    const Corv_vector<int>& getInputs() const override;
    const Corv_vector<CtOptParam>& getOptParamInfos() const override;
    const Corv_vector<CtOptParam>& getOptParams() const override { return getOptParamInfos(); }
    int setOptParam(unsigned, const CtValue&) override { return 0; }
    const Corv_vector<CtAtom>& getOutputNames() const override;
    int calculate(const Corv_vector<CtSeries>&, Corv_vector<CtSeries>&) const override { return 0; }
    CtDrawableVector createDefaultDrawables() override { return CtDrawableVector(); }
    const CtDrawableVector& getDrawables(bool) override { return drawables; }
    int setDrawables(const CtDrawableVector&) override { return 0; }
    bool configure(int) override { return true; }

    /// The volume graphic.
    CtVolumeObj* getVolumeObj() const;

private:
    CtObjectSmartPtr<CtVolumeObj> graphic;
    CtDrawableVector drawables;
};
