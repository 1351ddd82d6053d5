// The exported context-menu window classes.
#include "ct_context_menu_trick.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

// Hosts the report list in a plain frame, checks the layout of its context menu, then sends each
// item's command to the list's own event handler and counts the ones that climb to the frame.
TEST(ContextMenuClasses, IdeaReportMenuHasTwoItemsWhoseCommandsPassOn)
{
    wxFrame frame(nullptr, wxID_ANY, "host");
    FBIdeaFinderReportContextMenu report(0L);
    report.Create(&frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    wxMenu* menu = report.contextMenu();
    ASSERT_NE(menu, nullptr);
    // The separator counts as an item, so two commands make three positions.
    ASSERT_EQ(menu->GetMenuItemCount(), 3u);
    EXPECT_EQ(menu->FindItemByPosition(0)->GetItemLabel(), "&Open chart...");
    EXPECT_TRUE(menu->FindItemByPosition(1)->IsSeparator());
    EXPECT_EQ(menu->FindItemByPosition(2)->GetItemLabel(), "&Remove");

    int reachedFrame = 0;
    // A command event climbs to the parent only while no handler consumes it, so this counter
    // shows whether the list let it go.
    frame.Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++reachedFrame; });
    for (int id : {report.openChartId(), report.removeId()}) {
        wxCommandEvent choose(wxEVT_MENU, id);
        choose.SetEventObject(&report);
        report.GetEventHandler()->ProcessEvent(choose);
    }
    EXPECT_EQ(reachedFrame, 2) << "the form's handlers let both commands pass on to the parent";
}
