/*
 * Builds two dialogs and a panel in code: each constructor creates its controls, nests them in
 * sizers and lays them out at the size passed in. The about box also routes its init event and its
 * license button to virtual handlers that a derived class can override, and its destructor removes
 * both routes. The other two classes connect nothing and rely on what wxWidgets does by default.
 * The bitmaps, the listbook and the license text start empty, to be filled through the protected
 * members.
 */
#include "fb_about_box.h"

FBAboutBoxBase::FBAboutBoxBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    SetBackgroundColour(wxColour(222, 233, 244));

    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* bSizerTop = new wxBoxSizer(wxHORIZONTAL);
    m_bitmapIcon = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    // Reserves the room for the picture: the control starts with wxNullBitmap, which has no size
    // of its own to lay out.
    m_bitmapIcon->SetMinSize(wxSize(128, 128));
    bSizerTop->Add(m_bitmapIcon, 0, wxALL, 10);

    wxBoxSizer* bSizerName = new wxBoxSizer(wxVERTICAL);
    m_staticTextName = new wxStaticText(this, wxID_ANY, "Corvanta Tavelor 2010");
    m_staticTextName->SetFont(wxFont(15, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    bSizerName->Add(m_staticTextName, 0, wxALL, 5);
    m_staticTextBuild = new wxStaticText(this, wxID_ANY, "<build#>");
    bSizerName->Add(m_staticTextBuild, 0, wxALL, 5);
    bSizerTop->Add(bSizerName, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bSizerMain->Add(bSizerTop, 1, wxEXPAND, 5);

    wxBoxSizer* bSizerMaker = new wxBoxSizer(wxHORIZONTAL);
    m_bitmapLogo = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    m_bitmapLogo->SetMinSize(wxSize(64, 64));
    bSizerMaker->Add(m_bitmapLogo, 0, wxALL, 10);
    m_staticTextCopyright = new wxStaticText(this, wxID_ANY,
        "Copyright (c) 2010-2013 Corvanta. All rights reserved.\n"
        "Tavelor and Tavelor Zentrik are products of Corvanta.");
    bSizerMaker->Add(m_staticTextCopyright, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bSizerMain->Add(bSizerMaker, 0, wxEXPAND, 5);

    wxBoxSizer* bSizerButtons = new wxBoxSizer(wxHORIZONTAL);
    m_buttonLicense = new wxButton(this, wxID_ANY, "Third party license ...");
    bSizerButtons->Add(m_buttonLicense, 0, wxALL, 5);
    // The stretch spacer takes all the spare width of the row, which keeps the license button at
    // the left edge and Close at the right.
    bSizerButtons->AddStretchSpacer();
    // Close needs no handler here, because wxDialog itself ends the dialog when a button with
    // wxID_OK is pressed.
    m_buttonClose = new wxButton(this, wxID_OK, "Close");
    bSizerButtons->Add(m_buttonClose, 0, wxALL, 5);
    bSizerMain->Add(bSizerButtons, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();
    Centre(wxBOTH);

    // The init event is sent when the dialog is about to be shown, so by then the constructors of
    // derived classes have run as well. The handler is virtual, so naming the base method still
    // reaches an override.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBAboutBoxBase::onInitDialog));
    // The last argument makes the dialog the receiver. Without it wxWidgets would call the method
    // on the button, which is not an FBAboutBoxBase.
    m_buttonLicense->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                             wxCommandEventHandler(FBAboutBoxBase::onThirdPartyLicense), nullptr, this);
}

FBAboutBoxBase::~FBAboutBoxBase()
{
    // Must mirror the Connect calls argument for argument, or no route is found to remove. The
    // button still exists at this point, since child windows are destroyed later, by the wxWindow
    // part of the dialog.
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBAboutBoxBase::onInitDialog));
    m_buttonLicense->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                                wxCommandEventHandler(FBAboutBoxBase::onThirdPartyLicense), nullptr, this);
}

FBDlgThirdPartyLicenseBase::FBDlgThirdPartyLicenseBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                                       const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    m_staticTextIntro = new wxStaticText(this, wxID_ANY,
        "Tavelor uses few third party programs.\n"
        "There are some programs that make it necessary to show their Copyright notices.\n"
        "Here is a list of all such third party programs and their licenses.");
    // A negative width means no wrapping, so the lines break only at the newlines in the text.
    m_staticTextIntro->Wrap(-1);
    bSizerMain->Add(m_staticTextIntro, 0, wxALL, 5);
    m_listbook = new wxListbook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLB_LEFT);
    bSizerMain->Add(m_listbook, 1, wxEXPAND | wxALL, 5);
    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    // Has to follow the last AddButton: it is the step that places the buttons in the order of the
    // platform.
    m_sdbSizer->Realize();
    bSizerMain->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);
    SetSizer(bSizerMain);
    Layout();
    Centre(wxBOTH);
}

FBDlgThirdPartyLicenseBase::~FBDlgThirdPartyLicenseBase() = default;

PanelThirdPartyLicenseBase::PanelThirdPartyLicenseBase(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizer = new wxBoxSizer(wxVERTICAL);
    // Read-only stops typing but not SetValue from code, so the text can still be set after
    // construction.
    m_textLicense = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    bSizer->Add(m_textLicense, 1, wxEXPAND | wxALL, 5);
    SetSizer(bSizer);
    Layout();
}

PanelThirdPartyLicenseBase::~PanelThirdPartyLicenseBase() = default;
