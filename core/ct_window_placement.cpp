/*
 * Centres windows, grows them to their sizers, widens list columns and, under GTK, clears the flag
 * that defers a first show.
 */
#include "ct_window_placement.h"

#include <algorithm>

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

namespace {

#ifdef __WXGTK__
// The toolkit keeps its "wait for the frame size" flag for derived classes only.
struct FrameWait : wxTopLevelWindow {
    // Naming the protected member through a derived class gives a pointer to member that works on
    // any top-level window.
    static constexpr bool wxTopLevelWindowGTK::*flag = &FrameWait::m_deferShow;
};
#endif

} // namespace

void ctCentreOnParent(wxTopLevelWindow& window)
{
    window.CentreOnParent(wxBOTH);
    ctShowWithoutWaitingForFrame(window);
}

void ctGrowToFit(wxTopLevelWindow& window)
{
    if (!window.GetSizer())
        return;
    wxSize size = window.GetSize();
    // Width and height grow separately: 400x300 with a fitting size of 350x320 becomes 400x320.
    size.IncTo(window.GetSizer()->ComputeFittingWindowSize(&window));
    if (size != window.GetSize())
        window.SetSize(size);
}

void ctWidenColumnsToTexts(wxListCtrl& list)
{
    for (int column = 0; column < list.GetColumnCount(); ++column) {
        int widest = list.GetColumnWidth(column);
        for (int fit : {wxLIST_AUTOSIZE, wxLIST_AUTOSIZE_USEHEADER}) {
            list.SetColumnWidth(column, fit);
            widest = std::max(widest, list.GetColumnWidth(column));
        }
        // Measuring resized the column, so the widest width seen, the starting one included, is
        // set last.
        list.SetColumnWidth(column, widest);
    }
}

void ctShowWithoutWaitingForFrame(wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    if (!window.IsShown())
        window.*FrameWait::flag = false;
#else
    (void)window;
#endif
}
