/*
 * Builds the progress dialog's controls and routes its events to virtual handlers that a derived
 * class overrides. The constructor stacks an empty row for derived classes, the gauge, the status
 * summary, the details button and the OK and Cancel row, then connects the events. The destructor
 * undoes the same four connections.
 */
#include "fb_dlg_progress.h"

#include <wx/intl.h>

wxDlgProgressBase::wxDlgProgressBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    m_sizerMain = new wxBoxSizer(wxVERTICAL);

    m_sizerTop = new wxBoxSizer(wxHORIZONTAL);
    m_sizerMain->Add(m_sizerTop, 0, wxEXPAND, 5);

    // The range of 100 holds until a derived class sets one from its own counts.
    m_gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL | wxGA_SMOOTH);
    m_gauge->SetValue(0);
    m_sizerMain->Add(m_gauge, 0, wxALL | wxEXPAND, 5);

    wxStaticBoxSizer* summary = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Status summary")), wxHORIZONTAL);
    wxFlexGridSizer* left = new wxFlexGridSizer(0, 2, 0, 0);
    wxFlexGridSizer* right = new wxFlexGridSizer(0, 2, 0, 0);
    wxWindow* box = summary->GetStaticBox();
    // Adds one label and value pair to a two-column grid and stores both pointers in the members
    // passed by reference. The texts are children of the static box, not of the dialog, because
    // they are laid out inside it.
    auto add = [box](wxFlexGridSizer* grid, wxStaticText*& label, wxStaticText*& value, const wxString& text,
                     const wxString& initial) {
        label = new wxStaticText(box, wxID_ANY, text);
        grid->Add(label, 0, wxALL, 5);
        value = new wxStaticText(box, wxID_ANY, initial, wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT);
        grid->Add(value, 0, wxALL | wxALIGN_RIGHT, 5);
    };
    add(left, m_labelRemaining, m_valueRemaining, _("Remaining count:"), "0");
    add(left, m_labelSuccessful, m_valueSuccessful, _("Successful count:"), "0");
    add(left, m_labelErrors, m_valueErrors, _("Error count:"), "0");
    // The time rows start with a long text, so the first layout reserves its width for the times
    // set later.
    add(right, m_labelEstimated, m_valueEstimated, _("Estimated time:"), "99:99:99 ");
    add(right, m_labelElapsed, m_valueElapsed, _("Elapsed time:"), "99:99:99 ");
    add(right, m_labelRemainingTime, m_valueRemainingTime, _("Remaining time:"), "99:99:99  ");
    summary->Add(left, 0, wxEXPAND, 5);
    summary->AddStretchSpacer(1);
    summary->Add(right, 0, wxEXPAND, 5);
    m_sizerMain->Add(summary, 0, wxALL | wxEXPAND, 5);

    m_buttonDetails = new wxButton(this, wxID_ANY, _("Show &Details"));
    m_sizerMain->Add(m_buttonDetails, 0, wxALL, 5);

    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    // Realize puts the added buttons in the platform's order, so it comes after the last
    // AddButton.
    m_sdbSizer->Realize();
    m_sizerMain->Add(m_sdbSizer, 0, wxALL | wxEXPAND, 5);

    SetSizer(m_sizerMain);
    Layout();
    Centre(wxBOTH);

    // The handlers are virtual, so connecting the base member still calls the derived override.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(wxDlgProgressBase::OnInitDialog));
    m_buttonDetails->Connect(wxEVT_BUTTON, wxCommandEventHandler(wxDlgProgressBase::OnShowDetails), nullptr, this);
    m_sdbSizerCancel->Connect(wxEVT_BUTTON, wxCommandEventHandler(wxDlgProgressBase::OnCancel), nullptr, this);
    m_sdbSizerOK->Connect(wxEVT_BUTTON, wxCommandEventHandler(wxDlgProgressBase::OnOK), nullptr, this);
}

// Runs before wxDialog deletes the child windows. The three buttons must live until then, so a
// derived class may hide them but not destroy them.
wxDlgProgressBase::~wxDlgProgressBase()
{
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(wxDlgProgressBase::OnInitDialog));
    m_buttonDetails->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(wxDlgProgressBase::OnShowDetails), nullptr, this);
    m_sdbSizerCancel->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(wxDlgProgressBase::OnCancel), nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_BUTTON, wxCommandEventHandler(wxDlgProgressBase::OnOK), nullptr, this);
}
