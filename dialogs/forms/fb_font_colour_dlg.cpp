#include "fb_font_colour_dlg.h"

#include <wx/intl.h>

FBFontColourDlg::FBFontColourDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    wxFlexGridSizer* fgSizer = new wxFlexGridSizer(2, 2, 0, 0);
    fgSizer->AddGrowableCol(1);
    fgSizer->SetFlexibleDirection(wxBOTH);

    m_staticTextFont = new wxStaticText(this, wxID_ANY, _("&Font:"));
    fgSizer->Add(m_staticTextFont, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_fontPicker = new wxFontPickerCtrl(this, wxID_ANY, *wxNORMAL_FONT, wxDefaultPosition, wxDefaultSize,
                                        wxFNTP_FONTDESC_AS_LABEL);
    fgSizer->Add(m_fontPicker, 1, wxALL | wxEXPAND, 5);

    m_staticTextColour = new wxStaticText(this, wxID_ANY, _("&Text color:"));
    fgSizer->Add(m_staticTextColour, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_colourPicker = new wxColourPickerCtrl(this, wxID_ANY, *wxBLACK);
    fgSizer->Add(m_colourPicker, 0, wxALL, 5);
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
    bSizerMain->Fit(this);
    Centre(wxBOTH);
}
