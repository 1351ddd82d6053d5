// Form of the font dialog of the font pickers: the toolkit's font picker beside a colour
// picker, for the text colour GTK's own font dialog does not offer.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/fontpicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

class CT_API FBFontColourDlg : public wxDialog {
public:
    FBFontColourDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = _("Font"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);

protected:
    wxStaticText* m_staticTextFont;
    wxFontPickerCtrl* m_fontPicker;
    wxStaticText* m_staticTextColour;
    wxColourPickerCtrl* m_colourPicker;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;
};
