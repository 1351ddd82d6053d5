// Colours, fonts, pens and brushes as entries of the configuration store.
#pragma once

#include "ct_defs.h"

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/pen.h>

class wxConfigBase;

/// The stored text of a colour: its colour-database name when it has one, else its CSS form.
CT_API wxString configColorText(const wxColour& colour);
/// out = the colour named by the text under key, or def when there is no such entry.
CT_API void readConfigColor(const wxColour& def, const wxString& key, wxColour& out,
                            wxConfigBase* config);
/// Writes the colour's text under key.
CT_API void writeConfigColor(const wxString& key, const wxColour& colour, wxConfigBase* config);

/// The font stored under key (size, family, style, weight, underlined, face, encoding), else def.
CT_API wxFont readConfigFont(const wxFont& def, wxConfigBase* config, const wxString& key);
/// Writes the font's entries under key; an invalid font leaves no entries there.
CT_API void writeConfigFont(const wxString& key, const wxFont& font, wxConfigBase* config);

/// The pen stored under key (colour, width, style), else def.
CT_API wxPen readConfigPen(const wxPen& def, wxConfigBase* config, const wxString& key);
/// Writes the pen's entries under key; an invalid pen leaves no entries there.
CT_API void writeConfigPen(const wxString& key, const wxPen& pen, wxConfigBase* config);

/// The brush stored under key (colour text and integer style), else def whole.
CT_API wxBrush readConfigBrush(const wxBrush& def, wxConfigBase* config, const wxString& key);
/// Writes the brush's entries under key; an invalid brush leaves no entries there.
CT_API void writeConfigBrush(const wxString& key, const wxBrush& brush, wxConfigBase* config);
