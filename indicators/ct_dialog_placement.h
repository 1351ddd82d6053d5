#pragma once

class wxTopLevelWindow;

/// Centres the window on its parent now and keeps it there when it is first shown.
///
/// A window manager may ignore the position a dialog asks for when it maps it (openbox does so
/// for some dialogs of a chart and puts them at the top-left corner); the dialog is moved back
/// once, so a user who moves it afterwards keeps the place they chose.
void ctCentreOnParent(wxTopLevelWindow& window);

/// Grows the window to what its sizer needs, never below the size its form gave it: a form's
/// fixed size can be too small for the toolkit's fonts.
void ctGrowToFit(wxTopLevelWindow& window);
