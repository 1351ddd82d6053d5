/*
 * Builds the controls, sizers and event links of a tabbed dialog and of a page with a heading
 * above a two-column grid. The dialog's constructor creates the controls and lays them out before
 * it connects events, because each link hangs on a control that must already exist. The linked
 * handlers are virtual, so an event runs the override of a derived class. The destructor removes
 * the same links. The page connects nothing and leaves its grid empty, to be filled through the
 * protected member.
 */
#include "fb_indic_config_dlg.h"

#include <wx/intl.h>

FBDlgIndicConfigBase::FBDlgIndicConfigBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    // wxDefaultSize is -1 in both directions, so no minimum or maximum is imposed on resizing.
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    m_notebook = new wxNotebook(this, wxID_ANY);
    bSizerMain->Add(m_notebook, 1, wxEXPAND | wxALL, 5);

    wxBoxSizer* bSizerButtons = new wxBoxSizer(wxHORIZONTAL);
    m_buttonReset = new wxButton(this, wxID_ANY, _("Reset"));
    bSizerButtons->Add(m_buttonReset, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // The stretching gap takes the spare width, which keeps Reset at the left and the standard
    // buttons at the right.
    bSizerButtons->AddStretchSpacer(1);
    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    // Realize() puts the buttons added so far into the platform's usual order, so it must follow
    // the last AddButton().
    m_sdbSizer->Realize();
    bSizerButtons->Add(m_sdbSizer, 0, wxALL, 5);
    bSizerMain->Add(bSizerButtons, 0, wxEXPAND, 5);

    SetSizer(bSizerMain);
    Layout();

    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgIndicConfigBase::onInitDialog));
    // The last argument makes the dialog the receiver; without it the handler would be called with
    // the notebook as its object.
    m_notebook->Connect(wxEVT_NOTEBOOK_PAGE_CHANGED, wxNotebookEventHandler(FBDlgIndicConfigBase::onPageChanged),
                        nullptr, this);
    // This event comes before the switch and can be vetoed; PAGE_CHANGED comes after it.
    m_notebook->Connect(wxEVT_NOTEBOOK_PAGE_CHANGING, wxNotebookEventHandler(FBDlgIndicConfigBase::onPageChanging),
                        nullptr, this);
    m_buttonReset->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicConfigBase::onReset), nullptr, this);
    m_sdbSizerHelp->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicConfigBase::onHelp), nullptr, this);
    // Cancel gets no link, so wxDialog's own handling of wxID_CANCEL closes the dialog.
    m_sdbSizerOK->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicConfigBase::onOK), nullptr, this);
}

FBDlgIndicConfigBase::~FBDlgIndicConfigBase()
{
    // The children still exist here, since the wxWindow destructor deletes them later.
    // Disconnect() finds a link only when event type, handler and receiver match those given to
    // Connect().
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgIndicConfigBase::onInitDialog));
    m_notebook->Disconnect(wxEVT_NOTEBOOK_PAGE_CHANGED, wxNotebookEventHandler(FBDlgIndicConfigBase::onPageChanged),
                           nullptr, this);
    m_notebook->Disconnect(wxEVT_NOTEBOOK_PAGE_CHANGING,
                           wxNotebookEventHandler(FBDlgIndicConfigBase::onPageChanging), nullptr, this);
    m_buttonReset->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicConfigBase::onReset), nullptr, this);
    m_sdbSizerHelp->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicConfigBase::onHelp), nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgIndicConfigBase::onOK), nullptr, this);
}

FBPanalIndicOptParamConfiguratorBase::FBPanalIndicOptParamConfiguratorBase(wxWindow* parent, wxWindowID id,
                                                                           const wxPoint& pos, const wxSize& size,
                                                                           long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* bSizerHeader = new wxBoxSizer(wxHORIZONTAL);
    m_bitmap = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    bSizerHeader->Add(m_bitmap, 0, wxALL, 5);
    wxBoxSizer* bSizerTexts = new wxBoxSizer(wxVERTICAL);
    m_staticTextTitle = new wxStaticText(this, wxID_ANY, "<Full name of indicator>");
    // GetFont() returns a copy, so the new weight shows only after SetFont().
    wxFont bold = m_staticTextTitle->GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    m_staticTextTitle->SetFont(bold);
    bSizerTexts->Add(m_staticTextTitle, 0, wxALL, 5);
    m_staticTextLine = new wxStaticText(this, wxID_ANY, _("Configure partameters of indicator."));
    bSizerTexts->Add(m_staticTextLine, 0, wxALL, 5);
    bSizerHeader->Add(bSizerTexts, 1, wxEXPAND, 5);
    bSizerMain->Add(bSizerHeader, 0, wxEXPAND, 5);

    // Zero rows means as many as needed: six controls in two columns make three rows. Column 1,
    // the second, takes the spare width.
    m_gridParams = new wxFlexGridSizer(0, 2, 0, 0);
    m_gridParams->AddGrowableCol(1);
    m_gridParams->SetFlexibleDirection(wxBOTH);
    bSizerMain->Add(m_gridParams, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();
}

FBPanalIndicOptParamConfiguratorBase::~FBPanalIndicOptParamConfiguratorBase() = default;
