// The program's main window: menus, dockable toolbars, the chart frames inside its client area.
#pragma once

#include "ct_mdi_adapter.h"
#include "ct_object.h"
#include "forms/fb_top_frame.h"

#include <wx/aui/framemanager.h>

#include <map>

class CtChartZoomEvtHandler;
class CtDataDownloader;
class wxConfigBase;

/// The single top-level window; handles the program-level commands.
class CT_API WndTopFrame : public FBTopFrameBase {
public:
    /// Builds menus, toolbars and panes; hidden until restoreAndShow.
    WndTopFrame(const wxString& title, const wxPoint& pos, const wxSize& size);
    /// Closes the chart frames first, then takes the panes, the zoom handler and the downloaders down.
    ~WndTopFrame() override;

    /// Maximises the frame when "frame/maximized" (default 1) is set and shows it; true.
    bool restoreAndShow();
    /// Adds an item for the downloader to the "&Download" submenu and keeps a reference.
    void addDataDownloader(CtDataDownloader* downloader);

    /// Tells the old active child it is deactivated and the new one it is activated.
    void SetActiveChild(wxMDIChildFrame* child) override;
    /// The child whose tab is shown, never one that is being destroyed; or null.
    wxMDIChildFrame* GetActiveChild() const override;

    /// The dock manager of the toolbars.
    wxAuiManager& getAuiManager() { return aui; }
    /// The child-activation adapter.
    CtMdiAdapter& getMdiAdapter() { return mdi; }
    /// Every MDI child frame, in child order.
    std::vector<wxMDIChildFrame*> childFrames() const;
    /// The menu item ids of the registered downloaders, in menu order.
    std::vector<int> downloaderIds() const;

    // Reached by the chart frames' periodicity commands too.
    void onPeriodicity(wxCommandEvent& event);
    void onUpdatePeriodicity(wxUpdateUIEvent& event);

protected:
    void onCloseFrame(wxCloseEvent& event) override;
    void onNewChart(wxCommandEvent& event) override;
    void onOpenChart(wxCommandEvent& event) override;
    void onSaveChart(wxCommandEvent& event) override;
    void onUpdateSaveChart(wxUpdateUIEvent& event) override;
    void onUseDefaultTemplate(wxCommandEvent& event) override;
    void onUpdateUseDefaultTemplate(wxUpdateUIEvent& event) override;
    void onPreferences(wxCommandEvent& event) override;
    void onCloseView(wxCommandEvent& event) override;
    void onUpdateCloseView(wxUpdateUIEvent& event) override;
    void onExit(wxCommandEvent& event) override;
    void onQuoteEditor(wxCommandEvent& event) override;
    void onUpdateQuoteEditor(wxUpdateUIEvent& event) override;
    void onDatabaseInfo(wxCommandEvent& event) override;
    void onChangeDatabase(wxCommandEvent& event) override;
    void onFindStockIdeas(wxCommandEvent& event) override;
    void onUpdateFindStockIdeas(wxUpdateUIEvent& event) override;
    void onSystemTester(wxCommandEvent& event) override;
    void onManageSystems(wxCommandEvent& event) override;
    void onHelp(wxCommandEvent& event) override;
    void onIndicatorsHelp(wxCommandEvent& event) override;
    void onCheckForUpdate(wxCommandEvent& event) override;
    void onAbout(wxCommandEvent& event) override;
    void onDownloader(wxCommandEvent& event);

private:
    void storeGeometry();
    void destroyChildFrames();
    static wxConfigBase* store();

    wxAuiManager aui;
    CtMdiAdapter mdi;
    std::map<int, CtObjectSmartPtr<CtDataDownloader>> downloaders;
    CtChartZoomEvtHandler* zoomHandler = nullptr;
};
