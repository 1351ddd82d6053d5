#pragma once

#include "ct_window_placement.h"

class wxTopLevelWindow;

/// Grows the window to what its sizer needs, never below the size its form gave it: a form's
/// fixed size can be too small for the toolkit's fonts.
void ctGrowToFit(wxTopLevelWindow& window);
