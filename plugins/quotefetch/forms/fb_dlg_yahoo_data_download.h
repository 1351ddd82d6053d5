// Forms of the downloader: the download dialog, the symbol page and the category and security
// dialogs. Controls, layout and event routing only.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Pointers and references need no more than these declarations. An inline body that uses one of
// the types would need its header here.
class CtSymbolListCtrl;
class wxeListbook;
class wxBookCtrlEvent;

// Base of the download dialog: a derived class adds the pages to the book and starts the work from
// the handlers.
class FBDlgYahooDataDownloadBase : public wxDialog {
public:
    FBDlgYahooDataDownloadBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(613, 626),
                               long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~FBDlgYahooDataDownloadBase() override;

protected:
    // These controls are child windows and the dialog deletes them; the pointers must not be
    // deleted by hand.
    wxStaticText* m_staticTextIntro;
    wxeListbook* m_listbook;
    wxButton* m_buttonStart;
    // Starts without a bitmap; a derived class has to set one for anything to show.
    wxStaticBitmap* m_bitmapInfo;
    wxStaticText* m_staticTextAdvice;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerHelp;

    // The defaults skip their events so that wxWidgets goes on with its own handling. An override
    // that still wants this must call Skip itself.
    virtual void OnActivateApp(wxActivateEvent& event) { event.Skip(); }
    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnPageChanged(wxBookCtrlEvent& event);
    virtual void OnStartDownload(wxCommandEvent& event) { event.Skip(); }
    virtual void OnHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void OnClose(wxCommandEvent& event) { event.Skip(); }
};

// Base of one page in the book. It has no initialisation event as the dialogs do, so the derived
// panel fills its list through a call of its own.
class FBPanelSymbolSelectionBase : public wxPanel {
public:
    FBPanelSymbolSelectionBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxSize(500, 531), long style = wxTAB_TRAVERSAL);
    ~FBPanelSymbolSelectionBase() override;

protected:
    // Created without columns or rows; the derived panel inserts both when it loads a list.
    CtSymbolListCtrl* m_listSymbols;
    wxButton* m_buttonAddCategory;
    wxButton* m_buttonAddSecurity;
    wxButton* m_buttonSelectAll;
    wxButton* m_buttonDeselectAll;

    virtual void OnAddCategory(wxCommandEvent& event) { event.Skip(); }
    virtual void OnAddSecurity(wxCommandEvent& event) { event.Skip(); }
    virtual void OnSelectAll(wxCommandEvent& event) { event.Skip(); }
    virtual void OnDeselectAll(wxCommandEvent& event) { event.Skip(); }
};

// The default style has no resize border, unlike that of the download dialog, so the layout keeps
// its first size.
class FBDlgCategoryBase : public wxDialog {
public:
    FBDlgCategoryBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(338, 211),
                      long style = wxDEFAULT_DIALOG_STYLE);
    ~FBDlgCategoryBase() override;

protected:
    wxStaticText* m_staticTextIntro;
    // Both choices start empty; until they are filled and one entry is picked, GetSelection
    // returns wxNOT_FOUND.
    wxChoice* m_choiceCountry;
    wxTextCtrl* m_textExchange;
    wxChoice* m_choiceClass;
    wxStaticBitmap* m_bitmapInfo;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    // wxDialog closes on OK only when the event gets through to it, so an override of OnOK can
    // refuse the input by returning without Skip.
    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void OnOK(wxCommandEvent& event) { event.Skip(); }
};

class FBDlgSecurityBase : public wxDialog {
public:
    FBDlgSecurityBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(295, 161),
                      long style = wxDEFAULT_DIALOG_STYLE);
    ~FBDlgSecurityBase() override;

protected:
    wxStaticText* m_staticTextIntro;
    // Holds the text just as typed; trimming and checking are left to the derived class.
    wxTextCtrl* m_textSymbol;
    wxTextCtrl* m_textFullName;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    virtual void OnInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void OnHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void OnOK(wxCommandEvent& event) { event.Skip(); }
};
