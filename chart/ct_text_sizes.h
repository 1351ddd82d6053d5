// Sizes of texts on the chart's off-screen bitmaps, remembered between paints. Measuring a text
// through the toolkit lays it out anew each time (a large share of a repaint); on memory DCs
// painted through cairo at scale 1 the size depends on nothing but the font and the text.
#pragma once

#include "ct_defs.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>

class wxDC;
class wxFont;

/// Width and height of text in the DC's current font, as dc.GetTextExtent gives them.
CT_API wxSize ctTextExtent(wxDC& dc, const wxString& text);
/// Width and height of text in font (selected into the DC only when it must be measured; the
/// DC's own font is put back).
CT_API wxSize ctTextExtent(wxDC& dc, const wxString& text, const wxFont& font);
/// dc.GetCharWidth() of the DC's current font.
CT_API int ctCharWidth(wxDC& dc);
/// dc.GetCharWidth() of font (selected only when it must be measured).
CT_API int ctCharWidth(wxDC& dc, const wxFont& font);
/// dc.GetCharHeight() of the DC's current font.
CT_API int ctCharHeight(wxDC& dc);
/// dc.GetCharHeight() of font (selected only when it must be measured).
CT_API int ctCharHeight(wxDC& dc, const wxFont& font);
/// dc.DrawLabel(text, rect, alignment) (no mnemonic): one line is placed from the remembered
/// size exactly where the toolkit places it; several lines are left to the toolkit.
CT_API void ctDrawLabel(wxDC& dc, const wxString& text, const wxRect& rect, int alignment);
/// dc.DrawText(text, x, y) of a text whose size (ctTextExtent) is known.
CT_API void ctDrawText(wxDC& dc, const wxString& text, int x, int y, const wxSize& size);
/// Forgets every remembered size.
CT_API void ctForgetTextSizes();
/// How many texts have their sizes or layouts remembered (bounded).
CT_API size_t ctRememberedTextCount();
