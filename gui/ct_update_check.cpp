#include "ct_update_check.h"

#include "ct_about_box.h"
#include "ct_application.h"
#include "ct_http.h"
#include "ct_message_box.h"
#include "ct_web_site.h"
#include "wx_config_ex.h"

#include <wx/intl.h>

#include <algorithm>
#include <string>

namespace {

// The answer is one number: anything longer is not worth reading.
constexpr std::size_t kMaxAnswerBytes = 64u << 10;

// The check holds the window while it waits, and the seconds become milliseconds: a setting
// past these bounds is taken as the bound, one that is not positive as the default.
constexpr long kMaxConnectSeconds = 60;
constexpr long kMaxTotalSeconds = 300;

long secondsSetting(const char* key, long fallback, long most)
{
    CtApplication* app = CtApplication::getApp();
    long value = fallback;
    if (app)
        app->getConfig().Read(key, &value, fallback);
    return value > 0 ? std::min(value, most) : fallback;
}

} // namespace

CtUpdateCheckLimits CtUpdateCheckLimits::fromSettings()
{
    CtUpdateCheckLimits limits;
    limits.connectSeconds = secondsSetting("app/web/update_connect_timeout", limits.connectSeconds, kMaxConnectSeconds);
    limits.totalSeconds = secondsSetting("app/web/update_timeout", limits.totalSeconds, kMaxTotalSeconds);
    return limits;
}

CtUpdateOutcome updateOutcome(bool fetched, const std::string& body)
{
    if (!fetched || body.empty())
        return CtUpdateOutcome::eFetchFailed;
    // The bytes themselves are compared: a conversion of text would stop at a NUL and take
    // "201301050\0..." for this build, and a body that is not UTF-8 would read as nothing.
    // Leading white space is allowed; anything after the digits, a line break included,
    // makes the body another build's.
    std::size_t at = body.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string::npos)
        return CtUpdateOutcome::eNewBuild;
    unsigned long long latest = 0;
    const std::size_t digits = at;
    for (; at < body.size() && body[at] >= '0' && body[at] <= '9'; ++at) {
        latest = latest * 10 + unsigned(body[at] - '0');
        if (latest > kTavelorBuildId)
            return CtUpdateOutcome::eNewBuild;
    }
    if (at == digits || at != body.size() || latest != kTavelorBuildId)
        return CtUpdateOutcome::eNewBuild;
    return CtUpdateOutcome::eUpToDate;
}

bool fetchLatestBuild(const wxString& url, const CtUpdateCheckLimits& limits, std::string& body)
{
    // The request runs on the GUI thread: the limits keep a silent or slow site from holding
    // the window for long.
    CtHttpOptions options;
    options.connectTimeoutMs = std::clamp(limits.connectSeconds, 1L, kMaxConnectSeconds) * 1000;
    options.totalTimeoutMs = std::clamp(limits.totalSeconds, 1L, kMaxTotalSeconds) * 1000;
    options.maxBodyBytes = kMaxAnswerBytes;
    const CtHttpResult result = CtHttp::get(url, body, options);
    return result.ok();
}

CtUpdateOutcome runUpdateCheck(bool interactive)
{
    std::string body;
    const bool fetched =
        fetchLatestBuild(CtUtils::makerPageUrl(kLatestBuildPath), CtUpdateCheckLimits::fromSettings(), body);
    const CtUpdateOutcome outcome = updateOutcome(fetched, body);
    switch (outcome) {
    case CtUpdateOutcome::eFetchFailed:
        if (interactive)
            ctMessageBox(_("Failed to get information about latest update.\nPlease check if your computer is "
                           "connected to internet."),
                         CT_PRODUCT_TITLE, wxOK | wxICON_ERROR | wxCENTRE);
        break;
    case CtUpdateOutcome::eNewBuild:
        if (ctMessageBox(_("New update available.\nDo you want to download update installer now?"), CT_PRODUCT_TITLE,
                         wxYES_NO | wxICON_NONE | wxCENTRE) == wxYES) {
            // Asked for the page, the user must not be left with nothing when no browser starts.
            const wxString page = CtUtils::makerPageUrl(kUpdatePagePath);
            if (!CtUtils::openInBrowser(page))
                ctMessageBox(wxString::Format(_("Failed to start the web browser.\nPlease open %s in your browser "
                                                "to download the update."),
                                              page),
                             CT_PRODUCT_TITLE, wxOK | wxICON_ERROR | wxCENTRE);
        }
        break;
    case CtUpdateOutcome::eUpToDate:
        // The toolkit's default caption leaves the title bar empty on this desktop.
        if (interactive)
            ctMessageBox(_("You are already using the latest update."), CT_PRODUCT_TITLE,
                         wxOK | wxICON_NONE | wxCENTRE);
        break;
    }
    return outcome;
}
