#include "fb_dlg_split.h"

FBDlgSplitBase::FBDlgSplitBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* bSizerIntro = new wxBoxSizer(wxHORIZONTAL);
    m_bitmapIcon = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    bSizerIntro->Add(m_bitmapIcon, 0, wxALL, 5);
    m_staticTextIntro = new wxStaticText(this, wxID_ANY, "Select split-ratio and the date\r\nwhen split came into effect.");
    bSizerIntro->Add(m_staticTextIntro, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    bSizerMain->Add(bSizerIntro, 0, wxEXPAND | wxALL, 5);

    wxFlexGridSizer* fgSizer = new wxFlexGridSizer(3, 2, 0, 0);
    fgSizer->AddGrowableCol(1);
    fgSizer->SetFlexibleDirection(wxBOTH);
    m_staticTextDate = new wxStaticText(this, wxID_ANY, "Split &Date:");
    fgSizer->Add(m_staticTextDate, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_datePicker = new wxDatePickerCtrl(this, wxID_ANY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                        wxDP_DROPDOWN, wxDefaultValidator, "datectrl");
    fgSizer->Add(m_datePicker, 0, wxALL | wxEXPAND, 5);
    m_staticTextOld = new wxStaticText(this, wxID_ANY, "&Old number of shares:");
    fgSizer->Add(m_staticTextOld, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_textOldShares = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    fgSizer->Add(m_textOldShares, 0, wxALL | wxEXPAND, 5);
    m_staticTextNew = new wxStaticText(this, wxID_ANY, "&New number of shares:");
    fgSizer->Add(m_staticTextNew, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_textNewShares = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    fgSizer->Add(m_textNewShares, 0, wxALL | wxEXPAND, 5);
    bSizerMain->Add(fgSizer, 1, wxEXPAND | wxALL, 5);

    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    m_sdbSizer->Realize();
    bSizerMain->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);
    m_sdbSizerOK->SetDefault();

    SetSizer(bSizerMain);
    Layout();

    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgSplitBase::onInitDialog));
}

FBDlgSplitBase::~FBDlgSplitBase()
{
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgSplitBase::onInitDialog));
}
