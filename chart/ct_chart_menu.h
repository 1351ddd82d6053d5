// The context menu of a chart zone as plain data, built from what the zone holds, and turned
// into a toolkit menu only when it pops up.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

#include <vector>

class wxMenu;

/// Command ids of the chart view's context menu.
enum CtChartMenuId {
    ID_REMOVE_INDICATOR_MENU = 6999,
    ID_REMOVE_INDICATOR_FIRST = 7000,   ///< 7000 + i removes indicator i of the zone
    ID_REMOVE_INDICATOR_LAST = 7998,
    ID_CONFIGURE_INDICATOR_MENU = 7999,
    ID_CONFIGURE_INDICATOR_FIRST = 8000, ///< 8000 + i configures indicator i of the zone
    ID_CONFIGURE_INDICATOR_LAST = 8998,
    ID_REMOVE_ALL_INDICATORS = 9999,
    ID_REMOVE_ZONE_INDICATORS = 10000,
    ID_SHOW_HIDE_VOLUME_BARS = 10001,
    ID_CONFIGURE_CHART = 10002,
    ID_OPEN_QUOTE_EDITOR = 10003,
};

/// One entry of a menu: a separator, a command, or a submenu (id and children).
struct CtMenuEntry {
    bool separator = false;
    int id = 0;
    wxString label;
    wxString help;
    bool enabled = true;
    std::vector<CtMenuEntry> children;
};

/// What the menu of a zone depends on.
struct CtZoneMenuFacts {
    bool mainOrVolumeZone = false;      ///< its first indicator is the chart's price or volume
    std::vector<wxString> labels;       ///< labels of every indicator of the zone, in order
    unsigned numZones = 0;              ///< zones of the chart
    bool volumeZoneVisible = true;
    bool canConfigureChart = false;     ///< the chart configuration dialog is available
    bool canOpenQuoteEditor = false;    ///< the price-history editor is available
};

/// The entries of a zone's context menu, labels translated.
CT_API std::vector<CtMenuEntry> buildZoneMenu(const CtZoneMenuFacts& facts);
/// A new toolkit menu with those entries (the caller owns it).
CT_API wxMenu* createMenu(const std::vector<CtMenuEntry>& entries);
/// The entry of that id, searched through the submenus; null when absent.
CT_API const CtMenuEntry* findMenuEntry(const std::vector<CtMenuEntry>& entries, int id);
