#include "ct_update_check.h"

#include "ct_about_box.h"
#include "ct_application.h"
#include "ct_http.h"
#include "ct_message_box.h"
#include "ct_web_site.h"
#include "wx_config_ex.h"

#include <wx/intl.h>

#include <string>

namespace {

// The answer is one number: anything longer is not worth reading.
constexpr std::size_t kMaxAnswerBytes = 64u << 10;

long positiveSetting(const char* key, long fallback)
{
    CtApplication* app = CtApplication::getApp();
    long value = fallback;
    if (app)
        app->getConfig().Read(key, &value, fallback);
    return value > 0 ? value : fallback;
}

} // namespace

CtUpdateCheckLimits CtUpdateCheckLimits::fromSettings()
{
    CtUpdateCheckLimits limits;
    limits.connectSeconds = positiveSetting("app/web/update_connect_timeout", limits.connectSeconds);
    limits.totalSeconds = positiveSetting("app/web/update_timeout", limits.totalSeconds);
    return limits;
}

CtUpdateOutcome updateOutcome(bool fetched, const wxString& body)
{
    if (!fetched || body.empty())
        return CtUpdateOutcome::eFetchFailed;
    // The toolkit's conversion on purpose: a trailing line break makes it fail, and a body
    // that is not exactly a number counts as a build other than ours.
    unsigned long latest = 0;
    if (!body.ToULong(&latest, 10) || latest != kTavelorBuildId)
        return CtUpdateOutcome::eNewBuild;
    return CtUpdateOutcome::eUpToDate;
}

bool fetchLatestBuild(const wxString& url, const CtUpdateCheckLimits& limits, wxString& body)
{
    // The request runs on the GUI thread: the limits keep a silent or slow site from holding
    // the window for long.
    CtHttpOptions options;
    options.connectTimeoutMs = limits.connectSeconds * 1000;
    options.totalTimeoutMs = limits.totalSeconds * 1000;
    options.maxBodyBytes = kMaxAnswerBytes;
    std::string bytes;
    const CtHttpResult result = CtHttp::get(url, bytes, options);
    body = wxString::FromUTF8(bytes.data(), bytes.size());
    return result.ok();
}

CtUpdateOutcome runUpdateCheck(bool interactive)
{
    wxString body;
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
