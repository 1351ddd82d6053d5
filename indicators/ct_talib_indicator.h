// An indicator computed by one function of the TA-Lib catalog (the library and our own functions).
#pragma once

#include "ct_drawable.h"
#include "ct_indicator.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

class CtIndicatorRegistry;
struct CtTaFunction;
struct TA_FuncInfo;

/// One catalog function as a CtIndicator: its infos come from the catalog, its calculation is one
/// catalog call over all bars. ADX also shows +DI and -DI as outputs 1 and 2.
class CT_API TaLibIndicator : public CtIndicator {
public:
    /// An indicator of that catalog function (count 0, parameters not loaded, no drawables).
    explicit TaLibIndicator(const CtTaFunction* function);
    ~TaLibIndicator() override;

    CtIndicator* clone(int flags) const override;
    CtAtom getName() const override { return name; }
    CtAtom getGroup() const override { return group; }
    const wxString& getDisplayText() const override { return displayText; }
    /// 1 for overlap functions, 2 for volume-overlay functions, else 3.
    int getZoneType() const override;
    const Corv_vector<int>& getInputs() const override;
    const Corv_vector<CtOptParam>& getOptParamInfos() const override;
    const Corv_vector<CtOptParam>& getOptParams() const override;
    int setOptParam(unsigned index, const CtValue& value) override;
    const Corv_vector<CtAtom>& getOutputNames() const override;
    /// Computes every output; a failed library call leaves every output an empty range. Always 0.
    int calculate(const Corv_vector<CtSeries>& inputs, Corv_vector<CtSeries>& outputs) const override;
    CtDrawableVector createDefaultDrawables() override;
    const CtDrawableVector& getDrawables(bool createDefaults) override;
    int setDrawables(const CtDrawableVector& drawables) override;
    bool configure(int flags) override;

    /// The catalog function it computes.
    const CtTaFunction* getFunction() const { return function; }

private:
    /// Copies name, group, text and function; no parameters, no drawables.
    TaLibIndicator(const TaLibIndicator& other);
    void loadParams() const;

    CtAtom name;
    CtAtom group;
    wxString displayText;
    const TA_FuncInfo* info = nullptr;
    const CtTaFunction* function = nullptr;
    mutable Corv_vector<CtOptParam> optParams;
    CtDrawableVector drawables;
    mutable bool paramsLoaded = false;
};

/// Why the indicator draws nothing with its parameters: the message the configuration dialog
/// gives for the first one outside the range it accepts, or empty. A template or chart file can
/// carry such a value (one-bar MACD signal and TRIX periods, refused since, are the usual case).
CT_API wxString whyIndicatorDrawsNothing(const CtIndicator& indicator);
/// The warning for the indicators of a list that draw nothing, one line each, or empty.
CT_API wxString indicatorsDrawingNothing(const std::vector<const CtIndicator*>& indicators);
/// Shows that warning, when there is one.
CT_API void warnOfIndicatorsDrawingNothing(const std::vector<const CtIndicator*>& indicators);

/// New prototypes of every catalog function the program offers as an indicator, group by group
/// in catalog order (the pattern, math and statistic groups and a fixed list of names left out).
CT_API Corv_vector<CtObjectSmartPtr<TaLibIndicator>> createTaLibIndicators();
/// Registers one prototype of each indicator of createTaLibIndicators (refusals are ignored).
CT_API void addTaLibIndicators(CtIndicatorRegistry& registry);

/// The source of the random colours that default graphics give outputs without a rule of
/// their own: by default the C library's generator seeded with the current second.
typedef wxColour (*CtRandomColourSource)();
/// Installs a source (null restores the default) and returns the one installed before.
CT_API CtRandomColourSource setRandomColourSource(CtRandomColourSource source);
/// Seeds the C library's generator with the time in seconds and draws red, green and blue,
/// each 0 to 254; colours drawn within one second are equal.
CT_API wxColour timeSeededRandomColour();
