// Legend texts of data series.
#pragma once

#include "ct_defs.h"
#include "ct_series_id.h"

#include <wx/string.h>

/// The translated name of a price column kind ("Open" ... "Open Interest"); false for other kinds.
CT_API bool getPriceFieldName(int kind, wxString& out);
/// The legend text of a series: a price field name, an indicator output label or the constant.
CT_API bool getSeriesLabel(const CtSeriesId& id, wxString& out);
