// Form of a chart frame: its "&Chart" menu and the routing of the items to handlers.
#pragma once

#include "ct_mdi_adapter.h"

/// The chart frame's menus; each handler lets its event pass on. It has no menu bar of its own:
/// the "&Chart" menu is shown in the main window's bar while the frame is active.
class CT_API FBChartFrame : public CtChildFrameForMenuTrick {
public:
    explicit FBChartFrame(wxMDIParentFrame* parent = nullptr);
    ~FBChartFrame() override;

    /// The "&Chart" menu.
    wxMenu* chartMenu() const { return menuChart; }

protected:
    virtual void onCandle(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateCandle(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onBar(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateBar(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onLine(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateLine(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onLogScale(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateLogScale(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onVolumeBars(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateVolumeBars(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onAddIndicator(wxCommandEvent& event) { event.Skip(); }
    virtual void onAddTemplateIndicators(wxCommandEvent& event) { event.Skip(); }
    virtual void onSaveAsTemplate(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateSaveAsTemplate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onSignalMarkers(wxCommandEvent& event) { event.Skip(); }
    virtual void onCopyChart(wxCommandEvent& event) { event.Skip(); }
    virtual void onShowTooltip(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateShowTooltip(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onShowLegends(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateShowLegends(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onExportChart(wxCommandEvent& event) { event.Skip(); }
    virtual void onConfigureChart(wxCommandEvent& event) { event.Skip(); }

    wxMenu* menuChart = nullptr;
    wxMenu* menuOptions = nullptr;
    wxMenu* menuPeriodicity = nullptr;
    wxMenu* menuZoom = nullptr;

private:
    void route(bool connect);
};
