/*
 * Works out the site's base address, joins paths to it and launches addresses through the hook or
 * the default browser.
 */
#include "ct_web_site.h"

#include "ct_application.h"
#include "wx_config_ex.h"

#include <wx/utils.h>

namespace {

std::function<bool(const wxString&)>& browserHook()
{
    static std::function<bool(const wxString&)> hook;
    return hook;
}

} // namespace

namespace CtUtils {

wxString makerSiteUrl()
{
    wxString url;
    // A variable that is set but empty counts as unset.
    if (!wxGetEnv("TVL_MAKER_URL", &url) || url.empty()) {
        url = "https://www.corvanta.com";
        if (CtApplication* app = CtApplication::getApp())
            url = app->getConfig().Read("app/web/maker_url", url);
    }
    // With every trailing slash gone, makerPageUrl can join with one slash, whether or not the
    // path brings its own.
    while (url.EndsWith("/"))
        url.RemoveLast();
    return url;
}

wxString makerPageUrl(const wxString& path)
{
    return makerSiteUrl() + (path.StartsWith("/") ? path : "/" + path);
}

bool openInBrowser(const wxString& url)
{
    if (browserHook())
        return browserHook()(url);
    return wxLaunchDefaultBrowser(url);
}

void setBrowserHook(std::function<bool(const wxString&)> hook)
{
    browserHook() = std::move(hook);
}

} // namespace CtUtils
