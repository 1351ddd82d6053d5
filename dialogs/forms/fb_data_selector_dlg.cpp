/*
 * Builds a dialog for choosing a data format and a location, with a hint, a startup checkbox and
 * the standard buttons. The constructor creates the controls from top to bottom, fits the height
 * to them at a fixed width, and connects the events last. Every event goes to a virtual handler
 * whose base version only skips it, so a derived class supplies the behaviour. The destructor
 * undoes the connections one for one. The format list, the location and both bitmaps start empty.
 */
#include "fb_data_selector_dlg.h"

FBDataSelectorDlg::FBDataSelectorDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* bSizerIntro = new wxBoxSizer(wxHORIZONTAL);
    m_bitmapInfo = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    // Keeps the space for a 32 by 32 picture although no bitmap is set yet, so the fitted height
    // below already allows for it.
    m_bitmapInfo->SetMinSize(wxSize(32, 32));
    bSizerIntro->Add(m_bitmapInfo, 0, wxALL, 5);
    m_staticTextIntro = new wxStaticText(this, wxID_ANY,
        "Tavelor needs to know where to find price histories.\nPlease select the format and location of data.");
    bSizerIntro->Add(m_staticTextIntro, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    bSizerMain->Add(bSizerIntro, 0, wxEXPAND | wxALL, 5);

    // Two rows of label and control. Each control cell holds a nested horizontal sizer, because a
    // field and its button have to share the one cell.
    wxFlexGridSizer* fgSizer = new wxFlexGridSizer(2, 2, 0, 0);
    fgSizer->AddGrowableCol(1);
    fgSizer->SetFlexibleDirection(wxBOTH);
    fgSizer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);

    m_staticTextFormat = new wxStaticText(this, wxID_ANY, "Data &Format:");
    fgSizer->Add(m_staticTextFormat, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    wxBoxSizer* bSizerFormat = new wxBoxSizer(wxHORIZONTAL);
    m_choiceFormat = new wxChoice(this, wxID_ANY);
    m_choiceFormat->SetBackgroundColour(*wxWHITE);
    bSizerFormat->Add(m_choiceFormat, 1, wxALL | wxEXPAND, 5);
    m_buttonDetails = new wxButton(this, wxID_ANY, "&Details ...");
    // Starts both disabled and hidden, so using it takes Enable and Show. A sizer gives hidden
    // windows no space, hence the choice fills the row at first; after showing the button, Layout
    // must be called to make room for it.
    m_buttonDetails->Enable(false);
    m_buttonDetails->Hide();
    bSizerFormat->Add(m_buttonDetails, 0, wxALL, 5);
    fgSizer->Add(bSizerFormat, 1, wxEXPAND, 5);

    m_staticTextLocation = new wxStaticText(this, wxID_ANY, "&Location:");
    fgSizer->Add(m_staticTextLocation, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    wxBoxSizer* bSizerLocation = new wxBoxSizer(wxHORIZONTAL);
    // The user cannot type here, so a path gets in only through code that sets it.
    m_textLocation = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_READONLY);
    bSizerLocation->Add(m_textLocation, 1, wxALL | wxEXPAND, 5);
    m_buttonBrowse = new wxButton(this, wxID_ANY, "&Browse ...");
    bSizerLocation->Add(m_buttonBrowse, 0, wxALL, 5);
    fgSizer->Add(bSizerLocation, 1, wxEXPAND, 5);
    bSizerMain->Add(fgSizer, 0, wxEXPAND | wxALL, 5);

    wxBoxSizer* bSizerHint = new wxBoxSizer(wxHORIZONTAL);
    m_bitmapBulb = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    m_bitmapBulb->SetMinSize(wxSize(32, 32));
    bSizerHint->Add(m_bitmapBulb, 0, wxALL, 5);
    m_staticTextHint = new wxStaticText(this, wxID_ANY,
        "If you don't have any data then you can select 'Tavelor History Database' as 'Data Format'\n"
        "and choose a 'Location' where tavelor history file can be created.\n"
        "Tavelor has built-in data-download supports which can download free data into tavelor history database.");
    bSizerHint->Add(m_staticTextHint, 1, wxALL, 5);
    bSizerMain->Add(bSizerHint, 0, wxEXPAND | wxALL, 5);

    m_checkBoxDontShow = new wxCheckBox(this, wxID_ANY,
        "Always use this information in all next sessions and do not show this dialog at startup.");
    bSizerMain->Add(m_checkBoxDontShow, 0, wxALL, 5);

    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    // Orders the three buttons for the platform, so it must come after they have all been added.
    m_sdbSizer->Realize();
    bSizerMain->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();
    // Only the height of this result is kept. The next call replaces the width by 556, so the size
    // argument of the constructor has no lasting effect: with wxSize(700, -1) the dialog still
    // ends up 556 wide.
    bSizerMain->Fit(this);
    SetSize(wxSize(556, GetSize().GetHeight()));
    // Comes after the final size is set, since centring depends on it.
    Centre(wxBOTH);

    // The event arrives when the dialog is shown, after derived constructors have finished, so an
    // override can rely on all controls being there.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDataSelectorDlg::onInitDialog));
    // The dialog is passed as receiver because the default would be the control on which Connect
    // is called.
    m_choiceFormat->Connect(wxEVT_COMMAND_CHOICE_SELECTED,
                            wxCommandEventHandler(FBDataSelectorDlg::onFormatChoice), nullptr, this);
    m_buttonDetails->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                             wxCommandEventHandler(FBDataSelectorDlg::onDetails), nullptr, this);
    m_buttonBrowse->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                            wxCommandEventHandler(FBDataSelectorDlg::onBrowse), nullptr, this);
    // Runs before the closing done by wxDialog. Skipping the event lets the dialog close with
    // wxID_CANCEL; an override that does not skip has to end it itself.
    m_sdbSizerCancel->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                              wxCommandEventHandler(FBDataSelectorDlg::onCancel), nullptr, this);
    m_sdbSizerHelp->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                            wxCommandEventHandler(FBDataSelectorDlg::onHelp), nullptr, this);
    // The same holds for OK, which lets an override refuse an incomplete choice by returning
    // without Skip.
    m_sdbSizerOK->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                          wxCommandEventHandler(FBDataSelectorDlg::onOK), nullptr, this);
}

FBDataSelectorDlg::~FBDataSelectorDlg()
{
    // The arguments must equal those given to Connect, or the route stays in place. The controls
    // are still alive here, as the base class destroys them afterwards.
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDataSelectorDlg::onInitDialog));
    m_choiceFormat->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED,
                               wxCommandEventHandler(FBDataSelectorDlg::onFormatChoice), nullptr, this);
    m_buttonDetails->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                                wxCommandEventHandler(FBDataSelectorDlg::onDetails), nullptr, this);
    m_buttonBrowse->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                               wxCommandEventHandler(FBDataSelectorDlg::onBrowse), nullptr, this);
    m_sdbSizerCancel->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                                 wxCommandEventHandler(FBDataSelectorDlg::onCancel), nullptr, this);
    m_sdbSizerHelp->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                               wxCommandEventHandler(FBDataSelectorDlg::onHelp), nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                             wxCommandEventHandler(FBDataSelectorDlg::onOK), nullptr, this);
}
