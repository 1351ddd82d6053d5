// The arithmetic of the progress dialog: counts, gauge and time estimates, with no window.
#pragma once

#include <wx/string.h>

#include <chrono>

/// Counts of one run. Counting an outcome lowers the remaining count, never below 0.
class CtProgressCounts {
public:
    /// Remaining, successful and error counts back to 0; the clock starts again.
    void reset();
    void setRemaining(unsigned n) { remainingCount = n; }
    void addSuccess();
    void addError();
    unsigned remaining() const { return remainingCount; }
    unsigned successful() const { return successCount; }
    unsigned errors() const { return errorCount; }
    /// Outcomes counted, saturated at the largest unsigned.
    unsigned done() const;
    /// Outcomes counted plus those remaining (the gauge's range), saturated.
    unsigned all() const;
    /// Whole seconds since the last reset, on a clock that system time changes do not move.
    unsigned elapsedSeconds() const;

    /// Elapsed, estimated total and remaining seconds for done of all after elapsed seconds.
    struct Times {
        unsigned elapsed;
        unsigned estimated;
        unsigned remaining;
    };
    /// estimated = all * elapsed / done (0 when nothing is done), remaining never below 0.
    static Times times(unsigned all, unsigned done, unsigned elapsed);

private:
    unsigned remainingCount = 0;
    unsigned successCount = 0;
    unsigned errorCount = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

/// s as "h:mm:ss" (hours not wrapped); the largest unsigned means "Unknown" (translated).
wxString formatSeconds(unsigned s);
