// Forms of the graphics page of the indicator configuration and of the drawable dialog with
// its two pages: controls, layout and event routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// A derived class fills the list and overrides the handlers, which the base constructor has
// already connected.
class CT_API FBPanelIndicGraphicsConfiguratorBase : public wxPanel {
public:
    FBPanelIndicGraphicsConfiguratorBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(450, 300),
                                         long style = wxTAB_TRAVERSAL);
    ~FBPanelIndicGraphicsConfiguratorBase() override;

protected:
    // The control pointers do not own: the panel deletes its children, so they must not be deleted
    // through these members.
    wxStaticBitmap* m_bitmap;
    wxStaticText* m_staticTextTitle;
    wxStaticText* m_staticTextList;
    wxListCtrl* m_listObjects;
    wxButton* m_buttonAdd;
    wxButton* m_buttonModify;
    wxButton* m_buttonRemove;
    wxButton* m_buttonMoveUp;
    wxButton* m_buttonMoveDown;

    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onItemSelected(wxListEvent& event) { event.Skip(); }
    // Moving the selection can raise this for the old row as well as a selected event for the new
    // one, so it does not prove that nothing is selected.
    virtual void onItemDeselected(wxListEvent& event) { event.Skip(); }
    // An override should skip the keys it does not use, or the list loses its own handling of
    // them, such as the arrow keys.
    virtual void onListKeyDown(wxKeyEvent& event) { event.Skip(); }
    virtual void onAdd(wxCommandEvent& event) { event.Skip(); }
    virtual void onModify(wxCommandEvent& event) { event.Skip(); }
    virtual void onRemove(wxCommandEvent& event) { event.Skip(); }
    virtual void onMoveUp(wxCommandEvent& event) { event.Skip(); }
    virtual void onMoveDown(wxCommandEvent& event) { event.Skip(); }
};

// The default style has no resize border, so the user cannot enlarge this dialog to fit a bigger
// page.
class CT_API FBDlgGraphicConfiguratorBase : public wxDialog {
public:
    FBDlgGraphicConfiguratorBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 242),
                                 long style = wxDEFAULT_DIALOG_STYLE);
    ~FBDlgGraphicConfiguratorBase() override;

protected:
    wxNotebook* m_notebook;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;

    // Skipping passes the click on to wxDialog, which validates, transfers the data and closes. An
    // override that does not skip keeps the dialog open, which can serve to refuse bad input.
    virtual void onOK(wxCommandEvent& event) { event.Skip(); }
};

class CT_API FBPanelGraphicObjConfiguratorBase : public wxPanel {
public:
    FBPanelGraphicObjConfiguratorBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 250),
                                      long style = wxTAB_TRAVERSAL);
    ~FBPanelGraphicObjConfiguratorBase() override;

protected:
    wxStaticBitmap* m_bitmap;
    wxStaticText* m_staticTextTitle;
    // Filled row by row, so controls must be added in pairs to keep the columns aligned.
    wxFlexGridSizer* m_gridParams;
};

class CT_API FBPanelColorSchemeConfiguratorBase : public wxPanel {
public:
    FBPanelColorSchemeConfiguratorBase(wxWindow* parent, wxWindowID id = wxID_ANY,
                                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(300, 272),
                                       long style = wxTAB_TRAVERSAL);
    ~FBPanelColorSchemeConfiguratorBase() override;

protected:
    wxStaticBitmap* m_bitmap;
    wxStaticText* m_staticTextTitle;
    wxStaticText* m_staticTextScheme;
    wxChoice* m_choiceScheme;
    // Belongs to the panel's main sizer. Replace its contents, not the sizer itself, or this
    // pointer goes stale.
    wxBoxSizer* m_sizerRows;

    // Runs after the selection has changed, so m_choiceScheme already gives the new entry.
    virtual void onSchemeChoice(wxCommandEvent& event) { event.Skip(); }
};
