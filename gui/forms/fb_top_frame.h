// Form of the main window: status bar, menu bar and the routing of its items to handlers.
#pragma once

#include "ct_defs.h"

#include <wx/mdi.h>

// Only pointers to these two classes appear below, so users of this header need not include the
// menu headers.
class wxMenu;
class wxMenuItem;

/// The main window's controls and menus; each handler lets its event pass on.
class CT_API FBTopFrameBase : public wxMDIParentFrame {
public:
    FBTopFrameBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style);
    ~FBTopFrameBase() override;

protected:
    // The toolkit's default close handling destroys the window, and it is reached only through
    // Skip. An override that neither skips nor destroys the frame leaves it open.
    virtual void onCloseFrame(wxCloseEvent& event) { event.Skip(); }
    virtual void onNewChart(wxCommandEvent& event) { event.Skip(); }
    virtual void onOpenChart(wxCommandEvent& event) { event.Skip(); }
    virtual void onSaveChart(wxCommandEvent& event) { event.Skip(); }
    // The toolkit sends update events again and again, at idle time and before a menu opens, so
    // overrides of the onUpdate handlers should stay quick and open no dialogs.
    virtual void onUpdateSaveChart(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onUseDefaultTemplate(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateUseDefaultTemplate(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onPreferences(wxCommandEvent& event) { event.Skip(); }
    virtual void onCloseView(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateCloseView(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onExit(wxCommandEvent& event) { event.Skip(); }
    virtual void onQuoteEditor(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateQuoteEditor(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onDatabaseInfo(wxCommandEvent& event) { event.Skip(); }
    virtual void onChangeDatabase(wxCommandEvent& event) { event.Skip(); }
    virtual void onFindStockIdeas(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateFindStockIdeas(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onSystemTester(wxCommandEvent& event) { event.Skip(); }
    virtual void onManageSystems(wxCommandEvent& event) { event.Skip(); }
    virtual void onHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void onIndicatorsHelp(wxCommandEvent& event) { event.Skip(); }
    virtual void onCheckForUpdate(wxCommandEvent& event) { event.Skip(); }
    virtual void onAbout(wxCommandEvent& event) { event.Skip(); }

    // The menu pointers are borrowed: the menu bar deletes what they point to, and menuDownload
    // goes with menuData as its submenu.
    wxMenu* menuTavelor = nullptr;
    wxMenu* menuData = nullptr;
    wxMenu* menuTools = nullptr;
    wxMenu* menuHelp = nullptr;
    wxMenu* menuDownload = nullptr;
    // Both items have ids assigned at run time. They must be set before route runs and stay alive
    // until its last call.
    wxMenuItem* itemUseDefaultTemplate = nullptr;
    wxMenuItem* itemQuoteEditor = nullptr;

private:
    // Call it once with true and once with false; a second call with true would add a second set
    // of bindings.
    void route(bool connect);
};
