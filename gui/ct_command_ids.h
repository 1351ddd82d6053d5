// Command ids shared by the main window, the chart frames, the toolbars and the zoom handler.
#pragma once

enum CtChartCommandId {
    ID_CHART_CANDLE = 1000,
    ID_CHART_BAR = 1001,
    ID_CHART_LINE = 1002,
    ID_LOG_SCALE = 1003,
    ID_VOLUME_BARS = 1004,
    ID_PERIOD_DAILY = 1005,
    ID_PERIOD_WEEKLY = 1006,
    ID_PERIOD_MONTHLY = 1007,
    ID_PERIOD_QUARTERLY = 1008,
    ID_PERIOD_YEARLY = 1009,
    ID_ADD_INDICATOR = 1010,
    ID_ADD_TEMPLATE_INDICATORS = 1011,
    ID_SAVE_AS_TEMPLATE = 1012,
    ID_SIGNAL_MARKERS = 1013,
    ID_ZOOM_IN = 1014,
    ID_ZOOM_OUT = 1015,
    ID_ZOOM_NORMAL = 1016,
    ID_ZOOM_MAX_OUT = 1017,
    ID_ZOOM_MAX_IN = 1018,
    ID_COPY_CHART = 1019,
    ID_SHOW_TOOLTIP = 1020,
    ID_SHOW_LEGENDS = 1021,
    ID_EXPORT_CHART = 1022,
    ID_CHART_CONFIGURATION = 1023,
    ID_ZOOM_DROPDOWN = 2001,
};

enum CtFrameCommandId {
    ID_DATABASE_INFO = 6000,
    ID_CHANGE_DATABASE = 6001,
    ID_FIND_STOCK_IDEAS = 6002,
    ID_SYSTEM_TESTER = 6003,
    ID_MANAGE_SYSTEMS = 6004,
    ID_INDICATORS_HELP = 6005,
    // ID_CHECK_FOR_UPDATE (6006) is declared by the application object, which posts it.
};

/// Whether a command's feature is part of this build. Every command's dialog is built now; the
/// menus and toolbars still ask here, the one place to leave a feature out of a build.
inline bool ctCommandBuilt(int)
{
    return true;
}
