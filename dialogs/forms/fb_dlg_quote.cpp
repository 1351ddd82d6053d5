#include "fb_dlg_quote.h"

FBDlgQuoteBase::FBDlgQuoteBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* fgSizer = new wxFlexGridSizer(8, 2, 0, 0);
    fgSizer->AddGrowableCol(1);
    fgSizer->SetFlexibleDirection(wxBOTH);
    fgSizer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    auto label = [&](const char* text) {
        wxStaticText* t = new wxStaticText(this, wxID_ANY, text);
        fgSizer->Add(t, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        return t;
    };
    auto field = [&]() {
        wxTextCtrl* t = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
        fgSizer->Add(t, 0, wxALL | wxEXPAND, 5);
        return t;
    };
    m_staticTextDate = label("&Date:");
    m_datePicker = new wxDatePickerCtrl(this, wxID_ANY, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                        wxDP_DROPDOWN, wxDefaultValidator, "datectrl");
    fgSizer->Add(m_datePicker, 0, wxALL | wxEXPAND, 5);
    m_staticTextOpen = label("&Open:");
    m_textOpen = field();
    m_staticTextHigh = label("&High:");
    m_textHigh = field();
    m_staticTextLow = label("&Low:");
    m_textLow = field();
    m_staticTextClose = label("&Close:");
    m_textClose = field();
    m_staticTextVolume = label("&Volume:");
    m_textVolume = field();
    m_staticTextOpenInterest = label("Open &Interest:");
    m_textOpenInterest = field();
    m_staticTextNav = label("&Nav:");
    m_textNav = field();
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

    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgQuoteBase::onInitDialog));
}

FBDlgQuoteBase::~FBDlgQuoteBase()
{
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgQuoteBase::onInitDialog));
}
