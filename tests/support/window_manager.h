// A real window manager on the test's own display, for what only shows under one: frame
// decorations, placement, focus.
#pragma once

class wxProcess;

namespace tvltest {

/// Starts openbox on the display of the test process and stops it again at the end of the
/// scope. Window tests run on an X server of their own, so no other test is disturbed.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    /// True once the manager has taken over the display.
    bool running() const { return managing; }

private:
    long pid = 0;
    bool managing = false;
};

/// True when a window manager announces itself on the display (an EWMH check window).
bool windowManagerPresent();

} // namespace tvltest
