#include "fb_dlg_price_history.h"

FBDlgPriceHistoryBase::FBDlgPriceHistoryBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    m_listHistory = new WndHistListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_SORT_HEADER | wxVSCROLL);
    bSizerMain->Add(m_listHistory, 1, wxALL | wxEXPAND, 5);

    wxBoxSizer* bSizerButtons = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* bSizerEdit = new wxBoxSizer(wxHORIZONTAL);
    m_buttonAdd = new wxButton(this, wxID_ADD, "&Add ...");
    bSizerEdit->Add(m_buttonAdd, 0, wxALL, 5);
    m_buttonModify = new wxButton(this, ID_MODIFY, "&Modify ...");
    m_buttonModify->Enable(false);
    bSizerEdit->Add(m_buttonModify, 0, wxALL, 5);
    m_buttonDelete = new wxButton(this, wxID_REMOVE, "&Delete");
    m_buttonDelete->Enable(false);
    bSizerEdit->Add(m_buttonDelete, 0, wxALL, 5);
    bSizerButtons->Add(bSizerEdit, 0, wxALIGN_CENTER_VERTICAL, 5);

    wxBoxSizer* bSizerSplits = new wxBoxSizer(wxHORIZONTAL);
    m_buttonDetectSplits = new wxButton(this, ID_DETECT_SPLITS, "Detect S&plits ...");
    bSizerSplits->Add(m_buttonDetectSplits, 0, wxALL, 5);
    m_buttonSplit = new wxButton(this, ID_SPLIT, "&Split ...");
    bSizerSplits->Add(m_buttonSplit, 0, wxALL, 5);
    bSizerButtons->Add(bSizerSplits, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);

    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerSave = new wxButton(this, wxID_SAVE);
    m_sdbSizer->AddButton(m_sdbSizerSave);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    m_sdbSizer->Realize();
    bSizerButtons->Add(m_sdbSizer, 1, wxALIGN_CENTER_VERTICAL, 5);
    bSizerMain->Add(bSizerButtons, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();

    Connect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(FBDlgPriceHistoryBase::onClose));
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgPriceHistoryBase::onInitDialog));
    m_listHistory->Connect(wxEVT_LIST_ITEM_DESELECTED, wxListEventHandler(FBDlgPriceHistoryBase::onItemDeselected),
                           nullptr, this);
    m_listHistory->Connect(wxEVT_LIST_ITEM_SELECTED, wxListEventHandler(FBDlgPriceHistoryBase::onItemSelected),
                           nullptr, this);
    m_buttonAdd->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onAdd), nullptr, this);
    m_buttonModify->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onModify), nullptr, this);
    m_buttonDelete->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onDelete), nullptr, this);
    m_buttonDetectSplits->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onDetectSplits),
                                  nullptr, this);
    m_buttonSplit->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onSplit), nullptr, this);
    m_sdbSizerCancel->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onCancel), nullptr, this);
    m_sdbSizerHelp->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onHelp), nullptr, this);
    m_sdbSizerSave->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onSave), nullptr, this);
}

FBDlgPriceHistoryBase::~FBDlgPriceHistoryBase()
{
    Disconnect(wxEVT_CLOSE_WINDOW, wxCloseEventHandler(FBDlgPriceHistoryBase::onClose));
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgPriceHistoryBase::onInitDialog));
    m_listHistory->Disconnect(wxEVT_LIST_ITEM_DESELECTED,
                              wxListEventHandler(FBDlgPriceHistoryBase::onItemDeselected), nullptr, this);
    m_listHistory->Disconnect(wxEVT_LIST_ITEM_SELECTED, wxListEventHandler(FBDlgPriceHistoryBase::onItemSelected),
                              nullptr, this);
    m_buttonAdd->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onAdd), nullptr, this);
    m_buttonModify->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onModify), nullptr, this);
    m_buttonDelete->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onDelete), nullptr, this);
    m_buttonDetectSplits->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onDetectSplits),
                                     nullptr, this);
    m_buttonSplit->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onSplit), nullptr, this);
    m_sdbSizerCancel->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onCancel), nullptr,
                                 this);
    m_sdbSizerHelp->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onHelp), nullptr, this);
    m_sdbSizerSave->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgPriceHistoryBase::onSave), nullptr, this);
}
