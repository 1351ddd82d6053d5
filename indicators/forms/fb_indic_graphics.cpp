/*
 * Builds a list page with editing buttons, a tabbed dialog, and two pages that hold a parameter
 * grid and a colour scheme choice. The three pages get their heading from one helper, which
 * creates the bitmap and title and hands them back through the caller's members. Each constructor
 * fills its sizers, installs the main one and lays it out, then connects events if it has any.
 * Events go to virtual handlers, so derived classes supply the behaviour by overriding them. Each
 * destructor removes just the links its constructor made.
 */
#include "fb_indic_graphics.h"

#include <wx/intl.h>

namespace {

// The header of each page: a bitmap and a bold title beside it.
wxBoxSizer* header(wxWindow* parent, wxStaticBitmap*& bitmap, wxStaticText*& title, const wxString& text, bool bold)
{
    // The sizer has no owner until the caller adds it to another sizer. The two controls belong to
    // parent from the moment they are created.
    wxBoxSizer* sizer = new wxBoxSizer(wxHORIZONTAL);
    // bitmap refers to the caller's pointer, so this assignment sets the member of the page under
    // construction. The picture is empty for now; a later one changes the control's best size and
    // needs a new Layout() to get its room.
    bitmap = new wxStaticBitmap(parent, wxID_ANY, wxNullBitmap);
    sizer->Add(bitmap, 0, wxALL, 5);
    title = new wxStaticText(parent, wxID_ANY, text);
    if (bold) {
        // The font is a copy and has to be set back. Doing so before the layout lets the title be
        // measured in bold.
        wxFont font = title->GetFont();
        font.SetWeight(wxFONTWEIGHT_BOLD);
        title->SetFont(font);
    }
    // Proportion 1 gives the title the width that the bitmap leaves.
    sizer->Add(title, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    return sizer;
}

} // namespace

FBPanelIndicGraphicsConfiguratorBase::FBPanelIndicGraphicsConfiguratorBase(wxWindow* parent, wxWindowID id,
                                                                           const wxPoint& pos, const wxSize& size,
                                                                           long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    // The title is passed without _(), so it is not looked up for translation, unlike the labels
    // and buttons below.
    bSizerMain->Add(header(this, m_bitmap, m_staticTextTitle, "<Full name of indicator>", true), 0, wxEXPAND, 5);

    // The label is created just before the list because creation order is the default tab order,
    // and a mnemonic on a static text moves the focus to the control that follows it.
    m_staticTextList = new wxStaticText(this, wxID_ANY, _("Graphic Object &List:"));
    bSizerMain->Add(m_staticTextList, 0, wxLEFT | wxRIGHT | wxTOP, 5);

    wxBoxSizer* bSizerList = new wxBoxSizer(wxHORIZONTAL);
    // One row at most can be selected, so the row buttons have a single target. The header does
    // not act as a sort button, which suits rows whose order is changed by Move Up and Move Down.
    // No columns exist yet, and report mode needs them before rows can be shown.
    m_listObjects = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER);
    bSizerList->Add(m_listObjects, 1, wxALL | wxEXPAND, 5);
    wxBoxSizer* bSizerButtons = new wxBoxSizer(wxVERTICAL);
    // The letters after & in this column and in the list label are A, M, R, U, D and L. They must
    // stay distinct for each shortcut to reach one control.
    m_buttonAdd = new wxButton(this, wxID_ANY, _("&Add..."));
    bSizerButtons->Add(m_buttonAdd, 0, wxALL | wxEXPAND, 3);
    m_buttonModify = new wxButton(this, wxID_ANY, _("&Modify..."));
    bSizerButtons->Add(m_buttonModify, 0, wxALL | wxEXPAND, 3);
    m_buttonRemove = new wxButton(this, wxID_ANY, _("&Remove"));
    bSizerButtons->Add(m_buttonRemove, 0, wxALL | wxEXPAND, 3);
    m_buttonMoveUp = new wxButton(this, wxID_ANY, _("Move &Up"));
    bSizerButtons->Add(m_buttonMoveUp, 0, wxALL | wxEXPAND, 3);
    m_buttonMoveDown = new wxButton(this, wxID_ANY, _("Move &Down"));
    bSizerButtons->Add(m_buttonMoveDown, 0, wxALL | wxEXPAND, 3);
    bSizerList->Add(bSizerButtons, 0, wxEXPAND, 5);
    bSizerMain->Add(bSizerList, 1, wxEXPAND, 5);

    SetSizer(bSizerMain);
    Layout();

    // The generic list control receives keys in its inner window, not in itself.
    wxWindow* listArea = m_listObjects->GetTargetWindow();
    // This event does not travel up or down the window tree. The handler runs only when the event
    // is sent to this panel, for example by calling its InitDialog(), not when the enclosing
    // dialog gets its own.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBPanelIndicGraphicsConfiguratorBase::onInitDialog));
    // Selection events are sent by the list control itself, so they are connected there and not on
    // the inner window.
    m_listObjects->Connect(wxEVT_LIST_ITEM_SELECTED,
                           wxListEventHandler(FBPanelIndicGraphicsConfiguratorBase::onItemSelected), nullptr, this);
    m_listObjects->Connect(wxEVT_LIST_ITEM_DESELECTED,
                           wxListEventHandler(FBPanelIndicGraphicsConfiguratorBase::onItemDeselected), nullptr, this);
    // Key events do not propagate to parent windows, so a link on the panel would not see keys
    // pressed in the list.
    listArea->Connect(wxEVT_KEY_DOWN, wxKeyEventHandler(FBPanelIndicGraphicsConfiguratorBase::onListKeyDown), nullptr,
                      this);
    m_buttonAdd->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onAdd), nullptr,
                         this);
    m_buttonModify->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onModify),
                            nullptr, this);
    m_buttonRemove->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onRemove),
                            nullptr, this);
    m_buttonMoveUp->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onMoveUp),
                            nullptr, this);
    m_buttonMoveDown->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onMoveDown),
                              nullptr, this);
}

// Mirrors the constructor link by link: an event connected there needs its counterpart here with
// the same source, handler and receiver.
FBPanelIndicGraphicsConfiguratorBase::~FBPanelIndicGraphicsConfiguratorBase()
{
    // Must be the same inner window that the key handler was connected to, or that link would not
    // be found.
    wxWindow* listArea = m_listObjects->GetTargetWindow();
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBPanelIndicGraphicsConfiguratorBase::onInitDialog));
    m_listObjects->Disconnect(wxEVT_LIST_ITEM_SELECTED,
                              wxListEventHandler(FBPanelIndicGraphicsConfiguratorBase::onItemSelected), nullptr, this);
    m_listObjects->Disconnect(wxEVT_LIST_ITEM_DESELECTED,
                              wxListEventHandler(FBPanelIndicGraphicsConfiguratorBase::onItemDeselected), nullptr,
                              this);
    listArea->Disconnect(wxEVT_KEY_DOWN, wxKeyEventHandler(FBPanelIndicGraphicsConfiguratorBase::onListKeyDown),
                         nullptr, this);
    m_buttonAdd->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onAdd), nullptr,
                            this);
    m_buttonModify->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onModify),
                               nullptr, this);
    m_buttonRemove->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onRemove),
                               nullptr, this);
    m_buttonMoveUp->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onMoveUp),
                               nullptr, this);
    m_buttonMoveDown->Disconnect(wxEVT_BUTTON,
                                 wxCommandEventHandler(FBPanelIndicGraphicsConfiguratorBase::onMoveDown), nullptr,
                                 this);
}

FBDlgGraphicConfiguratorBase::FBDlgGraphicConfiguratorBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                                           const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    m_notebook = new wxNotebook(this, wxID_ANY);
    bSizerMain->Add(m_notebook, 1, wxEXPAND | wxALL, 5);
    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    // Comes after both AddButton() calls, because it arranges the buttons known at that time.
    m_sdbSizer->Realize();
    bSizerMain->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);
    SetSizer(bSizerMain);
    Layout();
    // Moves the dialog to the centre, so the pos argument does not decide where it appears.
    Centre(wxBOTH);

    // OK is the only event routed to a handler of this class; Cancel is left to wxDialog.
    m_sdbSizerOK->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgGraphicConfiguratorBase::onOK), nullptr, this);
}

FBDlgGraphicConfiguratorBase::~FBDlgGraphicConfiguratorBase()
{
    // The button is still alive in this body, as child windows are deleted by the wxWindow
    // destructor that runs afterwards.
    m_sdbSizerOK->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgGraphicConfiguratorBase::onOK), nullptr, this);
}

FBPanelGraphicObjConfiguratorBase::FBPanelGraphicObjConfiguratorBase(wxWindow* parent, wxWindowID id,
                                                                     const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    // The %s is not filled in here: the label shows it literally until a formatted text is set.
    bSizerMain->Add(header(this, m_bitmap, m_staticTextTitle, _("Configurate data parameters of %s."), false), 0,
                    wxEXPAND, 5);
    // Two columns with rows added on demand: five controls take three rows, the last half empty.
    // Extra width goes to the second column.
    m_gridParams = new wxFlexGridSizer(0, 2, 0, 0);
    m_gridParams->AddGrowableCol(1);
    bSizerMain->Add(m_gridParams, 0, wxEXPAND | wxALL, 5);
    SetSizer(bSizerMain);
    Layout();
}

// This page connects no events, so there is nothing to undo, and wxWidgets deletes the controls
// and sizers.
FBPanelGraphicObjConfiguratorBase::~FBPanelGraphicObjConfiguratorBase() = default;

FBPanelColorSchemeConfiguratorBase::FBPanelColorSchemeConfiguratorBase(wxWindow* parent, wxWindowID id,
                                                                       const wxPoint& pos, const wxSize& size,
                                                                       long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    bSizerMain->Add(header(this, m_bitmap, m_staticTextTitle, _("Configure color scheme of %s."), false), 0,
                    wxEXPAND, 5);
    wxBoxSizer* bSizerScheme = new wxBoxSizer(wxHORIZONTAL);
    m_staticTextScheme = new wxStaticText(this, wxID_ANY, _("Color Scheme:"));
    bSizerScheme->Add(m_staticTextScheme, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // Starts without entries, and they have to be appended before the user can pick a scheme.
    m_choiceScheme = new wxChoice(this, wxID_ANY);
    bSizerScheme->Add(m_choiceScheme, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    bSizerMain->Add(bSizerScheme, 0, wxEXPAND, 5);
    // The grid of the chosen scheme is rebuilt inside this sizer.
    m_sizerRows = new wxBoxSizer(wxVERTICAL);
    // Proportion 0 gives the rows only the height they need, so changed contents call for a new
    // Layout().
    bSizerMain->Add(m_sizerRows, 0, wxEXPAND | wxALL, 5);
    SetSizer(bSizerMain);
    Layout();

    // wxEVT_CHOICE comes from the user's pick and not from SetSelection(), so selecting a scheme
    // in code does not run the handler.
    m_choiceScheme->Connect(wxEVT_CHOICE, wxCommandEventHandler(FBPanelColorSchemeConfiguratorBase::onSchemeChoice),
                            nullptr, this);
}

FBPanelColorSchemeConfiguratorBase::~FBPanelColorSchemeConfiguratorBase()
{
    // Removes the page's only link while the choice control still exists.
    m_choiceScheme->Disconnect(wxEVT_CHOICE,
                               wxCommandEventHandler(FBPanelColorSchemeConfiguratorBase::onSchemeChoice), nullptr,
                               this);
}
