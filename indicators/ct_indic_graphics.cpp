#include "ct_indic_graphics.h"

#include "ct_application.h"
#include "ct_indic_series_selector.h"
#include "ct_message_box.h"
#include "ct_window_placement.h"

#include <wx/artprov.h>
#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace {

const int kFirstAddMenuId = 6000;

void showError(const wxString& text, wxWindow* parent)
{
    ctMessageBox(text, CT_PRODUCT_TITLE, wxOK | wxICON_ERROR, parent);
}

wxBitmap headerBitmap()
{
    return wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER);
}

// Grows the dialog that holds the page so that everything fits and nothing shrinks.
void growToFit(wxWindow* page)
{
    page->Layout();
    wxWindow* top = wxGetTopLevelParent(page);
    if (!top || top == page)
        return;
    top->Layout();
    const wxSize now = top->GetSize();
    const wxSize best = top->GetBestSize();
    top->SetSize(wxSize(std::max(now.x, best.x), std::max(now.y, best.y)));
    top->Layout();
}

} // namespace

// --- the graphics page

PanelIndicGraphicsConfigurator::PanelIndicGraphicsConfigurator(wxWindow* parent, CtIndicator* indicator)
    : FBPanelIndicGraphicsConfiguratorBase(parent, wxID_ANY, wxDefaultPosition, wxSize(450, 300)),
      indicator(indicator), list(indicator)
{
    m_bitmap->SetBitmap(headerBitmap());
    if (indicator)
        m_staticTextTitle->SetLabel(indicator->getDisplayText());
    const int w = std::max(m_listObjects->GetClientSize().GetWidth(), 300);
    m_listObjects->InsertColumn(0, _("Object"), wxLIST_FORMAT_LEFT, w / 4);
    m_listObjects->InsertColumn(1, _("Description"), wxLIST_FORMAT_LEFT, w / 2);
    enableButtons(-1);
}

bool PanelIndicGraphicsConfigurator::TransferDataToWindow()
{
    m_listObjects->DeleteAllItems();
    enableButtons(-1);
    if (list.size() == 0)
        return false;
    for (size_t i = 0; i < list.size(); ++i)
        setRow(long(i), *list.at(long(i)), true);
    selectRow(0);
    return true;
}

void PanelIndicGraphicsConfigurator::resetGraphics()
{
    list.reset();
    TransferDataToWindow();
}

void PanelIndicGraphicsConfigurator::setRow(long row, const CtDrawable& drawable, bool insert)
{
    if (insert)
        m_listObjects->InsertItem(row, drawable.getDisplayText());
    else
        m_listObjects->SetItem(row, 0, drawable.getDisplayText());
    m_listObjects->SetItem(row, 1, describeDrawable(drawable));
    ctWidenColumnsToTexts(*m_listObjects);
}

void PanelIndicGraphicsConfigurator::selectRow(long row)
{
    if (row < 0 || row >= m_listObjects->GetItemCount())
        return;
    m_listObjects->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_listObjects->EnsureVisible(row);
    // The generic list does not always report a selection it was given by the program.
    enableButtons(row);
}

long PanelIndicGraphicsConfigurator::selectedRow() const
{
    return m_listObjects->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void PanelIndicGraphicsConfigurator::enableButtons(long selected)
{
    const CtDrawableButtons b = CtDrawableList::buttonsFor(selected, list.size());
    m_buttonModify->Enable(b.modify);
    m_buttonRemove->Enable(b.remove);
    m_buttonMoveUp->Enable(b.moveUp);
    m_buttonMoveDown->Enable(b.moveDown);
}

void PanelIndicGraphicsConfigurator::onInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
}

void PanelIndicGraphicsConfigurator::onItemSelected(wxListEvent& event)
{
    enableButtons(event.GetIndex());
}

void PanelIndicGraphicsConfigurator::onItemDeselected(wxListEvent&)
{
    enableButtons(-1);
}

void PanelIndicGraphicsConfigurator::onListKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE) {
        wxCommandEvent remove(wxEVT_BUTTON, m_buttonRemove->GetId());
        onRemove(remove);
    }
    event.Skip();
}

void PanelIndicGraphicsConfigurator::onAdd(wxCommandEvent&)
{
    if (!indicator)
        return;
    wxMenu menu;
    addMenuKinds.clear();
    int id = kFirstAddMenuId;
    for (const CtAddableDrawable& kind : addableDrawables(*indicator)) {
        menu.Append(id, kind.label);
        addMenuKinds[id++] = kind.name;
    }
    if (addMenuKinds.empty())
        return;
    menu.Bind(wxEVT_MENU, &PanelIndicGraphicsConfigurator::onAddMenu, this);
    const wxRect button = m_buttonAdd->GetRect();
    PopupMenu(&menu, wxPoint(button.GetLeft(), button.GetBottom()));
    addMenuKinds.clear();
}

void PanelIndicGraphicsConfigurator::onAddMenu(wxCommandEvent& event)
{
    auto it = addMenuKinds.find(event.GetId());
    if (it != addMenuKinds.end())
        addDrawable(it->second);
}

void PanelIndicGraphicsConfigurator::addDrawable(const CtAtom& kind)
{
    CtObjectSmartPtr<CtDrawable> drawable(newBoundDrawable(kind, indicator));
    if (!drawable)
        return;
    DlgGraphicConfigurator dlg(drawable.get(), indicator, this);
    if (dlg.ShowModal() != wxID_OK)
        return;
    const long row = list.append(drawable.get());
    setRow(row, *drawable, true);
    selectRow(row);
}

void PanelIndicGraphicsConfigurator::onModify(wxCommandEvent&)
{
    const long row = selectedRow();
    CtObjectSmartPtr<CtDrawable> drawable(list.at(row));
    if (!drawable)
        return;
    DlgGraphicConfigurator dlg(drawable.get(), indicator, this);
    if (dlg.ShowModal() == wxID_OK)
        setRow(row, *drawable, false);
}

void PanelIndicGraphicsConfigurator::onRemove(wxCommandEvent&)
{
    const long row = selectedRow();
    const long next = list.remove(row);
    if (next < 0)
        return;
    m_listObjects->DeleteItem(row);
    selectRow(next);
}

void PanelIndicGraphicsConfigurator::onMoveUp(wxCommandEvent&)
{
    const long row = selectedRow();
    const long moved = list.moveUp(row);
    if (moved < 0)
        return;
    m_listObjects->DeleteItem(row);
    setRow(moved, *list.at(moved), true);
    selectRow(moved);
}

void PanelIndicGraphicsConfigurator::onMoveDown(wxCommandEvent&)
{
    const long row = selectedRow();
    const long moved = list.moveDown(row);
    if (moved < 0)
        return;
    m_listObjects->DeleteItem(row);
    setRow(moved, *list.at(moved), true);
    selectRow(moved);
}

// --- the drawable dialog

DlgGraphicConfigurator::DlgGraphicConfigurator(CtDrawable* drawable, CtIndicator* indicator, wxWindow* parent)
    : FBDlgGraphicConfiguratorBase(parent, wxID_ANY, _("Configure %s"), wxDefaultPosition, wxSize(300, 242))
{
    m_notebook->AddPage(new PanelGraphicObjConfigurator(m_notebook, drawable, indicator),
                        drawable->getDisplayText());
    m_notebook->AddPage(new PanelColorSchemeConfigurator(m_notebook, drawable, indicator), _("Color Scheme"));
    Fit();
    Layout();
    ctCentreOnParent(*this);
    SetTitle(wxString::Format(_("Configure %s"), drawable->getDisplayText()));
}

void DlgGraphicConfigurator::onOK(wxCommandEvent&)
{
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i)
        if (!m_notebook->GetPage(i)->Validate())
            return;
    EndModal(wxID_OK);
}

// --- the series-parameter page

PanelGraphicObjConfigurator::PanelGraphicObjConfigurator(wxWindow* parent, CtDrawable* drawable,
                                                         CtIndicator* indicator)
    : FBPanelGraphicObjConfiguratorBase(parent, wxID_ANY, wxDefaultPosition, wxSize(300, 250)), drawable(drawable),
      indicator(indicator)
{
    m_bitmap->SetBitmap(headerBitmap());
    m_staticTextTitle->SetLabel(wxString::Format(_("Configurate data parameters of %s."), drawable->getDisplayText()));
    for (const CtDataInfo& p : drawable->getParamInfos()) {
        if (unsigned(p.kindMask) < unsigned(eIndicatorOutput))
            continue;
        Row row;
        row.key = p.key;
        row.displayName = p.displayName;
        m_gridParams->Add(new wxStaticText(this, wxID_ANY, p.displayName), 0,
                          wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
        if (p.kindMask == eIndicatorOutput) {
            row.selector = new CtIndicSeriesSelector(this);
            row.selector->addIndicator(indicator);
            row.selector->selectSeries(drawable->getSeries(p.key));
            m_gridParams->Add(row.selector, 1, wxALL | wxEXPAND, 5);
        } else {
            row.text = new wxTextCtrl(this, wxID_ANY, wxString::Format("%.2lf", drawable->getSeries(p.key).value));
            m_gridParams->Add(row.text, 1, wxALL | wxEXPAND, 5);
        }
        rows.push_back(row);
    }
    Layout();
    GetSizer()->SetSizeHints(this);
}

bool PanelGraphicObjConfigurator::Validate()
{
    std::vector<double> constants(rows.size(), 0.0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (row.selector && row.selector->getSelectedSeries().isInvalid()) {
            row.selector->SetFocus();
            showError(wxString::Format("%s:%s", row.displayName, _("No data source is selected.")), this);
            return false;
        }
        if (row.text && !wxString(row.text->GetValue()).Trim(true).Trim(false).ToDouble(&constants[i])) {
            row.text->SetFocus();
            showError(wxString::Format("%s:%s", row.displayName, _("Value can only be a number.")), this);
            return false;
        }
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].selector)
            drawable->setSeries(rows[i].key, rows[i].selector->getSelectedSeries());
        else
            drawable->setSeries(rows[i].key, CtSeriesId(eConstant, nullptr, -1, constants[i]));
    }
    return true;
}

// --- the colour-scheme page

PanelColorSchemeConfigurator::PanelColorSchemeConfigurator(wxWindow* parent, CtDrawable* drawable,
                                                           CtIndicator* indicator)
    : FBPanelColorSchemeConfiguratorBase(parent, wxID_ANY, wxDefaultPosition, wxSize(300, 272)), drawable(drawable),
      indicator(indicator)
{
    m_bitmap->SetBitmap(headerBitmap());
    m_staticTextTitle->SetLabel(wxString::Format(_("Configure color scheme of %s."), drawable->getDisplayText()));
    CtColorSchemeRepository* repository = CtColorSchemeRepository::instance();
    for (const CtAtom& name : repository->getObjNames()) {
        const CtColorScheme* prototype = repository->getObj(name);
        if (!prototype)
            continue;
        m_choiceScheme->Append(prototype->getDisplayText());
        schemeNames.push_back(name);
    }
    if (const CtColorScheme* own = drawable->getColorScheme(false)) {
        for (size_t i = 0; i < schemeNames.size(); ++i) {
            if (unsigned(schemeNames[i]) == unsigned(own->getName())) {
                m_choiceScheme->SetSelection(int(i));
                buildRows();
                break;
            }
        }
    }
    Layout();
}

void PanelColorSchemeConfigurator::onSchemeChoice(wxCommandEvent&)
{
    buildRows();
}

void PanelColorSchemeConfigurator::buildRows()
{
    const int selection = m_choiceScheme->GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    m_sizerRows->Clear(true);
    paramRows.clear();
    colourRows.clear();
    grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(1);
    m_sizerRows->Add(grid, 0, wxEXPAND, 0);

    const CtAtom name = schemeNames[size_t(selection)];
    CtObjectSmartPtr<CtColorScheme> scheme(drawable->getColorScheme(false));
    if (!scheme || unsigned(scheme->getName()) != unsigned(name)) {
        const CtColorScheme* prototype = CtColorSchemeRepository::instance()->getObj(name);
        scheme = prototype ? prototype->clone() : nullptr;
    }
    if (!scheme)
        return;
    for (const CtDataInfo& p : scheme->getParamInfos()) {
        if (unsigned(p.kindMask) < unsigned(eIndicatorOutput))
            continue;
        grid->Add(new wxStaticText(this, wxID_ANY, p.displayName), 0, wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL,
                  5);
        ParamRow row{p.key, p.displayName, new CtIndicSeriesSelector(this)};
        row.selector->addIndicator(indicator.get());
        row.selector->selectSeries(scheme->getSeries(p.key));
        grid->Add(row.selector, 1, wxALL | wxEXPAND, 5);
        paramRows.push_back(row);
    }
    for (const CtColorInfo& c : scheme->getColorInfos()) {
        grid->Add(new wxStaticText(this, wxID_ANY, c.label), 0, wxALL | wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
        ColourRow row{c.key, new wxColourPickerCtrl(this, wxID_ANY, c.colour)};
        grid->Add(row.picker, 1, wxALL | wxEXPAND, 5);
        colourRows.push_back(row);
    }
    GetSizer()->SetSizeHints(this);
    growToFit(this);
}

bool PanelColorSchemeConfigurator::Validate()
{
    const int selection = m_choiceScheme->GetSelection();
    if (selection == wxNOT_FOUND) {
        showError(_("No Color Scheme selected."), this);
        return false;
    }
    const CtColorScheme* prototype = CtColorSchemeRepository::instance()->getObj(schemeNames[size_t(selection)]);
    if (!prototype)
        return false;
    CtObjectSmartPtr<CtColorScheme> scheme(prototype->clone());
    for (const ParamRow& row : paramRows) {
        const CtSeriesId id = row.selector->getSelectedSeries();
        if (id.isInvalid()) {
            if (auto* book = dynamic_cast<wxNotebook*>(GetParent())) {
                const int page = book->FindPage(this);
                if (page != wxNOT_FOUND)
                    book->SetSelection(size_t(page));
            }
            row.selector->SetFocus();
            showError(wxString::Format("%s:%s", row.displayName, _("No data source is selected.")), this);
            return false;
        }
        scheme->setSeries(row.key, id);
    }
    for (const ColourRow& row : colourRows)
        scheme->setColor(row.key, row.picker->GetColour());
    drawable->setColorScheme(scheme.get());
    return true;
}
