// The child frame of one chart: shows a chart view and carries the commands that act on it.
#pragma once

#include "ct_price_history.h"
#include "forms/fb_chart_frame.h"

class CtChartView;
class CtChartist;
class CtChart;

/// A chart frame; its chart view is its first child window.
class CT_API WndChartFrame : public FBChartFrame {
public:
    /// A frame in the application's main window (or in parent), with its menu detached.
    explicit WndChartFrame(wxMDIParentFrame* parent = nullptr);
    ~WndChartFrame() override;

    /// The chart view shown, or null.
    CtChartView* getChartView() const;
    /// The view's chartist, or null.
    CtChartist* getChartist() const;
    /// The chartist's chart, or null.
    CtChart* getChart() const;

    /// Switches the price graphic to a style (1 line, 2 bar, 3 candle) and repaints.
    void setPriceStyle(int type);

    /// "Line", "Bar" or "Candle" (every other value).
    static wxString priceStyleName(int type);
    /// 1 for "Line", 2 for "Bar" (any case), 3 for any other text.
    static int parsePriceStyle(const wxString& name);
    /// "Daily" (every unknown value), "Weekly", "Monthly", "Quarterly" or "Yearly".
    static wxString periodName(Ct::CtPeriod period);
    /// The period of a name (any case); daily for any other text.
    static Ct::CtPeriod parsePeriod(const wxString& name);
    /// The period of a periodicity command (1005-1009); daily outside them.
    static Ct::CtPeriod periodOfCommand(int id);

    /// The error box of a failed operation: message (or "Operation Failed.") and the code's text.
    static void showOperationError(const wxString& message, int code);

    // Reached by the main window's periodicity forwarding and the toolbars' update handlers.
    void onPeriodicity(wxCommandEvent& event);
    void onUpdatePeriodicity(wxUpdateUIEvent& event);
    void onUpdateCandle(wxUpdateUIEvent& event) override;
    void onUpdateBar(wxUpdateUIEvent& event) override;
    void onUpdateLine(wxUpdateUIEvent& event) override;
    void onUpdateLogScale(wxUpdateUIEvent& event) override;
    void onUpdateVolumeBars(wxUpdateUIEvent& event) override;
    void onUpdateSaveAsTemplate(wxUpdateUIEvent& event) override;

protected:
    void onCandle(wxCommandEvent& event) override;
    void onBar(wxCommandEvent& event) override;
    void onLine(wxCommandEvent& event) override;
    void onLogScale(wxCommandEvent& event) override;
    void onVolumeBars(wxCommandEvent& event) override;
    void onAddIndicator(wxCommandEvent& event) override;
    void onAddTemplateIndicators(wxCommandEvent& event) override;
    void onSaveAsTemplate(wxCommandEvent& event) override;
    void onSignalMarkers(wxCommandEvent& event) override;
    void onCopyChart(wxCommandEvent& event) override;
    void onShowTooltip(wxCommandEvent& event) override;
    void onUpdateShowTooltip(wxUpdateUIEvent& event) override;
    void onShowLegends(wxCommandEvent& event) override;
    void onUpdateShowLegends(wxUpdateUIEvent& event) override;
    void onExportChart(wxCommandEvent& event) override;
    void onConfigureChart(wxCommandEvent& event) override;

private:
    /// Shows what a chart view inside asks for: its chart configuration or its quote editor.
    void onViewRequest(wxCommandEvent& event);
    int currentPriceStyle() const;
    void refresh();

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WndChartFrame);
};

/// The main window's active child when it is a chart frame, else null.
CT_API WndChartFrame* activeChartFrame(wxWindow* mainWindow);
