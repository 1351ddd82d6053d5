// A CtApplication built beside the test program's own application object, in a temp HOME.
#pragma once

#include "ct_application.h"
#include "test_support.h"

#include <wx/app.h>

#include <memory>

namespace tvltest {

/// Builds a CtApplication (which makes itself the toolkit's instance) and gives the toolkit
/// back the test program's application; the store lives in a fresh HOME.
class ScopedCtApp {
public:
    ScopedCtApp() : home(dir.path())
    {
        wxAppConsole* testApp = wxApp::GetInstance();
        app = new CtApplication;
        wxApp::SetInstance(testApp);
        // The program silences the toolkit's asserts; the tests keep them as failures.
        installAssertHandler();
    }
    ~ScopedCtApp()
    {
        wxAppConsole* testApp = wxApp::GetInstance();
        delete app;
        wxApp::SetInstance(testApp);
    }
    ScopedCtApp(const ScopedCtApp&) = delete;
    ScopedCtApp& operator=(const ScopedCtApp&) = delete;

    CtApplication* operator->() const { return app; }
    CtApplication& operator*() const { return *app; }
    const TempDir& folder() const { return dir; }

private:
    TempDir dir;
    ScopedHome home;
    CtApplication* app = nullptr;
};

} // namespace tvltest
