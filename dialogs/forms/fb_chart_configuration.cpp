/*
 * Builds the controls of a configuration dialog and of four panels, with small helpers keeping
 * labels, colour pickers and grids alike. The dialog supplies an empty notebook and the buttons,
 * and the panels are separate windows that nothing here adds to it. Its constructor routes the
 * init event and four buttons to virtual handlers, and its destructor takes these routes down
 * again. The panels have no event routing: they expose their controls as protected members, which
 * a derived class fills and reads. Labels are translated while a window is being built, so a later
 * change of language does not reach it.
 */
#include "fb_chart_configuration.h"

#include "wx_pen_picker.h"
#include "wxe_font_picker_ctrl.h"

#include <wx/intl.h>

namespace {

// Initial font of the font pickers, shown until another one is selected in them.
wxFont pickerFont()
{
    return wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

// Starts at black, so a page shows black for every colour until its real values are set.
wxColourPickerCtrl* colourPicker(wxWindow* parent)
{
    return new wxColourPickerCtrl(parent, wxID_ANY, *wxBLACK);
}

// The parent and the sizer are separate arguments because the label is a child of the static box
// while its position is often managed by a grid nested inside that box. Call it just before
// creating the control it describes: a mnemonic such as Alt+B leads to the next control in
// creation order.
void addLabel(wxWindow* parent, wxSizer* sizer, const wxString& text)
{
    sizer->Add(new wxStaticText(parent, wxID_ANY, text), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
}

// Makes a grid of label and control pairs, filled row by row from the left. Both dimensions are
// fixed, so rows must leave room for all items: grid(3) holds 3 * 2 = 6. Adding a pair to a page
// means raising the number too.
wxFlexGridSizer* grid(int rows)
{
    auto* g = new wxFlexGridSizer(rows, 2, 0, 0);
    // Column 1 holds the controls, so these widen with the window while the labels keep their
    // width.
    g->AddGrowableCol(1);
    g->SetFlexibleDirection(wxBOTH);
    // Applies only to a direction that is not flexible; with wxBOTH set above there is none.
    g->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return g;
}

} // namespace

FBDlgChartConfigurationBase::FBDlgChartConfigurationBase(wxWindow* parent, wxWindowID id, const wxString& title,
                                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    // Created without pages. It has the only non-zero proportion in the main sizer, so it takes
    // all the height the other rows leave.
    m_notebook = new wxNotebook(this, wxID_ANY);
    bSizerMain->Add(m_notebook, 1, wxEXPAND | wxALL, 5);

    m_checkSave = new wxCheckBox(this, wxID_ANY, _("Save this configuration so that it can be used for all new charts."));
    bSizerMain->Add(m_checkSave, 0, wxALL, 5);

    wxBoxSizer* bSizerButtons = new wxBoxSizer(wxHORIZONTAL);
    // Kept out of the standard button sizer, which arranges buttons by their standard ids, while
    // this one has wxID_ANY. It therefore stays at the left on every platform.
    m_buttonResetAll = new wxButton(this, wxID_ANY, _("&Reset All"));
    bSizerButtons->Add(m_buttonResetAll, 0, wxALL, 5);
    m_sdbSizer = new wxStdDialogButtonSizer();
    m_sdbSizerOK = new wxButton(this, wxID_OK);
    m_sdbSizer->AddButton(m_sdbSizerOK);
    m_sdbSizerApply = new wxButton(this, wxID_APPLY);
    m_sdbSizer->AddButton(m_sdbSizerApply);
    // The only standard button here without a route: wxDialog closes by itself on wxID_CANCEL.
    m_sdbSizerCancel = new wxButton(this, wxID_CANCEL);
    m_sdbSizer->AddButton(m_sdbSizerCancel);
    m_sdbSizerHelp = new wxButton(this, wxID_HELP);
    m_sdbSizer->AddButton(m_sdbSizerHelp);
    // Positions the four buttons in platform order, whatever the order of the AddButton calls; a
    // button added after this would not be placed.
    m_sdbSizer->Realize();
    bSizerButtons->Add(m_sdbSizer, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
    bSizerMain->Add(bSizerButtons, 0, wxEXPAND, 5);

    // Hands the whole sizer tree to the dialog, which deletes it. The size is not fitted to the
    // contents, as the notebook has no pages yet to measure.
    SetSizer(bSizerMain);
    Layout();
    Centre(wxBOTH);

    // No receiver is given, so the dialog itself gets the event; the buttons below must name it
    // explicitly. All five handlers are virtual, so overrides are reached through these base
    // names.
    Connect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgChartConfigurationBase::onInitDialog));
    m_buttonResetAll->Connect(wxEVT_COMMAND_BUTTON_CLICKED,
                              wxCommandEventHandler(FBDlgChartConfigurationBase::onResetAll), nullptr, this);
    // The route sits on the button and so runs before the handling in wxDialog. If the handler
    // skips the event, wxDialog then validates and transfers the data but stays open.
    m_sdbSizerApply->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDlgChartConfigurationBase::onApply),
                             nullptr, this);
    m_sdbSizerHelp->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDlgChartConfigurationBase::onHelp),
                            nullptr, this);
    // Closing depends on the handler: when it skips the event, wxDialog validates, transfers and
    // closes with wxID_OK. An override that does not skip must close the dialog itself.
    m_sdbSizerOK->Connect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDlgChartConfigurationBase::onOk),
                          nullptr, this);
}

FBDlgChartConfigurationBase::~FBDlgChartConfigurationBase()
{
    // Each call repeats the arguments of its Connect, since a route is found by comparing them. A
    // route added in the constructor needs its counterpart here.
    Disconnect(wxEVT_INIT_DIALOG, wxInitDialogEventHandler(FBDlgChartConfigurationBase::onInitDialog));
    m_buttonResetAll->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                                 wxCommandEventHandler(FBDlgChartConfigurationBase::onResetAll), nullptr, this);
    m_sdbSizerApply->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED,
                                wxCommandEventHandler(FBDlgChartConfigurationBase::onApply), nullptr, this);
    m_sdbSizerHelp->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDlgChartConfigurationBase::onHelp),
                               nullptr, this);
    m_sdbSizerOK->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(FBDlgChartConfigurationBase::onOk),
                             nullptr, this);
}

FBPanelChartConfigurationBase::FBPanelChartConfigurationBase(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Colors and styles")), wxVERTICAL);
    // The controls inside the frame are made children of the static box rather than of the panel,
    // as wxWidgets recommends for wxStaticBoxSizer. The other panels do the same.
    wxWindow* in = box->GetStaticBox();
    wxFlexGridSizer* g = grid(3);
    g->AddGrowableRow(0);
    addLabel(in, g, _("&Border style:"));
    m_penBorder = new wxPenPicker(in);
    g->Add(m_penBorder, 1, wxALL | wxEXPAND, 5);
    addLabel(in, g, _("B&order color:"));
    m_colourBorder = colourPicker(in);
    g->Add(m_colourBorder, 0, wxALL, 5);
    addLabel(in, g, _("&Background color:"));
    m_colourBackground = colourPicker(in);
    g->Add(m_colourBackground, 0, wxALL, 5);
    box->Add(g, 1, wxEXPAND | wxALL, 5);
    bSizerMain->Add(box, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();
    // Shrinks or grows the panel to the minimum its sizer needs, so its size reflects the contents
    // and not the size passed in.
    bSizerMain->Fit(this);
}

FBPanelPriceConfigurationBase::FBPanelPriceConfigurationBase(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);
    // Lays the contents out in a row, so a label and its control can go straight into the box
    // sizer without a grid.
    auto staticBox = [this](const wxString& title) {
        return new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, title), wxHORIZONTAL);
    };

    wxStaticBoxSizer* about = staticBox(_("Price Object Parameters"));
    about->Add(new wxStaticText(about->GetStaticBox(), wxID_ANY,
                                _("Price can be shown as candles, OHLC bar, or simply as a line.\nYou can change color of "
                                  "these objects as you want them to be shown on chart.\nYou can also specify the "
                                  "default width of each tick.")),
               0, wxALL, 5);
    bSizerMain->Add(about, 0, wxEXPAND | wxALL, 5);

    // Holds two boxes side by side in its first row. Both columns can grow, so the boxes share any
    // extra width.
    wxFlexGridSizer* rows = new wxFlexGridSizer(2, 2, 0, 0);
    rows->AddGrowableCol(0);
    rows->AddGrowableCol(1);

    wxStaticBoxSizer* tick = staticBox(_("Tick Width"));
    // The box sizer serves both as the source of the parent and as the sizer. The field that
    // follows accepts 1 to 100 and starts at 1.
    addLabel(tick->GetStaticBox(), tick, _("&Tick width:"));
    // GTK 3 draws its spin buttons beside the digits: 50 pixels leave the field no room.
    m_spinTickWidth = new wxSpinCtrl(tick->GetStaticBox(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxSP_ARROW_KEYS, 1, 100, 1);
    tick->Add(m_spinTickWidth, 0, wxALL, 5);
    rows->Add(tick, 1, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* line = staticBox(_("Line Color"));
    addLabel(line->GetStaticBox(), line, _("&Line color:"));
    m_colourLine = colourPicker(line->GetStaticBox());
    line->Add(m_colourLine, 0, wxALL, 5);
    rows->Add(line, 1, wxEXPAND | wxALL, 5);
    bSizerMain->Add(rows, 0, wxEXPAND, 5);

    // Adds one framed row with an up and a down picker and stores them through the reference
    // parameters, so the members passed in are set by the call. It captures locals of the
    // constructor by reference and must not outlive it.
    auto upDown = [&](const wxString& title, wxColourPickerCtrl*& up, wxColourPickerCtrl*& down) {
        wxStaticBoxSizer* box = staticBox(title);
        addLabel(box->GetStaticBox(), box, _("Price &up color:"));
        up = colourPicker(box->GetStaticBox());
        box->Add(up, 0, wxALL, 5);
        addLabel(box->GetStaticBox(), box, _("Price &down color:"));
        down = colourPicker(box->GetStaticBox());
        box->Add(down, 0, wxALL, 5);
        bSizerMain->Add(box, 0, wxEXPAND | wxALL, 5);
    };
    // The order of the calls is the order of the boxes from top to bottom, and also the tab order.
    upDown(_("Candle Color"), m_colourCandleUp, m_colourCandleDown);
    upDown(_("OHLC Bar Color"), m_colourBarUp, m_colourBarDown);
    upDown(_("Volume bar colors"), m_colourVolumeUp, m_colourVolumeDown);

    SetSizer(bSizerMain);
    Layout();
    bSizerMain->Fit(this);
}

FBPanelZoneConfigurationBase::FBPanelZoneConfigurationBase(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxHORIZONTAL);
    // The order must match the meaning of the indexes in m_zones: titles[1] heads the box whose
    // controls land in m_zones[1]. The loop bound has to equal the length of both arrays.
    const wxString titles[3] = {_("Main zone"), _("Volume zone"), _("Indicator zone")};
    for (int i = 0; i < 3; ++i) {
        wxStaticBoxSizer* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, titles[i]), wxVERTICAL);
        wxWindow* in = box->GetStaticBox();
        wxFlexGridSizer* g = grid(4);
        // A reference, so the assignments below fill the member and not a copy.
        ZoneControls& z = m_zones[i];
        addLabel(in, g, _("Title &font:"));
        z.font = new wxeFontPickerCtrl(in, pickerFont());
        g->Add(z.font, 1, wxALL | wxEXPAND, 5);
        addLabel(in, g, _("Title ali&gnment:"));
        // Has no entries yet; they must be added before an alignment can be selected.
        z.alignment = new wxChoice(in, wxID_ANY);
        g->Add(z.alignment, 1, wxALL | wxEXPAND, 5);
        // Fills the label cell of the third row, because the checkbox carries its own text. Cells
        // 0 to 3 are taken by font and alignment, the spacer is 4 and the checkbox 5, in the
        // control column. Without it the checkbox would slide into the label column and the
        // background label into the control column.
        g->AddSpacer(0);
        z.strip = new wxCheckBox(in, wxID_ANY, _("&Separate title bar."));
        g->Add(z.strip, 0, wxALL, 5);
        addLabel(in, g, _("Title &background color:"));
        z.background = colourPicker(in);
        g->Add(z.background, 0, wxALL, 5);
        box->Add(g, 1, wxEXPAND | wxALL, 5);
        // Equal proportions share the extra width evenly among the three zones.
        bSizerMain->Add(box, 1, wxEXPAND | wxALL, 5);
    }
    SetSizer(bSizerMain);
    Layout();
    bSizerMain->Fit(this);
}

FBPanelAxisConfigurationBase::FBPanelAxisConfigurationBase(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    wxBoxSizer* bSizerMain = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* axis = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Axis configuration")), wxVERTICAL);
    wxFlexGridSizer* g = grid(2);
    addLabel(axis->GetStaticBox(), g, _("Label &font:"));
    m_fontLabel = new wxeFontPickerCtrl(axis->GetStaticBox(), pickerFont());
    g->Add(m_fontLabel, 1, wxALL | wxEXPAND, 5);
    addLabel(axis->GetStaticBox(), g, _("&Tick color:"));
    m_colourTick = colourPicker(axis->GetStaticBox());
    g->Add(m_colourTick, 0, wxALL, 5);
    axis->Add(g, 1, wxEXPAND | wxALL, 5);
    bSizerMain->Add(axis, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* where = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Axis locations")), wxVERTICAL);
    // The position in this array is the index in m_checkAxis, so reordering the labels changes
    // which checkbox each index stands for.
    const wxString labels[5] = {_("Axis on &left"), _("Axis on &right"), _("Axis below chart"),
                                _("Axis below main zone"), _("Axis below all zones")};
    // Five checkboxes in 3 * 2 cells: left and right share the first row, below chart and below
    // main zone the second, and below all zones stands alone in the third.
    wxGridSizer* checks = new wxGridSizer(3, 2, 0, 0);
    for (int i = 0; i < 5; ++i) {
        m_checkAxis[i] = new wxCheckBox(where->GetStaticBox(), wxID_ANY, labels[i]);
        checks->Add(m_checkAxis[i], 0, wxALL, 5);
    }
    where->Add(checks, 1, wxEXPAND | wxALL, 5);
    bSizerMain->Add(where, 0, wxEXPAND | wxALL, 5);

    wxStaticBoxSizer* gridBox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Grid color and style")), wxVERTICAL);
    // A second grid is needed because each framed box lays out its own contents; columns are
    // aligned within a box, not across boxes.
    wxFlexGridSizer* g2 = grid(2);
    addLabel(gridBox->GetStaticBox(), g2, _("&Grid style:"));
    m_penGrid = new wxPenPicker(gridBox->GetStaticBox());
    g2->Add(m_penGrid, 1, wxALL | wxEXPAND, 5);
    addLabel(gridBox->GetStaticBox(), g2, _("Gr&id color:"));
    m_colourGrid = colourPicker(gridBox->GetStaticBox());
    g2->Add(m_colourGrid, 0, wxALL, 5);
    gridBox->Add(g2, 1, wxEXPAND | wxALL, 5);
    bSizerMain->Add(gridBox, 0, wxEXPAND | wxALL, 5);

    SetSizer(bSizerMain);
    Layout();
    bSizerMain->Fit(this);
}
