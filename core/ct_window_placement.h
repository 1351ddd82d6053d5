// Where the program's top-level windows open, and how they and their lists make room for their texts.
#pragma once

#include "ct_defs.h"

class wxListCtrl;
class wxTopLevelWindow;

/// Centres the window on its parent, where the window manager then maps it at its first show
/// (see ctShowWithoutWaitingForFrame).
CT_API void ctCentreOnParent(wxTopLevelWindow& window);

/// Grows the window to what its sizer needs, never below the size its form gave it: a form's
/// fixed size can be too small for the toolkit's fonts, and a text set later can be longer.
CT_API void ctGrowToFit(wxTopLevelWindow& window);

/// Widens each column of a report list to its longest text, heading or cell, never narrowing
/// it: the list cuts a longer text short with an ellipsis.
CT_API void ctWidenColumnsToTexts(wxListCtrl& list);

/// Lets the window's first show map it at once, at the position the program gave it.
///
/// The toolkit holds back the first show of a window whose frame size it does not know until
/// the window manager has sent it. It forgets that size whenever a window the program keeps
/// hidden (the symbol selector, the indicator selector) is withdrawn: the manager reports an
/// empty frame for it. A show held back so is mapped by openbox at the screen's top-left
/// corner, whatever position was asked for; shown at once, the window is mapped where it was
/// placed and its frame is added around it when the manager tells its size.
CT_API void ctShowWithoutWaitingForFrame(wxTopLevelWindow& window);
