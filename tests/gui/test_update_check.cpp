// The update check against a loopback server standing in for the maker's site: what each
// answer means, what the user is told from the menu and at start-up, and the time limit.
#include "ct_message_box.h"
#include "ct_update_check.h"
#include "ct_web_site.h"
#include "loopback_http.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using tvltest::HttpAnswer;
using tvltest::LoopbackHttpServer;

// The full texts, compared character by character, line breaks included.
const char* const kFailed = "Failed to get information about latest update.\nPlease check if your computer is "
                            "connected to internet.";
const char* const kOffer = "New update available.\nDo you want to download update installer now?";
const char* const kLatest = "You are already using the latest update.";

// Only a number equal to this build's counts as up to date. Leading blanks and a leading zero are
// accepted, but a sign or anything after the digits isn't. A lower number such as 201301049 is a
// new build too: the test is for difference, not for order.
TEST(UpdateOutcome, TheWholeBodyMustBeThisBuildsNumber)
{
    // Bodies with a NUL are built with an explicit length, 9 digits and the NUL making 10, because
    // a plain literal would end there. Where the NUL comes first, the literal is split so that the
    // digits after it aren't read as part of the octal escape. A failed fetch outweighs a matching
    // body, and an empty body counts as a failed fetch.
    struct Case {
        bool fetched;
        std::string body;
        CtUpdateOutcome outcome;
    } cases[] = {
        {true, "201301050", CtUpdateOutcome::eUpToDate},
        {true, "  201301050", CtUpdateOutcome::eUpToDate},
        {true, "201301050\n", CtUpdateOutcome::eNewBuild},
        {true, "201301050 ", CtUpdateOutcome::eNewBuild},
        {true, "201301051", CtUpdateOutcome::eNewBuild},
        {true, "201301049", CtUpdateOutcome::eNewBuild},
        {true, "0x0BFF7C3A", CtUpdateOutcome::eNewBuild},
        {true, "-201301050", CtUpdateOutcome::eNewBuild},
        {true, "99999999999999999999999", CtUpdateOutcome::eNewBuild},
        {true, "<html><body>Site maintenance</body></html>", CtUpdateOutcome::eNewBuild},
        // The bytes count, not a text made of them: a NUL does not end the number, and a body
        // that is not UTF-8 is still an answer.
        {true, std::string("201301050\0", 10), CtUpdateOutcome::eNewBuild},
        {true, std::string("\0" "201301050", 10), CtUpdateOutcome::eNewBuild},
        {true, "201301050\xff", CtUpdateOutcome::eNewBuild},
        {true, "\xff\xfe" "2\0" "0\0", CtUpdateOutcome::eNewBuild},
        {true, " \t\r\n", CtUpdateOutcome::eNewBuild},
        {true, "0201301050", CtUpdateOutcome::eUpToDate},
        {true, "+201301050", CtUpdateOutcome::eNewBuild},
        {true, "", CtUpdateOutcome::eFetchFailed},
        {false, "201301050", CtUpdateOutcome::eFetchFailed},
    };
    // PrintToString escapes bytes that can't be printed, so a failing case can be recognised in
    // the log.
    for (const Case& c : cases)
        EXPECT_EQ(updateOutcome(c.fetched, c.body), c.outcome) << '"' << ::testing::PrintToString(c.body) << '"';
}

// The maker's site is the loopback server; boxes and the browser are answered here.
class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied into a string because the pointer may not survive the setenv that
        // follows. hadUrl keeps an unset variable apart from an empty one.
        const char* old = std::getenv("TVL_MAKER_URL");
        hadUrl = old != nullptr;
        oldUrl = old ? old : "";
        useSite(server.baseUrl());
        // A box with Yes or No gets the reply the test has chosen, any other gets OK. The style is
        // kept so tests can check buttons and icon.
        setMessageBoxHook([this](const wxString& text, const wxString& caption, long style) {
            boxes.push_back({text.ToStdString(), caption.ToStdString(), style});
            return (style & wxYES_NO) ? reply : wxOK;
        });
        // No browser is started. The address is recorded, and the returned flag plays a launch
        // that worked or failed.
        CtUtils::setBrowserHook([this](const wxString& url) {
            opened.push_back(url.ToStdString());
            return browserStarts;
        });
    }
    void TearDown() override
    {
        // Both hooks hold a pointer to this fixture, which is destroyed after the test.
        setMessageBoxHook({});
        CtUtils::setBrowserHook({});
        // A variable that wasn't set before is removed, not left behind empty.
        if (hadUrl)
            ::setenv("TVL_MAKER_URL", oldUrl.c_str(), 1);
        else
            ::unsetenv("TVL_MAKER_URL");
    }
    static void useSite(const std::string& url) { ::setenv("TVL_MAKER_URL", url.c_str(), 1); }

    struct Box {
        std::string text, caption;
        long style;
    };

    // The framework builds a new fixture for each test, so the request log, the boxes and the
    // opened pages start empty.
    LoopbackHttpServer server;
    std::vector<Box> boxes;
    std::vector<std::string> opened;
    // The answer to the offer; Yes unless a test changes it.
    int reply = wxYES;
    bool browserStarts = true;
    bool hadUrl = false;
    std::string oldUrl;
};

// Each case runs twice, from the menu and at start-up. The outcome is the same both times, but at
// start-up only the offer of a new build is shown: being up to date and failing to fetch stay
// silent.
TEST_F(UpdateCheck, EachAnswerOfTheSiteGivesItsOutcomeFromTheMenuAndAtStartUp)
{
    struct Case {
        const char* what;
        int status;    // 0: nothing listens
        std::string body;
        CtUpdateOutcome outcome;
        const char* interactiveBox; // the box from the menu ("" none)
        const char* silentBox;      // the box at start-up ("" none)
    } cases[] = {
        {"this build", 200, "201301050", CtUpdateOutcome::eUpToDate, kLatest, ""},
        {"this build and a line break", 200, "201301050\n", CtUpdateOutcome::eNewBuild, kOffer, kOffer},
        {"a later build", 200, "201401010", CtUpdateOutcome::eNewBuild, kOffer, kOffer},
        {"this build and a NUL", 200, std::string("201301050\0", 10), CtUpdateOutcome::eNewBuild, kOffer, kOffer},
        {"bytes that are not UTF-8", 200, "\xc3\x28", CtUpdateOutcome::eNewBuild, kOffer, kOffer},
        {"an empty body", 200, "", CtUpdateOutcome::eFetchFailed, kFailed, ""},
        {"not found, whatever the page says", 404, "201301050", CtUpdateOutcome::eFetchFailed, kFailed, ""},
        {"a server error", 500, "oops", CtUpdateOutcome::eFetchFailed, kFailed, ""},
        {"no listener at all", 0, "", CtUpdateOutcome::eFetchFailed, kFailed, ""},
    };
    const std::string site = server.baseUrl();
    // A port with no listener makes the connection itself fail, where the error statuses fail
    // after an answer.
    const std::string closed = "http://127.0.0.1:" + std::to_string(tvltest::unusedLoopbackPort());
    for (const Case& c : cases) {
        if (c.status)
            server.route(kLatestBuildPath, HttpAnswer{c.status, c.body});
        // Chosen afresh for each case, since the variable keeps its value from the case before.
        useSite(c.status ? site : closed);
        for (bool interactive : {true, false}) {
            boxes.clear();
            EXPECT_EQ(runUpdateCheck(interactive), c.outcome) << c.what;
            const std::string expected = interactive ? c.interactiveBox : c.silentBox;
            if (expected.empty()) {
                EXPECT_TRUE(boxes.empty()) << c.what << (interactive ? " from the menu" : " at start-up");
                // Skips the checks below, which would index an empty vector.
                continue;
            }
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0].text, expected) << c.what;
        }
    }
    // Eight of the nine cases use the server, twice each, which makes 16; the ninth goes to the
    // closed port. Four of them offer the update, giving the eight pages opened below.
    EXPECT_EQ(server.requests(), std::vector<std::string>(16, kLatestBuildPath)) << "one request a check";
    // Answered Yes each time (the offer was made eight times): the download page each time.
    EXPECT_EQ(opened, std::vector<std::string>(8, site + kUpdatePagePath));
}

// The boxes aren't cleared between the three checks, so their index follows the order of the
// calls: up to date, failure, offer.
TEST_F(UpdateCheck, BoxesAsTheUserSeesThem)
{
    server.route(kLatestBuildPath, "201301050");
    runUpdateCheck(true);
    server.route(kLatestBuildPath, HttpAnswer{404, ""});
    runUpdateCheck(true);
    server.route(kLatestBuildPath, "201301051");
    // Concerns only the offer, as the other boxes have just OK. With No, the list of opened pages
    // must stay empty.
    reply = wxNO;
    runUpdateCheck(false);
    ASSERT_EQ(boxes.size(), 3u);
    // Up to date: the product's caption (the toolkit's own left the title bar empty), no icon.
    EXPECT_EQ(boxes[0].caption, "Corvanta Tavelor Evra 2010");
    // The flag for no icon isn't part of the icon mask, so it is added to it. The comparison then
    // demands that flag and rules out every icon.
    EXPECT_EQ(boxes[0].style & (wxICON_MASK | wxICON_NONE), wxICON_NONE);
    EXPECT_TRUE(boxes[0].style & wxOK);
    // Failure: the product's caption and the error icon.
    EXPECT_EQ(boxes[1].caption, "Corvanta Tavelor Evra 2010");
    EXPECT_TRUE(boxes[1].style & wxICON_ERROR);
    // The offer: Yes and No, no icon; No opens nothing.
    EXPECT_EQ(boxes[2].caption, "Corvanta Tavelor Evra 2010");
    // Yes and No are two bits; a test for non-zero would be content with one of them.
    EXPECT_TRUE((boxes[2].style & wxYES_NO) == wxYES_NO);
    EXPECT_EQ(boxes[2].style & (wxICON_MASK | wxICON_NONE), wxICON_NONE);
    EXPECT_TRUE(opened.empty());
}

// The failed launch is reported at start-up as well, since the user has just answered Yes and
// would otherwise see nothing happen. The outcome remains a new build.
TEST_F(UpdateCheck, ABrowserThatDoesNotStartIsReportedWithTheAddress)
{
    server.route(kLatestBuildPath, "201401010");
    browserStarts = false;
    for (bool interactive : {true, false}) {
        // Cleared for each round, so that index 0 is the offer and index 1 the failure.
        boxes.clear();
        EXPECT_EQ(runUpdateCheck(interactive), CtUpdateOutcome::eNewBuild);
        ASSERT_EQ(boxes.size(), 2u) << "the offer, then the failure";
        EXPECT_EQ(boxes[1].text, "Failed to start the web browser.\nPlease open " + server.baseUrl() +
                                     kUpdatePagePath + " in your browser to download the update.");
        EXPECT_EQ(boxes[1].caption, "Corvanta Tavelor Evra 2010");
        EXPECT_TRUE(boxes[1].style & wxICON_ERROR);
        EXPECT_TRUE(boxes[1].style & wxOK);
    }
    // Started, the browser needs no word.
    browserStarts = true;
    boxes.clear();
    runUpdateCheck(true);
    // Just the offer; a successful launch adds no second box.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(UpdateCheck, ASiteThatNeverAnswersIsGivenUpWithinTheLimit)
{
    // The server takes the request but sends no answer, so only the time limit can end the fetch.
    server.hang(kLatestBuildPath);
    CtUpdateCheckLimits limits;
    limits.connectSeconds = 1;
    limits.totalSeconds = 1;
    std::string body;
    // A steady clock isn't moved by changes of the system time.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(fetchLatestBuild(server.baseUrl() + kLatestBuildPath, limits, body));
    const auto waited = std::chrono::steady_clock::now() - start;
    // Five seconds leave a slow machine some room and still show that the one-second limit ended
    // the wait.
    EXPECT_LT(waited, std::chrono::seconds(5)) << "the one-second limit held";
    // The request did arrive, so the time went into waiting for the answer and not into
    // connecting, and it wasn't sent again.
    EXPECT_EQ(server.requestCount(), 1u);
}

} // namespace
