// The notice shown for a feature of the larger edition, Tavelor Zentrik.
#pragma once

#include "ct_defs.h"
#include "forms/fb_market_zen.h"

/// Path of the buy page on the maker's site.
constexpr const char* kZenBuyPagePath = "/2co/buy_using_2co.html";
/// Manual page that lists the features of the larger edition.
constexpr const char* kZenFeaturesSection = "topics/zen_exclusive_features.htm";

/// "Please upgrade to Tavelor Zentrik": names the feature and links its help, the list of the
/// larger edition's features and the buy page. Shown modally by its caller.
class CT_API CtMarketZen : public FBMarketZen {
public:
    /// feature: the translated feature name; helpSection: its page in the manual.
    CtMarketZen(wxWindow* parent, const wxString& feature, const char* helpSection);

    /// The page shown for a feature, its name HTML-escaped.
    static wxString pageFor(const wxString& feature, const wxString& buyUrl, const wxString& helpSection);
    /// The page shown.
    const wxString& page() const { return html; }

    void onLinkClicked(wxHtmlLinkEvent& event) override;
    void onFeatureHelp(wxCommandEvent& event) override;
    void onLearnAboutZen(wxCommandEvent& event) override;
    void onUpgrade(wxCommandEvent& event) override;

    /// Follows a link of the page: manual sections in the help, anything else in the browser.
    void followLink(const wxString& target);

private:
    const char* helpSection;
    wxString html;
};
