/*
 * Corrects a dialog's position after its first show and enlarges it to fit its sizer.
 */
#include "ct_dialog_placement.h"

#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <memory>

void ctCentreOnParent(wxTopLevelWindow& window)
{
    window.CentreOnParent(wxBOTH);
    const wxPoint wanted = window.GetPosition();
    auto placed = std::make_shared<bool>(false);
    window.Bind(wxEVT_SHOW, [&window, wanted, placed](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown() || *placed)
            return;
        *placed = true;
        // The manager has placed the window by now; its frame may shift it by its own size.
        window.CallAfter([&window, wanted] {
            // Up to 40 pixels of shift per axis is accepted: 25 down stays, 60 down is moved back.
            const wxPoint at = window.GetPosition();
            if (std::abs(at.x - wanted.x) > 40 || std::abs(at.y - wanted.y) > 40)
                window.Move(wanted);
        });
    });
}

void ctGrowToFit(wxTopLevelWindow& window)
{
    wxSize size = window.GetSize();
    // Width and height grow separately: 300x200 with a need of 280x240 becomes 300x240. The window
    // must already have a sizer.
    size.IncTo(window.GetSizer()->ComputeFittingWindowSize(&window));
    window.SetSize(size);
}
