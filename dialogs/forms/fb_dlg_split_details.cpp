#include "fb_dlg_split_details.h"

FBDlgSplitDetailsBase::FBDlgSplitDetailsBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    m_staticTextList = new wxStaticText(this, wxID_ANY, "Detected &splits:");
    bSizerMain->Add(m_staticTextList, 0, wxALL, 5);

    wxBoxSizer* bSizerList = new wxBoxSizer(wxHORIZONTAL);
    m_listSplits = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_NO_SORT_HEADER);
    bSizerList->Add(m_listSplits, 1, wxALL | wxEXPAND, 5);
    wxBoxSizer* bSizerButtons = new wxBoxSizer(wxVERTICAL);
    m_buttonAdd = new wxButton(this, wxID_ADD, "&Add ...");
    bSizerButtons->Add(m_buttonAdd, 0, wxALL | wxEXPAND, 5);
    m_buttonModify = new wxButton(this, ID_MODIFY, "&Modify");
    m_buttonModify->Enable(false);
    bSizerButtons->Add(m_buttonModify, 0, wxALL | wxEXPAND, 5);
    m_buttonDelete = new wxButton(this, wxID_REMOVE, "&Delete");
    m_buttonDelete->Enable(false);
    bSizerButtons->Add(m_buttonDelete, 0, wxALL | wxEXPAND, 5);
    m_buttonApply = new wxButton(this, ID_APPLY, "A&pply");
    m_buttonApply->Enable(false);
    bSizerButtons->Add(m_buttonApply, 0, wxALL | wxEXPAND, 5);
    m_buttonApplyAll = new wxButton(this, ID_APPLY_ALL, "Apply A&ll");
    bSizerButtons->Add(m_buttonApplyAll, 0, wxALL | wxEXPAND, 5);
    bSizerButtons->AddStretchSpacer();
    m_buttonHelp = new wxButton(this, wxID_HELP, "&Help");
    bSizerButtons->Add(m_buttonHelp, 0, wxALL | wxEXPAND, 5);
    m_buttonClose = new wxButton(this, wxID_CANCEL, "Close");
    bSizerButtons->Add(m_buttonClose, 0, wxALL | wxEXPAND, 5);
    bSizerList->Add(bSizerButtons, 0, wxEXPAND, 5);
    bSizerMain->Add(bSizerList, 1, wxEXPAND, 5);

    wxBoxSizer* bSizerNote = new wxBoxSizer(wxHORIZONTAL);
    m_bitmapIcon = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    m_bitmapIcon->SetMinSize(wxSize(32, 32));
    bSizerNote->Add(m_bitmapIcon, 0, wxALL, 5);
    m_staticTextNote = new wxStaticText(
        this, wxID_ANY,
        "Tavelor attempted to detect possible splits.\nTavelor might have missed some and/or might have wrongly\n"
        "detected some false splits.\nAn inspection of these values are advised before they are used.");
    bSizerNote->Add(m_staticTextNote, 1, wxALL, 5);
    bSizerMain->Add(bSizerNote, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();

    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgSplitDetailsBase::onInitDialog));
    m_listSplits->Connect(wxEVT_LIST_ITEM_DESELECTED, wxListEventHandler(FBDlgSplitDetailsBase::onItemDeselected),
                          nullptr, this);
    m_listSplits->Connect(wxEVT_LIST_ITEM_SELECTED, wxListEventHandler(FBDlgSplitDetailsBase::onItemSelected),
                          nullptr, this);
    m_buttonAdd->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onAdd), nullptr, this);
    m_buttonModify->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onModify), nullptr, this);
    m_buttonDelete->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onDelete), nullptr, this);
    m_buttonApply->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onApply), nullptr, this);
    m_buttonApplyAll->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onApplyAll), nullptr, this);
    m_buttonHelp->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onHelp), nullptr, this);
    m_buttonClose->Connect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onClose), nullptr, this);
}

FBDlgSplitDetailsBase::~FBDlgSplitDetailsBase()
{
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgSplitDetailsBase::onInitDialog));
    m_listSplits->Disconnect(wxEVT_LIST_ITEM_DESELECTED,
                             wxListEventHandler(FBDlgSplitDetailsBase::onItemDeselected), nullptr, this);
    m_listSplits->Disconnect(wxEVT_LIST_ITEM_SELECTED, wxListEventHandler(FBDlgSplitDetailsBase::onItemSelected),
                             nullptr, this);
    m_buttonAdd->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onAdd), nullptr, this);
    m_buttonModify->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onModify), nullptr, this);
    m_buttonDelete->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onDelete), nullptr, this);
    m_buttonApply->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onApply), nullptr, this);
    m_buttonApplyAll->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onApplyAll), nullptr,
                                 this);
    m_buttonHelp->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onHelp), nullptr, this);
    m_buttonClose->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(FBDlgSplitDetailsBase::onClose), nullptr, this);
}
