// The update check as the main window runs it: from the Help menu, and as the command queued
// at start-up, which names no sender; the site is a loopback server named in the settings.
#include "ct_application.h"
#include "ct_update_check.h"
#include "ct_web_site.h"
#include "loopback_http.h"
#include "started_program.h"
#include "wx_config_ex.h"

#include <chrono>
#include <string>

namespace {

using tvltest::settle;

// Points the update check at the loopback server through the settings, and records in opened each
// address handed to the browser hook.
class UpdateCheckProgram : public tvltest::StartedProgram {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because app has to exist before its settings can be
        // written.
        tvltest::StartedProgram::SetUp();
        app->getConfig().Write("app/web/maker_url", wxString(server.baseUrl()));
        CtUtils::setBrowserHook([this](const wxString& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is removed before the fixture goes away.
        CtUtils::setBrowserHook({});
        tvltest::StartedProgram::TearDown();
    }

    // The Help menu's item: the menu is the event's sender.
    void fromMenu()
    {
        wxCommandEvent event(wxEVT_MENU, ID_CHECK_FOR_UPDATE);
        event.SetEventObject(main->GetMenuBar()->GetMenu(main->GetMenuBar()->FindMenu("&Help")));
        main->GetEventHandler()->ProcessEvent(event);
        settle();
    }
    // The command start-up queues: no sender.
    void atStartUp()
    {
        // QueueEvent takes ownership of the event and returns at once; the handler runs when
        // settle() lets the queue be processed.
        main->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, ID_CHECK_FOR_UPDATE));
        settle();
    }

    tvltest::LoopbackHttpServer server;
    std::vector<wxString> opened;
};

TEST_F(UpdateCheckProgram, MenuTellsTheOutcomeAndStartUpOnlyOffersANewBuild)
{
    ASSERT_TRUE(main->GetMenuBar()->IsEnabled(ID_CHECK_FOR_UPDATE));
    server.route(kLatestBuildPath, "201301050");
    fromMenu();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "You are already using the latest update.");
    atStartUp();
    EXPECT_EQ(boxes.size(), 1u) << "silent when up to date";

    // This answer differs from the first only by its line end, and that is expected to bring the
    // offer.
    server.route(kLatestBuildPath, "201301050\n");
    reply = wxNO;
    fromMenu();
    atStartUp();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, "New update available.\nDo you want to download update installer now?");
    EXPECT_EQ(boxes[2].text, boxes[1].text) << "offered at start-up too";
    EXPECT_TRUE(opened.empty()) << "No opens nothing";
    reply = wxYES;
    atStartUp();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], server.baseUrl() + kUpdatePagePath);

    // The body is the one that meant up to date above, so the status alone has to make this fetch
    // fail.
    server.route(kLatestBuildPath, tvltest::HttpAnswer{404, "201301050"});
    atStartUp();
    // The fourth box is the offer just answered with Yes; the failed fetch adds none.
    EXPECT_EQ(boxes.size(), 4u) << "a failed fetch is silent at start-up";
    fromMenu();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_TRUE(boxes[4].text.StartsWith("Failed to get information about latest update."));
    // Three checks from the menu and four at start-up make seven requests, so a check that reused
    // an earlier answer would show here.
    EXPECT_EQ(server.requestCount(), 7u);
}

TEST_F(UpdateCheckProgram, ASiteThatNeverAnswersHoldsTheWindowNoLongerThanTheSetting)
{
    // Both limits are cut to 1; the five-second bound below also has to cover settle(), which runs
    // inside the measured time.
    app->getConfig().Write("app/web/update_connect_timeout", 1L);
    app->getConfig().Write("app/web/update_timeout", 1L);
    server.hang(kLatestBuildPath);
    const auto start = std::chrono::steady_clock::now();
    fromMenu();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.StartsWith("Failed to get information about latest update."));
}

} // namespace
