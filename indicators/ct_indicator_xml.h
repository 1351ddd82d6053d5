// Indicators with their parameters and graphics as XML elements under a parent element; the
// form shared by template files and chart files.
#pragma once

#include "corv_alloc.h"
#include "ct_defs.h"
#include "ct_drawable.h"
#include "ct_indicator.h"

#include <wx/string.h>

class CtColorScheme;
class CtIndicatorRegistry;
class wxXmlNode;

typedef Corv_vector<CtObjectSmartPtr<CtIndicator>> CtIndicatorVector;

/// Writes one element per indicator under parent (its drawables, default ones when it has
/// none yet, and its current parameters); numbers in the C locale. Always 0.
CT_API int writeIndicatorsXml(wxXmlNode* parent, const CtIndicatorVector& indicators);

/// Appends the indicators of parent's elements in ascending Index order: 0, or 59 when two
/// elements carry the same Index or more than kMaxChartIndicators elements carry one (nothing
/// appended, nothing built). Names the registry does not hold, and
/// elements without Index, are skipped. Null registry: the application's.
CT_API int readIndicatorsXml(const wxXmlNode* parent, CtIndicatorVector& indicators,
                             const CtIndicatorRegistry* registry = nullptr);

/// The first child element named exactly name, or null.
CT_API wxXmlNode* findXmlChild(const wxXmlNode* node, const wxString& name);

/// A new indicator from its element (a clone of the registered prototype with the file's
/// parameters and graphics), or null for a name the registry does not hold.
CT_API CtObjectSmartPtr<CtIndicator> readIndicatorXml(const wxXmlNode* element,
                                                      const CtIndicatorRegistry* registry = nullptr);
/// A new drawable of a registered kind bound for indicator, or null.
CT_API CtObjectSmartPtr<CtDrawable> readDrawableXml(const wxXmlNode* element, CtIndicator* indicator);
/// A new colour scheme of a registered kind bound for indicator, or null.
CT_API CtObjectSmartPtr<CtColorScheme> readColorSchemeXml(const wxXmlNode* element, CtIndicator* indicator);
/// Reads Name, Type and Value: 0; 62 without Name; 59 when Type or Value is missing, the
/// type is neither "Integer" nor "Real", or the value is not a number.
CT_API int readOptParamXml(const wxXmlNode* element, wxString& name, CtValue& value);
