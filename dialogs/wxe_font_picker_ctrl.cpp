/*
 * Shows a chosen font on a button and lets a modal dialog change it together with a text colour. A
 * press opens DlgFontColour with the current values; only OK copies them back, the font through
 * setSelectedFont, which also updates the label and may resize the window around it.
 */
#include "wxe_font_picker_ctrl.h"

#include <wx/sizer.h>
#include <wx/toplevel.h>

DlgFontColour::DlgFontColour(wxWindow* parent, const wxFont& font, const wxColour& colour) : FBFontColourDlg(parent)
{
    // An invalid font or colour is not passed on, so the picker keeps its own.
    if (font.IsOk())
        m_fontPicker->SetSelectedFont(font);
    if (colour.IsOk())
        m_colourPicker->SetColour(colour);
    GetSizer()->Fit(this);
}

wxIMPLEMENT_CLASS(wxeFontPickerCtrl, wxButton);

wxBEGIN_EVENT_TABLE(wxeFontPickerCtrl, wxButton)
    EVT_LEFT_DOWN(wxeFontPickerCtrl::onLeftDown)
wxEND_EVENT_TABLE()

wxeFontPickerCtrl::wxeFontPickerCtrl(wxWindow* parent, const wxFont& initial, const wxPoint& pos, const wxSize& size)
    : wxButton(parent, wxID_ANY, wxEmptyString, pos, size, 0)
{
    setSelectedFont(initial);
    textColour = *wxBLACK;
    SetForegroundColour(textColour);
}

void wxeFontPickerCtrl::setSelectedFont(const wxFont& f)
{
    font = f;
    if (!font.IsOk()) {
        SetLabelText(_("Null"));
        return;
    }
    SetFont(font);
    // SetLabelText shows an ampersand in a face name as it is, where SetLabel would take it for a
    // shortcut mark.
    SetLabelText(wxString::Format("%s, %d", font.GetFaceName(), font.GetPointSize()));
    wxWindow* top = this;
    while (top && !top->IsTopLevel())
        top = top->GetParent();
    // While a dialog is being built it is not shown, and its own fitting comes later.
    if (top && top->IsShown() && top->GetSizer()) {
        const wxSize min = top->GetSizer()->GetMinSize();
        // Outer minus client size is the frame: an outer 420x340 with client 400x300 and minimum
        // 450x310 gives 470x350. The window can shrink as well as grow.
        top->SetSize(top->GetSize() - top->GetClientSize() + min);
    }
}

void wxeFontPickerCtrl::showFontDialog()
{
    DlgFontColour dialog(this, font, textColour);
    if (dialog.ShowModal() != wxID_OK)
        return;
    textColour = dialog.getColour();
    SetForegroundColour(textColour);
    setSelectedFont(dialog.getFont());
}

void wxeFontPickerCtrl::onLeftDown(wxMouseEvent&)
{
    // The event is not skipped, so the button's default handling of the press does not follow.
    showFontDialog();
}
