/*
 * Counts the outcomes of a run and derives its times from them, with sums and products taken in 64
 * bits and then capped at the largest unsigned.
 */
#include "ct_progress_counts.h"

#include <wx/intl.h>

#include <limits>

namespace {
constexpr unsigned kMax = std::numeric_limits<unsigned>::max();

unsigned saturate(unsigned long long v)
{
    return v > kMax ? kMax : unsigned(v);
}
} // namespace

void CtProgressCounts::reset()
{
    remainingCount = successCount = errorCount = 0;
    start = std::chrono::steady_clock::now();
}

void CtProgressCounts::addSuccess()
{
    // At the limit the count stays put; one more step would wrap it to 0.
    if (successCount < kMax)
        ++successCount;
    if (remainingCount > 0)
        --remainingCount;
}

void CtProgressCounts::addError()
{
    if (errorCount < kMax)
        ++errorCount;
    if (remainingCount > 0)
        --remainingCount;
}

unsigned CtProgressCounts::done() const
{
    // The leading 0ull makes the whole sum 64-bit, so it cannot wrap before saturate sees it.
    return saturate(0ull + successCount + errorCount);
}

unsigned CtProgressCounts::all() const
{
    return saturate(0ull + remainingCount + successCount + errorCount);
}

unsigned CtProgressCounts::elapsedSeconds() const
{
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    return saturate(static_cast<unsigned long long>(s.count() < 0 ? 0 : s.count()));
}

CtProgressCounts::Times CtProgressCounts::times(unsigned all, unsigned done, unsigned elapsed)
{
    Times t{elapsed, 0, 0};
    if (done == 0)
        return t;
    // With 4 of 10 done after 30 seconds: 10 * 30 / 4 = 75 estimated, 45 remaining.
    t.estimated = saturate(static_cast<unsigned long long>(all) * elapsed / done);
    t.remaining = t.estimated > elapsed ? t.estimated - elapsed : 0;
    return t;
}

wxString formatSeconds(unsigned s)
{
    // An estimate capped by saturate equals kMax, so it also shows as unknown.
    if (s == kMax)
        return _("Unknown");
    return wxString::Format("%u:%02u:%02u", s / 3600, s % 3600 / 60, s % 60);
}
