// The text of a chart view's tooltip: the date of the bar under the mouse and the values
// that the zone under it shows at that bar.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

#include <vector>

class CtPriceHistory;

/// Which price values a zone adds before its indicators.
enum class CtTooltipZone { main, volume, other };

/// One output of an indicator: its name and, when the series has one at the bar, its value.
struct CtTooltipOutput {
    wxString name;
    bool hasValue = false;
    double value = 0.0;
};

/// One indicator of the zone: its label and its outputs.
struct CtTooltipIndicator {
    wxString label;
    std::vector<CtTooltipOutput> outputs;
};

/// The tooltip of bar of history in a zone of that kind, listing the given indicators
/// (the caller leaves out the zone's own price or volume); empty for a bar outside the history.
CT_API wxString buildTooltipText(const CtPriceHistory& history, unsigned bar, CtTooltipZone zone,
                                 const std::vector<CtTooltipIndicator>& indicators);
