// The preferences dialog over the preference globals: what it shows, the order of its checks,
// and what OK does with the default template.
#include "dialog_fixture.h"
#include "../gui/program_driver.h"
#include "ct_file_dialog.h"
#include "ct_preferences.h"
#include "ct_preferences_dlg.h"
#include "ct_talib_indicator.h"
#include "ct_template.h"
#include "screenshot.h"

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/notebook.h>

#include <fstream>

namespace {

// Runs the preferences dialog against the global preference variables and checks which of them OK
// changes. SetUp() saves the globals, sets known values and writes one well-formed and one
// truncated template file; a test then fills in the chart page and presses OK, mostly through
// pressOk(), and compares the globals and the recorded message boxes. OK either writes the page or
// reports one problem and leaves the dialog open with the globals as they were. The globals
// outlive a test, so TearDown() has to put them back.
class PreferencesTest : public dlgtest::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The template files name RSI and SMA, so the application must know these indicators
        // before a template is loaded.
        for (const auto& prototype : createTaLibIndicators())
            app->addIndicator(prototype.get());
        // The values are in the order of the members of Saved; a member added or moved there has
        // to be moved here too.
        saved = {priceObjType, mainZoneHeight, volmZoneHeight, indcZoneHeight, defaultTemplateFileName,
                 useDefaultTemplate, gDefaultTemplate};
        // Style 2 is the bar radio button. The three heights differ from one another, so that two
        // mixed-up fields would show.
        priceObjType = 2;
        mainZoneHeight = 310;
        volmZoneHeight = 90;
        indcZoneHeight = 70;
        defaultTemplateFileName.clear();
        useDefaultTemplate = false;
        setDefaultTemplate(nullptr);
        good = wxString::FromUTF8(app.folder().file("good.tvlt"));
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a dialog can read it. Its two indicators are what numIndics() is later
        // compared with.
        std::ofstream(good.utf8_string()) << "<TavelorTemplate Version=\"1\"><RSI Index=\"1\"/><SMA Index=\"0\"/></TavelorTemplate>";
        broken = wxString::FromUTF8(app.folder().file("broken.tvlt"));
        std::ofstream(broken.utf8_string()) << "<TavelorTemplate Version=\"1\"><RSI";
    }
    void TearDown() override
    {
        setFileDialogHook({});
        priceObjType = saved.style;
        mainZoneHeight = saved.main;
        volmZoneHeight = saved.volume;
        indcZoneHeight = saved.indicator;
        defaultTemplateFileName = saved.file;
        useDefaultTemplate = saved.use;
        gDefaultTemplate = saved.tmpl;
        DialogTest::TearDown();
    }

    /// Opens the dialog, lets edit change the page, presses OK; the dialog's result (-1 when
    /// OK left it open).
    int pressOk(const std::function<void(CtChartPrefPanel&)>& edit)
    {
        CtPreferencesDlg dlg(nullptr);
        return dlgtest::runModal(dlg, [&](wxDialog&) {
            edit(*dlg.chartPage());
            dlgtest::press(dlg, wxID_OK);
        });
    }

    struct Saved {
        long style, main, volume, indicator;
        wxString file;
        bool use;
        CtObjectSmartPtr<CtTemplate> tmpl;
    } saved;
    wxString good, broken;
};

} // namespace

TEST_F(PreferencesTest, ShowsTheGlobalsAndWritesThemOnOk)
{
    CtPreferencesDlg dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), "Tavelor Preferences");
    CtChartPrefPanel& page = *dlg.chartPage();
    EXPECT_FALSE(page.candleRadio()->GetValue());
    EXPECT_TRUE(page.barRadio()->GetValue());
    EXPECT_EQ(page.priceZoneSpin()->GetValue(), 310);
    EXPECT_EQ(page.volumeZoneSpin()->GetValue(), 90);
    EXPECT_EQ(page.indicatorZoneSpin()->GetValue(), 70);
    EXPECT_EQ(page.templateText()->GetValue(), "");
    const int rc = dlgtest::runModal(dlg, [&](wxDialog&) {
        // The ASSERT below leaves just this lambda, not the test. OK would then not be pressed,
        // and the check of rc after the loop would fail too.
        auto* notebook = tvltest::findChild<wxNotebook>(&dlg);
        ASSERT_NE(notebook, nullptr);
        EXPECT_EQ(notebook->GetPageText(0), "Chart");
        tvltest::settleForShot();
        EXPECT_TRUE(dlgtest::saveScreenshot(dlg, "preferences_dialog.png"));
        page.lineRadio()->SetValue(true);
        page.priceZoneSpin()->SetValue(400);
        page.indicatorZoneSpin()->SetValue(120);
        dlgtest::press(dlg, wxID_OK);
    });
    EXPECT_EQ(rc, wxID_OK);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(priceObjType, 1);
    EXPECT_EQ(mainZoneHeight, 400);
    EXPECT_EQ(volmZoneHeight, 90);
    EXPECT_EQ(indcZoneHeight, 120);
    EXPECT_EQ(gDefaultTemplate.get(), nullptr);
}

TEST_F(PreferencesTest, TheFirstFailedCheckIsReportedAndNothingIsWritten)
{
    // Rows with several bad values fix the order of the checks: main, volume, indicator, then the
    // template file. In the second row all four are bad and just the main zone is reported.
    const struct {
        int main, volume, indicator;
        const char* text;
        const char* message;
    } cases[] = {
        {0, 90, 70, "", "Incorrect main zone height."},
        {0, 0, 0, "/no/such.tvlt", "Incorrect main zone height."},
        {310, 0, 70, "", "Incorrect volume zone height."},
        {310, 90, 0, "/no/such.tvlt", "Incorrect indicator zone height."},
        {310, 90, 70, "/no/such.tvlt", "File '/no/such.tvlt' is not valid."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        wxWindow* focused = nullptr;
        wxWindow* expected = nullptr;
        const int rc = pressOk([&](CtChartPrefPanel& page) {
            page.priceZoneSpin()->SetValue(c.main);
            page.volumeZoneSpin()->SetValue(c.volume);
            page.indicatorZoneSpin()->SetValue(c.indicator);
            page.templateText()->SetValue(c.text);
            page.candleRadio()->SetValue(true);
            // Picks the field by the same order as the checks. The cast gives the inner
            // conditional a common type, as a spin control and a text control are different
            // classes.
            expected = c.main <= 0 ? page.priceZoneSpin() : c.volume <= 0 ? page.volumeZoneSpin()
                     : c.indicator <= 0 ? static_cast<wxWindow*>(page.indicatorZoneSpin()) : page.templateText();
            // Focus lands after the message box returns, on the field concerned.
            page.CallAfter([&] { focused = wxWindow::FindFocus(); });
        });
        EXPECT_EQ(rc, -1) << c.message << ": the dialog stays open";
        ASSERT_EQ(boxes.size(), 1u) << c.message;
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, "Corvanta Tavelor Evra 2010");
        EXPECT_TRUE(boxes[0].style & wxICON_ERROR);
        // Focus may be on a child inside the control, so its parent is accepted as well. Without
        // any focused window there is nothing to compare.
        if (focused)
            EXPECT_TRUE(focused == expected || focused->GetParent() == expected) << c.message;
        // The candle button was chosen before OK, so a style other than 2 would mean that writing
        // began before the checks were through.
        EXPECT_EQ(priceObjType, 2) << "nothing written";
        EXPECT_EQ(mainZoneHeight, 310);
        EXPECT_EQ(volmZoneHeight, 90);
    }
}

TEST_F(PreferencesTest, ATemplateBecomesTheDefaultOnceAndIsDroppedWithItsText)
{
    ASSERT_EQ(pressOk([&](CtChartPrefPanel& page) { page.templateText()->SetValue(good); }), wxID_OK);
    ASSERT_TRUE(gDefaultTemplate);
    EXPECT_EQ(gDefaultTemplate->numIndics(), 2u);
    EXPECT_EQ(defaultTemplateFileName, good);
    EXPECT_TRUE(useDefaultTemplate);

    // The same file again is not read again, even when it changed on disk.
    CtTemplate* loaded = gDefaultTemplate.get();
    // The file now holds one indicator. A second read would give numIndics() 1 instead of 2, which
    // backs up the pointer comparison. The switch is set to false because a load would turn it on.
    std::ofstream(good.utf8_string()) << "<TavelorTemplate Version=\"1\"><SMA Index=\"0\"/></TavelorTemplate>";
    useDefaultTemplate = false;
    ASSERT_EQ(pressOk([&](CtChartPrefPanel& page) { EXPECT_EQ(page.templateText()->GetValue(), good); }), wxID_OK);
    EXPECT_EQ(gDefaultTemplate.get(), loaded);
    EXPECT_EQ(gDefaultTemplate->numIndics(), 2u);
    EXPECT_FALSE(useDefaultTemplate) << "kept as it was";

    // An empty text drops the template; the switch keeps its state.
    useDefaultTemplate = true;
    ASSERT_EQ(pressOk([](CtChartPrefPanel& page) { page.templateText()->Clear(); }), wxID_OK);
    EXPECT_EQ(gDefaultTemplate.get(), nullptr);
    EXPECT_EQ(defaultTemplateFileName, "");
    EXPECT_TRUE(useDefaultTemplate);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PreferencesTest, ATemplateThatFailsToLoadIsReportedAndDoesNotBecomeTheDefault)
{
    ASSERT_EQ(pressOk([&](CtChartPrefPanel& page) { page.templateText()->SetValue(good); }), wxID_OK);
    CtTemplate* before = gDefaultTemplate.get();
    ASSERT_TRUE(before);
    const int rc = pressOk([&](CtChartPrefPanel& page) {
        page.templateText()->SetValue(broken);
        // The height is valid by itself. It must still stay at 310, so the template has to load
        // before anything is written.
        page.priceZoneSpin()->SetValue(500);
    });
    EXPECT_EQ(rc, -1) << "the dialog stays open";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.StartsWith("The template file '" + broken + "' cannot be loaded.")) << boxes[0].text;
    EXPECT_TRUE(boxes[0].text.Contains("Error description: ")) << boxes[0].text;
    EXPECT_EQ(gDefaultTemplate.get(), before) << "the earlier default stays";
    EXPECT_EQ(defaultTemplateFileName, good);
    EXPECT_EQ(mainZoneHeight, 310) << "nothing written";
}

TEST_F(PreferencesTest, ANamedTemplateThatDidNotLoadAtStartIsReadAgainOnOk)
{
    // As start-up leaves it when the file was broken then: the name, no template.
    defaultTemplateFileName = good;
    setDefaultTemplate(nullptr);
    useDefaultTemplate = false;
    // The text equals the stored name, as in the test of the unchanged file, but here no template
    // is held. The missing template is what makes OK read the file, and the load turns the switch
    // on.
    ASSERT_EQ(pressOk([&](CtChartPrefPanel& page) { EXPECT_EQ(page.templateText()->GetValue(), good); }), wxID_OK);
    ASSERT_TRUE(gDefaultTemplate);
    EXPECT_EQ(gDefaultTemplate->numIndics(), 2u);
    EXPECT_TRUE(useDefaultTemplate);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PreferencesTest, BrowseFillsTheTextAndCancelWritesNothing)
{
    std::vector<long> styles;
    setFileDialogHook([&](const CtFileRequest& request) {
        EXPECT_EQ(request.message, "Open Template");
        EXPECT_EQ(request.wildcard, "Tavelor Template (*.tvlt)|*.tvlt");
        styles.push_back(request.style);
        // The first request yields the file; the second yields an empty string, which stands for a
        // cancelled file dialog.
        return styles.size() == 1 ? good : wxString();
    });
    CtPreferencesDlg dlg(nullptr);
    const int rc = dlgtest::runModal(dlg, [&](wxDialog&) {
        CtChartPrefPanel& page = *dlg.chartPage();
        dlgtest::press(page, page.browseButton()->GetId());
        EXPECT_EQ(page.templateText()->GetValue(), good);
        dlgtest::press(page, page.browseButton()->GetId()); // cancelled: the text stays
        EXPECT_EQ(page.templateText()->GetValue(), good);
        dlg.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(rc, wxID_CANCEL);
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_TRUE(styles[0] & wxFD_FILE_MUST_EXIST);
    EXPECT_EQ(gDefaultTemplate.get(), nullptr);
    EXPECT_EQ(defaultTemplateFileName, "");
}

TEST_F(PreferencesTest, AStoredStyleOutsideTheRangeIsKeptUnlessTheUserPicksOne)
{
    priceObjType = 7;
    // No radio button is touched, so the 7 must come through OK unchanged instead of becoming one
    // of the page's own styles.
    ASSERT_EQ(pressOk([](CtChartPrefPanel&) {}), wxID_OK);
    EXPECT_EQ(priceObjType, 7);
}
