// Forms of the chart configuration dialog and of its four pages: controls, layout and event
// routing only.
#pragma once

#include "ct_defs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

class wxPenPicker;
class wxeFontPickerCtrl;

class CT_API FBDlgChartConfigurationBase : public wxDialog {
public:
    FBDlgChartConfigurationBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& title = wxEmptyString,
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(-1, 419),
                                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    ~FBDlgChartConfigurationBase() override;

protected:
    wxNotebook* m_notebook;
    wxCheckBox* m_checkSave;
    wxButton* m_buttonResetAll;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerApply;
    wxButton* m_sdbSizerCancel;
    wxButton* m_sdbSizerHelp;

    virtual void onInitDialog(wxInitDialogEvent& event) { event.Skip(); }
    virtual void onResetAll(wxCommandEvent& event) { event.Skip(); }
    virtual void onApply(wxCommandEvent& event) { event.Skip(); }
    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void onOk(wxCommandEvent& event) { event.Skip(); }
};

/// "General": border pen and colour, background colour.
class CT_API FBPanelChartConfigurationBase : public wxPanel {
public:
    FBPanelChartConfigurationBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    wxPenPicker* m_penBorder;
    wxColourPickerCtrl* m_colourBorder;
    wxColourPickerCtrl* m_colourBackground;
};

/// "Price and Volume": tick width and the colours of line, candles, bars and volume bars.
class CT_API FBPanelPriceConfigurationBase : public wxPanel {
public:
    FBPanelPriceConfigurationBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    wxSpinCtrl* m_spinTickWidth;
    wxColourPickerCtrl* m_colourLine;
    wxColourPickerCtrl* m_colourCandleUp;
    wxColourPickerCtrl* m_colourCandleDown;
    wxColourPickerCtrl* m_colourBarUp;
    wxColourPickerCtrl* m_colourBarDown;
    wxColourPickerCtrl* m_colourVolumeUp;
    wxColourPickerCtrl* m_colourVolumeDown;
};

/// "Zone Titles": font, alignment, strip and background of the main, volume and indicator zones.
class CT_API FBPanelZoneConfigurationBase : public wxPanel {
public:
    FBPanelZoneConfigurationBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    /// The controls of one zone's box; index 0 main, 1 volume, 2 indicator zones.
    struct ZoneControls {
        wxeFontPickerCtrl* font;
        wxChoice* alignment;
        wxCheckBox* strip;
        wxColourPickerCtrl* background;
    };
    ZoneControls m_zones[3];
};

/// "Axis and Grid": label font and colour, tick colour, axis locations, grid pen and colour.
class CT_API FBPanelAxisConfigurationBase : public wxPanel {
public:
    FBPanelAxisConfigurationBase(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

protected:
    wxeFontPickerCtrl* m_fontLabel;
    wxColourPickerCtrl* m_colourTick;
    /// "Axis on left", "on right", "below chart", "below main zone", "below all zones".
    wxCheckBox* m_checkAxis[5];
    wxPenPicker* m_penGrid;
    wxColourPickerCtrl* m_colourGrid;
};
