/*
 * Builds four forms: the download dialog, the symbol page shown in its book, and the small dialogs
 * that ask for a category or a security. Each constructor creates the controls, hands one finished
 * sizer tree to the window, lays it out and only then connects events to virtual handlers. Each
 * destructor removes the same connections. The forms hold no data of their own; derived classes
 * fill the controls and act in the overrides.
 */
#include "fb_dlg_yahoo_data_download.h"

#include "../ct_symbol_list_ctrl.h"
#include "../wxe_listbook.h"

#include <wx/artprov.h>
#include <wx/intl.h>

// Has its body here because the header only forward-declares wxBookCtrlEvent, and Skip needs the
// full type. Skipping lets the event travel on to other handlers.
void FBDlgYahooDataDownloadBase::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
}

FBDlgYahooDataDownloadBase::FBDlgYahooDataDownloadBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                                       const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* main = new wxBoxSizer(wxVERTICAL);

    m_staticTextIntro =
        new wxStaticText(this, wxID_ANY, _("Select all the symbols you want to download the price history for."));
    main->Add(m_staticTextIntro, 0, wxALL, 5);

    // Proportion 1 gives the book all the extra height when the dialog is resized; the other rows
    // keep their own height.
    m_listbook = new wxeListbook(this, wxID_ANY);
    main->Add(m_listbook, 1, wxEXPAND | wxALL, 5);

    m_buttonStart = new wxButton(this, wxID_ANY, _("Start &Download"));
    main->Add(m_buttonStart, 0, wxALL | wxEXPAND, 5);

    auto* advice = new wxBoxSizer(wxHORIZONTAL);
    // No bitmap yet: the fixed size of 32 by 32 keeps its place in the layout until one is set.
    m_bitmapInfo = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(32, 32));
    advice->Add(m_bitmapInfo, 0, wxALL, 5);
    m_staticTextAdvice = new wxStaticText(
        this, wxID_ANY, _("You are requested and advised not to distribute the data downloaded from Yahoo!."));
    advice->Add(m_staticTextAdvice, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    main->Add(advice, 0, wxEXPAND, 5);

    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    // Orders the buttons for the platform, which works only on buttons already added.
    m_sdbSizer->Realize();
    main->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);

    SetSizer(main);
    Layout();
    Centre(wxBOTH);

    // These two events are connected on the dialog itself. The ones below are connected on the
    // control that sends them, with the dialog as the sink, so that the handler runs on the dialog
    // and not on the control.
    Connect(wxEVT_ACTIVATE_APP, wxActivateEventHandler(FBDlgYahooDataDownloadBase::OnActivateApp));
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgYahooDataDownloadBase::OnInitDialog));
    // addCategoryPage sends an event of this type through the book by hand when the book has
    // selected a page silently. The type there must match this connection, or OnPageChanged is not
    // reached.
    m_listbook->Connect(wxEVT_LISTBOOK_PAGE_CHANGED, wxBookCtrlEventHandler(FBDlgYahooDataDownloadBase::OnPageChanged),
                        nullptr, this);
    m_buttonStart->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgYahooDataDownloadBase::OnStartDownload), nullptr,
                           this);
    m_sdbSizerHelp->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgYahooDataDownloadBase::OnHelp), nullptr, this);
    // The OK button leads to OnClose. The base version skips the event, which leaves the closing
    // to wxDialog.
    m_sdbSizerOK->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgYahooDataDownloadBase::OnClose), nullptr, this);
}

// The child controls still exist here, because the base destructor deletes them later. Each
// Disconnect repeats the arguments of its Connect, since it removes only a matching entry; a
// connection added to the constructor needs its counterpart here.
FBDlgYahooDataDownloadBase::~FBDlgYahooDataDownloadBase()
{
    Disconnect(wxEVT_ACTIVATE_APP, wxActivateEventHandler(FBDlgYahooDataDownloadBase::OnActivateApp));
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgYahooDataDownloadBase::OnInitDialog));
    m_listbook->Disconnect(wxEVT_LISTBOOK_PAGE_CHANGED,
                           wxBookCtrlEventHandler(FBDlgYahooDataDownloadBase::OnPageChanged), nullptr, this);
    m_buttonStart->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgYahooDataDownloadBase::OnStartDownload),
                              nullptr, this);
    m_sdbSizerHelp->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgYahooDataDownloadBase::OnHelp), nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgYahooDataDownloadBase::OnClose), nullptr, this);
}

FBPanelSymbolSelectionBase::FBPanelSymbolSelectionBase(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    // The list takes the extra height of the page, so the button row stays at the bottom.
    m_listSymbols = new CtSymbolListCtrl(this, wxID_ANY);
    main->Add(m_listSymbols, 1, wxALL | wxEXPAND, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // wxBU_EXACTFIT keeps the buttons as small as their texts. The access letters c, a, s and e
    // differ from one another and from the d of Start Download in the dialog around the page; a
    // new button needs a free letter.
    m_buttonAddCategory = new wxButton(this, wxID_ANY, _("Add &category"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    buttons->Add(m_buttonAddCategory, 0, wxALL, 5);
    m_buttonAddSecurity = new wxButton(this, wxID_ANY, _("&Add security"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    buttons->Add(m_buttonAddSecurity, 0, wxALL, 5);
    // Pushes the two selection buttons to the right edge, while the two add buttons stay at the
    // left.
    buttons->AddStretchSpacer(1);
    m_buttonSelectAll = new wxButton(this, wxID_ANY, _("&Select All"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    buttons->Add(m_buttonSelectAll, 0, wxALL, 5);
    m_buttonDeselectAll = new wxButton(this, wxID_ANY, _("D&eselect All"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    buttons->Add(m_buttonDeselectAll, 0, wxALL, 5);
    main->Add(buttons, 0, wxEXPAND, 5);

    SetSizer(main);
    Layout();

    // The buttons report to the panel and not to the dialog, so each page acts on its own list.
    m_buttonAddCategory->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelSymbolSelectionBase::OnAddCategory), nullptr,
                                 this);
    m_buttonAddSecurity->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelSymbolSelectionBase::OnAddSecurity), nullptr,
                                 this);
    m_buttonSelectAll->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelSymbolSelectionBase::OnSelectAll), nullptr,
                               this);
    m_buttonDeselectAll->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelSymbolSelectionBase::OnDeselectAll),
                                 nullptr, this);
}

// Mirrors the four connections of the constructor before the buttons go away with the panel.
FBPanelSymbolSelectionBase::~FBPanelSymbolSelectionBase()
{
    m_buttonAddCategory->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelSymbolSelectionBase::OnAddCategory),
                                    nullptr, this);
    m_buttonAddSecurity->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelSymbolSelectionBase::OnAddSecurity),
                                    nullptr, this);
    m_buttonSelectAll->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelSymbolSelectionBase::OnSelectAll), nullptr,
                                  this);
    m_buttonDeselectAll->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelSymbolSelectionBase::OnDeselectAll),
                                    nullptr, this);
}

namespace {

// Creates the button row shared by the category and security dialogs. The caller's three pointers
// are set through the references. The buttons belong to dlg as child windows; the returned sizer
// has no owner until the caller adds it to another sizer.
wxStdDialogButtonSizer* okCancelHelp(wxDialog* dlg, wxButton*& ok, wxButton*& cancel, wxButton*& help)
{
    auto* sizer = new wxStdDialogButtonSizer();
    ok = new wxButton(dlg, wxID_OK);
    sizer->AddButton(ok);
    cancel = new wxButton(dlg, wxID_CANCEL);
    sizer->AddButton(cancel);
    help = new wxButton(dlg, wxID_HELP);
    sizer->AddButton(help);
    sizer->Realize();
    // Makes Enter act as a click on OK.
    ok->SetDefault();
    return sizer;
}

} // namespace

// Asks for country, exchange and security class. Both choices are left empty here, so a derived
// class has to fill them, for instance in OnInitDialog, before the user can pick anything.
FBDlgCategoryBase::FBDlgCategoryBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* main = new wxBoxSizer(wxVERTICAL);
    m_staticTextIntro =
        new wxStaticText(this, wxID_ANY, _("Provide details about security category that you want to create."));
    main->Add(m_staticTextIntro, 0, wxALL, 5);

    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    // Columns count from 0: the fields in column 1 widen with the dialog, the labels in column 0
    // do not.
    grid->AddGrowableCol(1);
    // The grid fills row by row, so labels and fields must be added in turn. Each label is also
    // created just before its field, because the access key of a static text moves the focus to
    // the control that follows it.
    grid->Add(new wxStaticText(this, wxID_ANY, _("&Country:")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_choiceCountry = new wxChoice(this, wxID_ANY);
    grid->Add(m_choiceCountry, 1, wxALL | wxEXPAND, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, _("E&xchange:")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_textExchange = new wxTextCtrl(this, wxID_ANY);
    grid->Add(m_textExchange, 1, wxALL | wxEXPAND, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, _("&Security class:")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_choiceClass = new wxChoice(this, wxID_ANY);
    grid->Add(m_choiceClass, 1, wxALL | wxEXPAND, 5);
    main->Add(grid, 0, wxEXPAND, 5);

    auto* note = new wxBoxSizer(wxHORIZONTAL);
    // The icon comes from the art provider at once, unlike in the download dialog, where the
    // bitmap starts empty.
    m_bitmapInfo = new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER));
    note->Add(m_bitmapInfo, 0, wxALL, 5);
    note->Add(new wxStaticText(this, wxID_ANY, _("Only 'Stock' and 'Index' security classes are supported.")), 1,
              wxALL | wxALIGN_CENTER_VERTICAL, 5);
    main->Add(note, 0, wxEXPAND, 5);

    // Sets the three button members that the connections below use, so it has to run before them.
    m_sdbSizer = okCancelHelp(this, m_sdbSizerOK, m_sdbSizerCancel, m_sdbSizerHelp);
    main->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);
    SetSizer(main);
    Layout();
    Centre(wxBOTH);

    // Cancel needs no connection: wxDialog closes on wxID_CANCEL by itself.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgCategoryBase::OnInitDialog));
    m_sdbSizerHelp->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgCategoryBase::OnHelp), nullptr, this);
    m_sdbSizerOK->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgCategoryBase::OnOK), nullptr, this);
}

// Takes back the three connections made in the constructor; Cancel had none.
FBDlgCategoryBase::~FBDlgCategoryBase()
{
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgCategoryBase::OnInitDialog));
    m_sdbSizerHelp->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgCategoryBase::OnHelp), nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgCategoryBase::OnOK), nullptr, this);
}

// Asks for one symbol and its full name. The form accepts whatever is typed; a check belongs in an
// override of OnOK, which keeps the dialog open by not skipping the event.
FBDlgSecurityBase::FBDlgSecurityBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    auto* main = new wxBoxSizer(wxVERTICAL);
    m_staticTextIntro = new wxStaticText(this, wxID_ANY, _("Provide details about security you want to add."));
    main->Add(m_staticTextIntro, 0, wxALL, 5);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, _("&Yahoo! symbol:")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_textSymbol = new wxTextCtrl(this, wxID_ANY);
    grid->Add(m_textSymbol, 1, wxALL | wxEXPAND, 5);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Full &name:")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_textFullName = new wxTextCtrl(this, wxID_ANY);
    grid->Add(m_textFullName, 1, wxALL | wxEXPAND, 5);
    // Proportion 1 gives the grid the spare height, so the button row stays at the bottom edge.
    main->Add(grid, 1, wxEXPAND, 5);
    m_sdbSizer = okCancelHelp(this, m_sdbSizerOK, m_sdbSizerCancel, m_sdbSizerHelp);
    main->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);
    SetSizer(main);
    Layout();
    Centre(wxBOTH);

    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgSecurityBase::OnInitDialog));
    m_sdbSizerHelp->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSecurityBase::OnHelp), nullptr, this);
    m_sdbSizerOK->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSecurityBase::OnOK), nullptr, this);
}

// The buttons set by okCancelHelp are still alive here, as they are child windows of the dialog.
FBDlgSecurityBase::~FBDlgSecurityBase()
{
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgSecurityBase::OnInitDialog));
    m_sdbSizerHelp->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSecurityBase::OnHelp), nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSecurityBase::OnOK), nullptr, this);
}
