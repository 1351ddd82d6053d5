// The HTTP client against a loopback server: what counts as a fetch, limits, and the one end
// event of a download thread.
#include "ct_http.h"
#include "loopback_http.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/zstream.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using tvltest::HttpAnswer;
using tvltest::LoopbackHttpServer;

// Caps a stuck transfer at three seconds in total, so that a server which never answers makes a
// test fail instead of stalling the run. Options not set here keep their defaults.
CtHttpOptions shortLimits()
{
    CtHttpOptions o;
    o.connectTimeoutMs = 2000;
    o.totalTimeoutMs = 3000;
    return o;
}

// Takes the base pointer that GetOutputStream() gives. A null pointer or another kind of stream
// fails the cast and yields empty text, so the caller's comparison fails instead of the test
// crashing.
std::string streamText(wxOutputStream* out)
{
    auto* mem = dynamic_cast<wxMemoryOutputStream*>(out);
    if (!mem)
        return {};
    std::string s(mem->GetLength(), '\0');
    mem->CopyTo(s.data(), s.size());
    return s;
}

// Collects the end events a thread posts, as the GUI thread's loop would deliver them.
class EndRecorder : public wxEvtHandler {
public:
    // The handler runs inside ProcessPendingEvents(), thus on the test's own thread. It copies the
    // id and the code out, as the event itself is gone after delivery.
    EndRecorder() { Bind(ctEVT_HTTP_END, [this](CtHttpEndEvent& e) { ends.push_back({e.GetId(), e.getHttpCode()}); }); }
    /// Delivers queued events until count ended or the wait gives up.
    void waitFor(std::size_t count, int ms = 10000)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (ends.size() < count && std::chrono::steady_clock::now() < until) {
            deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        deliver();
    }
    void deliver()
    {
        // Loops until as many ends are recorded as events were queued. This holds only while
        // ctEVT_HTTP_END is the one type sent here: another type would raise queued without ever
        // adding to ends.
        while (ends.size() < queued)
            ProcessPendingEvents();
    }
    void QueueEvent(wxEvent* event) override
    {
        // Called from the download threads. The event is put in the queue first and counted
        // second, so whenever deliver() sees a count, that many events are already there to be
        // processed.
        wxEvtHandler::QueueEvent(event);
        ++queued;
    }
    // Raised by download threads and read by the test thread, hence atomic; ends is touched by the
    // test thread alone and needs no lock.
    std::atomic<std::size_t> queued{0};
    std::vector<std::pair<int, long>> ends;
};

class HttpTest : public ::testing::Test {
protected:
    // Runs before each test, so globalInit() is called repeatedly in one process and has to bear
    // that. "/unrouted" is deliberately given no route: a test expects 404 for it.
    void SetUp() override
    {
        CtHttp::globalInit();
        server.route("/ok", "hello body");
        server.route("/empty", "");
        server.route("/missing", HttpAnswer{404, "<html>gone</html>", "text/html", {}});
        server.route("/error", HttpAnswer{500, "oops", "text/plain", {}});
        server.redirect("/moved", "/ok");
        server.route("/big", std::string(5000, 'x'));
        server.hang("/never");
    }
    std::string url(const std::string& path) const { return server.baseUrl() + path; }

    // Being a fixture member, the server outlives the threads that are local to a test body, so
    // they are joined before it goes away.
    LoopbackHttpServer server;
};

TEST_F(HttpTest, BlockingGetSucceedsOnlyFor2xxAnswers)
{
    struct Case {
        const char* path;
        long code;
        bool ok;
        const char* body;
    } cases[] = {
        {"/ok", 200, true, "hello body"},
        {"/empty", 200, true, ""},
        {"/moved", 200, true, "hello body"},
        {"/missing", 404, false, ""},
        {"/error", 500, false, ""},
        {"/unrouted", 404, false, ""},
    };
    for (const Case& c : cases) {
        // The old content proves that the string overload replaces the body even on failure:
        // "/missing" sends HTML with its 404, yet the caller must end up with an empty string.
        std::string body = "stale";
        const CtHttpResult r = CtHttp::get(url(c.path), body, shortLimits());
        EXPECT_EQ(r.httpCode, c.code) << c.path;
        EXPECT_EQ(r.ok(), c.ok) << c.path;
        EXPECT_EQ(body, c.body) << c.path;
        // An error text is present exactly when ok() is false, so a 404 or 500 carries one
        // although its code is not zero.
        EXPECT_EQ(r.error.empty(), c.ok) << c.path;
    }
}

// The body compressed as a server would send it: gzip, or deflate with or without its zlib wrapper.
std::string compressed(const std::string& text, wxZLibFlags flags)
{
    wxMemoryOutputStream out;
    {
        wxZlibOutputStream z(out, 9, flags);
        z.Write(text.data(), text.size());
        // Closing writes the last block and the trailer. Reading out before this would give
        // truncated data, and the cases meant to succeed would fail.
        z.Close();
    }
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

TEST_F(HttpTest, CompressedAnswersAreDecodedAndMustBeComplete)
{
    // Far more output than one piece of input yields at once, so the inflater holds some back.
    std::string text;
    // Each line is 49 bytes, so the text is 980,000 bytes, well under the 4 MiB cap set below.
    for (int i = 0; i < 20000; ++i)
        text += "2012-03-15,180.1,182.0,179.5,181.2,1200000,181.2\n";
    const std::string gz = compressed(text, wxZLIB_GZIP);
    // 8 MiB of one repeated character shrinks to a tiny fraction of the 4 MiB cap, so this case
    // fails only if the cap counts decoded bytes and not those received.
    const std::string bomb = compressed(std::string(8u << 20, '0'), wxZLIB_GZIP);
    struct Case {
        const char* what;
        std::string body;
        std::string encoding;
        bool ok;
        std::string expected;
    } cases[] = {
        {"gzip", gz, "gzip", true, text},
        {"gzip named in capitals", gz, "GZIP", true, text},
        {"two gzip members", compressed("ab", wxZLIB_GZIP) + compressed("cd", wxZLIB_GZIP), "gzip", true, "abcd"},
        {"deflate in its zlib wrapper", compressed(text, wxZLIB_ZLIB), "deflate", true, text},
        {"bare deflate", compressed(text, wxZLIB_NO_HEADER), "deflate", true, text},
        {"identity", "plain", "identity", true, "plain"},
        {"gzip cut in half", gz.substr(0, gz.size() / 2), "gzip", false, ""},
        {"gzip without its last byte", gz.substr(0, gz.size() - 1), "gzip", false, ""},
        {"plain text said to be gzip", text.substr(0, 100), "gzip", false, ""},
        {"gzip followed by garbage", gz + "trailing", "gzip", false, ""},
        {"an encoding not asked for", text.substr(0, 100), "br", false, ""},
        {"more than the cap once decoded", bomb, "gzip", false, ""},
    };
    CtHttpOptions options = shortLimits();
    options.maxBodyBytes = 4u << 20;
    for (const Case& c : cases) {
        server.route("/encoded", HttpAnswer{200, c.body, "text/plain", {{"Content-Encoding", c.encoding}}});
        std::string body;
        const CtHttpResult r = CtHttp::get(url("/encoded"), body, options);
        EXPECT_EQ(r.ok(), c.ok) << c.what << ": " << r.error;
        // A body that cannot be decoded, or is too large, gives code 0 although the server
        // answered 200. This differs from a 404 or 500, which keeps its code.
        EXPECT_EQ(r.httpCode == 0, !c.ok) << c.what;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on a mismatch,
        // here close to a megabyte each.
        EXPECT_TRUE(body == c.expected) << c.what << ": " << body.size() << " bytes";
    }
}

TEST_F(HttpTest, BlockingGetIntoStreamAppendsTheBody)
{
    wxMemoryOutputStream out;
    // Bytes written beforehand must survive: the stream overload appends, whereas the string
    // overload replaces what was there.
    out.Write("> ", 2);
    EXPECT_TRUE(CtHttp::get(url("/ok"), out, shortLimits()).ok());
    EXPECT_EQ(streamText(&out), "> hello body");
}

TEST_F(HttpTest, FailedTransfersReportCodeZero)
{
    CtHttpOptions capped = shortLimits();
    capped.maxBodyBytes = 4096;
    CtHttpOptions quick = shortLimits();
    quick.totalTimeoutMs = 300;
    const std::string refused = "http://127.0.0.1:" + std::to_string(tvltest::unusedLoopbackPort()) + "/ok";
    struct Case {
        std::string address;
        CtHttpOptions options;
    } cases[] = {
        {url("/big"), capped},                  // body over the cap
        {url("/never"), quick},                 // total time-out
        {refused, shortLimits()},               // nothing listens
        {"", shortLimits()},                    // no address at all
        {"file:///etc/passwd", shortLimits()},  // only http and https are fetched
    };
    for (const Case& c : cases) {
        std::string body;
        const CtHttpResult r = CtHttp::get(c.address, body, c.options);
        EXPECT_EQ(r.httpCode, 0) << c.address;
        EXPECT_FALSE(r.ok()) << c.address;
        EXPECT_FALSE(r.error.empty()) << c.address;
        EXPECT_TRUE(body.empty()) << c.address;
    }
    // The same body under a cap that fits it arrives whole.
    std::string body;
    // The cap is inclusive: 5000 bytes pass under a cap of 5000, while the same body failed above
    // under 4096.
    capped.maxBodyBytes = 5000;
    EXPECT_TRUE(CtHttp::get(url("/big"), body, capped).ok());
    EXPECT_EQ(body.size(), 5000u);
}

TEST_F(HttpTest, DownloadThreadPostsExactlyOneEndEventPerTransfer)
{
    EndRecorder recorder;
    const std::string refused = "http://127.0.0.1:" + std::to_string(tvltest::unusedLoopbackPort()) + "/ok";
    // Declared after the recorder, so the threads are destroyed first, even when an assertion
    // leaves the test early, and none can post to a dead handler.
    std::vector<std::unique_ptr<CtHttpDownloadThread>> threads;
    const std::pair<std::string, long> jobs[] = {
        {url("/ok"), 200}, {url("/missing"), 404}, {refused, 0}, {"", 0}, {url("/moved"), 200}};
    int id = 6000;
    for (const auto& [address, code] : jobs) {
        threads.push_back(std::make_unique<CtHttpDownloadThread>(&recorder, id++, wxString(), nullptr, shortLimits()));
        // Download() returns true even for the empty address. A bad address is reported later, by
        // an end event with code 0, and not by the return value.
        EXPECT_TRUE(threads.back()->Download(address, new wxMemoryOutputStream));
    }
    recorder.waitFor(5);
    // Any stray second event would arrive by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    recorder.deliver();
    ASSERT_EQ(recorder.ends.size(), 5u);
    // The transfers run side by side and may end in any order, so the codes are looked up by event
    // id: 6000 for the first job, 6004 for the last.
    std::map<int, long> byId(recorder.ends.begin(), recorder.ends.end());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(byId[6000 + i], jobs[i].second) << jobs[i].first;
    // The end event may arrive while its thread is still finishing. Joining first makes sure
    // nobody writes to the streams read below.
    for (auto& t : threads)
        t->Wait();
    EXPECT_EQ(streamText(threads[0]->GetOutputStream()), "hello body");
    EXPECT_EQ(streamText(threads[4]->GetOutputStream()), "hello body");
}

TEST_F(HttpTest, DownloadThreadStartsOnceAndAbortsAHangingTransfer)
{
    EndRecorder recorder;
    {
        CtHttpDownloadThread never(&recorder, 1, url("/never"), new wxMemoryOutputStream);
        EXPECT_TRUE(never.Download());
        // A second start is refused while the first transfer still hangs; one thread object serves
        // one transfer.
        EXPECT_FALSE(never.Download(url("/ok"), new wxMemoryOutputStream));
        // Gives the transfer time to begin, so that abort() meets a running request and not a
        // thread that has yet to start.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        never.abort();
        never.Wait();
    }
    {
        // Destroyed while its transfer hangs: the destructor aborts and joins; one event still comes.
        CtHttpDownloadThread dropped(&recorder, 2, url("/never"), new wxMemoryOutputStream);
        dropped.Download();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    {
        // Never started: no event at all.
        CtHttpDownloadThread idle(&recorder, 3);
    }
    recorder.waitFor(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    recorder.deliver();
    ASSERT_EQ(recorder.ends.size(), 2u);
    // The order is fixed, because the first thread was joined before the second one was created.
    // An aborted transfer reports code 0, like any other that fails without an answer.
    EXPECT_EQ(recorder.ends[0], std::make_pair(1, 0L));
    EXPECT_EQ(recorder.ends[1], std::make_pair(2, 0L));
}

TEST(HttpSettings, BaseUrlPrefersTheEnvironmentThenFallsBack)
{
    ::unsetenv("TVL_TEST_BASE_URL");
    EXPECT_EQ(CtHttp::baseUrl("test/base_url", "TVL_TEST_BASE_URL", "http://example.invalid/"), "http://example.invalid");
    ::setenv("TVL_TEST_BASE_URL", "http://127.0.0.1:8080//", 1);
    // All trailing slashes are cut, not just one, so a path that begins with a slash can be
    // appended directly. The fallback address above is trimmed in the same way.
    EXPECT_EQ(CtHttp::baseUrl("test/base_url", "TVL_TEST_BASE_URL", "http://example.invalid"), "http://127.0.0.1:8080");
    ::setenv("TVL_TEST_BASE_URL", "", 1);
    // A variable that is set but empty counts as not set, so the fallback is used.
    EXPECT_EQ(CtHttp::baseUrl("test/base_url", "TVL_TEST_BASE_URL", "http://x"), "http://x");
    ::unsetenv("TVL_TEST_BASE_URL");
}

TEST(HttpSettings, QueryValuesArePercentEncoded)
{
    // Letters and the marks . _ - ~ pass unchanged. A space becomes %20 and not a plus sign, and a
    // slash is escaped too, so the function suits a single value and not a whole path.
    const std::pair<const char*, const char*> cases[] = {
        {"VOD.L", "VOD.L"},        {"^DJI", "%5EDJI"},   {"A&B=C", "A%26B%3DC"},
        {"BRK B", "BRK%20B"},      {"a/b?c#d", "a%2Fb%3Fc%23d"}, {"_-~", "_-~"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CtHttp::encodeQueryValue(in), out) << in;
    // Text outside ASCII is escaped byte by byte from its UTF-8 form, so this one character gives
    // two escapes.
    EXPECT_EQ(CtHttp::encodeQueryValue(wxString::FromUTF8("\xc3\xa9")), "%C3%A9");
}

} // namespace
