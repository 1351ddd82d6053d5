// Helpers of the dialog tests: the application with its real plug-ins, answering modal dialogs
// and message boxes, and screenshots of a window.
#pragma once

#include "../gui/app_fixture.h"

#include "ct_message_box.h"
#include "ct_plugin_loader.h"
#include "screenshot.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

namespace tvltest {

/// A CtApplication in a temp HOME with the plug-ins of the build loaded.
class AppWithPlugins : public ScopedCtApp {
public:
    AppWithPlugins()
    {
        for (const wxString& file : CtPluginLoader::listPluginFiles(CtPluginLoader::defaultFolder()))
            (*this)->loadPlugin(file);
    }
    ~AppWithPlugins() { (*this)->shutDown(); }
};

/// Records every message box and answers it with a fixed button.
class MessageBoxes {
public:
    explicit MessageBoxes(int answer = wxOK) : answer(answer)
    {
        setMessageBoxHook([this](const wxString& text, const wxString& caption, long style) {
            shown.push_back({text, caption, style});
            return this->answer;
        });
    }
    ~MessageBoxes() { setMessageBoxHook(nullptr); }

    struct Box {
        wxString text, caption;
        long style;
    };
    std::vector<Box> shown;
    int answer;
};

/// Runs step on the first modal dialog shown while it lives (from inside the dialog's loop).
class WhenModal : public wxTimer {
public:
    explicit WhenModal(std::function<void(wxDialog&)> step) : step(std::move(step)) { Start(10); }
    ~WhenModal() override { Stop(); }
    void Notify() override
    {
        for (wxWindow* w : wxTopLevelWindows) {
            auto* dlg = dynamic_cast<wxDialog*>(w);
            if (dlg && dlg->IsModal()) {
                Stop();
                ++times;
                step(*dlg);
                return;
            }
        }
    }
    int times = 0;

private:
    std::function<void(wxDialog&)> step;
};

/// Gives the toolkit time to lay out and paint.
inline void settle(int rounds = 10)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxYield();
        wxMilliSleep(5);
    }
}

/// Where screenshots of the tests go: TVL_SHOTS_DIR when set, else nowhere.
inline wxString shotFile(const char* name)
{
    wxString dir;
    if (!wxGetEnv("TVL_SHOTS_DIR", &dir) || dir.empty())
        return wxEmptyString;
    return dir + "/" + name + ".png";
}

} // namespace tvltest
