/*
 * Finds the legend text of a series by trying the price fields first, then an indicator's output,
 * then a constant; an unknown kind leaves out unwritten.
 */
#include "ct_series_label.h"

#include "ct_indicator.h"

#include <wx/intl.h>

bool getPriceFieldName(int kind, wxString& out)
{
    switch (kind) {
    case eOpen:
        out = _("Open");
        return true;
    case eHigh:
        out = _("High");
        return true;
    case eLow:
        out = _("Low");
        return true;
    case eClose:
        out = _("Close");
        return true;
    case eVolume:
        out = _("Volume");
        return true;
    case eOpenInterest:
        out = _("Open Interest");
        return true;
    default:
        return false;
    }
}

bool getSeriesLabel(const CtSeriesId& id, wxString& out)
{
    if (getPriceFieldName(id.kind, out))
        return true;
    if (id.kind == eIndicatorOutput) {
        // The indicator may be null, and such a series has no label.
        if (!id.indicator)
            return false;
        return getIndicatorOutputLabel(id.indicator.get(), unsigned(id.outputIndex), out);
    }
    if (id.kind == eConstant) {
        // Precision -1 selects the general format, so 2.5 reads 2.5 and not 2.500000.
        out = wxString::FromDouble(id.value, -1);
        return true;
    }
    return false;
}
