// What the application object's start-up and shutdown need from the floors above the core:
// the windows, the dialogs, the chart engine and the indicators. The core only declares it;
// the top of the program supplies it (gui/ct_app_hooks.cpp) and hands it over as the program
// starts, so the sequence stays in CtApplication while the core includes nothing above it.
#pragma once

#include "ct_defs.h"
#include "ct_object.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class CtDatabase;
class CtDataDownloader;
class CtIndicatorRegistry;
class wxFrame;
class wxWindow;

/// The steps of the start-up and shutdown sequence that belong to the floors above the core.
class CT_API CtAppHooks {
public:
    /// Pushes the program's art provider onto the toolkit's stack.
    virtual void pushArtProvider() = 0;
    /// Builds the main window (not shown yet) with a title, the default position and a size.
    virtual wxFrame* createMainWindow(const wxString& title, const wxSize& size) = 0;
    /// Shows the main window, maximised when "frame/maximized" (default 1) is non-zero; true on success.
    virtual bool showMainWindow(wxFrame* frame) = 0;
    /// Runs the start-up data selector over the main window: the database opened, or null.
    virtual CtObjectSmartPtr<CtDatabase> chooseDatabase(wxFrame* mainWindow) = 0;
    /// Registers the built-in indicators.
    virtual void addBuiltInIndicators(CtIndicatorRegistry& registry) = 0;
    /// Adds a downloader's item to the main window, which keeps a reference.
    virtual void addDataDownloader(wxFrame* mainWindow, CtDataDownloader* downloader) = 0;
    /// The active child window of the main window, or null.
    virtual wxWindow* activeChild(wxFrame* mainWindow) = 0;
    /// Frees the drawable prototype registry, then the colour-scheme registry.
    virtual void freePrototypeRegistries() = 0;

protected:
    // Suppliers are program-long objects that are never deleted through this interface.
    ~CtAppHooks() = default;
};
