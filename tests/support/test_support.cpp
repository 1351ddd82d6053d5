/*
 * Gives tests temporary folders and a controlled environment, and turns toolkit asserts into test
 * failures. The scope classes save environment variables when constructed and put them back when
 * destroyed, so nested scopes have to end in reverse order. The environment belongs to the whole
 * process.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace tvltest {

TempDir::TempDir()
{
    static std::atomic<unsigned> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        dir = base / ("tvltest-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // False means the name is already taken, and the next number is tried; other errors throw.
        if (std::filesystem::create_directory(dir))
            break;
    }
}

TempDir::~TempDir()
{
    // With an error code the removal does not throw, which would end the process from a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

ScopedTimeZone::ScopedTimeZone(const char* tz)
{
    const char* old = std::getenv("TZ");
    // Copied, because the pointer from getenv may not survive the setenv below.
    previous = old ? old : "UTC";
    setenv("TZ", tz, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    setenv("TZ", previous.c_str(), 1);
    tzset();
}

ScopedHome::ScopedHome(const std::filesystem::path& home)
{
    const char* h = std::getenv("HOME");
    oldHome = h ? h : "";
    const char* x = std::getenv("XDG_CONFIG_HOME");
    // Remembers whether the variable was set at all, since an empty value is not the same as none.
    hadXdg = x != nullptr;
    oldXdg = x ? x : "";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
}

ScopedHome::~ScopedHome()
{
    setenv("HOME", oldHome.c_str(), 1);
    if (hadXdg)
        setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

ProcessHome::ProcessHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "tvl-test-home-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself. On failure dir stays empty, the
    // environment is left alone and the destructor removes nothing.
    if (!mkdtemp(pattern.data()))
        return;
    dir = pattern;
    // Font and shader caches stay where they were: building them again per process is slow.
    if (!std::getenv("XDG_CACHE_HOME")) {
        // This has to read HOME before it is replaced below.
        const char* h = std::getenv("HOME");
        if (h)
            setenv("XDG_CACHE_HOME", (std::filesystem::path(h) / ".cache").c_str(), 1);
    }
    setenv("HOME", dir.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / ".local" / "share").c_str(), 1);
}

ProcessHome::~ProcessHome()
{
    std::error_code ec;
    if (!dir.empty())
        std::filesystem::remove_all(dir, ec);
}

static void failOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg)
{
    // The failure is reported at the place of the assert and does not stop the test.
    ADD_FAILURE_AT(file.utf8_str(), line) << "toolkit assert in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}

void installAssertHandler()
{
    wxSetAssertHandler(failOnAssert);
}

} // namespace tvltest
