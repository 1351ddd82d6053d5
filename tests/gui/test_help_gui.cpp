// Help: the manual and the indicator reference open at the asked page; missing books are quiet.
#include "ct_help.h"
#include "ct_talib_indicator.h"
#include "test_support.h"
#include "../dialogs/dialog_test_support.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The books are taken from the build tree, so they must have been built before these tests run:
// fs::copy_file throws when its source is missing.
const fs::path kBooks = fs::path(TVL_BINARY_DIR) / "help";

// Points the help at a folder for the test and forgets the opened books afterwards.
class HelpFolder {
public:
    HelpFolder() { CtUtils::setHelpFolder(wxString(dir.path().string())); }
    // This body runs before the member dir is destroyed, so the help setting stops naming the
    // folder while dir still exists.
    ~HelpFolder() { CtUtils::setHelpFolder(wxEmptyString); }
    // Kept apart from the constructor so that a test can ask for help while the folder is still
    // empty. Call it once per object: fs::copy_file without options throws when the target already
    // exists.
    void installBooks()
    {
        for (const char* book : {"tavelor_manual.htb", "tavelor_indicators.htb"})
            fs::copy_file(kBooks / book, dir.path() / book);
    }

private:
    tvltest::TempDir dir;
};

// Gives null if either the controller or its help window is absent, so callers assert on the
// result before reading the page.
wxHtmlWindow* shownPage(wxHtmlHelpController* controller)
{
    if (!controller || !controller->GetHelpWindow())
        return nullptr;
    return controller->GetHelpWindow()->GetHtmlWindow();
}

// Gives the application a main window, against which the tests check that opening help does not
// take over the top window. Each test declares it before HelpFolder, so it is destroyed last and
// the books are let go while the main window still stands.
class KeepTopWindow {
public:
    KeepTopWindow() : frame(new wxFrame(nullptr, wxID_ANY, "main")) { wxTheApp->SetTopWindow(frame); }
    ~KeepTopWindow()
    {
        // The application must drop its pointer first, because Destroy() ends the frame's life.
        // wxWidgets deletes the frame itself, which is why it is created with new and not held by
        // value.
        wxTheApp->SetTopWindow(nullptr);
        frame->Destroy();
    }
    wxFrame* frame;
};

} // namespace

TEST(Help, MissingBooksAreQuietAndALaterCallFindsThem)
{
    KeepTopWindow top;
    HelpFolder folder;
    CtUtils::showHelp("topics/data_selection.htm");
    CtUtils::showIndicatorHelp(nullptr);
    EXPECT_EQ(CtUtils::manualController(), nullptr);
    EXPECT_EQ(CtUtils::indicatorController(), nullptr);
    EXPECT_EQ(wxTheApp->GetTopWindow(), top.frame);

    // The same request is repeated once the books are there: the earlier failure must not have
    // been remembered.
    folder.installBooks();
    CtUtils::showHelp("topics/data_selection.htm");
    wxHtmlWindow* html = shownPage(CtUtils::manualController());
    ASSERT_NE(html, nullptr);
    EXPECT_TRUE(html->GetOpenedPage().EndsWith("topics/data_selection.htm")) << html->GetOpenedPage();
    EXPECT_EQ(wxTheApp->GetTopWindow(), top.frame);
}

TEST(Help, ManualOpensAtEveryAskedTopicAndAnchor)
{
    KeepTopWindow top;
    HelpFolder folder;
    folder.installBooks();
    struct Case {
        const char* section;
        const char* page;
        const char* anchor;
    } cases[] = {
        {"topics/data_selection.htm", "topics/data_selection.htm", ""},
        {"topics/creating_charts.htm#symbol_selection_dlg", "topics/creating_charts.htm", "symbol_selection_dlg"},
        {"topics/price_history.htm#price_history_dialog", "topics/price_history.htm", "price_history_dialog"},
        {"topics/price_history.htm#split_details_dlg", "topics/price_history.htm", "split_details_dlg"},
        {"topics/indicators.htm#config_indic", "topics/indicators.htm", "config_indic"},
        {"topics/indicators.htm#indic_selection_dlg", "topics/indicators.htm", "indic_selection_dlg"},
        {"topics/customize_chart.htm", "topics/customize_chart.htm", ""},
        {"topics/preference_dialog.htm", "topics/preference_dialog.htm", ""},
        {"topics/export_chart.htm", "topics/export_chart.htm", ""},
        {"topics/yahoo_download.htm", "topics/yahoo_download.htm", ""},
        {"topics/yahoo_download.htm#adding_category", "topics/yahoo_download.htm", "adding_category"},
        {"topics/yahoo_download.htm#adding_security", "topics/yahoo_download.htm", "adding_security"},
        {"topics/zen_exclusive_features.htm", "topics/zen_exclusive_features.htm", ""},
        {"topics/find_stock_ideas.htm", "topics/find_stock_ideas.htm", ""},
        {"topics/back_test.htm", "topics/back_test.htm", ""},
        {"topics/trading_systems.htm", "topics/trading_systems.htm", ""},
        {"topics/signal_marker.htm", "topics/signal_marker.htm", ""},
    };
    // Each section is split at the '#': "topics/indicators.htm#config_indic" must open the page
    // "topics/indicators.htm" at the anchor "config_indic". The cases share one controller, so
    // neighbours on the same page, such as the two of price_history.htm, also check that the
    // anchor moves without a change of page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        CtUtils::showHelp(c.section);
        wxHtmlWindow* html = shownPage(CtUtils::manualController());
        ASSERT_NE(html, nullptr);
        // Only the ending is compared, since the opened page's full name also carries the location
        // of the book.
        EXPECT_TRUE(html->GetOpenedPage().EndsWith(c.page)) << html->GetOpenedPage();
        EXPECT_EQ(html->GetOpenedAnchor(), c.anchor);
        EXPECT_FALSE(html->GetOpenedPageTitle().empty()) << "a real page, not an empty one";
        EXPECT_FALSE(html->ToText().Contains("<body>")) << "shown as HTML, not as its source";
    }
    // The loop ended on another topic, so this one is opened again for the picture.
    CtUtils::showHelp("topics/creating_charts.htm#symbol_selection_dlg");
    if (!tvltest::shotFile("help_manual").empty())
        tvltest::saveWindowShot(CtUtils::manualController()->GetFrame(), tvltest::shotFile("help_manual"));
    CtUtils::showHelp(nullptr);
    EXPECT_EQ(wxTheApp->GetTopWindow(), top.frame);
}

TEST(Help, IndicatorReferenceHasAPageForEveryOfferedIndicator)
{
    KeepTopWindow top;
    HelpFolder folder;
    folder.installBooks();
    const auto indicators = createTaLibIndicators();
    // With an empty list the loop below would pass without having checked a page.
    ASSERT_FALSE(indicators.empty());
    for (const auto& indicator : indicators) {
        const wxString section = CtUtils::indicatorHelpSection(*indicator);
        SCOPED_TRACE(section.utf8_str().data());
        CtUtils::showIndicatorHelp(indicator.get());
        wxHtmlWindow* html = shownPage(CtUtils::indicatorController());
        ASSERT_NE(html, nullptr);
        EXPECT_TRUE(html->GetOpenedPage().EndsWith(section)) << html->GetOpenedPage();
    }
    // The loop takes its expected page from indicatorHelpSection itself, so it cannot tell whether
    // the path is the intended one. MACD pins one path as written text.
    const auto macd = std::find_if(indicators.begin(), indicators.end(),
                                   [](const auto& i) { return wxString(i->getName()) == "MACD"; });
    ASSERT_NE(macd, indicators.end());
    EXPECT_EQ(CtUtils::indicatorHelpSection(**macd), "topics/momentum_indicators/macd.htm");
    EXPECT_EQ(wxTheApp->GetTopWindow(), top.frame);
}

TEST(Help, TheTwoBooksOpenInWindowsThatDoNotCoverEachOther)
{
    KeepTopWindow top;
    HelpFolder folder;
    folder.installBooks();
    CtUtils::showHelp(nullptr);
    CtUtils::showIndicatorHelp(nullptr);
    ASSERT_NE(CtUtils::manualController(), nullptr);
    ASSERT_NE(CtUtils::indicatorController(), nullptr);
    wxFrame* manual = CtUtils::manualController()->GetFrame();
    wxFrame* reference = CtUtils::indicatorController()->GetFrame();
    ASSERT_NE(manual, nullptr);
    ASSERT_NE(reference, nullptr);
    // A window manager may still move a frame after it is shown, so the positions are read only
    // after settling.
    tvltest::settle(10);
    // The differences are signed: with the manual at (100, 80) the reference must start at x 140
    // or more and y 120 or more. An equal offset up and to the left would fail.
    const wxPoint m = manual->GetPosition(), r = reference->GetPosition();
    // Cascaded: both title bars stay in reach.
    EXPECT_GE(r.x - m.x, 40) << m.x << "," << m.y << " / " << r.x << "," << r.y;
    EXPECT_GE(r.y - m.y, 40);
    // Opened again, the reference stays where it is.
    CtUtils::showIndicatorHelp(nullptr);
    // r was read before the second call, so an offset applied on each call, and not just on the
    // first opening, would show here.
    EXPECT_EQ(reference->GetPosition(), r);
}
