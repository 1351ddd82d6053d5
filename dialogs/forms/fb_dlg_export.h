// Form of the chart export dialog: the date range row and the preview label.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/datectrl.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

class CT_API FBDlgExportBase : public wxDialog {
public:
    FBDlgExportBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(756, 512),
                    long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~FBDlgExportBase() override;

protected:
    wxBoxSizer* m_sizerMain;
    wxStaticText* m_staticTextStart;
    wxDatePickerCtrl* m_dateStart;
    wxStaticText* m_staticTextEnd;
    wxDatePickerCtrl* m_dateEnd;
    wxButton* m_buttonUpdate;
    wxStaticText* m_staticTextPreview;

    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onUpdatePreview(wxCommandEvent& event) { event.Skip(); }
};
