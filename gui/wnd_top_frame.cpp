#include "wnd_top_frame.h"

#include "ct_window_placement.h"

#include "ct_about_box.h"
#include "ct_application.h"
#include "ct_chart_file.h"
#include "ct_command_ids.h"
#include "ct_data_interfaces.h"
#include "ct_database_info_dlg.h"
#include "ct_data_selector_dlg.h"
#include "ct_help.h"
#include "ct_market_zen.h"
#include "ct_message_box.h"
#include "ct_preferences.h"
#include "ct_preferences_dlg.h"
#include "ct_symbol_selector_dlg.h"
#include "ct_template.h"
#include "ct_toolbars.h"
#include "ct_update_check.h"
#include "dlg_price_history.h"
#include "wnd_chart_frame.h"
#include "wx_config_ex.h"

#include <wx/artprov.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <utility>
#include <vector>


#include "ct_chart_view.h"

namespace {

struct PaneRow {
    const char* name;
    const char* caption;
};

const PaneRow kPanes[] = {
    {"Chart_general", "Open Save Charts"}, {"Chart_Period", "Chart Period"},   {"Chart_Options", "Chart Options"},
    {"Zoom_Width", "Zoom Width"},          {"Chart Operations", "Chart Operations"},
};

void disableUnbuilt(wxUpdateUIEvent& event)
{
    event.Enable(ctCommandBuilt(event.GetId()));
}

// The data selector stores its choice as soon as the new database opens. When a view then
// refuses to close, the old database stays current, and the store must keep naming it, or the
// next start would open (or offer) the database the user never worked on.
class StoredDatabaseChoice {
public:
    explicit StoredDatabaseChoice(wxConfigBase* config) : config(config)
    {
        if (!config)
            return;
        const wxString saved = config->GetPath();
        collect(kGroup);
        hadFlag = config->Read(kFlag, &flag);
        config->SetPath(saved);
    }

    void restore()
    {
        if (!config)
            return;
        const wxString saved = config->GetPath();
        config->DeleteGroup(kGroup);
        for (const auto& [key, value] : entries)
            config->Write(key, value);
        if (hadFlag)
            config->Write(kFlag, flag);
        else
            config->DeleteEntry(kFlag, false);
        config->SetPath(saved);
        config->Flush();
    }

private:
    static constexpr const char* kGroup = "/app/db";
    static constexpr const char* kFlag = "/app/dont_show_startup_dlg";

    void collect(const wxString& group)
    {
        config->SetPath(group);
        // Names first: changing the path ends the store's enumeration.
        std::vector<wxString> names, groups;
        wxString name;
        long index = 0;
        for (bool more = config->GetFirstEntry(name, index); more; more = config->GetNextEntry(name, index))
            names.push_back(name);
        for (bool more = config->GetFirstGroup(name, index); more; more = config->GetNextGroup(name, index))
            groups.push_back(name);
        for (const wxString& entry : names) {
            wxString value;
            if (config->Read(entry, &value))
                entries.emplace_back(group + "/" + entry, value);
        }
        for (const wxString& sub : groups)
            collect(group + "/" + sub);
    }

    wxConfigBase* config;
    std::vector<std::pair<wxString, wxString>> entries;
    wxString flag;
    bool hadFlag = false;
};

} // namespace

WndTopFrame::WndTopFrame(const wxString& title, const wxPoint& pos, const wxSize& size)
    : FBTopFrameBase(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE), mdi(this)
{
    // The Tools entries' red text has no equivalent on GTK menus.
    // Asked only when the art exists: the toolkit asserts on a bundle built from nothing.
    if (wxArtProvider::GetBitmap("CtArt_tavelor", wxART_OTHER).IsOk())
        SetIcons(wxArtProvider::GetIconBundle("CtArt_tavelor", wxART_OTHER));

    wxAuiToolBar* bars[] = {new TbChartGeneral(this), new TbPeriodicity(this), new TbChartOptions(this),
                            new TbZoomHorz(this), new TbChartOperations(this)};
    for (wxAuiToolBar* bar : bars)
        bar->Realize();
    Bind(wxEVT_MENU, &WndTopFrame::onPeriodicity, this, ID_PERIOD_DAILY, ID_PERIOD_YEARLY);
    Bind(wxEVT_UPDATE_UI, &WndTopFrame::onUpdatePeriodicity, this, ID_PERIOD_DAILY, ID_PERIOD_YEARLY);
    for (int id : {int(wxID_PREFERENCES)})
        Bind(wxEVT_UPDATE_UI, disableUnbuilt, id);

    // The manager docks the toolbars around the client window, which it takes as centre pane,
    // so no toolbar ever covers a chart.
    aui.SetManagedWindow(this);
    for (std::size_t i = 0; i < std::size(bars); ++i)
        aui.AddPane(bars[i], wxAuiPaneInfo()
                                 .Name(kPanes[i].name)
                                 .Caption(wxGetTranslation(kPanes[i].caption))
                                 .ToolbarPane()
                                 .Top()
                                 .Row(0)
                                 .Position(int(i))
                                 .LeftDockable(false)
                                 .RightDockable(false));

    zoomHandler = new CtChartZoomEvtHandler(this);
    PushEventHandler(zoomHandler);

    aui.Update();
    Layout();
}

WndTopFrame::~WndTopFrame()
{
    destroyChildFrames();
    aui.UnInit();
    if (zoomHandler) {
        RemoveEventHandler(zoomHandler);
        delete zoomHandler;
        zoomHandler = nullptr;
    }
    downloaders.clear();
    Unbind(wxEVT_MENU, &WndTopFrame::onPeriodicity, this, ID_PERIOD_DAILY, ID_PERIOD_YEARLY);
    Unbind(wxEVT_UPDATE_UI, &WndTopFrame::onUpdatePeriodicity, this, ID_PERIOD_DAILY, ID_PERIOD_YEARLY);
}

wxConfigBase* WndTopFrame::store()
{
    if (CtApplication* app = CtApplication::getApp())
        return &app->getConfig();
    return wxConfigBase::Get(false);
}

bool WndTopFrame::restoreAndShow()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
        wxImage::AddHandler(new wxXPMHandler);
    long maximized = 1;
    if (wxConfigBase* config = store())
        config->Read("frame/maximized", &maximized, 1L);
    if (maximized != 0)
        Maximize(true);
    const wxSize restored = GetSize();
    // Held back until the window manager tells the frame's size, the toolkit maps the window
    // with the placeholder allocation of 2 x 1 pixels it gave it for that wait, less than the
    // menu bar needs (a Gtk-CRITICAL at every start); shown at once, it is laid out at its size.
    ctShowWithoutWaitingForFrame(*this);
    Show(true);
    // The window manager maximises the window some time after it is mapped; a dialog shown
    // right after start-up (the data selector) would centre on the size before. Without a
    // window manager nothing maximises it, so the wait is bounded. The toolkit reports the
    // window maximised, and grown by its frame, before the manager has given it the screen.
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    auto grown = [&] {
        const wxSize now = GetSize();
        return IsMaximized() && now != restored && now.x >= area.width * 9 / 10 && now.y >= area.height * 9 / 10;
    };
    for (int i = 0; maximized != 0 && !grown() && i < 50; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    return true;
}

void WndTopFrame::addDataDownloader(CtDataDownloader* downloader)
{
    if (!downloader)
        return;
    wxMenuItem* item = menuDownload->Append(wxID_ANY, downloader->getLabel());
    const int id = item->GetId();
    downloaders[id] = CtObjectSmartPtr<CtDataDownloader>(downloader);
    Bind(wxEVT_MENU, &WndTopFrame::onDownloader, this, id);
}

std::vector<int> WndTopFrame::downloaderIds() const
{
    std::vector<int> ids;
    for (wxMenuItem* item : menuDownload->GetMenuItems())
        if (downloaders.count(item->GetId()))
            ids.push_back(item->GetId());
    return ids;
}

void WndTopFrame::SetActiveChild(wxMDIChildFrame* child)
{
    wxMDIParentFrame::SetActiveChild(child);
    mdi.setActiveChild(child);
}

wxMDIChildFrame* WndTopFrame::GetActiveChild() const
{
    return CtMdiAdapter::shownChild(const_cast<WndTopFrame*>(this), wxMDIParentFrame::GetActiveChild());
}

std::vector<wxMDIChildFrame*> WndTopFrame::childFrames() const
{
    std::vector<wxMDIChildFrame*> frames;
    if (wxMDIClientWindowBase* client = GetClientWindow())
        for (wxWindow* child : client->GetChildren())
            if (auto* frame = wxDynamicCast(child, wxMDIChildFrame); frame && !frame->IsBeingDeleted())
                frames.push_back(frame);
    return frames;
}

void WndTopFrame::destroyChildFrames()
{
    // Chart frames talk to this window while they go, so they go while it is still whole.
    for (wxMDIChildFrame* frame : childFrames())
        delete frame;
}

void WndTopFrame::storeGeometry()
{
    wxConfigBase* config = store();
    if (!config)
        return;
    config->Write("frame/maximized", IsMaximized() ? 1L : 0L);
    if (!IsIconized()) {
        const wxSize size = GetSize();
        config->Write("frame/width", long(size.GetWidth()));
        config->Write("frame/height", long(size.GetHeight()));
    }
    config->Flush();
}

void WndTopFrame::onCloseFrame(wxCloseEvent& event)
{
    storeGeometry();
    destroyChildFrames();
    if (CtApplication* app = CtApplication::getApp())
        app->onFrameClosed();
    event.Skip();
}

void WndTopFrame::onNewChart(wxCommandEvent&)
{
    CtApplication* app = CtApplication::getApp();
    CtDatabase* db = app ? app->currentDatabase() : nullptr;
    CtSymbolSelectorDlg* selector = CtSymbolSelectorDlg::instance();
    if (!db || !selector || selector->ShowModal() != wxID_OK || selector->getSelectedIds().empty())
        return;
    CtObjectSmartPtr<CtSecurity> security(db->getSecurityById(selector->getSelectedIds()[0]));
    if (!security)
        return;
    CtTemplate* tmpl = (gDefaultTemplate && useDefaultTemplate) ? gDefaultTemplate.get() : nullptr;
    // The style chosen in the preferences; candles when the stored value names no style.
    const Ct::CtPriceObjType style = priceObjType >= kMinPriceObjType && priceObjType <= kMaxPriceObjType
                                         ? Ct::CtPriceObjType(priceObjType)
                                         : Ct::eCandle;
    CtChartView::createChartView(security.get(), Ct::eDaily, style, tmpl);
}

void WndTopFrame::onOpenChart(wxCommandEvent&)
{
    openChartFile(this);
}

void WndTopFrame::onSaveChart(wxCommandEvent&)
{
    if (WndChartFrame* frame = activeChartFrame(this))
        saveChartFile(frame);
}

void WndTopFrame::onUpdateSaveChart(wxUpdateUIEvent& event)
{
    event.Enable(ctCommandBuilt(wxID_SAVE) && activeChartFrame(this) != nullptr);
}

void WndTopFrame::onUseDefaultTemplate(wxCommandEvent&)
{
    if (!gDefaultTemplate) {
        wxString text = _("There is no default Template defined.\nIn the Chart tab of Preferences dialog, invoked from "
                          "Tavelor->Preferences menu,\nyou can define default Template to be used for all new charts.");
        // GTK wraps message boxes at about fifty characters, and broke the menu path at its
        // hyphen: no-break spaces and a word joiner (U+2060) keep every line of the text whole.
        text.Replace("->", wxString::FromUTF8("-\xE2\x81\xA0>"));
        text.Replace(" ", wxString::FromUTF8("\xC2\xA0"));
        ctMessageBox(text, CT_PRODUCT_TITLE, wxOK | wxICON_INFORMATION, this);
        return;
    }
    useDefaultTemplate = !useDefaultTemplate;
}

void WndTopFrame::onUpdateUseDefaultTemplate(wxUpdateUIEvent& event)
{
    event.Check(gDefaultTemplate && useDefaultTemplate);
}

void WndTopFrame::onPreferences(wxCommandEvent&)
{
    CtPreferencesDlg dialog(this);
    dialog.ShowModal();
}

void WndTopFrame::onCloseView(wxCommandEvent&)
{
    if (wxMDIChildFrame* child = GetActiveChild())
        child->Close(false);
}

void WndTopFrame::onUpdateCloseView(wxUpdateUIEvent& event)
{
    event.Enable(GetActiveChild() != nullptr);
}

void WndTopFrame::onExit(wxCommandEvent&)
{
    Close(true);
}

void WndTopFrame::onQuoteEditor(wxCommandEvent&)
{
    CtApplication* app = CtApplication::getApp();
    CtDatabase* db = app ? app->currentDatabase() : nullptr;
    if (!db || db->isReadOnly())
        return;
    CtSymbolSelectorDlg* selector = CtSymbolSelectorDlg::instance();
    if (!selector || selector->ShowModal() != wxID_OK || selector->getSelectedIds().empty())
        return;
    DlgPriceHistory editor(selector->getSelectedIds()[0], this);
    editor.ShowModal();
}

void WndTopFrame::onUpdateQuoteEditor(wxUpdateUIEvent& event)
{
    CtApplication* app = CtApplication::getApp();
    CtDatabase* db = app ? app->currentDatabase() : nullptr;
    event.Enable(db && !db->isReadOnly());
}

void WndTopFrame::onDatabaseInfo(wxCommandEvent&)
{
    CtDatabaseInfoDlg dlg(this);
    dlg.ShowModal();
}

void WndTopFrame::onChangeDatabase(wxCommandEvent&)
{
    CtApplication* app = CtApplication::getApp();
    if (!app)
        return;
    std::vector<wxMDIChildFrame*> frames = childFrames();
    if (!frames.empty() &&
        ctMessageBox(_("This will close all open views.\nDo you want to continue?"), CT_PRODUCT_TITLE,
                     wxYES_NO | wxICON_QUESTION | wxCENTRE) != wxYES)
        return;

    StoredDatabaseChoice stored(store());
    CtDataSelectorDlg selector(this);
    CtObjectSmartPtr<CtDatabase> db = selector.getDatabase(true);
    if (!db)
        return;
    for (wxMDIChildFrame* frame : frames) {
        frame->Close(true);
        // A frame that is still a child refused to close: the old database stays.
        const std::vector<wxMDIChildFrame*> left = childFrames();
        if (std::find(left.begin(), left.end(), frame) != left.end()) {
            stored.restore();
            return;
        }
    }
    app->changeDatabase(db);
    CtSymbolSelectorDlg::discardInstance();
}

void WndTopFrame::onFindStockIdeas(wxCommandEvent&)
{
    CtMarketZen notice(this, _("Find Stock Ideas"), "topics/find_stock_ideas.htm");
    notice.ShowModal();
}

void WndTopFrame::onUpdateFindStockIdeas(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void WndTopFrame::onSystemTester(wxCommandEvent&)
{
    CtMarketZen notice(this, _("Simple System Tester"), "topics/back_test.htm");
    notice.ShowModal();
}

void WndTopFrame::onManageSystems(wxCommandEvent&)
{
    CtMarketZen notice(this, _("Manage Trading Systems"), "topics/trading_systems.htm");
    notice.ShowModal();
}

void WndTopFrame::onHelp(wxCommandEvent&)
{
    CtUtils::showHelp(nullptr);
}

void WndTopFrame::onIndicatorsHelp(wxCommandEvent&)
{
    CtUtils::showIndicatorHelp(nullptr);
}

void WndTopFrame::onCheckForUpdate(wxCommandEvent& event)
{
    // The menu names itself as the sender; the check queued at start-up has none and is silent.
    runUpdateCheck(event.GetEventObject() != nullptr);
}

void WndTopFrame::onAbout(wxCommandEvent&)
{
    AboutBox about(this);
    about.ShowModal();
}

void WndTopFrame::onPeriodicity(wxCommandEvent& event)
{
    if (WndChartFrame* frame = activeChartFrame(this))
        frame->onPeriodicity(event);
    else
        event.Skip();
}

void WndTopFrame::onUpdatePeriodicity(wxUpdateUIEvent& event)
{
    WndChartFrame* frame = activeChartFrame(this);
    event.Enable(frame != nullptr);
    if (frame)
        frame->onUpdatePeriodicity(event);
}

void WndTopFrame::onDownloader(wxCommandEvent& event)
{
    CtApplication* app = CtApplication::getApp();
    CtObjectSmartPtr<CtDatabase> db(app ? app->currentDatabase() : nullptr);
    if (!db || db->isReadOnly()) {
        ctMessageBox(_("Tavelor cannot update the currently selected database.\nYou need to select 'Tavelor History "
                       "Database' format\nin the startup dialog so that downloaded data can be saved."),
                     CT_PRODUCT_TITLE, wxOK | wxICON_ERROR | wxCENTRE, this);
        return;
    }
    auto it = downloaders.find(event.GetId());
    if (it == downloaders.end())
        return;
    CtObjectSmartPtr<CtDataDownloader> downloader = it->second;
    downloader->execute();
}
