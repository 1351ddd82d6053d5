// The drop-down list by which the graphics pages bind a series parameter to one output of an
// indicator.
#pragma once

#include "ct_defs.h"
#include "ct_indicator.h"
#include "ct_series_id.h"

#include <wx/choice.h>

#include <cstdint>

/// The client data of an item: (output index << 16) | the indicator's position.
inline std::uint32_t seriesSelectorCode(unsigned output, unsigned position)
{
    return (std::uint32_t(output) << 16) | (std::uint32_t(position) & 0xFFFFu);
}

/// A choice of the outputs of one or more indicators, labelled as the chart labels them.
class CT_API CtIndicSeriesSelector : public wxChoice {
public:
    /// An empty choice, child of the parent.
    explicit CtIndicSeriesSelector(wxWindow* parent, wxWindowID id = wxID_ANY);
    /// Releases the indicators.
    ~CtIndicSeriesSelector() override;

    /// Appends one item per output of the indicator (held); null adds nothing.
    void addIndicator(CtIndicator* indicator);
    /// Selects the first item naming that output; anything else leaves the selection.
    void selectSeries(const CtSeriesId& id);
    /// The selected output, or the invalid id when nothing (or nothing valid) is selected.
    CtSeriesId getSelectedSeries() const;

private:
    Corv_vector<CtObjectSmartPtr<CtIndicator>> indicators;
};
