// Helpers shared by the tests: temp folders and time-zone pinning.
#pragma once

#include <filesystem>
#include <string>

namespace tvltest {

/// A fresh folder under the system temp dir, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return dir; }
    /// Path of a file inside the folder, as UTF-8 text.
    std::string file(const std::string& name) const { return (dir / name).string(); }

private:
    std::filesystem::path dir;
};

/// Sets TZ for the scope (tests run in UTC otherwise).
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz);
    ~ScopedTimeZone();

private:
    std::string previous;
};

/// Points HOME and XDG_CONFIG_HOME at a folder for the scope, so the config store writes there.
class ScopedHome {
public:
    explicit ScopedHome(const std::filesystem::path& home);
    ~ScopedHome();

private:
    std::string oldHome, oldXdg;
    bool hadXdg;
};

/// Gives the test process a home folder of its own for its lifetime (HOME, XDG_CONFIG_HOME,
/// XDG_DATA_HOME), so no test reads or writes the user's real configuration or races another
/// test process over one file; called by both test mains.
class ProcessHome {
public:
    ProcessHome();
    ~ProcessHome();
    ProcessHome(const ProcessHome&) = delete;
    ProcessHome& operator=(const ProcessHome&) = delete;

private:
    std::filesystem::path dir;
};

/// Installs the toolkit assert handler that fails the current test; called by both test mains.
void installAssertHandler();

} // namespace tvltest
