// The indicator configuration dialog with its "Parameters" page; the "Graphics" page is in
// ct_indic_graphics.h.
#pragma once

#include "ct_defs.h"
#include "ct_indicator.h"
#include "ct_param_row.h"
#include "forms/fb_indic_config_dlg.h"

#include <vector>

class PanelIndicGraphicsConfigurator;
class wxTextCtrl;
class wxSpinCtrl;
class wxChoice;

/// The "Parameters" page: one control per optional input of the indicator.
class CT_API PanalIndicOptParamConfigurator : public FBPanalIndicOptParamConfiguratorBase {
public:
    PanalIndicOptParamConfigurator(wxWindow* parent, CtIndicator* indicator);
    /// Stops listening to the spin controls, which outlive the rows while they are destroyed.
    ~PanalIndicOptParamConfigurator() override;

    /// Appends the row of the next optional input.
    void addParameter(const TA_OptInputParameterInfo& info);
    /// Appends a row of that description (addParameter's work).
    void addRow(const CtParamRowSpec& spec);

    /// Shows the working copy (taken from the indicator the first time).
    bool TransferDataToWindow() override;
    /// Validates into a copy of the indicator's parameters and stores them in the indicator.
    bool TransferDataFromWindow() override;
    /// Checks every row into params (when given); the first bad row is reported and focused.
    bool validate(Corv_vector<CtOptParam>* params);
    /// The working copy becomes the indicator's defaults, shown; the indicator is left alone.
    void resetParameters();

    /// The control of row i (a wxTextCtrl, wxSpinCtrl or wxChoice), or null.
    wxWindow* getControl(size_t row) const;
    size_t numRows() const { return rows.size(); }
    const Corv_vector<CtOptParam>& getWorkingCopy() const { return working; }

    /// The toolkit's spin control (by its widget) is about to write its value as its text.
    void noteSpinWriting(const void* widget);

private:
    struct Row {
        CtParamRowSpec spec;
        wxWindow* control = nullptr;
        /// The text the row was last given; equal text means the user left the row alone.
        wxString shown;
        /// What the user left in a spin control: the control replaces what was typed by a
        /// number within its range when it loses the focus, before OK can read it.
        wxString typed;
        /// The text the control is about to write in place of the user's, while it is pending.
        wxString rewrite;
    };
    wxString rowText(const Row& row) const;
    Row* spinRow(const void* widget);
    void noteSpinText(size_t row, const wxString& text);

    CtIndicator* indicator;
    Corv_vector<CtOptParam> working;
    std::vector<Row> rows;
};

/// "Indicator Configuration": the indicator's parameters (flag 1) and graphics (flag 2) pages.
class CT_API DlgIndicConfig : public FBDlgIndicConfigBase {
public:
    DlgIndicConfig(CtIndicator* indicator, int flags, wxWindow* parent);

    /// OK at once without any page; else the modal loop.
    int ShowModal() override;

    PanalIndicOptParamConfigurator* getParamsPage() const { return paramsPage; }
    PanelIndicGraphicsConfigurator* getGraphicsPage() const { return graphicsPage; }
    wxNotebook* getNotebook() const { return m_notebook; }

    void onInitDialog(wxInitDialogEvent& event) override;
    void onPageChanged(wxNotebookEvent& event) override;
    void onPageChanging(wxNotebookEvent& event) override;
    void onReset(wxCommandEvent& event) override;
    void onHelp(wxCommandEvent& event) override;
    void onOK(wxCommandEvent& event) override;

private:
    CtIndicator* indicator;
    PanalIndicOptParamConfigurator* paramsPage = nullptr;
    PanelIndicGraphicsConfigurator* graphicsPage = nullptr;
};

/// What configure does for an indicator of the catalog: the dialog with a row per optional
/// input, shown modally; on OK the edited drawables are stored (flag 2). True when accepted.
CT_API bool configureIndicator(CtIndicator* indicator, const std::vector<CtParamRowSpec>& rows, int flags);
