#include "ct_mdi_adapter.h"

#include <wx/app.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

// The adapters alive in this process, so a dying child can ask whether it is the one reported.
std::vector<CtMdiAdapter*>& adapters()
{
    static std::vector<CtMdiAdapter*> list;
    return list;
}

bool isChildOf(wxMDIParentFrame* frame, wxWindow* child)
{
    if (!frame || !child || !frame->GetClientWindow())
        return false;
    const wxWindowList& children = frame->GetClientWindow()->GetChildren();
    return std::find(children.begin(), children.end(), child) != children.end();
}

} // namespace

CtMdiAdapter::CtMdiAdapter(wxMDIParentFrame* frame) : frame(frame)
{
    adapters().push_back(this);
    frame->Bind(wxEVT_IDLE, &CtMdiAdapter::onIdle, this);
}

CtMdiAdapter::~CtMdiAdapter()
{
    frame->Unbind(wxEVT_IDLE, &CtMdiAdapter::onIdle, this);
    auto& list = adapters();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void CtMdiAdapter::setActiveChild(wxMDIChildFrame* child)
{
    // A child that was destroyed without saying so must not be told anything.
    if (current && !isChildOf(frame, current))
        current = nullptr;
    if (child == current || notifying)
        return;
    notifying = true;
    wxMDIChildFrame* previous = current;
    auto* oldChild = dynamic_cast<CtChildFrame*>(previous);
    auto* newChild = dynamic_cast<CtChildFrame*>(child);
    if (oldChild)
        oldChild->deactivated(newChild);
    current = child;
    if (newChild)
        newChild->activated(oldChild);
    notifying = false;
}

wxMDIChildFrame* CtMdiAdapter::shownChild(wxMDIParentFrame* frame, wxMDIChildFrame* toolkitActive)
{
    if (!toolkitActive || toolkitActive->IsBeingDeleted() || !isChildOf(frame, toolkitActive))
        return nullptr;
    return toolkitActive;
}

void CtMdiAdapter::sync()
{
    if (frame->IsBeingDeleted())
        return;
    if (current && !isChildOf(frame, current))
        current = nullptr;
    wxMDIChildFrame* shown = shownChild(frame, frame->GetActiveChild());
    if (shown != current)
        frame->SetActiveChild(shown);
}

void CtMdiAdapter::onIdle(wxIdleEvent& event)
{
    event.Skip();
    sync();
}

// --- child frames

CtChildFrame::CtChildFrame(wxMDIParentFrame* parent)
    : wxMDIChildFrame(parent ? parent : wxDynamicCast(wxTheApp->GetTopWindow(), wxMDIParentFrame),
                      wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE)
{
    Bind(wxEVT_ACTIVATE, &CtChildFrame::onActivate, this);
}

CtChildFrame::~CtChildFrame()
{
    Unbind(wxEVT_ACTIVATE, &CtChildFrame::onActivate, this);
}

void CtChildFrame::leaveParent()
{
    if (leftParent)
        return;
    leftParent = true;
    wxMDIParentFrame* parent = GetMDIParent();
    if (!parent || parent->IsBeingDeleted())
        return;
    // Only the child that is reported active takes the parent's state down with it; a
    // background tab that closes leaves the active chart's menu where it is.
    for (CtMdiAdapter* adapter : adapters())
        if (adapter->activeChild() == this) {
            parent->SetActiveChild(nullptr);
            return;
        }
}

void CtChildFrame::onActivate(wxActivateEvent& event)
{
    event.Skip();
    // The toolkit announces the tab before it is switched: the event names the new child.
    wxMDIParentFrame* parent = GetMDIParent();
    if (event.GetActive() && !leftParent && !IsBeingDeleted() && parent && !parent->IsBeingDeleted())
        parent->SetActiveChild(this);
}

CtChildFrameForMenuTrick::~CtChildFrameForMenuTrick()
{
    leaveParent();
    removeChartMenu();
    // An attached menu belongs to the menu bar, which deletes it; a detached one is ours.
    for (std::size_t i = 0; i < menus.size(); ++i)
        if (!(i == 0 && menusAttached))
            delete menus[i];
    menus.clear();
}

void CtChildFrameForMenuTrick::activated(CtChildFrame*)
{
    insertChartMenu();
}

void CtChildFrameForMenuTrick::deactivated(CtChildFrame*)
{
    removeChartMenu();
}

void CtChildFrameForMenuTrick::addMenu(wxMenu* menu, const wxString& title)
{
    menus.push_back(menu);
    titles.push_back(title);
}

void CtChildFrameForMenuTrick::insertChartMenu()
{
    wxMDIParentFrame* parent = GetMDIParent();
    wxMenuBar* bar = parent ? parent->GetMenuBar() : nullptr;
    if (menusAttached || menus.empty() || !bar)
        return;
    std::size_t pos = std::min<std::size_t>(1, bar->GetMenuCount());
    bar->Insert(pos, menus[0], titles[0]);
    bar->Refresh();
    menusAttached = true;
}

void CtChildFrameForMenuTrick::removeChartMenu()
{
    wxMDIParentFrame* parent = GetMDIParent();
    wxMenuBar* bar = parent ? parent->GetMenuBar() : nullptr;
    if (!menusAttached || !bar)
        return;
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        if (bar->GetMenu(i) == menus[0]) {
            bar->Remove(i);
            bar->Refresh();
            menusAttached = false;
            return;
        }
}
