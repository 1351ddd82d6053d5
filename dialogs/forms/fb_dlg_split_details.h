// Form of the list of detected splits: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

class CT_API FBDlgSplitDetailsBase : public wxDialog {
public:
    enum { ID_MODIFY = 1100, ID_APPLY, ID_APPLY_ALL };

    FBDlgSplitDetailsBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(396, 401),
                          long style = wxDEFAULT_DIALOG_STYLE);
    ~FBDlgSplitDetailsBase() override;

protected:
    wxStaticText* m_staticTextList;
    wxListCtrl* m_listSplits;
    wxButton* m_buttonAdd;
    wxButton* m_buttonModify;
    wxButton* m_buttonDelete;
    wxButton* m_buttonApply;
    wxButton* m_buttonApplyAll;
    wxButton* m_buttonHelp;
    wxButton* m_buttonClose;
    wxStaticBitmap* m_bitmapIcon;
    wxStaticText* m_staticTextNote;

    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onItemDeselected(wxListEvent& event) { event.Skip(); }
    virtual void onItemSelected(wxListEvent& event) { event.Skip(); }
    virtual void onAdd(wxCommandEvent& event) { event.Skip(); }
    virtual void onModify(wxCommandEvent& event) { event.Skip(); }
    virtual void onDelete(wxCommandEvent& event) { event.Skip(); }
    virtual void onApply(wxCommandEvent& event) { event.Skip(); }
    virtual void onApplyAll(wxCommandEvent& event) { event.Skip(); }
    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void onClose(wxCommandEvent& event) { event.Skip(); }
};
