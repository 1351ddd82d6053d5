// The program's HTTP client over libcurl: a blocking GET for short answers and a download
// thread for transfers that must not hold the GUI up.
//
// Rules every caller may rely on:
// - A fetch succeeds only when the transfer completed and the server answered 2xx; any other
//   status is a failed fetch, whatever its body says.
// - A transfer that fails or never starts (refused connection, time-out, body over the cap,
//   bad URL) reports the HTTP code 0.
// - A download thread posts exactly one end event to its handler for its transfer, on every
//   path, so a caller can count outstanding transfers by their end events alone.
// - Each thread uses an easy handle of its own; the library's global state is set up once on
//   the GUI thread (CtHttp::globalInit) before any thread can start.
#pragma once

#include "ct_defs.h"

#include <wx/event.h>
#include <wx/string.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class wxOutputStream;

namespace CtHttp {
/// True for a 2xx status: the only answers a transfer counts as a success.
constexpr bool isSuccessStatus(long httpCode) { return httpCode >= 200 && httpCode <= 299; }
} // namespace CtHttp

/// Limits of one transfer.
struct CtHttpOptions {
    long connectTimeoutMs = 15000;           ///< time to establish the connection
    long totalTimeoutMs = 120000;            ///< time for the whole transfer, redirects included
    std::size_t maxBodyBytes = 64u << 20;    ///< a longer body fails the transfer
    long maxRedirects = 5;                   ///< redirects followed (http and https only)
};

/// Outcome of one transfer.
struct CtHttpResult {
    long httpCode = 0;     ///< the server's status; 0 when the transfer failed or never started
    wxString error;        ///< why it failed, empty on success
    /// True when the transfer completed with a 2xx status.
    bool ok() const { return CtHttp::isSuccessStatus(httpCode); }
};

namespace CtHttp {

/// Sets up libcurl's global state; call on the GUI thread (the first call does the work).
CT_API void globalInit();

/// A base address setting: the environment variable when set and not empty, else the text under
/// configKey in the application's store when there is one and it is not empty, else fallback.
/// Trailing slashes are removed.
CT_API wxString baseUrl(const wxString& configKey, const char* envVar, const wxString& fallback);

/// Blocking GET of url into body (replaced); the result says how it went.
CT_API CtHttpResult get(const wxString& url, std::string& body, const CtHttpOptions& options = CtHttpOptions());
/// Blocking GET of url appended to out.
CT_API CtHttpResult get(const wxString& url, wxOutputStream& out, const CtHttpOptions& options = CtHttpOptions());

/// Percent-encodes text (UTF-8) for a query value: everything but A-Z a-z 0-9 - . _ ~ is escaped.
CT_API wxString encodeQueryValue(const wxString& text);

} // namespace CtHttp

/// The end of a download thread's transfer: GetId() is the thread's id.
class CT_API CtHttpEndEvent : public wxEvent {
public:
    CtHttpEndEvent(wxEventType type = wxEVT_NULL, int id = 0, long httpCode = 0, const std::string& errorUtf8 = {});
    /// The server's status; 0 when the transfer failed or never started.
    long getHttpCode() const { return httpCode; }
    /// True when the transfer completed with a 2xx status.
    bool succeeded() const { return CtHttp::isSuccessStatus(httpCode); }
    /// Why the transfer failed, empty on success.
    wxString getError() const { return wxString::FromUTF8(error); }
    wxEvent* Clone() const override { return new CtHttpEndEvent(*this); }

private:
    long httpCode;
    // Plain bytes, not a wxString: the event is built on the worker and read on the GUI thread.
    std::string error;
};

wxDECLARE_EXPORTED_EVENT(CT_API, ctEVT_HTTP_END, CtHttpEndEvent);

typedef void (wxEvtHandler::*CtHttpEndEventFunction)(CtHttpEndEvent&);
#define CtHttpEndEventHandler(func) wxEVENT_HANDLER_CAST(CtHttpEndEventFunction, func)
/// Event-table entry for the end events of the thread ids id..id2 (-1, -1: any).
#define EVT_CT_HTTP_END_RANGE(id, id2, func) \
    wx__DECLARE_EVT2(ctEVT_HTTP_END, id, id2, CtHttpEndEventHandler(func))

/// One GET on a thread of its own, writing the body into an output stream. The handler gets one
/// CtHttpEndEvent (queued, so it arrives through the GUI thread's event loop) when it ends.
/// The handler must outlive the thread object and its event; the stream is touched by the
/// worker only until the end event is posted.
class CT_API CtHttpDownloadThread {
public:
    /// Nothing starts yet; url and out are only remembered (out is owned from here on).
    CtHttpDownloadThread(wxEvtHandler* handler, int id, const wxString& url = wxString(),
                         wxOutputStream* out = nullptr, const CtHttpOptions& options = CtHttpOptions());
    /// Aborts a transfer still running, waits for the worker, then deletes the stream.
    virtual ~CtHttpDownloadThread();
    CtHttpDownloadThread(const CtHttpDownloadThread&) = delete;
    CtHttpDownloadThread& operator=(const CtHttpDownloadThread&) = delete;

    /// Sets url and stream (owned) and starts the transfer; one transfer per object: a later
    /// call returns false and posts nothing. When the worker cannot start, the end event (code 0)
    /// is posted from here.
    bool Download(const wxString& url, wxOutputStream* out);
    /// Starts with the url and stream given to the constructor.
    bool Download() { return Download(url, out.release()); }
    /// The stream given last (owned by this object).
    wxOutputStream* GetOutputStream() const { return out.get(); }
    /// Blocks until the worker has finished (at once when it never started).
    void Wait();
    /// Asks a running transfer to stop; it ends with code 0 and still posts its end event.
    void abort() { aborting = true; }
    /// The id carried by the end event.
    int getId() const { return id; }
    /// The address of the transfer.
    const wxString& getUrl() const { return url; }

private:
    void run(std::string address);

    wxEvtHandler* handler;
    int id;
    wxString url;
    std::unique_ptr<wxOutputStream> out;
    CtHttpOptions options;
    std::thread worker;
    std::atomic<bool> aborting{false};
    bool started = false;
};
