// The about box, the licence pages and the larger-edition notice.
#include "dialog_test_support.h"

#include "ct_about_box.h"
#include "ct_art_provider.h"
#include "ct_help.h"
#include "ct_market_zen.h"
#include "ct_web_site.h"

#include <gtest/gtest.h>
#include <wx/artprov.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/listbook.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>

using namespace tvltest;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given, so file sizes near a limit are exact. The string carries
// its own length, which lets the UTF-16 sample contain zero bytes.
void writeFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Sorted so that a comparison does not depend on the order in which the pages were added. The
// order is case-sensitive: "TA-Lib" comes before "libcurl".
std::vector<wxString> pageLabels(wxListbook* book)
{
    std::vector<wxString> labels;
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        labels.push_back(book->GetPageText(i));
    std::sort(labels.begin(), labels.end());
    return labels;
}

/// Shows the dialog modally and types Return once it is up, as a user closing it would. Any
/// other modal dialog that Return opens is closed and counted; the dialog itself is closed
/// with Cancel when Return left it open.
class ReturnKey : public wxTimer {
public:
    // The timer is started before the dialog is shown, but its ticks arrive only once an event
    // loop runs, which is the loop of ShowModal in run(). It holds a reference, so the dialog must
    // outlive this object.
    explicit ReturnKey(wxDialog& dlg) : dlg(dlg) { Start(20); }
    int run()
    {
        // Blocks until the dialog ends; Notify does its work from inside this call. The timer is
        // stopped right after, so no tick reaches a dialog that has been closed.
        const int rc = dlg.ShowModal();
        Stop();
        return rc;
    }
    // Stays 0 when Return went to the dialog's default action instead of a button or link that
    // opens something.
    int othersOpened = 0;

private:
    // Runs every 20 ms. Return is typed at tick 10, about 200 ms in, and the dialog is cancelled
    // at tick 60, about 1.2 s in, so a dialog that ignores Return fails the test with wxID_CANCEL
    // instead of hanging it.
    void Notify() override
    {
        ++ticks;
        // Looked for first, because a dialog opened on top runs a nested loop that has to end
        // before the ShowModal of dlg can return.
        for (wxWindow* w : wxTopLevelWindows) {
            auto* other = dynamic_cast<wxDialog*>(w);
            if (other && other != &dlg && other->IsModal()) {
                ++othersOpened;
                other->EndModal(wxID_CANCEL);
                return;
            }
        }
        // Compared with == so that the key is sent only once. The simulated key goes to whatever
        // has the keyboard focus, hence the wait for the window to come up.
        if (ticks == 10)
            wxUIActionSimulator().Char(WXK_RETURN);
        else if (ticks == 60 && dlg.IsModal())
            dlg.EndModal(wxID_CANCEL);
    }
    wxDialog& dlg;
    int ticks = 0;
};

} // namespace

// A result of wxID_OK can only come from the dialog itself here, as ReturnKey ends dialogs with
// wxID_CANCEL. The inner scope destroys the first box and its timer before the licence pages open.
TEST(AboutBox, ReturnClosesTheBoxAndTheLicencePages)
{
    {
        AboutBox box(nullptr);
        ReturnKey key(box);
        EXPECT_EQ(key.run(), wxID_OK);
        EXPECT_EQ(key.othersOpened, 0);
    }
    DlgThirdPartyLicense licences(nullptr, wxString(TVL_BINARY_DIR) + "/data/third_party_licenses");
    ReturnKey key(licences);
    EXPECT_EQ(key.run(), wxID_OK);
}

TEST(AboutBox, ShowsBuildNumberIconAndLogo)
{
    // Pushed before the box is built, so that its pictures are looked up here first. wxArtProvider
    // takes ownership, and Pop below deletes the provider after the box is gone.
    wxArtProvider::Push(new ArtProvider(wxString(TVL_BINARY_DIR) + "/artworks"));
    {
        AboutBox box(nullptr);
        box.Show();
        box.InitDialog();
        EXPECT_EQ(box.GetTitle(), "About Corvanta Tavelor");
        EXPECT_EQ(box.buildText(), "BuildId:201301050");
        EXPECT_EQ(box.GetBackgroundColour(), wxColour(222, 233, 244));
        const wxImage shot = tvltest::windowShot(&box, shotFile("about_box"));
        ASSERT_TRUE(shot.IsOk());
        // Two pictures, the 128-pixel icon and the 64-pixel logo, each shown as its art draws it.
        std::vector<wxSize> shown;
        for (wxWindow* child : box.GetChildren()) {
            auto* picture = dynamic_cast<wxStaticBitmap*>(child);
            if (!picture)
                continue;
            const wxImage art = picture->GetBitmap().ConvertToImage();
            ASSERT_TRUE(art.IsOk());
            shown.push_back(art.GetSize());
            // A control may be larger than its picture, which is then centred in it. A 128-pixel
            // icon in a control 140 wide would start (140 - 128) / 2 = 6 pixels in.
            const wxRect place = tvltest::placeInShot(picture, &box);
            const wxPoint at = place.GetPosition() + (place.GetSize() - art.GetSize()) / 2;
            int opaque = 0, same = 0;
            for (int y = 0; y < art.GetHeight(); ++y)
                for (int x = 0; x < art.GetWidth(); ++x) {
                    // Pixels that are partly transparent are blended with the background on
                    // screen, so only fully opaque ones can be compared with the art.
                    if (art.HasAlpha() && art.GetAlpha(x, y) < 255)
                        continue;
                    ++opaque;
                    const wxColour want(art.GetRed(x, y), art.GetGreen(x, y), art.GetBlue(x, y));
                    // The rectangle is one pixel, so this adds 1 when the shot has the wanted
                    // colour at that place and 0 when not.
                    same += tvltest::pixelsOfColour(shot, wxRect(at.x + x, at.y + y, 1, 1), want, 8);
                }
            // Without this check a fully transparent picture would pass the next one as 0 >= 0.
            EXPECT_GT(opaque, art.GetWidth() * art.GetHeight() / 10) << "the art has a picture to show";
            // Five percent may differ: of 4096 opaque pixels in a 64 by 64 logo, 3891 have to
            // match.
            EXPECT_GE(same, opaque * 95 / 100) << "the shot shows the art of " << art.GetWidth() << " pixels";
        }
        // Children are visited in the order they were created, so this also fixes the icon before
        // the logo and allows no third picture.
        EXPECT_EQ(shown, (std::vector<wxSize>{wxSize(128, 128), wxSize(64, 64)}));
    }
    wxArtProvider::Pop();
}

TEST(ThirdPartyLicenses, OnePagePerTextFileWithLimitsAndEncodings)
{
    TempDir dir;
    writeFile(dir.path() / "zlib.txt", "zlib licence text");
    writeFile(dir.path() / "wxWidgets.txt", "wxWindows Library Licence");
    // The two sides of the size limit: 10239 bytes are shown in full, while 10240 bytes still get
    // a page, but one with empty text.
    writeFile(dir.path() / "short.txt", std::string(10239, 'a'));
    writeFile(dir.path() / "long.txt", std::string(10240, 'b'));
    // UTF-16 LE with a byte-order mark: "Grüße".
    writeFile(dir.path() / "utf16.txt", std::string("\xFF\xFE" "G\0r\0\xFC\0\xDF\0" "e\0", 12));
    // Only the .txt files become pages, so this name must be absent from the labels below.
    writeFile(dir.path() / "notes.md", "not a licence");

    DlgThirdPartyLicense dlg(nullptr, wxString(dir.path().string()));
    wxListbook* book = dlg.book();
    EXPECT_EQ(pageLabels(book), (std::vector<wxString>{"long", "short", "utf16", "wxWidgets", "zlib"}));
    for (size_t i = 0; i < book->GetPageCount(); ++i) {
        auto* page = dynamic_cast<PanelThirdPartyLicense*>(book->GetPage(i));
        ASSERT_NE(page, nullptr);
        const wxString label = book->GetPageText(i);
        if (label == "short")
            EXPECT_EQ(page->text().length(), 10239u);
        else if (label == "long")
            EXPECT_TRUE(page->text().empty());
        else if (label == "utf16")
            EXPECT_EQ(page->text(), wxString::FromUTF8("Grüße"));
        else if (label == "zlib")
            EXPECT_EQ(page->text(), "zlib licence text");
    }

    // A folder that does not exist gives a dialog without pages, not an error.
    DlgThirdPartyLicense none(nullptr, wxString((dir.path() / "missing").string()));
    EXPECT_EQ(none.book()->GetPageCount(), 0u);
}

TEST(ThirdPartyLicenses, ShippedTextsAreShown)
{
    DlgThirdPartyLicense dlg(nullptr, wxString(TVL_BINARY_DIR) + "/data/third_party_licenses");
    EXPECT_EQ(pageLabels(dlg.book()),
              (std::vector<wxString>{"Boost", "SQLite", "TA-Lib", "libcurl", "wxWidgets"}));
    // A text that reached the size limit would come out empty, so this also guards the length of
    // the shipped files.
    for (size_t i = 0; i < dlg.book()->GetPageCount(); ++i)
        EXPECT_FALSE(static_cast<PanelThirdPartyLicense*>(dlg.book()->GetPage(i))->text().empty());
    dlg.Show();
    if (!shotFile("licences").empty())
        tvltest::saveWindowShot(&dlg, shotFile("licences"));
}

TEST(MarketZen, PageNamesTheFeatureEscapedAndLinksFollowTheirKind)
{
    // The feature name is escaped in both places where it appears, while the two addresses go into
    // the links unchanged.
    EXPECT_EQ(CtMarketZen::pageFor("Bob's <b>&", "https://m.example/2co/buy_using_2co.html", "topics/x.htm"),
              "<html><body><strong><em>'Bob's &lt;b&gt;&amp;'</em></strong> is available only in <strong>Tavelor "
              "Zentrik</strong>.<br>Please <a href=\"https://m.example/2co/buy_using_2co.html\">upgrade to Tavelor "
              "Zentrik</a> to start using this feature.<br>If you want you can <a href=\"topics/x.htm\">learn about "
              "<em>'Bob's &lt;b&gt;&amp;'</em></a> and other <a href=\"topics/zen_exclusive_features.htm\">features "
              "of Tavelor Zen</a> before upgrading.<br></body></html>");

    // Set before the notice is created, because the upgrade address on its page is built from it.
    wxSetEnv("TVL_MAKER_URL", "http://127.0.0.1:9/");
    std::vector<wxString> opened;
    // Collects the addresses instead of opening a browser. The hook refers to a local vector, so
    // it has to be removed before the test ends.
    CtUtils::setBrowserHook([&](const wxString& url) {
        opened.push_back(url);
        return true;
    });
    TempDir helpDir;
    fs::copy_file(fs::path(TVL_BINARY_DIR) / "help" / "tavelor_manual.htb", helpDir.path() / "tavelor_manual.htb");
    CtUtils::setHelpFolder(wxString(helpDir.path().string()));
    {
        CtMarketZen zen(nullptr, "Find Stock Ideas", "topics/find_stock_ideas.htm");
        EXPECT_EQ(zen.GetTitle(), "Please upgrade to Tavelor Zentrik");
        EXPECT_TRUE(zen.page().Contains("href=\"http://127.0.0.1:9/2co/buy_using_2co.html\""));
        // A relative topic opens in the manual's help window; the http address further down goes
        // to the browser hook.
        zen.followLink("topics/find_stock_ideas.htm");
        wxHtmlHelpController* help = CtUtils::manualController();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().EndsWith("topics/find_stock_ideas.htm"));
        zen.followLink("http://127.0.0.1:9/2co/buy_using_2co.html");
        // The handlers are called directly, and this event only fills their parameter.
        wxCommandEvent click(wxEVT_BUTTON);
        zen.onUpgrade(click);
        zen.onLearnAboutZen(click);
        EXPECT_TRUE(help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage().EndsWith(
            "topics/zen_exclusive_features.htm"));
        zen.Show();
        if (!shotFile("market_zen").empty())
            tvltest::saveWindowShot(&zen, shotFile("market_zen"));
    }
    // One entry comes from followLink and one from onUpgrade. The topic links add none, as they
    // stay in the help window.
    EXPECT_EQ(opened, (std::vector<wxString>{"http://127.0.0.1:9/2co/buy_using_2co.html",
                                             "http://127.0.0.1:9/2co/buy_using_2co.html"}));
    // These settings are global to the process and would otherwise carry over into later tests.
    CtUtils::setHelpFolder(wxEmptyString);
    CtUtils::setBrowserHook(nullptr);
    wxUnsetEnv("TVL_MAKER_URL");
}
