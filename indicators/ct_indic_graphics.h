// The graphics page of the indicator configuration and the dialog that configures one drawable:
// its series parameters and its colour scheme.
#pragma once

#include "ct_color_scheme.h"
#include "ct_defs.h"
#include "ct_drawable_list.h"
#include "ct_indicator.h"
#include "forms/fb_indic_graphics.h"

#include <map>
#include <vector>

class CtIndicSeriesSelector;
class wxColourPickerCtrl;
class wxTextCtrl;

/// The "Graphics" page: the indicator's drawables, with Add, Modify, Remove and reordering.
class CT_API PanelIndicGraphicsConfigurator : public FBPanelIndicGraphicsConfiguratorBase {
public:
    /// The page over a copy of the indicator's drawables (its defaults when it has none).
    PanelIndicGraphicsConfigurator(wxWindow* parent, CtIndicator* indicator);

    /// Fills the list (emptied first) and selects row 0; false for an empty working list.
    bool TransferDataToWindow() override;
    /// The indicator's default drawables in place of the working list, shown.
    void resetGraphics();
    /// The list being edited, handed to the indicator when the configuration is accepted.
    const CtDrawableVector& getDrawables() const { return list.items(); }

    /// The list control (tests read it).
    wxListCtrl* getList() const { return m_listObjects; }
    /// Selects and focuses a row, as a click would.
    void selectRow(long row);
    /// The selected row, or -1.
    long selectedRow() const;
    /// Adds a drawable of that registered kind as the Add menu does, after its dialog.
    void addDrawable(const CtAtom& kind);

    void onInitDialog(wxInitDialogEvent& event) override;
    void onItemSelected(wxListEvent& event) override;
    void onItemDeselected(wxListEvent& event) override;
    void onListKeyDown(wxKeyEvent& event) override;
    void onAdd(wxCommandEvent& event) override;
    void onModify(wxCommandEvent& event) override;
    void onRemove(wxCommandEvent& event) override;
    void onMoveUp(wxCommandEvent& event) override;
    void onMoveDown(wxCommandEvent& event) override;

private:
    void setRow(long row, const CtDrawable& drawable, bool insert);
    void enableButtons(long selected);
    void onAddMenu(wxCommandEvent& event);

    CtIndicator* indicator;
    CtDrawableList list;
    std::map<int, CtAtom> addMenuKinds;
};

/// "Configure %s": the series parameters and the colour scheme of one drawable.
class CT_API DlgGraphicConfigurator : public FBDlgGraphicConfiguratorBase {
public:
    DlgGraphicConfigurator(CtDrawable* drawable, CtIndicator* indicator, wxWindow* parent);

    /// Every page validates in order; all valid ends the dialog with OK.
    void onOK(wxCommandEvent& event) override;
    wxNotebook* getNotebook() const { return m_notebook; }
};

/// The page of a drawable's series parameters: an output per output parameter, a number per constant.
class CT_API PanelGraphicObjConfigurator : public FBPanelGraphicObjConfiguratorBase {
public:
    PanelGraphicObjConfigurator(wxWindow* parent, CtDrawable* drawable, CtIndicator* indicator);

    /// Checks every row, then binds them on the drawable; false (with a message) at the first bad row.
    bool Validate() override;

private:
    struct Row {
        CtAtom key;
        wxString displayName;
        CtIndicSeriesSelector* selector = nullptr;
        wxTextCtrl* text = nullptr;
    };
    CtObjectSmartPtr<CtDrawable> drawable;
    CtObjectSmartPtr<CtIndicator> indicator;
    std::vector<Row> rows;
};

/// The page of a drawable's colour scheme: the kind, its series parameters and its colours.
class CT_API PanelColorSchemeConfigurator : public FBPanelColorSchemeConfiguratorBase {
public:
    PanelColorSchemeConfigurator(wxWindow* parent, CtDrawable* drawable, CtIndicator* indicator);

    /// A new scheme of the chosen kind, bound and coloured from the rows, for the drawable.
    bool Validate() override;
    void onSchemeChoice(wxCommandEvent& event) override;
    wxChoice* getSchemeChoice() const { return m_choiceScheme; }

private:
    void buildRows();

    struct ParamRow {
        CtAtom key;
        wxString displayName;
        CtIndicSeriesSelector* selector = nullptr;
    };
    struct ColourRow {
        CtAtom key;
        wxColourPickerCtrl* picker = nullptr;
    };
    CtObjectSmartPtr<CtDrawable> drawable;
    CtObjectSmartPtr<CtIndicator> indicator;
    /// The scheme name at each position of the choice.
    std::vector<CtAtom> schemeNames;
    std::vector<ParamRow> paramRows;
    std::vector<ColourRow> colourRows;
    wxFlexGridSizer* grid = nullptr;
};
