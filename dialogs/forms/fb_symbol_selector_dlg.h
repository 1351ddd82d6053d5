// Form of the symbol selector: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/html/htmlwin.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// Holds the controls of the selector and one virtual handler for each event the form connects; the
// defaults skip, so the toolkit's own behaviour goes on until a derived class overrides them. The
// pointers refer to child windows that the toolkit deletes with the dialog.
class CT_API FBSymbolSelectorDlg : public wxDialog {
public:
    FBSymbolSelectorDlg(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(538, 428),
                        long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~FBSymbolSelectorDlg() override;

protected:
    wxStaticText* m_staticTextCategory;
    wxChoice* m_choiceCategory;
    wxListCtrl* m_listSymbols;
    wxHtmlWindow* m_htmlWindow;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onCategoryChoice(wxCommandEvent& event) { event.Skip(); }
    virtual void onListKeyDown(wxKeyEvent& event) { event.Skip(); }
    // The event's position is relative to the list's inner window, not to the dialog.
    virtual void onListDoubleClick(wxMouseEvent& event) { event.Skip(); }
    virtual void onColumnClick(wxListEvent& event) { event.Skip(); }
    virtual void onItemDeselected(wxListEvent& event) { event.Skip(); }
    virtual void onItemSelected(wxListEvent& event) { event.Skip(); }
    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    // Without an override OK goes on to wxDialog, which closes the dialog once validation passes.
    virtual void onOK(wxCommandEvent& event) { event.Skip(); }
};
