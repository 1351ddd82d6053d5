#include "fb_database_info_dlg.h"

FBDatabaseInfoDlg::FBDatabaseInfoDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    m_staticTextIntro = new wxStaticText(this, wxID_ANY, "Information about database in use.");
    bSizerMain->Add(m_staticTextIntro, 0, wxALL, 10);

    wxFlexGridSizer* fgSizer = new wxFlexGridSizer(2, 2, 0, 0);
    fgSizer->AddGrowableCol(1);
    fgSizer->SetFlexibleDirection(wxBOTH);
    fgSizer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextFormat = new wxStaticText(this, wxID_ANY, "Data Format:");
    fgSizer->Add(m_staticTextFormat, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_textFormat = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    fgSizer->Add(m_textFormat, 1, wxALL | wxEXPAND, 5);

    m_staticTextLocation = new wxStaticText(this, wxID_ANY, "Location:");
    fgSizer->Add(m_staticTextLocation, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_textLocation = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    fgSizer->Add(m_textLocation, 1, wxALL | wxEXPAND, 5);
    bSizerMain->Add(fgSizer, 0, wxEXPAND | wxALL, 5);

    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    m_sdbSizer->Realize();
    bSizerMain->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);
    m_sdbSizerOK->SetDefault();
    m_sdbSizerOK->SetFocus();

    SetSizer(bSizerMain);
    Layout();
    Centre(wxBOTH);

    m_sdbSizerHelp->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDatabaseInfoDlg::onHelp), nullptr,
                            this);
}

FBDatabaseInfoDlg::~FBDatabaseInfoDlg()
{
    m_sdbSizerHelp->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDatabaseInfoDlg::onHelp),
                               nullptr, this);
}
