#include "fb_dlg_export.h"

#include <wx/intl.h>

FBDlgExportBase::FBDlgExportBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    m_sizerMain = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    m_staticTextStart = new wxStaticText(this, wxID_ANY, _("&Start Date:"));
    row->Add(m_staticTextStart, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_dateStart = new wxDatePickerCtrl(this, wxID_ANY);
    row->Add(m_dateStart, 0, wxALL, 5);
    m_staticTextEnd = new wxStaticText(this, wxID_ANY, _("&End Date:"));
    row->Add(m_staticTextEnd, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_dateEnd = new wxDatePickerCtrl(this, wxID_ANY);
    row->Add(m_dateEnd, 0, wxALL, 5);
    m_buttonUpdate = new wxButton(this, wxID_ANY, _("&Update preview"));
    row->Add(m_buttonUpdate, 0, wxALL, 5);
    m_sizerMain->Add(row, 0, wxEXPAND, 5);

    m_staticTextPreview = new wxStaticText(this, wxID_ANY, _("Preview:"));
    m_sizerMain->Add(m_staticTextPreview, 0, wxALL, 5);

    SetSizer(m_sizerMain);
    Layout();
    Centre(wxBOTH);

    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgExportBase::onInitDialog));
    m_buttonUpdate->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDlgExportBase::onUpdatePreview),
                            nullptr, this);
}

FBDlgExportBase::~FBDlgExportBase()
{
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgExportBase::onInitDialog));
    m_buttonUpdate->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDlgExportBase::onUpdatePreview),
                               nullptr, this);
}
