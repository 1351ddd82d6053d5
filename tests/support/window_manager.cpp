#include "window_manager.h"

#include "screenshot.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <csignal>
#include <cstring>
#include <sys/wait.h>

namespace tvltest {

bool windowManagerPresent()
{
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen || !GDK_IS_X11_SCREEN(screen))
        return false;
    // GDK caches the answer; it asks the server again when the check window changes.
    const char* name = gdk_x11_screen_get_window_manager_name(screen);
    return name && std::strcmp(name, "unknown") != 0;
}

WindowManager::WindowManager()
{
    // It reads no configuration of the user's: test processes have a temp home of their own.
    pid = wxExecute("openbox --sm-disable", wxEXEC_ASYNC | wxEXEC_MAKE_GROUP_LEADER);
    if (pid <= 0)
        return;
    for (int i = 0; i < 500 && !managing; ++i) {
        wxMilliSleep(10);
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        wxYield();
        managing = windowManagerPresent();
    }
}

WindowManager::~WindowManager()
{
    if (pid <= 0)
        return;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) != 0)
            break;
        wxMilliSleep(10);
    }
}

} // namespace tvltest
