// A button that shows a font by its face name and size, written in that font, with a text
// colour beside it; a click opens a dialog that chooses both.
#pragma once

#include "ct_defs.h"
#include "forms/fb_font_colour_dlg.h"

#include <wx/button.h>
#include <wx/colour.h>
#include <wx/font.h>

/// The font dialog of the pickers: GTK's font dialog has no colour, so this one puts the
/// toolkit's font picker beside a colour picker.
class CT_API DlgFontColour : public FBFontColourDlg {
public:
    DlgFontColour(wxWindow* parent, const wxFont& font, const wxColour& colour);

    wxFont getFont() const { return m_fontPicker->GetSelectedFont(); }
    wxColour getColour() const { return m_colourPicker->GetColour(); }
    /// As the user would choose them (tests).
    void setFont(const wxFont& font) { m_fontPicker->SetSelectedFont(font); }
    void setColour(const wxColour& colour) { m_colourPicker->SetColour(colour); }
};

/// The font picker of the chart configuration pages.
class CT_API wxeFontPickerCtrl : public wxButton {
public:
    /// Shows the initial font; the text colour is black.
    wxeFontPickerCtrl(wxWindow* parent, const wxFont& font, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize);

    /// Stores the font; a valid one becomes the button's font and label ("face, size") and
    /// refits a shown top-level window to its contents; an invalid one shows "Null".
    void setSelectedFont(const wxFont& font);
    /// A copy of the stored font.
    wxFont getSelectedFont() const { return font; }
    /// Opens the font dialog; OK takes its font and colour.
    void showFontDialog();

    /// The colour chosen for text in the font; whoever writes it also sets the foreground.
    wxColour textColour;

private:
    void onLeftDown(wxMouseEvent& event);

    wxFont font;

    wxDECLARE_CLASS(wxeFontPickerCtrl);
    wxDECLARE_EVENT_TABLE();
};
