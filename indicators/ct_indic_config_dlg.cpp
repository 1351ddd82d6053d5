#include "ct_indic_config_dlg.h"

#include "ct_application.h"
#include "ct_help.h"
#include "ct_indic_graphics.h"
#include "ct_message_box.h"
#include "ct_window_placement.h"

#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>

namespace {

// The spin control reads its text on losing the focus, on Enter and before a step of its
// arrows, and writes its value, clamped into its range, back as text: "abc" or "1.5" would
// become a valid number before OK could see it. Each write is announced here first.
gboolean onSpinOutput(GtkSpinButton* button, gpointer page)
{
    static_cast<PanalIndicOptParamConfigurator*>(page)->noteSpinWriting(button);
    return FALSE;
}

} // namespace

// --- the parameters page

PanalIndicOptParamConfigurator::PanalIndicOptParamConfigurator(wxWindow* parent, CtIndicator* indicator)
    : FBPanalIndicOptParamConfiguratorBase(parent, wxID_ANY, wxDefaultPosition, wxSize(450, 300)),
      indicator(indicator)
{
    m_bitmap->SetBitmap(wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER));
    if (indicator)
        m_staticTextTitle->SetLabel(indicator->getDisplayText());
}

PanalIndicOptParamConfigurator::~PanalIndicOptParamConfigurator()
{
    // A focused spin control reads and writes its text once more as it is destroyed.
    for (const Row& row : rows)
        if (dynamic_cast<wxSpinCtrl*>(row.control))
            g_signal_handlers_disconnect_by_data(row.control->GetHandle(), this);
}

void PanalIndicOptParamConfigurator::addParameter(const TA_OptInputParameterInfo& info)
{
    addRow(CtParamRowSpec::fromInfo(info));
}

void PanalIndicOptParamConfigurator::addRow(const CtParamRowSpec& spec)
{
    Row row;
    row.spec = spec;
    m_gridParams->Add(new wxStaticText(this, wxID_ANY, spec.displayName, wxDefaultPosition, wxDefaultSize,
                                       wxALIGN_RIGHT),
                      0, wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
    switch (spec.kind) {
    case CtParamRowKind::eRealRange:
        row.control = new wxTextCtrl(this, wxID_ANY, wxString::Format("%lf", spec.defaultValue));
        break;
    case CtParamRowKind::eIntegerRange: {
        CtValue initial{};
        initial.type = eInt32;
        initial.value.i32 = int(spec.defaultValue);
        const std::pair<int, int> range = paramSpinRange(spec, initial);
        auto* spin = new wxSpinCtrl(this, wxID_ANY, wxString::Format("%.0lf", spec.defaultValue), wxDefaultPosition,
                                    wxDefaultSize, wxSP_ARROW_KEYS, range.first, range.second,
                                    int(spec.defaultValue));
        row.typed = spin->GetTextValue();
        const size_t index = rows.size();
        spin->Bind(wxEVT_TEXT, [this, index](wxCommandEvent& event) {
            noteSpinText(index, event.GetString());
            event.Skip();
        });
        // The toolkit's numeric mode drops every key but digits and the sign: "1.5" would turn
        // silently into 15. The row takes any text and says what is wrong with it.
        gtk_spin_button_set_numeric(GTK_SPIN_BUTTON(spin->GetHandle()), FALSE);
        g_signal_connect(spin->GetHandle(), "output", G_CALLBACK(onSpinOutput), this);
        row.control = spin;
        break;
    }
    case CtParamRowKind::eRealList:
    case CtParamRowKind::eIntegerList: {
        auto* choice = new wxChoice(this, wxID_ANY);
        for (const auto& entry : spec.entries)
            choice->Append(entry.first);
        row.control = choice;
        break;
    }
    case CtParamRowKind::eOther:
        row.control = new wxStaticText(this, wxID_ANY, wxEmptyString);
        break;
    }
    m_gridParams->Add(row.control, 1, wxALL | wxEXPAND, 5);
    rows.push_back(row);
    Layout();
    GetSizer()->SetSizeHints(this);
}

wxWindow* PanalIndicOptParamConfigurator::getControl(size_t row) const
{
    return row < rows.size() ? rows[row].control : nullptr;
}

wxString PanalIndicOptParamConfigurator::rowText(const Row& row) const
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(row.control))
        return text->GetValue();
    if (dynamic_cast<wxSpinCtrl*>(row.control))
        return row.typed;
    return wxEmptyString;
}

PanalIndicOptParamConfigurator::Row* PanalIndicOptParamConfigurator::spinRow(const void* widget)
{
    for (Row& row : rows)
        if (dynamic_cast<wxSpinCtrl*>(row.control) && row.control->GetHandle() == widget)
            return &row;
    return nullptr;
}

void PanalIndicOptParamConfigurator::noteSpinWriting(const void* widget)
{
    Row* row = spinRow(widget);
    if (!row)
        return;
    GtkSpinButton* button = GTK_SPIN_BUTTON(const_cast<void*>(widget));
    GtkAdjustment* adjustment = gtk_spin_button_get_adjustment(button);
    const double value = gtk_adjustment_get_value(adjustment);
    const wxString shows = wxString::Format("%.*f", int(gtk_spin_button_get_digits(button)), value);
    const char* text = gtk_entry_get_text(GTK_ENTRY(button));
    if (shows == wxString::FromUTF8(text))
        return;
    // The value is the control's reading of the text (its own parse, clamped; "nan" leaves the
    // value as it was): the text is about to be replaced by the number it was read as. Any
    // other value is a step of the arrows or the wheel, which is the user's.
    const double parsed = g_strtod(text, nullptr);
    const double read =
        std::isnan(parsed) ? value
                           : std::clamp(parsed, gtk_adjustment_get_lower(adjustment), gtk_adjustment_get_upper(adjustment));
    if (read == value)
        row->rewrite = shows;
}

void PanalIndicOptParamConfigurator::noteSpinText(size_t index, const wxString& text)
{
    if (index >= rows.size())
        return;
    Row& row = rows[index];
    const bool rewritten = !row.rewrite.empty() && text == row.rewrite;
    row.rewrite.clear();
    if (!rewritten)
        row.typed = text;
}

bool PanalIndicOptParamConfigurator::TransferDataToWindow()
{
    if (working.empty() && indicator)
        working = indicator->getOptParams();
    if (rows.size() != working.size())
        return true;
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        const CtValue& value = working[i].value;
        row.shown = paramRowText(row.spec, value);
        if (auto* text = dynamic_cast<wxTextCtrl*>(row.control)) {
            text->ChangeValue(row.shown);
        } else if (auto* spin = dynamic_cast<wxSpinCtrl*>(row.control)) {
            // The stored value as it is, even outside the bounds (a file may hold one); the
            // check on OK then says what is wrong with it.
            const std::pair<int, int> range = paramSpinRange(row.spec, value);
            spin->SetRange(range.first, range.second);
            spin->SetValue(int(valueToDouble(value)));
            row.typed = spin->GetTextValue();
        } else if (auto* choice = dynamic_cast<wxChoice*>(row.control)) {
            choice->SetSelection(paramRowEntry(row.spec, value));
        }
    }
    return true;
}

bool PanalIndicOptParamConfigurator::validate(Corv_vector<CtOptParam>* params)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        CtParamCheck check;
        if (auto* choice = dynamic_cast<wxChoice*>(row.control)) {
            check = checkParamChoice(row.spec, choice->GetSelection());
        } else {
            const CtValue current = i < working.size() ? working[i].value : CtValue{};
            check = checkParamText(row.spec, rowText(row), row.shown, current);
        }
        if (!check.ok) {
            ctMessageBox(check.message, CT_PRODUCT_TITLE, wxOK | wxICON_ERROR, this);
            row.control->SetFocus();
            if (auto* text = dynamic_cast<wxTextCtrl*>(row.control))
                text->SelectAll();
            else if (auto* spin = dynamic_cast<wxSpinCtrl*>(row.control)) {
                // The control shows the bound it clamped the typed number to; from now on the
                // row stands for what it shows, or a second OK would refuse a valid value.
                spin->SetValue(spin->GetValue());
                row.typed = spin->GetTextValue();
                spin->SetSelection(-1, -1);
            }
            return false;
        }
        if (params && i < params->size())
            (*params)[i].value = check.value;
    }
    return true;
}

bool PanalIndicOptParamConfigurator::TransferDataFromWindow()
{
    if (!indicator)
        return false;
    Corv_vector<CtOptParam> params = indicator->getOptParams();
    if (!validate(&params))
        return false;
    for (size_t i = 0; i < params.size(); ++i)
        indicator->setOptParam(unsigned(i), params[i].value);
    // What is stored is what the rows now stand for.
    working = params;
    return true;
}

void PanalIndicOptParamConfigurator::resetParameters()
{
    if (!indicator)
        return;
    working = indicator->getOptParamInfos();
    TransferDataToWindow();
}

// --- the dialog

DlgIndicConfig::DlgIndicConfig(CtIndicator* indicator, int flags, wxWindow* parent)
    : FBDlgIndicConfigBase(parent, wxID_ANY, _("Indicator Configuration"), wxDefaultPosition, wxSize(465, 359)),
      indicator(indicator)
{
    if ((flags & 1) && indicator && !indicator->getOptParams().empty()) {
        paramsPage = new PanalIndicOptParamConfigurator(m_notebook, indicator);
        m_notebook->AddPage(paramsPage, _("Parameters"));
    }
    if ((flags & 2) && indicator) {
        graphicsPage = new PanelIndicGraphicsConfigurator(m_notebook, indicator);
        m_notebook->AddPage(graphicsPage, _("Graphics"));
    }
    if (indicator)
        SetTitle(wxString(indicator->getName()));
    Centre();
}

int DlgIndicConfig::ShowModal()
{
    if (!paramsPage && !graphicsPage)
        return wxID_OK;
    // The rows are added after construction: sized to them and to what the pages show (the
    // graphics list widens its columns to its texts), and centred before it is shown.
    if (paramsPage)
        paramsPage->TransferDataToWindow();
    if (graphicsPage)
        graphicsPage->TransferDataToWindow();
    Fit();
    ctCentreOnParent(*this);
    return FBDlgIndicConfigBase::ShowModal();
}

void DlgIndicConfig::onInitDialog(wxInitDialogEvent&)
{
    if (paramsPage)
        paramsPage->TransferDataToWindow();
    if (graphicsPage)
        graphicsPage->TransferDataToWindow();
    Fit();
    Layout();
}

void DlgIndicConfig::onPageChanged(wxNotebookEvent& event)
{
    Fit();
    Layout();
    event.Skip();
}

void DlgIndicConfig::onPageChanging(wxNotebookEvent& event)
{
    if (!paramsPage || event.GetOldSelection() != 0)
        return;
    if (!paramsPage->validate(nullptr)) {
        event.Veto();
        return;
    }
    paramsPage->TransferDataFromWindow();
    // The descriptions on the graphics page name the new parameters.
    if (graphicsPage)
        graphicsPage->TransferDataToWindow();
}

void DlgIndicConfig::onReset(wxCommandEvent&)
{
    wxWindow* page = m_notebook->GetCurrentPage();
    if (page && page == paramsPage) {
        if (ctMessageBox(_("Are you sure you want to reset indicator parameters?"), CT_PRODUCT_TITLE,
                         wxYES_NO | wxICON_QUESTION, this) == wxYES)
            paramsPage->resetParameters();
    } else if (page && page == graphicsPage) {
        if (ctMessageBox(_("Are you sure you want to reset indicator graphics?"), CT_PRODUCT_TITLE,
                         wxYES_NO | wxICON_QUESTION, this) == wxYES)
            graphicsPage->resetGraphics();
    }
}

void DlgIndicConfig::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp("topics/indicators.htm#config_indic");
}

void DlgIndicConfig::onOK(wxCommandEvent&)
{
    if (paramsPage && !paramsPage->TransferDataFromWindow())
        return;
    if (graphicsPage && !graphicsPage->TransferDataFromWindow())
        return;
    EndModal(wxID_OK);
}

bool configureIndicator(CtIndicator* indicator, const std::vector<CtParamRowSpec>& rows, int flags)
{
    if (!indicator)
        return false;
    if (indicator->getOptParams().empty() && indicator->getOutputNames().empty())
        return true;
    // The caller holds the indicator: the dialog's drawables bind to it and release it again.
    CtApplication* app = CtApplication::getApp();
    DlgIndicConfig dlg(indicator, flags, app ? app->topWindow() : nullptr);
    if (PanalIndicOptParamConfigurator* page = dlg.getParamsPage())
        for (const CtParamRowSpec& row : rows)
            page->addRow(row);
    if (dlg.getParamsPage() || dlg.getGraphicsPage()) {
        if (dlg.ShowModal() != wxID_OK)
            return false;
    }
    if ((flags & 2) && dlg.getGraphicsPage())
        indicator->setDrawables(dlg.getGraphicsPage()->getDrawables());
    return true;
}
