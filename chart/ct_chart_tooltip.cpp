#include "ct_chart_tooltip.h"

#include "ct_price_history.h"
#include "ct_utils.h"

#include <wx/datetime.h>

namespace {

// A daily-or-longer bar names a calendar date (recovered the one way every date of a bar is);
// an intraday bar is a moment, shown by its UTC date.
wxString barDateText(const CtPriceHistory& history, unsigned bar)
{
    const int64 ms = history.timestamp()[bar];
    if (history.getPeriod() >= Ct::eDaily) {
        const CtCalendarDate d = CtUtils::barDate(ms);
        return wxDateTime(wxDateTime::wxDateTime_t(d.day), wxDateTime::Month(d.month - 1), d.year).Format("%x");
    }
    return wxDateTime(wxLongLong(ms)).Format("%x", wxDateTime::UTC);
}

} // namespace

wxString buildTooltipText(const CtPriceHistory& history, unsigned bar, CtTooltipZone zone,
                          const std::vector<CtTooltipIndicator>& indicators)
{
    if (bar >= history.numBars())
        return wxString();
    wxString text = barDateText(history, bar) + ":";
    // A history without the price columns (a fund keeps only its net asset value) has no
    // price lines to show; reading them would run off empty columns.
    if (zone == CtTooltipZone::main && history.close()) {
        const double values[] = {history.open()[bar], history.high()[bar], history.low()[bar], history.close()[bar]};
        const char* names[] = {"Open", "High", "Low", "Close"};
        for (int i = 0; i < 4; ++i)
            text += "\n\t" + wxString::Format("%s\t= %.4lf", names[i], values[i]);
    } else if (zone == CtTooltipZone::volume && history.volume()) {
        text += "\n\t" + wxString::Format("%s\t= %.0lf", "Volume", history.volume()[bar]);
    }
    for (const CtTooltipIndicator& ind : indicators) {
        text += "\n" + ind.label + ":";
        for (const CtTooltipOutput& out : ind.outputs)
            if (out.hasValue)
                text += "\n\t" + out.name + "\t= " + wxString::Format("%.4lf", out.value);
    }
    return text;
}
