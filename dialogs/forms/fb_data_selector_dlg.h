// Form of the data selector: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Base of the dialog that asks where price histories are found. It stores no selection of its own:
// format and location exist only in the controls.
class CT_API FBDataSelectorDlg : public wxDialog {
public:
    // The height of -1 leaves it to the constructor, which fits it to the contents.
    FBDataSelectorDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(556, -1),
                      long style = wxDEFAULT_DIALOG_STYLE);
    ~FBDataSelectorDlg() override;

protected:
    // Set once by the constructor and owned by the dialog as child windows or through its sizer,
    // so they are valid for its lifetime and must not be deleted.
    wxStaticBitmap* m_bitmapInfo;
    wxStaticText* m_staticTextIntro;
    wxStaticText* m_staticTextFormat;
    wxChoice* m_choiceFormat;
    wxButton* m_buttonDetails;
    wxStaticText* m_staticTextLocation;
    wxTextCtrl* m_textLocation;
    wxButton* m_buttonBrowse;
    wxStaticBitmap* m_bitmapBulb;
    wxStaticText* m_staticTextHint;
    wxCheckBox* m_checkBoxDontShow;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    // These defaults pass the event on, so OK and Cancel close the dialog as usual unless an
    // override holds the event back.
    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onFormatChoice(wxCommandEvent& event) { event.Skip(); }
    virtual void onDetails(wxCommandEvent& event) { event.Skip(); }
    virtual void onBrowse(wxCommandEvent& event) { event.Skip(); }
    virtual void onCancel(wxCommandEvent& event) { event.Skip(); }
    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void onOK(wxCommandEvent& event) { event.Skip(); }
};
