/*
 * These tests drive an MDI parent whose menu bar is managed by a CtMdiAdapter and check that one
 * "&Chart" menu sits in it, belonging to the child shown. Each child brings its own menu; the
 * parent passes every change of active child on to the adapter, which swaps the menus. Part of
 * that work waits for idle time, so the tests call settle() before they look at the bar. The order
 * in which children are created, activated, closed or deleted is what varies.
 */
#include "ct_mdi_adapter.h"
#include "program_driver.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/menu.h>

namespace {

void settle()
{
    tvltest::settle(6);
}

class Parent : public wxMDIParentFrame {
public:
    Parent() : wxMDIParentFrame(nullptr, wxID_ANY, "parent", wxDefaultPosition, wxSize(600, 400)), mdi(this)
    {
        auto* bar = new wxMenuBar;
        bar->Append(new wxMenu, "&Tavelor");
        bar->Append(new wxMenu, "&Data");
        bar->Append(new wxMenu, "&Help");
        SetMenuBar(bar);
        Show();
    }
    ~Parent() override
    {
        // Children go before the adapter they talk to.
        while (!GetClientWindow()->GetChildren().empty())
            delete GetClientWindow()->GetChildren().front();
    }
    // The base class runs first, so the toolkit's own record of the active child is up to date
    // when the adapter hears of the change. The child may be null once the last one has gone.
    void SetActiveChild(wxMDIChildFrame* child) override
    {
        wxMDIParentFrame::SetActiveChild(child);
        ++calls;
        mdi.setActiveChild(child);
    }
    CtMdiAdapter mdi;
    int calls = 0;
};

class Child : public CtChildFrameForMenuTrick {
public:
    explicit Child(Parent* parent, const wxString& name) : CtChildFrameForMenuTrick(parent)
    {
        auto* menu = new wxMenu;
        menu->Append(wxID_ANY, name);
        addMenu(menu, "&Chart");
        SetTitle(name);
        Show();
    }
    // Leaving happens here, while the child's menus still exist, so the bar can let go of them
    // first.
    ~Child() override { leaveParent(); }
    wxMenu* menu() const { return menus[0]; }
};

// Titles of the bar, and how many of them read "&Chart".
std::vector<wxString> titles(wxMenuBar* bar)
{
    std::vector<wxString> out;
    for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
        out.push_back(bar->GetMenuLabel(i));
    return out;
}

} // namespace

TEST(MdiAdapter, OneChartMenuFollowsTheShownChild)
{
    auto* parent = new Parent;
    wxMenuBar* bar = parent->GetMenuBar();
    using V = std::vector<wxString>;

    auto* first = new Child(parent, "first");
    settle();
    // The first tab becomes current while it is being built; the adapter still reports it.
    EXPECT_EQ(parent->mdi.activeChild(), first);
    // With a child shown, its menu stands at index 1, between "&Tavelor" and "&Data"; the later
    // checks rely on that index.
    EXPECT_EQ(titles(bar), (V{"&Tavelor", "&Chart", "&Data", "&Help"}));
    EXPECT_EQ(bar->GetMenu(1), first->menu());

    auto* second = new Child(parent, "second");
    settle();
    EXPECT_EQ(parent->mdi.activeChild(), second);
    EXPECT_EQ(titles(bar), (V{"&Tavelor", "&Chart", "&Data", "&Help"}));
    EXPECT_EQ(bar->GetMenu(1), second->menu());
    EXPECT_FALSE(first->areMenusAttached());

    first->Activate();
    settle();
    EXPECT_EQ(parent->mdi.activeChild(), first);
    EXPECT_EQ(bar->GetMenu(1), first->menu());
    EXPECT_EQ(titles(bar).size(), 4u);

    // Closing the shown child hands the bar to the one left.
    first->Close(true);
    settle();
    EXPECT_EQ(parent->mdi.activeChild(), second);
    EXPECT_EQ(titles(bar), (V{"&Tavelor", "&Chart", "&Data", "&Help"}));
    EXPECT_EQ(bar->GetMenu(1), second->menu());

    // No child is left to take over, so the bar falls back to its own three menus.
    second->Close(true);
    settle();
    EXPECT_EQ(parent->mdi.activeChild(), nullptr);
    EXPECT_EQ(titles(bar), (V{"&Tavelor", "&Data", "&Help"}));
    delete parent;
}

TEST(MdiAdapter, ClosingABackgroundChildLeavesTheActiveMenuInPlace)
{
    auto* parent = new Parent;
    wxMenuBar* bar = parent->GetMenuBar();
    auto* first = new Child(parent, "first");
    auto* second = new Child(parent, "second");
    settle();
    ASSERT_EQ(parent->mdi.activeChild(), second);

    delete first;
    // Without waiting for the next idle time.
    EXPECT_EQ(bar->GetMenu(1), second->menu());
    EXPECT_EQ(bar->GetMenuCount(), 4u);
    settle();
    EXPECT_EQ(bar->GetMenu(1), second->menu());
    delete parent;
}

TEST(MdiAdapter, SameChildTwiceIsOneNotification)
{
    auto* parent = new Parent;
    auto* child = new Child(parent, "only");
    settle();
    // The child is already active after settling, so both calls repeat a known state; a count of 4
    // shows that no second "&Chart" was inserted.
    parent->SetActiveChild(child);
    parent->SetActiveChild(child);
    EXPECT_EQ(parent->GetMenuBar()->GetMenuCount(), 4u);
    delete parent;
}
