// Form of the price-history editor: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"
#include "wnd_hist_list_ctrl.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

class CT_API FBDlgPriceHistoryBase : public wxDialog {
public:
    enum { ID_MODIFY = 1000, ID_DETECT_SPLITS, ID_SPLIT };

    FBDlgPriceHistoryBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(772, 467),
                          long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~FBDlgPriceHistoryBase() override;

protected:
    WndHistListCtrl* m_listHistory;
    wxButton* m_buttonAdd;
    wxButton* m_buttonModify;
    wxButton* m_buttonDelete;
    wxButton* m_buttonDetectSplits;
    wxButton* m_buttonSplit;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerSave;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    virtual void onClose(wxCloseEvent& event) { event.Skip(); }
    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onItemDeselected(wxListEvent& event) { event.Skip(); }
    virtual void onItemSelected(wxListEvent& event) { event.Skip(); }
    virtual void onAdd(wxCommandEvent& event) { event.Skip(); }
    virtual void onModify(wxCommandEvent& event) { event.Skip(); }
    virtual void onDelete(wxCommandEvent& event) { event.Skip(); }
    virtual void onDetectSplits(wxCommandEvent& event) { event.Skip(); }
    virtual void onSplit(wxCommandEvent& event) { event.Skip(); }
    virtual void onCancel(wxCommandEvent& event) { event.Skip(); }
    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void onSave(wxCommandEvent& event) { event.Skip(); }
};
