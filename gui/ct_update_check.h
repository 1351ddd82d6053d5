// The update check: the maker's site is asked for the number of the latest build, and the
// user is offered the download page when it is not this build's.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

#include <string>

/// What one check came to.
enum class CtUpdateOutcome {
    eFetchFailed, ///< no answer, a failed transfer, a non-2xx status or an empty body
    eNewBuild,    ///< the body is not exactly this build's number (another number, or not a number)
    eUpToDate,    ///< the body is exactly this build's number
};

/// The path of the latest-build text on the maker's site.
constexpr const char* kLatestBuildPath = "/evra2010buildId";
/// The path of the download page on the maker's site.
constexpr const char* kUpdatePagePath = "/download/evra_update.html";

/// The time limits of the check, from the settings "app/web/update_connect_timeout" and
/// "app/web/update_timeout" (seconds; 5 and 15 when unset or not positive, at most 60 and 300).
struct CT_API CtUpdateCheckLimits {
    long connectSeconds = 5;
    long totalSeconds = 15;
    /// The limits the settings give.
    static CtUpdateCheckLimits fromSettings();
};

/// The outcome of a fetch: failed when not fetched or empty; up to date when the body's bytes
/// are this build's decimal number, after leading white space only (nothing after the digits,
/// a line break or a NUL included); a new build otherwise.
CT_API CtUpdateOutcome updateOutcome(bool fetched, const std::string& body);

/// Fetches the latest-build text within the limits; false when the fetch failed.
CT_API bool fetchLatestBuild(const wxString& url, const CtUpdateCheckLimits& limits, std::string& body);

/// Runs the check against the maker's site and tells the user: the failure and up-to-date
/// boxes only when interactive, the offer of a new build always (Yes opens the download page).
CT_API CtUpdateOutcome runUpdateCheck(bool interactive);
