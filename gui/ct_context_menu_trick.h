// Window classes that carry a context menu, exported for extensions.
#pragma once

#include "ct_defs.h"

#include <wx/html/htmlwin.h>
#include <wx/listctrl.h>
#include <wx/menu.h>

/// A toolkit window T with a hook for adding context-menu items.
template <class T>
class CtContextMenuTrickBase : public T {
public:
    CtContextMenuTrickBase() = default;
    virtual ~CtContextMenuTrickBase() = default;

protected:
    /// Adds an item to the menu; the base adds nothing.
    virtual void Append(wxMenu* menu, const wxString& label)
    {
        (void)menu;
        (void)label;
    }
};

/// A list control carrying a context menu.
class CT_API CtCtxMenuTrickListCtrl : public CtContextMenuTrickBase<wxListCtrl> {
public:
    CtCtxMenuTrickListCtrl() = default;
    ~CtCtxMenuTrickListCtrl() override;

protected:
    explicit CtCtxMenuTrickListCtrl(long ignored);
};

/// An HTML window carrying a context menu.
class CT_API CtCtxMenuTrickHTMLWnd : public CtContextMenuTrickBase<wxHtmlWindow> {
public:
    CtCtxMenuTrickHTMLWnd() = default;
    ~CtCtxMenuTrickHTMLWnd() override;

protected:
    explicit CtCtxMenuTrickHTMLWnd(long ignored);
};

/// The list of a stock-idea report with its two-item menu: open a chart, remove.
class CT_API FBIdeaFinderReportContextMenu : public CtCtxMenuTrickListCtrl {
public:
    FBIdeaFinderReportContextMenu() : FBIdeaFinderReportContextMenu(0) {}
    explicit FBIdeaFinderReportContextMenu(long ignored);
    ~FBIdeaFinderReportContextMenu() override;

    /// The context menu (owned).
    wxMenu* contextMenu() const { return m_menu; }
    /// Ids of the two items.
    int openChartId() const { return m_idOpenChart; }
    int removeId() const { return m_idRemove; }

protected:
    virtual void onOpenChart(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateOpenChart(wxUpdateUIEvent& event) { event.Skip(); }
    virtual void onRemove(wxCommandEvent& event) { event.Skip(); }
    virtual void onUpdateRemove(wxUpdateUIEvent& event) { event.Skip(); }

    wxMenu* m_menu;
    int m_idOpenChart;
    int m_idRemove;
};
