// The maker's web site: its base address (a setting) and opening pages in the browser.
#pragma once

#include "ct_defs.h"

#include <wx/string.h>

#include <functional>

namespace CtUtils {

/// Base address of the maker's site, without a trailing slash: the environment variable
/// TVL_MAKER_URL, else the setting "app/web/maker_url", else the built-in address.
CT_API wxString makerSiteUrl();
/// The address of a path on the maker's site.
CT_API wxString makerPageUrl(const wxString& path);

/// Opens an address in the default web browser (or hands it to the hook); true when launched.
CT_API bool openInBrowser(const wxString& url);
/// Receives every address instead of the browser from now on and answers whether a browser
/// started (empty: the browser again).
CT_API void setBrowserHook(std::function<bool(const wxString&)> hook);

} // namespace CtUtils
