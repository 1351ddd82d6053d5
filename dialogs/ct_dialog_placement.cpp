/*
 * Enlarges a top-level window in either direction until its sizer's contents fit.
 */
#include "ct_dialog_placement.h"

#include <wx/sizer.h>
#include <wx/toplevel.h>

void ctGrowToFit(wxTopLevelWindow& window)
{
    wxSize size = window.GetSize();
    size.IncTo(window.GetSizer()->ComputeFittingWindowSize(&window));
    window.SetSize(size);
}
