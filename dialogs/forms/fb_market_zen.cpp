#include "fb_market_zen.h"

FBMarketZen::FBMarketZen(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    m_htmlWindow = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO,
                                    "htmlWindow");
    bSizerMain->Add(m_htmlWindow, 1, wxALL | wxEXPAND, 5);
    wxBoxSizer* bSizerButtons = new wxBoxSizer(wxHORIZONTAL);
    m_buttonFeatureHelp = new wxButton(this, wxID_ANY, "&Open feature help ...");
    bSizerButtons->Add(m_buttonFeatureHelp, 0, wxALL, 5);
    m_buttonLearn = new wxButton(this, wxID_ANY, "Learn about Tavelor Zentrik ...");
    bSizerButtons->Add(m_buttonLearn, 0, wxALL, 5);
    m_buttonUpgrade = new wxButton(this, wxID_ANY, "&Upgrade to Tavelor Zentrik ...");
    bSizerButtons->Add(m_buttonUpgrade, 0, wxALL, 5);
    bSizerMain->Add(bSizerButtons, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(bSizerMain);
    Layout();

    m_htmlWindow->Connect(wxEVT_COMMAND_HTML_LINK_CLICKED, wxHtmlLinkEventHandler(FBMarketZen::onLinkClicked),
                          nullptr, this);
    m_buttonFeatureHelp->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBMarketZen::onFeatureHelp),
                                 nullptr, this);
    m_buttonLearn->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBMarketZen::onLearnAboutZen),
                           nullptr, this);
    m_buttonUpgrade->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBMarketZen::onUpgrade), nullptr,
                             this);
}

FBMarketZen::~FBMarketZen()
{
    m_htmlWindow->Disconnect(wxEVT_COMMAND_HTML_LINK_CLICKED, wxHtmlLinkEventHandler(FBMarketZen::onLinkClicked),
                             nullptr, this);
    m_buttonFeatureHelp->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                                    wxCommandEventHandler(FBMarketZen::onFeatureHelp), nullptr, this);
    m_buttonLearn->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBMarketZen::onLearnAboutZen),
                              nullptr, this);
    m_buttonUpgrade->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBMarketZen::onUpgrade),
                                nullptr, this);
}
