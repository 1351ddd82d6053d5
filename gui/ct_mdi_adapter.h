// Child activation for multiple-document frames on a toolkit whose MDI is a notebook of tabs.
//
// wxGTK's MDI never calls SetActiveChild, sends its activation events to a child before the tab
// actually changes, misses the first child entirely (its tab becomes current while the frame is
// still being constructed) and says nothing when the last child goes. The adapter turns these
// into the one notification the program relies on: the parent's SetActiveChild, called exactly
// when the child the user sees changes, which tells the old child `deactivated` and the new one
// `activated`. The chart frames use that pair to move their menu into the parent's menu bar.
#pragma once

#include "ct_defs.h"

#include <wx/mdi.h>

#include <vector>

class CtChildFrame;
class wxMenu;

/// Tracks the active child of one MDI parent frame and reports its changes.
class CT_API CtMdiAdapter {
public:
    /// Watches frame; the frame's SetActiveChild override must call setActiveChild.
    explicit CtMdiAdapter(wxMDIParentFrame* frame);
    ~CtMdiAdapter();
    CtMdiAdapter(const CtMdiAdapter&) = delete;
    CtMdiAdapter& operator=(const CtMdiAdapter&) = delete;

    /// Records child as active: the old one is told deactivated, the new one activated.
    void setActiveChild(wxMDIChildFrame* child);
    /// The child last reported active, or null.
    wxMDIChildFrame* activeChild() const { return current; }
    /// The child whose tab the toolkit shows, ignoring one that is being destroyed; or null.
    static wxMDIChildFrame* shownChild(wxMDIParentFrame* frame, wxMDIChildFrame* toolkitActive);
    /// Reports the toolkit's current child through the frame's SetActiveChild when it differs.
    void sync();

private:
    void onIdle(wxIdleEvent& event);

    wxMDIParentFrame* frame;
    wxMDIChildFrame* current = nullptr;
    bool notifying = false;
};

/// A child frame that hears when it becomes and stops being the active child.
class CT_API CtChildFrame : public wxMDIChildFrame {
public:
    /// A child of parent, or of the application's top window when parent is null.
    explicit CtChildFrame(wxMDIParentFrame* parent = nullptr);
    ~CtChildFrame() override;

    /// This frame has become the active child; previous is the old one, or null.
    virtual void activated(CtChildFrame* previous) = 0;
    /// This frame has stopped being the active child; next is the new one, or null.
    virtual void deactivated(CtChildFrame* next) = 0;

protected:
    /// Tells the parent that there is no active child; the first step of a destructor. Once only.
    void leaveParent();

private:
    void onActivate(wxActivateEvent& event);

    bool leftParent = false;
};

/// A child frame that owns top-level menus and shows the first of them in the parent's menu bar
/// while it is active.
class CT_API CtChildFrameForMenuTrick : public CtChildFrame {
public:
    using CtChildFrame::CtChildFrame;
    /// Takes its menu out of the parent's bar, then deletes the menus it still owns.
    ~CtChildFrameForMenuTrick() override;

    void activated(CtChildFrame* previous) override;
    void deactivated(CtChildFrame* next) override;

    /// Whether the first menu stands in the parent's menu bar.
    bool areMenusAttached() const { return menusAttached; }
    /// The frame's own top-level menus.
    const std::vector<wxMenu*>& getMenus() const { return menus; }

protected:
    /// Adds a top-level menu with its title; the first one is the one shown in the parent's bar.
    void addMenu(wxMenu* menu, const wxString& title);
    /// Inserts the first menu at position 1 of the parent's menu bar.
    void insertChartMenu();
    /// Takes the first menu out of the parent's menu bar without deleting it.
    void removeChartMenu();

    std::vector<wxMenu*> menus;
    std::vector<wxString> titles;
    bool menusAttached = false;
};
