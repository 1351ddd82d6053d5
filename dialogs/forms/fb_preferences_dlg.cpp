/*
 * Builds a notebook dialog with OK, Cancel and Help, and a panel of chart defaults, from nested
 * sizers. Both constructors create and lay out the controls first, then connect buttons to virtual
 * handlers with the form itself as the event sink, so an override in a derived class receives the
 * click. The destructors undo those connections. No settings are loaded or stored here; derived
 * classes reach the controls through protected members.
 */
#include "fb_preferences_dlg.h"

#include <wx/intl.h>

// The notebook gets no page here, so the fitted size covers an empty notebook and the buttons;
// code that adds pages must fit the dialog again to make room for them.
FBPreferencesDlg::FBPreferencesDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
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
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    // AddButton only files each button by its id; Realize puts them into the sizer in the
    // platform's order, so it has to follow the last AddButton.
    m_sdbSizer->Realize();
    bSizerMain->Add(m_sdbSizer, 0, wxEXPAND | wxBOTTOM, 5);

    SetSizer(bSizerMain);
    Layout();
    bSizerMain->Fit(this);
    Centre(wxBOTH);

    m_sdbSizerHelp->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBPreferencesDlg::onHelp), nullptr,
                            this);
    // Cancel is not connected, as wxDialog closes on wxID_CANCEL by itself. OK gets the toolkit's
    // default treatment only when onOk skips the event; an override that does not skip keeps the
    // dialog open unless it ends it itself.
    m_sdbSizerOK->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBPreferencesDlg::onOk), nullptr, this);
}

FBPreferencesDlg::~FBPreferencesDlg()
{
    // Disconnect finds a connection by event type, handler and sink, so these arguments must
    // mirror the Connect calls. The buttons still exist here, as the wxWindow base destroys the
    // children later.
    m_sdbSizerHelp->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBPreferencesDlg::onHelp), nullptr,
                               this);
    m_sdbSizerOK->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBPreferencesDlg::onOk), nullptr,
                             this);
}

FBChartPrefPanel::FBChartPrefPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    wxBoxSizer* top = new wxBoxSizer(wxHORIZONTAL);
    m_bitmapInfo = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    top->Add(m_bitmapInfo, 0, wxALL, 5);
    top->Add(new wxStaticText(this, wxID_ANY,
                              _("You can set default settings for chart.\nPlease note that these settings will not "
                                "affect already displayed charts.")),
             0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    bSizerMain->Add(top, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* style_ = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Chart Style")), wxVERTICAL);
    // The controls of a section are children of its static box, not of the panel; this pointer is
    // moved to the next box before that section's controls are made.
    wxWindow* in = style_->GetStaticBox();
    style_->Add(new wxStaticText(in, wxID_ANY,
                                 _("Price history of a security can be shown in variety of ways on a chart.\nChoose "
                                   "your favourite style as default.")),
                0, wxALL, 5);
    wxBoxSizer* radios = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP opens a group that the next two buttons join, so choosing one clears the others.
    m_radioCandle = new wxRadioButton(in, wxID_ANY, _("&Candle"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    radios->Add(m_radioCandle, 0, wxALL, 5);
    m_radioBar = new wxRadioButton(in, wxID_ANY, _("OHLC &Bar"));
    radios->Add(m_radioBar, 0, wxALL, 5);
    m_radioLine = new wxRadioButton(in, wxID_ANY, _("&Line"));
    radios->Add(m_radioLine, 0, wxALL, 5);
    style_->Add(radios, 0, wxEXPAND | wxALL, 5);
    bSizerMain->Add(style_, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* heights = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Zone Heights")), wxVERTICAL);
    in = heights->GetStaticBox();
    heights->Add(new wxStaticText(in, wxID_ANY,
                                  _("A chart can have many zones, viz. price zone, volume zone and multiple indicator "
                                    "zones.\nYou can specify default height of these zones.")),
                 0, wxALL, 5);
    // Filled row by row: three spinRow calls add a label and a spin control each, 3 x 2 = 6 cells.
    // A fourth row needs a larger row count.
    wxFlexGridSizer* grid = new wxFlexGridSizer(3, 2, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    // Captures the parent pointer by reference, so it must run while that still is the Zone
    // Heights box; called after the next section begins, it would give its controls the wrong
    // parent.
    auto spinRow = [&](const wxString& label) {
        grid->Add(new wxStaticText(in, wxID_ANY, label), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        auto* spin = new wxSpinCtrl(in, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0,
                                    99999999, 0);
        grid->Add(spin, 0, wxALL, 5);
        return spin;
    };
    m_spinPriceZone = spinRow(_("&Price zone height:"));
    m_spinVolumeZone = spinRow(_("&Volume zone height:"));
    m_spinIndicatorZone = spinRow(_("&Indicator zone heights:"));
    heights->Add(grid, 0, wxEXPAND | wxALL, 5);
    bSizerMain->Add(heights, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* tmpl = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Default Template")), wxVERTICAL);
    in = tmpl->GetStaticBox();
    tmpl->Add(new wxStaticText(in, wxID_ANY,
                               _("A Template is a collection of indicators with well defined graphics.\nYou can create "
                                 "Template file from chart by selecting 'Chart->Save Indicators as Template' menu "
                                 "item.\nIf default Template is specified then charts are created with indicators "
                                 "added from default Template.")),
              0, wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(in, wxID_ANY, _("&Template file:")), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_textTemplate = new wxTextCtrl(in, wxID_ANY, wxEmptyString);
    row->Add(m_textTemplate, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_buttonBrowse = new wxButton(in, wxID_ANY, _("&Browse..."));
    row->Add(m_buttonBrowse, 0, wxALL, 5);
    tmpl->Add(row, 0, wxEXPAND | wxALL, 5);
    bSizerMain->Add(tmpl, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();
    bSizerMain->Fit(this);

    m_buttonBrowse->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBChartPrefPanel::onBrowse), nullptr,
                            this);
}

FBChartPrefPanel::~FBChartPrefPanel()
{
    m_buttonBrowse->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBChartPrefPanel::onBrowse),
                               nullptr, this);
}
