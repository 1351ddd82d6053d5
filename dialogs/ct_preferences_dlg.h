// The preferences dialog: the defaults of new charts (price style, zone heights, default
// template), read from the preference globals and written back on OK.
#pragma once

#include "ct_defs.h"
#include "forms/fb_preferences_dlg.h"

class wxNotebook;

/// The "Chart" page.
class CT_API CtChartPrefPanel : public FBChartPrefPanel {
public:
    /// Shows the information icon and the current preference globals.
    explicit CtChartPrefPanel(wxNotebook* parent);

    /// Checks the page in order (the first failure is shown, its control focused, nothing
    /// written); when all pass, writes the globals and settles the default template.
    bool Validate() override;

    wxRadioButton* candleRadio() const { return m_radioCandle; }
    wxRadioButton* barRadio() const { return m_radioBar; }
    wxRadioButton* lineRadio() const { return m_radioLine; }
    wxSpinCtrl* priceZoneSpin() const { return m_spinPriceZone; }
    wxSpinCtrl* volumeZoneSpin() const { return m_spinVolumeZone; }
    wxSpinCtrl* indicatorZoneSpin() const { return m_spinIndicatorZone; }
    wxTextCtrl* templateText() const { return m_textTemplate; }
    wxButton* browseButton() const { return m_buttonBrowse; }

protected:
    void onBrowse(wxCommandEvent& event) override;

private:
    void refuse(const wxString& message, wxWindow* focus);

    bool styleUnset = false;
};

/// "Tavelor Preferences".
class CT_API CtPreferencesDlg : public FBPreferencesDlg {
public:
    explicit CtPreferencesDlg(wxWindow* parent);

    /// The chart page's check; brings that page to the front when it fails.
    bool Validate() override;
    CtChartPrefPanel* chartPage() const { return chart; }

protected:
    void onHelp(wxCommandEvent& event) override;
    void onOk(wxCommandEvent& event) override;

private:
    CtChartPrefPanel* chart;
};
