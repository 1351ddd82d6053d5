#include "ct_series_label.h"

#include "ct_indicator.h"

#include <wx/intl.h>

#include <cstdio>

namespace {

wxString valueText(const CtValue& v)
{
    char buf[64];
    if (v.type == eInt32)
        std::snprintf(buf, sizeof buf, "%d", v.value.i32);
    else if (v.type == eDouble)
        std::snprintf(buf, sizeof buf, "%.2f", v.value.d);
    else
        return wxString();
    return wxString::FromAscii(buf);
}

// The indicator's label (name and current parameters), plus "." and the output's name when
// it has several outputs.
wxString outputLabel(CtIndicator& indicator, unsigned index)
{
    wxString label = wxString(indicator.getName());
    const Corv_vector<CtOptParam>& params = indicator.getOptParams();
    if (!params.empty()) {
        label += "(";
        for (const CtOptParam& p : params)
            label += valueText(p.value) + ", ";
        label.RemoveLast(2);
        label += ")";
    }
    const Corv_vector<CtAtom>& outputs = indicator.getOutputNames();
    if (outputs.size() != 1 && index < outputs.size())
        label += "." + wxString(outputs[index]);
    return label;
}

} // namespace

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
        if (!id.indicator)
            return false;
        out = outputLabel(*id.indicator, unsigned(id.outputIndex));
        return true;
    }
    if (id.kind == eConstant) {
        out = wxString::FromDouble(id.value, -1);
        return true;
    }
    return false;
}
