#include "ct_http.h"

#include "ct_application.h"
#include "wx_config_ex.h"

#include <curl/curl.h>
#include <wx/stream.h>

#include <cstdlib>
#include <functional>
#include <system_error>

wxDEFINE_EVENT(ctEVT_HTTP_END, CtHttpEndEvent);

namespace {

// Where the body goes, with the running count that enforces the cap and the flag that aborts.
struct Sink {
    std::function<bool(const char*, std::size_t)> write;
    std::size_t received = 0;
    std::size_t cap = 0;
    bool overCap = false;
    const std::atomic<bool>* aborting = nullptr;
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    if (sink->received + n > sink->cap) {
        sink->overCap = true;
        return 0; // a short count makes libcurl fail the transfer
    }
    if (!sink->write(data, n))
        return 0;
    sink->received += n;
    return n;
}

int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* sink = static_cast<Sink*>(user);
    return sink->aborting && sink->aborting->load() ? 1 : 0;
}

CtHttpResult perform(const std::string& url, Sink& sink, const CtHttpOptions& options)
{
    CtHttpResult result;
    if (url.empty()) {
        result.error = "empty address";
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "cannot create a transfer";
        return result;
    }
    sink.cap = options.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Worker threads must not get SIGALRM from the resolver's time-out.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tavelor");
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (sink.aborting) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode rc = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        if (sink.overCap || rc == CURLE_FILESIZE_EXCEEDED)
            result.error = "answer larger than the limit";
        else if (rc == CURLE_ABORTED_BY_CALLBACK)
            result.error = "cancelled";
        else
            result.error = wxString::FromUTF8(errorText[0] ? errorText : curl_easy_strerror(rc));
        return result;
    }
    result.httpCode = code;
    if (!result.ok())
        result.error = wxString::Format("HTTP status %ld", code);
    return result;
}

bool writeToStream(wxOutputStream& out, const char* data, std::size_t n)
{
    out.Write(data, n);
    return out.LastWrite() == n && out.IsOk();
}

} // namespace

namespace CtHttp {

void globalInit()
{
    static bool done = false;
    if (!done) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        done = true;
    }
}

wxString baseUrl(const wxString& configKey, const char* envVar, const wxString& fallback)
{
    wxString url;
    if (const char* env = envVar ? std::getenv(envVar) : nullptr; env && *env)
        url = wxString::FromUTF8(env);
    if (url.empty())
        if (CtApplication* app = CtApplication::getApp())
            url = app->getConfig().Read(configKey, wxString());
    if (url.empty())
        url = fallback;
    while (url.EndsWith("/"))
        url.RemoveLast();
    return url;
}

CtHttpResult get(const wxString& url, std::string& body, const CtHttpOptions& options)
{
    globalInit();
    body.clear();
    Sink sink;
    sink.write = [&body](const char* data, std::size_t n) {
        body.append(data, n);
        return true;
    };
    CtHttpResult result = perform(url.utf8_string(), sink, options);
    if (!result.ok())
        body.clear();
    return result;
}

CtHttpResult get(const wxString& url, wxOutputStream& out, const CtHttpOptions& options)
{
    globalInit();
    Sink sink;
    sink.write = [&out](const char* data, std::size_t n) { return writeToStream(out, data, n); };
    return perform(url.utf8_string(), sink, options);
}

wxString encodeQueryValue(const wxString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const std::string bytes = text.utf8_string();
    wxString out;
    for (unsigned char c : bytes) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += wxUniChar(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

} // namespace CtHttp

CtHttpEndEvent::CtHttpEndEvent(wxEventType type, int id, long code, const std::string& err)
    : wxEvent(id, type), httpCode(code), error(err)
{
}

CtHttpDownloadThread::CtHttpDownloadThread(wxEvtHandler* h, int i, const wxString& u, wxOutputStream* o,
                                           const CtHttpOptions& opts)
    : handler(h), id(i), url(u), out(o), options(opts)
{
    // The constructor runs on the GUI thread: the one place where global set-up is safe.
    CtHttp::globalInit();
}

CtHttpDownloadThread::~CtHttpDownloadThread()
{
    aborting = true;
    Wait();
}

bool CtHttpDownloadThread::Download(const wxString& u, wxOutputStream* o)
{
    if (started) {
        if (o != out.get())
            delete o;
        return false;
    }
    started = true;
    url = u;
    if (o != out.get())
        out.reset(o);
    try {
        worker = std::thread(&CtHttpDownloadThread::run, this, url.utf8_string());
    } catch (const std::system_error& e) {
        if (handler)
            wxQueueEvent(handler, new CtHttpEndEvent(ctEVT_HTTP_END, id, 0, e.what()));
    }
    return true;
}

void CtHttpDownloadThread::Wait()
{
    if (worker.joinable())
        worker.join();
}

void CtHttpDownloadThread::run(std::string address)
{
    long code = 0;
    std::string error = "no output stream";
    if (out) {
        Sink sink;
        wxOutputStream* stream = out.get();
        sink.write = [stream](const char* data, std::size_t n) { return writeToStream(*stream, data, n); };
        sink.aborting = &aborting;
        const CtHttpResult result = perform(address, sink, options);
        code = result.httpCode;
        error = result.error.utf8_string();
    }
    if (handler)
        wxQueueEvent(handler, new CtHttpEndEvent(ctEVT_HTTP_END, id, code, error));
}
