/*
 * Builds a list control's two-item menu and ties each item's selection and update events to
 * virtual handlers on the control itself, so an override in a derived class receives them. The
 * constructor makes the menu and the connections, and the destructor undoes both.
 */
#include "ct_context_menu_trick.h"

#include <wx/window.h>

template class CtContextMenuTrickBase<wxListCtrl>;
template class CtContextMenuTrickBase<wxHtmlWindow>;

// The argument is unused and the list control is default-constructed, so its native window does
// not exist until Create is called.
CtCtxMenuTrickListCtrl::CtCtxMenuTrickListCtrl(long) {}
CtCtxMenuTrickListCtrl::~CtCtxMenuTrickListCtrl() = default;

CtCtxMenuTrickHTMLWnd::CtCtxMenuTrickHTMLWnd(long) {}
CtCtxMenuTrickHTMLWnd::~CtCtxMenuTrickHTMLWnd() = default;

FBIdeaFinderReportContextMenu::FBIdeaFinderReportContextMenu(long ignored)
    : CtCtxMenuTrickListCtrl(ignored), m_menu(new wxMenu), m_idOpenChart(wxWindow::NewControlId()),
      m_idRemove(wxWindow::NewControlId())
{
    m_menu->Append(m_idOpenChart, "&Open chart...");
    m_menu->AppendSeparator();
    m_menu->Append(m_idRemove, "&Remove");
    Connect(m_idOpenChart, wxEVT_COMMAND_MENU_SELECTED,
            wxCommandEventHandler(FBIdeaFinderReportContextMenu::onOpenChart));
    Connect(m_idOpenChart, wxEVT_UPDATE_UI, wxUpdateUIEventHandler(FBIdeaFinderReportContextMenu::onUpdateOpenChart));
    Connect(m_idRemove, wxEVT_COMMAND_MENU_SELECTED, wxCommandEventHandler(FBIdeaFinderReportContextMenu::onRemove));
    Connect(m_idRemove, wxEVT_UPDATE_UI, wxUpdateUIEventHandler(FBIdeaFinderReportContextMenu::onUpdateRemove));
}

FBIdeaFinderReportContextMenu::~FBIdeaFinderReportContextMenu()
{
    // Disconnect finds a connection by id, event type and handler, so each call here must mirror a
    // Connect in the constructor.
    Disconnect(m_idOpenChart, wxEVT_COMMAND_MENU_SELECTED,
               wxCommandEventHandler(FBIdeaFinderReportContextMenu::onOpenChart));
    Disconnect(m_idOpenChart, wxEVT_UPDATE_UI,
               wxUpdateUIEventHandler(FBIdeaFinderReportContextMenu::onUpdateOpenChart));
    Disconnect(m_idRemove, wxEVT_COMMAND_MENU_SELECTED,
               wxCommandEventHandler(FBIdeaFinderReportContextMenu::onRemove));
    Disconnect(m_idRemove, wxEVT_UPDATE_UI, wxUpdateUIEventHandler(FBIdeaFinderReportContextMenu::onUpdateRemove));
    delete m_menu;
}
