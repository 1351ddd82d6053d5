/*
 * Builds a small HTML notice about a feature and routes its links and buttons. The page is
 * composed once in the constructor and kept in html, so page() returns exactly what the window was
 * given. Links and buttons end in the same two places: the help viewer for manual sections and the
 * browser for the rest.
 */
#include "ct_market_zen.h"

#include "ct_window_placement.h"
#include "ct_help.h"
#include "ct_web_site.h"

#include <wx/intl.h>

namespace {

wxString escapeHtml(const wxString& text)
{
    wxString s = text;
    // The ampersand must go first: replaced later, it would turn the "&lt;" made from '<' into
    // "&amp;lt;".
    s.Replace("&", "&amp;");
    s.Replace("<", "&lt;");
    s.Replace(">", "&gt;");
    s.Replace("\"", "&quot;");
    return s;
}

} // namespace

// helpSection keeps only the pointer, so the string must outlive the dialog; a literal does.
CtMarketZen::CtMarketZen(wxWindow* parent, const wxString& feature, const char* section)
    : FBMarketZen(parent, wxID_ANY, _("Please upgrade to Tavelor Zentrik"), wxDefaultPosition, wxSize(590, 256)),
      helpSection(section)
{
    html = pageFor(feature, CtUtils::makerPageUrl(kZenBuyPagePath), wxString::FromUTF8(section ? section : ""));
    m_htmlWindow->SetPage(html);
    const wxSize fit = GetBestSize();
    // The width follows the content, while the height never drops below the one the form set.
    SetSize(fit.GetWidth(), std::max(GetSize().GetHeight(), fit.GetHeight()));
    // Sized after the form placed it: centre again, or it opens where the form's size put it.
    ctCentreOnParent(*this);
}

// The URL and the section are escaped as well because they stand inside quoted href attributes,
// which a bare quote would end early.
wxString CtMarketZen::pageFor(const wxString& feature, const wxString& buyUrl, const wxString& section)
{
    // The name is text of the page, never markup: a name with '<' or '&' shows as written.
    const wxString name = escapeHtml(feature);
    return "<html><body><strong><em>'" + name + "'</em></strong> is available only in <strong>Tavelor "
           "Zentrik</strong>.<br>Please <a href=\"" + escapeHtml(buyUrl) +
           "\">upgrade to Tavelor Zentrik</a> to start using this feature.<br>If you want you can <a href=\"" +
           escapeHtml(section) + "\">learn about <em>'" + name + "'</em></a> and other <a href=\"" +
           kZenFeaturesSection + "\">features of Tavelor Zen</a> before upgrading.<br></body></html>";
}

void CtMarketZen::followLink(const wxString& target)
{
    // The prefix is 7 characters long and compared with regard to case. The section constants and
    // the links made from them must keep it to open in the help.
    if (target.Left(7) == "topics/")
        CtUtils::showHelp(target.utf8_str().data());
    else
        CtUtils::openInBrowser(target);
}

void CtMarketZen::onLinkClicked(wxHtmlLinkEvent& event)
{
    followLink(event.GetLinkInfo().GetHref());
}

void CtMarketZen::onFeatureHelp(wxCommandEvent&)
{
    CtUtils::showHelp(helpSection);
}

void CtMarketZen::onLearnAboutZen(wxCommandEvent&)
{
    CtUtils::showHelp(kZenFeaturesSection);
}

void CtMarketZen::onUpgrade(wxCommandEvent&)
{
    CtUtils::openInBrowser(CtUtils::makerPageUrl(kZenBuyPagePath));
}
