// The main window's five dockable toolbars and the handler of the zoom commands.
#pragma once

#include "ct_defs.h"

#include <wx/aui/auibar.h>
#include <wx/event.h>

class CtChart;
class wxMDIParentFrame;

/// New, Open and Save.
class CT_API TbChartGeneral : public wxAuiToolBar {
public:
    TbChartGeneral(wxWindow* parent, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

private:
    void onUpdateSave(wxUpdateUIEvent& event);
};

/// The price styles, log scale and volume bars of the active chart.
class CT_API TbChartOptions : public wxAuiToolBar {
public:
    TbChartOptions(wxWindow* parent, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

private:
    void onUpdateTool(wxUpdateUIEvent& event);
};

/// The five periodicities; their states come from the main window and the active chart frame.
class CT_API TbPeriodicity : public wxAuiToolBar {
public:
    TbPeriodicity(wxWindow* parent, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
};

/// Zoom out, zoom in and the drop-down of the zoom presets.
class CT_API TbZoomHorz : public wxAuiToolBar {
public:
    TbZoomHorz(wxWindow* parent, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    /// The presets offered by the drop-down: Normal, Maximum Zoom Out, Maximum Zoom In, a separator.
    static wxMenu* buildZoomMenu();

private:
    void onZoomDropDown(wxAuiToolBarEvent& event);
    wxDECLARE_EVENT_TABLE();
};

/// Indicators, templates, copy and export of the active chart.
class CT_API TbChartOperations : public wxAuiToolBar {
public:
    TbChartOperations(wxWindow* parent, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize);

private:
    void onUpdateTool(wxUpdateUIEvent& event);
};

/// Carries out the zoom commands for the active chart; pushed on the main window.
class CT_API CtChartZoomEvtHandler : public wxEvtHandler {
public:
    /// Serves the active chart of mainWindow.
    explicit CtChartZoomEvtHandler(wxMDIParentFrame* mainWindow);

    /// Applies a zoom code of CtChart::setZoomWidth to the active chart and repaints it.
    void zoomActiveChart(unsigned code);

private:
    CtChart* activeChart() const;
    void onZoomPreset(wxCommandEvent& event);
    void onZoomOut(wxCommandEvent& event);
    void onZoomIn(wxCommandEvent& event);
    void onUpdateZoomOut(wxUpdateUIEvent& event);
    void onUpdateZoomIn(wxUpdateUIEvent& event);

    wxMDIParentFrame* mainWindow;
    wxDECLARE_EVENT_TABLE();
};
