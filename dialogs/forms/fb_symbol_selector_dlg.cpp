/*
 * Builds a dialog with a category choice above a report list, an HTML pane and OK, Cancel and
 * Help, then routes their events to virtual handlers of the dialog. The connections are made once
 * the controls exist, and a derived class's overrides are the ones called. The list is wired at
 * two windows: raw keys and double clicks at its inner window, list notifications at the control.
 * The destructor removes the same connections.
 */
#include "fb_symbol_selector_dlg.h"

FBSymbolSelectorDlg::FBSymbolSelectorDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* bSizerCategory = new wxBoxSizer(wxHORIZONTAL);
    m_staticTextCategory = new wxStaticText(this, wxID_ANY, "&Category:");
    bSizerCategory->Add(m_staticTextCategory, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_choiceCategory = new wxChoice(this, wxID_ANY);
    bSizerCategory->Add(m_choiceCategory, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    bSizerMain->Add(bSizerCategory, 0, wxEXPAND | wxALL, 5);

    // Rows are kept in ascending order of the first column by the dialog's own sorted
    // insertion: the generic list control of this toolkit does not sort on insertion.
    m_listSymbols = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    // The list and the HTML pane both have proportion 1 and share the spare height, while the
    // category row and the buttons keep their own. The list has no wxLC_SINGLE_SEL, so several
    // rows can be selected at once.
    bSizerMain->Add(m_listSymbols, 1, wxALL | wxEXPAND, 5);

    m_htmlWindow = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO,
                                    "htmlWindow");
    bSizerMain->Add(m_htmlWindow, 1, wxALL | wxEXPAND, 5);

    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    m_sdbSizer->Realize();
    bSizerMain->Add(m_sdbSizer, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    // There is no Fit, so the dialog keeps the size it was given and the sizer spreads the
    // controls within it.
    Layout();
    Centre(wxBOTH);

    // The generic list control receives mouse and keys in its inner window, not in itself.
    wxWindow* listArea = m_listSymbols->GetTargetWindow();
    // The toolkit sends this event as the dialog is shown, so an override can fill the controls
    // there instead of in its constructor.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBSymbolSelectorDlg::onInitDialog));
    m_choiceCategory->Connect(wxEVT_COMMAND_CHOICE_SELECTED,
                              wxCommandEventHandler(FBSymbolSelectorDlg::onCategoryChoice), nullptr, this);
    // The handler sees the key before the list does; if it does not skip, the list does not act on
    // the key, for instance to move the selection with the arrows.
    listArea->Connect(wxEVT_KEY_DOWN, wxKeyEventHandler(FBSymbolSelectorDlg::onListKeyDown), nullptr, this);
    listArea->Connect(wxEVT_LEFT_DCLICK, wxMouseEventHandler(FBSymbolSelectorDlg::onListDoubleClick), nullptr,
                      this);
    // List notifications are sent in the name of the control, hence connected there and not at the
    // inner window.
    m_listSymbols->Connect(wxEVT_COMMAND_LIST_COL_CLICK, wxListEventHandler(FBSymbolSelectorDlg::onColumnClick),
                           nullptr, this);
    m_listSymbols->Connect(wxEVT_COMMAND_LIST_ITEM_DESELECTED,
                           wxListEventHandler(FBSymbolSelectorDlg::onItemDeselected), nullptr, this);
    m_listSymbols->Connect(wxEVT_COMMAND_LIST_ITEM_SELECTED, wxListEventHandler(FBSymbolSelectorDlg::onItemSelected),
                           nullptr, this);
    m_sdbSizerHelp->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBSymbolSelectorDlg::onHelp),
                            nullptr, this);
    m_sdbSizerOK->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBSymbolSelectorDlg::onOK), nullptr,
                          this);
}

FBSymbolSelectorDlg::~FBSymbolSelectorDlg()
{
    // The children are still alive here, as the wxWindow base destroys them later. Disconnecting
    // first keeps events sent during their destruction from reaching a dialog that is already
    // partly gone. Event type, handler and sink must match those of Connect, or the connection
    // stays.
    wxWindow* listArea = m_listSymbols->GetTargetWindow();
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBSymbolSelectorDlg::onInitDialog));
    m_choiceCategory->Disconnect(wxEVT_COMMAND_CHOICE_SELECTED,
                                 wxCommandEventHandler(FBSymbolSelectorDlg::onCategoryChoice), nullptr, this);
    listArea->Disconnect(wxEVT_KEY_DOWN, wxKeyEventHandler(FBSymbolSelectorDlg::onListKeyDown), nullptr, this);
    listArea->Disconnect(wxEVT_LEFT_DCLICK, wxMouseEventHandler(FBSymbolSelectorDlg::onListDoubleClick), nullptr,
                         this);
    m_listSymbols->Disconnect(wxEVT_COMMAND_LIST_COL_CLICK,
                              wxListEventHandler(FBSymbolSelectorDlg::onColumnClick), nullptr, this);
    m_listSymbols->Disconnect(wxEVT_COMMAND_LIST_ITEM_DESELECTED,
                              wxListEventHandler(FBSymbolSelectorDlg::onItemDeselected), nullptr, this);
    m_listSymbols->Disconnect(wxEVT_COMMAND_LIST_ITEM_SELECTED,
                              wxListEventHandler(FBSymbolSelectorDlg::onItemSelected), nullptr, this);
    m_sdbSizerHelp->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBSymbolSelectorDlg::onHelp),
                               nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBSymbolSelectorDlg::onOK),
                             nullptr, this);
}
