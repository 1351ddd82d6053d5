/*
 * Builds the main window's status bar, its four menus and the Download submenu, then ties each
 * command to a virtual handler that a derived window overrides. The constructor makes all menu
 * items first and calls route(true) last, because route asks two of those items for ids handed out
 * at run time. The destructor calls route(false), which goes through the same list and removes the
 * same bindings.
 */
#include "fb_top_frame.h"

#include "ct_command_ids.h"
#include "ct_menu_art.h"

#include <wx/menu.h>
#include <wx/statusbr.h>

namespace {
// The Help menu item and its binding in route share this id. Commands are told apart by id alone,
// so another item of this window with the same number would reach onCheckForUpdate too.
constexpr int kCheckForUpdate = 6006;
}

FBTopFrameBase::FBTopFrameBase(wxWindow* parent, wxWindowID id, const wxString& title,
                               const wxPoint& pos, const wxSize& size, long style)
    : wxMDIParentFrame(parent, id, title, pos, size, style)
{
    CreateStatusBar(1, wxSTB_SIZEGRIP);

    auto* bar = new wxMenuBar;
    menuTavelor = new wxMenu;
    ctAppendMenuItem(menuTavelor, wxID_NEW, _("&New Chart...") + "\tCtrl+N", _("You can create a new chart."),
                     wxITEM_NORMAL, "CtART_new_chart");
    ctAppendMenuItem(menuTavelor, wxID_OPEN, _("&Open Saved Chart...") + "\tCtrl+O",
                     _("Open a previously saved chart."), wxITEM_NORMAL, "CtART_open");
    ctAppendMenuItem(menuTavelor, wxID_SAVE, _("&Save Chart...") + "\tCtrl+S", _("Save the chart being displayed."),
                     wxITEM_NORMAL, "CtART_save");
    menuTavelor->AppendSeparator();
    // wxID_ANY lets the toolkit pick the id, so the returned item is kept: route has no other way
    // to learn which id to bind.
    itemUseDefaultTemplate = ctAppendMenuItem(
        menuTavelor, wxID_ANY, _("&Use Default Template") + "\tF7",
        _("Default Template if specified in Preferences then it will be used for all new charts."), wxITEM_CHECK);
    // This is only the starting tick. Once update events run, an override of
    // onUpdateUseDefaultTemplate decides it; WndTopFrame ticks the item only while a default
    // template exists and its use is switched on.
    itemUseDefaultTemplate->Check(true);
    menuTavelor->AppendSeparator();
    ctAppendMenuItem(menuTavelor, wxID_PREFERENCES, _("&Preferences ...") + "\tCtrl+K", _("Opens preference dialog"),
                     wxITEM_NORMAL, "CtART_preference");
    menuTavelor->AppendSeparator();
    ctAppendMenuItem(menuTavelor, wxID_CLOSE, _("&Close") + "\tCtrl+F4", _("Closes the active view."));
    ctAppendMenuItem(menuTavelor, wxID_EXIT, _("E&xit") + "\tAlt+F4", _("Exit Tavelor"));
    bar->Append(menuTavelor, _("&Tavelor"));

    menuData = new wxMenu;
    // The submenu stays empty here; WndTopFrame::addDataDownloader appends one entry for each
    // downloader it is given.
    menuDownload = new wxMenu;
    menuData->AppendSubMenu(menuDownload, _("&Download"));
    menuData->AppendSeparator();
    // The id is again chosen at run time and read back from the item in route.
    itemQuoteEditor = ctAppendMenuItem(menuData, wxID_ANY, _("&Quote Editor..."), wxString());
    menuData->AppendSeparator();
    ctAppendMenuItem(menuData, ID_DATABASE_INFO, _("Database &Info ..."), wxString());
    ctAppendMenuItem(menuData, ID_CHANGE_DATABASE, _("&Change Database ..."), _("Change price history database."),
                     wxITEM_NORMAL, "CtART_database");
    bar->Append(menuData, _("&Data"));

    menuTools = new wxMenu;
    ctAppendMenuItem(menuTools, ID_FIND_STOCK_IDEAS, _("&Find Stock Ideas...") + "\tCtrl+F",
                     _("Find stocks ideas based on a trading system."), wxITEM_NORMAL, "CtART_stock_idea");
    menuTools->AppendSeparator();
    ctAppendMenuItem(menuTools, ID_SYSTEM_TESTER, _("&Simple System Tester...") + "\tCtrl+T",
                     _("Test trading system on past data."), wxITEM_NORMAL, "CtART_system_tester");
    menuTools->AppendSeparator();
    ctAppendMenuItem(menuTools, ID_MANAGE_SYSTEMS, _("&Manage Trading Systems...") + "\tCtrl+Shift+M",
                     _("Edit, create, and delete trading systems."), wxITEM_NORMAL, "CtART_manage_systems");
    bar->Append(menuTools, _("&Tools"));

    menuHelp = new wxMenu;
    ctAppendMenuItem(menuHelp, wxID_HELP, _("Corvanta Tavelor &Help") + "\tF1", _("Opens Tavelor mannual"),
                     wxITEM_NORMAL, "CtART_help");
    ctAppendMenuItem(menuHelp, ID_INDICATORS_HELP, _("Tavelor Indicators help"),
                     _("Opens help document of indicators"), wxITEM_NORMAL, "CtART_indic_help");
    menuHelp->AppendSeparator();
    ctAppendMenuItem(menuHelp, kCheckForUpdate, _("Check for &Update ..."), _("Check for latest available update"));
    menuHelp->AppendSeparator();
    ctAppendMenuItem(menuHelp, wxID_ABOUT, _("&About Corvanta Tavelor ..."), _("Opens About Box"));
    bar->Append(menuHelp, _("&Help"));
    // From here the frame owns the bar, and through it the menus and items, so nothing in this
    // class deletes them.
    SetMenuBar(bar);

    // Must stay after both run-time items are created, since route dereferences them.
    route(true);
}

FBTopFrameBase::~FBTopFrameBase()
{
    // The menu bar goes later, in the base class destructors, so the items that route reads still
    // exist at this point.
    route(false);
}

void FBTopFrameBase::route(bool connect)
{
    // Unbind removes only an exact match, so both branches must name the same event type, handler,
    // object and id. The handlers are pointers to virtual members: binding them in this
    // constructor still calls the derived override when the event arrives.
    auto menu = [&](int id, void (FBTopFrameBase::*handler)(wxCommandEvent&)) {
        if (connect)
            Bind(wxEVT_MENU, handler, this, id);
        else
            Unbind(wxEVT_MENU, handler, this, id);
    };
    auto update = [&](int id, void (FBTopFrameBase::*handler)(wxUpdateUIEvent&)) {
        if (connect)
            Bind(wxEVT_UPDATE_UI, handler, this, id);
        else
            Unbind(wxEVT_UPDATE_UI, handler, this, id);
    };
    // Needs no id, because a close event does not climb from child windows to their parent.
    if (connect)
        Bind(wxEVT_CLOSE_WINDOW, &FBTopFrameBase::onCloseFrame, this);
    else
        Unbind(wxEVT_CLOSE_WINDOW, &FBTopFrameBase::onCloseFrame, this);
    menu(wxID_NEW, &FBTopFrameBase::onNewChart);
    menu(wxID_OPEN, &FBTopFrameBase::onOpenChart);
    menu(wxID_SAVE, &FBTopFrameBase::onSaveChart);
    // An update binding goes to commands whose state can be recomputed while the program runs;
    // WndTopFrame, for one, greys Save Chart when no chart frame is active.
    update(wxID_SAVE, &FBTopFrameBase::onUpdateSaveChart);
    menu(itemUseDefaultTemplate->GetId(), &FBTopFrameBase::onUseDefaultTemplate);
    update(itemUseDefaultTemplate->GetId(), &FBTopFrameBase::onUpdateUseDefaultTemplate);
    menu(wxID_PREFERENCES, &FBTopFrameBase::onPreferences);
    menu(wxID_CLOSE, &FBTopFrameBase::onCloseView);
    update(wxID_CLOSE, &FBTopFrameBase::onUpdateCloseView);
    menu(wxID_EXIT, &FBTopFrameBase::onExit);
    menu(itemQuoteEditor->GetId(), &FBTopFrameBase::onQuoteEditor);
    update(itemQuoteEditor->GetId(), &FBTopFrameBase::onUpdateQuoteEditor);
    menu(ID_DATABASE_INFO, &FBTopFrameBase::onDatabaseInfo);
    menu(ID_CHANGE_DATABASE, &FBTopFrameBase::onChangeDatabase);
    menu(ID_FIND_STOCK_IDEAS, &FBTopFrameBase::onFindStockIdeas);
    update(ID_FIND_STOCK_IDEAS, &FBTopFrameBase::onUpdateFindStockIdeas);
    menu(ID_SYSTEM_TESTER, &FBTopFrameBase::onSystemTester);
    menu(ID_MANAGE_SYSTEMS, &FBTopFrameBase::onManageSystems);
    menu(wxID_HELP, &FBTopFrameBase::onHelp);
    menu(ID_INDICATORS_HELP, &FBTopFrameBase::onIndicatorsHelp);
    menu(kCheckForUpdate, &FBTopFrameBase::onCheckForUpdate);
    menu(wxID_ABOUT, &FBTopFrameBase::onAbout);
}
