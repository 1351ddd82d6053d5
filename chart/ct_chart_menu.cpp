/*
 * Decides which commands the context menu of one chart zone offers, as a tree of plain entries,
 * and turns such a tree into a wxMenu. buildZoneMenu writes the tree from the facts alone,
 * createMenu carries it into toolkit objects, and findMenuEntry looks up an entry by id. An
 * indicator's place in the zone travels inside its command id, so the labels must come in the
 * zone's own order.
 */
#include "ct_chart_menu.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace {

CtMenuEntry item(int id, const wxString& label, const wxString& help = wxString(), bool enabled = true)
{
    CtMenuEntry e;
    e.id = id;
    e.label = label;
    e.help = help;
    e.enabled = enabled;
    return e;
}

CtMenuEntry separator()
{
    CtMenuEntry e;
    e.separator = true;
    return e;
}

} // namespace

std::vector<CtMenuEntry> buildZoneMenu(const CtZoneMenuFacts& facts)
{
    std::vector<CtMenuEntry> menu;
    const unsigned n = unsigned(facts.labels.size());
    // The price of the main zone and the volume of the volume zone belong to the chart.
    const unsigned first = facts.mainOrVolumeZone ? 1 : 0;
    // The subtraction is unsigned: a main zone without labels has n = 0 and first = 1, and
    // unguarded it would wrap to a huge count instead of 0.
    const unsigned offered = n > first ? n - first : 0;

    // Two indicators of an indicator zone are offered like two overlays of the main zone:
    // counting the zone's own first indicator as the price would leave them no menu at all.
    if (offered >= 2) {
        CtMenuEntry configure = item(ID_CONFIGURE_INDICATOR_MENU, _("&Configure Indicator"),
                                     _("You can change indicator parameters and configure graphics."));
        CtMenuEntry remove = item(ID_REMOVE_INDICATOR_MENU, _("&Remove Indicator"),
                                  _("You can selectively remove indicators."));
        // Ids count from the zone's first indicator, not from the first one offered: a main zone
        // with three labels yields 8001 and 8002 to configure, 7001 and 7002 to remove.
        for (unsigned i = first; i < n; ++i) {
            configure.children.push_back(item(ID_CONFIGURE_INDICATOR_FIRST + int(i), facts.labels[i]));
            remove.children.push_back(item(ID_REMOVE_INDICATOR_FIRST + int(i), facts.labels[i]));
        }
        remove.children.push_back(separator());
        remove.children.push_back(item(ID_REMOVE_ZONE_INDICATORS, _("All Indicators From this Zone")));
        // push_back copies the entry, so its children must be complete by now.
        menu.push_back(configure);
        menu.push_back(separator());
        menu.push_back(remove);
    } else if (offered == 1) {
        const wxString& label = facts.labels[first];
        menu.push_back(item(ID_CONFIGURE_INDICATOR_FIRST + int(first), wxString::Format(_("Configure %s"), label)));
        menu.push_back(separator());
        menu.push_back(item(ID_REMOVE_INDICATOR_FIRST + int(first), wxString::Format(_("Remove %s"), label)));
    }

    if (facts.numZones > 2)
        menu.push_back(item(ID_REMOVE_ALL_INDICATORS, _("Remove &All Indicators"),
                            _("You can remove all indicators from this chart.")));

    if (!menu.empty())
        menu.push_back(separator());
    if (facts.volumeZoneVisible)
        menu.push_back(item(ID_SHOW_HIDE_VOLUME_BARS, _("&Hide Volume Bars"), _("Volume bars will be removed.")));
    else
        menu.push_back(item(ID_SHOW_HIDE_VOLUME_BARS, _("&Show Volume Bars"), _("Volume bars will be shown.")));
    menu.push_back(separator());
    menu.push_back(item(ID_OPEN_QUOTE_EDITOR, _("Open &Quote Editor"), _("Opens quote editor."),
                        facts.canOpenQuoteEditor));
    menu.push_back(separator());
    menu.push_back(item(ID_CONFIGURE_CHART, _("&Configure Chart"), _("Opens chart configuration dialog."),
                        facts.canConfigureChart));
    return menu;
}

// Recurses into submenus. Append hands each submenu to its parent, so deleting the returned menu
// frees the whole tree.
wxMenu* createMenu(const std::vector<CtMenuEntry>& entries)
{
    wxMenu* menu = new wxMenu;
    for (const CtMenuEntry& e : entries) {
        if (e.separator) {
            menu->AppendSeparator();
            continue;
        }
        wxMenuItem* it = e.children.empty() ? menu->Append(e.id, e.label, e.help)
                                            : menu->Append(e.id, e.label, createMenu(e.children), e.help);
        it->Enable(e.enabled);
    }
    return menu;
}

// Searches depth first. The result points into entries, so it is valid only until that vector
// changes or goes away.
const CtMenuEntry* findMenuEntry(const std::vector<CtMenuEntry>& entries, int id)
{
    for (const CtMenuEntry& e : entries) {
        // Separators keep the default id 0; without this test a search for 0 would find one.
        if (!e.separator && e.id == id)
            return &e;
        if (const CtMenuEntry* c = findMenuEntry(e.children, id))
            return c;
    }
    return nullptr;
}
