/*
 * Builds the chart menu with its submenus and ties the item ids to virtual handlers that a derived
 * frame can override. The constructor completes the menu, registers it with the base class through
 * addMenu and then calls route(true); the destructor calls route(false), which runs through the
 * same list to undo the bindings. The periodicity and zoom items are built here but not routed
 * here, so their commands are left to other handlers, such as CtChartZoomEvtHandler for zoom.
 */
#include "fb_chart_frame.h"

#include "ct_command_ids.h"
#include "ct_menu_art.h"

#include <wx/menu.h>

FBChartFrame::FBChartFrame(wxMDIParentFrame* parent) : CtChildFrameForMenuTrick(parent)
{
    menuChart = new wxMenu;

    menuOptions = new wxMenu;
    // Consecutive radio items form one group, so nothing else may be inserted among the three
    // styles. Their art id and highlight flag have no effect at present, because setMenuItemArt
    // returns early for every kind but normal.
    ctAppendMenuItem(menuOptions, ID_CHART_CANDLE, _("&Candle"), _("Sets chart style to Candle"), wxITEM_RADIO,
                     "CtART_price_candle", true);
    ctAppendMenuItem(menuOptions, ID_CHART_BAR, _("&Bar"), _("Sets chart style to Bar"), wxITEM_RADIO,
                     "CtART_price_bar", true);
    ctAppendMenuItem(menuOptions, ID_CHART_LINE, _("&Line"), _("Sets chart style to Line"), wxITEM_RADIO,
                     "CtART_price_line", true);
    menuOptions->AppendSeparator();
    ctAppendMenuItem(menuOptions, ID_LOG_SCALE, _("Lo&g scale"), _("Sets log scale in main zone"), wxITEM_CHECK,
                     "CtART_log_scale", true);
    menuOptions->AppendSeparator();
    // The text after the tab is the shortcut, kept out of the translated string so that a
    // translation cannot alter it. The tooltip in gui/ct_toolbars.cpp names F6 too, so a change of
    // key belongs in both places.
    ctAppendMenuItem(menuOptions, ID_VOLUME_BARS, _("Show Volume Bars") + "\tF6", _("Show/Hide volume bars"),
                     wxITEM_CHECK, "CtART_volume_bars", true);
    // From here menuChart owns the submenu and deletes it with itself; menuOptions remains only as
    // a pointer for access and must not be deleted separately. The same holds for menuPeriodicity
    // and menuZoom.
    menuChart->AppendSubMenu(menuOptions, _("Chart &Options"));

    menuPeriodicity = new wxMenu;
    ctAppendMenuItem(menuPeriodicity, ID_PERIOD_DAILY, _("&Daily") + "\tCtrl+D",
                     _("Sets periodicity of current chart to Daily"), wxITEM_RADIO, "CtART_daily", true);
    ctAppendMenuItem(menuPeriodicity, ID_PERIOD_WEEKLY, _("&Weekly") + "\tCtrl+W",
                     _("Sets periodicity of current chart to Weekly"), wxITEM_RADIO, "CtART_weekly", true);
    ctAppendMenuItem(menuPeriodicity, ID_PERIOD_MONTHLY, _("&Monthly") + "\tCtrl+M",
                     _("Sets periodicity of current chart to Monthly"), wxITEM_RADIO, "CtART_monthly", true);
    ctAppendMenuItem(menuPeriodicity, ID_PERIOD_QUARTERLY, _("&Quarterly") + "\tCtrl+Q",
                     _("Sets periodicity of current chart to Quarterly"), wxITEM_RADIO, "CtART_quarterly", true);
    ctAppendMenuItem(menuPeriodicity, ID_PERIOD_YEARLY, _("&Yearly") + "\tCtrl+Y",
                     _("Sets periodicity of current chart to Yearly"), wxITEM_RADIO, "CtART_yearly", true);
    menuChart->AppendSubMenu(menuPeriodicity, _("&Periodicity"));
    menuChart->AppendSeparator();

    ctAppendMenuItem(menuChart, ID_ADD_INDICATOR, _("&Add Indicator...") + "\tCtrl+1",
                     _("Add indicator to the current chart."), wxITEM_NORMAL, "CtART_indicator");
    ctAppendMenuItem(menuChart, ID_ADD_TEMPLATE_INDICATORS, _("Add Indicator from &Template...") + "\tCtrl+2",
                     _("Add indicators from template definition."), wxITEM_NORMAL, "CtART_template");
    ctAppendMenuItem(menuChart, ID_SAVE_AS_TEMPLATE, _("&Save Indicators as Template...") + "\tCtrl+3",
                     _("Save displayed indiactors as template."), wxITEM_NORMAL, "CtART_save_template");
    ctAppendMenuItem(menuChart, ID_SIGNAL_MARKERS, _("Add Buy/Sell Signal &Markers...") + "\tCtrl+4",
                     _("Adds buy/sell arrows on chart."), wxITEM_NORMAL, "CtART_signal_marker");
    menuChart->AppendSeparator();

    // These ids are shared with the zoom toolbar and its drop-down, so one handler serves them
    // all.
    menuZoom = new wxMenu;
    ctAppendMenuItem(menuZoom, ID_ZOOM_IN, _("Zoom &In") + "\tCtrl++", _("Zooms in"), wxITEM_NORMAL,
                     "CtART_zoom_in_width");
    ctAppendMenuItem(menuZoom, ID_ZOOM_OUT, _("Zoom &Out") + "\tCtrl+-", _("Zooms out"), wxITEM_NORMAL,
                     "CtART_zoom_out_width");
    menuZoom->AppendSeparator();
    ctAppendMenuItem(menuZoom, ID_ZOOM_NORMAL, _("&Normal") + "\tCtrl+0", _("Reset zoom level to 100%"));
    ctAppendMenuItem(menuZoom, ID_ZOOM_MAX_OUT, _("Maximum Zoom Out") + "\tCtrl+Shift+-",
                     _("Sets zoom level to maximum"));
    ctAppendMenuItem(menuZoom, ID_ZOOM_MAX_IN, _("Maximum Zoom In") + "\tCtrl+Shift++",
                     _("Sets zoom level to minimum"));
    menuChart->AppendSubMenu(menuZoom, _("&Zoom"));
    menuChart->AppendSeparator();

    ctAppendMenuItem(menuChart, ID_COPY_CHART, _("Create &Copy") + "\tCtrl+Shift+C",
                     _("Creates a copy of current chart"), wxITEM_NORMAL, "CtART_copy_chart");
    menuChart->AppendSeparator();
    // The check mark is not set here; it is left to onUpdateShowTooltip, as the one below is to
    // onUpdateShowLegends.
    ctAppendMenuItem(menuChart, ID_SHOW_TOOLTIP, _("Show &Tooltip") + "\tF10",
                     _("Shows price field values and value of indicator as tooltip."), wxITEM_CHECK);
    ctAppendMenuItem(menuChart, ID_SHOW_LEGENDS, _("Show &Legends") + "\tF9",
                     _("Show legends describing graphic objects displayed on chart."), wxITEM_CHECK);
    menuChart->AppendSeparator();
    ctAppendMenuItem(menuChart, ID_EXPORT_CHART, _("E&xport Chart...") + "\tF8", _("Export chart as an image."),
                     wxITEM_NORMAL, "CtART_export_chart");
    menuChart->AppendSeparator();
    ctAppendMenuItem(menuChart, ID_CHART_CONFIGURATION, _("Chart Confi&guration ..."),
                     _("Opens chart configuration dialog"));

    // Only the top menu is registered, since the submenus travel with it.
    addMenu(menuChart, _("&Chart"));
    // The bound pointers name virtual functions, and the call is resolved when an event arrives.
    // Binding this early therefore still reaches the overrides of a derived frame.
    route(true);
}

FBChartFrame::~FBChartFrame()
{
    // This runs before the base destructor takes the menu out of the parent's bar, so no event
    // raised during that step can reach a handler of this class.
    route(false);
}

// One list serves both directions, which keeps Bind and Unbind in step: Unbind finds a binding
// only by the same event type, handler, object and id. A new item with a handler needs its line
// here as well as its ctAppendMenuItem call in the constructor.
void FBChartFrame::route(bool connect)
{
    auto menu = [&](int id, void (FBChartFrame::*handler)(wxCommandEvent&)) {
        if (connect)
            Bind(wxEVT_MENU, handler, this, id);
        else
            Unbind(wxEVT_MENU, handler, this, id);
    };
    auto update = [&](int id, void (FBChartFrame::*handler)(wxUpdateUIEvent&)) {
        if (connect)
            Bind(wxEVT_UPDATE_UI, handler, this, id);
        else
            Unbind(wxEVT_UPDATE_UI, handler, this, id);
    };
    menu(ID_CHART_CANDLE, &FBChartFrame::onCandle);
    update(ID_CHART_CANDLE, &FBChartFrame::onUpdateCandle);
    menu(ID_CHART_BAR, &FBChartFrame::onBar);
    update(ID_CHART_BAR, &FBChartFrame::onUpdateBar);
    menu(ID_CHART_LINE, &FBChartFrame::onLine);
    update(ID_CHART_LINE, &FBChartFrame::onUpdateLine);
    menu(ID_LOG_SCALE, &FBChartFrame::onLogScale);
    update(ID_LOG_SCALE, &FBChartFrame::onUpdateLogScale);
    menu(ID_VOLUME_BARS, &FBChartFrame::onVolumeBars);
    update(ID_VOLUME_BARS, &FBChartFrame::onUpdateVolumeBars);
    // No update handler goes with this item, so this class never changes its enabled state; the
    // same is true of the other ids below that have a menu line alone.
    menu(ID_ADD_INDICATOR, &FBChartFrame::onAddIndicator);
    menu(ID_ADD_TEMPLATE_INDICATORS, &FBChartFrame::onAddTemplateIndicators);
    menu(ID_SAVE_AS_TEMPLATE, &FBChartFrame::onSaveAsTemplate);
    update(ID_SAVE_AS_TEMPLATE, &FBChartFrame::onUpdateSaveAsTemplate);
    menu(ID_SIGNAL_MARKERS, &FBChartFrame::onSignalMarkers);
    menu(ID_COPY_CHART, &FBChartFrame::onCopyChart);
    menu(ID_SHOW_TOOLTIP, &FBChartFrame::onShowTooltip);
    update(ID_SHOW_TOOLTIP, &FBChartFrame::onUpdateShowTooltip);
    menu(ID_SHOW_LEGENDS, &FBChartFrame::onShowLegends);
    update(ID_SHOW_LEGENDS, &FBChartFrame::onUpdateShowLegends);
    menu(ID_EXPORT_CHART, &FBChartFrame::onExportChart);
    menu(ID_CHART_CONFIGURATION, &FBChartFrame::onConfigureChart);
}
