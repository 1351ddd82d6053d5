/*
 * Runs HTTP GETs through libcurl, either on the caller's thread or on a worker that reports by a
 * queued event. Both routes fill a Sink and call perform, which configures one easy handle and
 * turns its outcome into a CtHttpResult. While libcurl runs, readHeader notes the encoding,
 * writeBody picks the decoder at the first body bytes, and deliver applies the cap before handing
 * bytes to the caller's writer. The Sink is the state these callbacks share, so it has to outlive
 * the transfer and serve just one.
 */
#include "ct_http.h"

#include "ct_application.h"
#include "wx_config_ex.h"

#include <curl/curl.h>
#include <wx/stream.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <system_error>

wxDEFINE_EVENT(ctEVT_HTTP_END, CtHttpEndEvent);

namespace {

// Undoes a gzip or deflate content encoding as the body arrives. libcurl's own decoding
// takes a compressed stream that stops short of its end for a whole body, so a cut answer
// would pass as complete; here the end of the stream must be seen.
class BodyDecoder {
public:
    // Copying is barred because the inflater's internal state belongs to one z_stream: a copy
    // would free it twice.
    BodyDecoder() = default;
    BodyDecoder(const BodyDecoder&) = delete;
    BodyDecoder& operator=(const BodyDecoder&) = delete;
    ~BodyDecoder()
    {
        // inflateEnd is due only after a successful inflateInit2, which is what open records.
        if (open)
            inflateEnd(&z);
    }

    /// The encoding named by the answer; false for one we neither asked for nor know.
    bool setEncoding(const std::string& name)
    {
        // The whole value must match, already in lower case: a list such as "gzip, br" is refused.
        // No header at all counts as no encoding.
        if (name.empty() || name == "identity")
            kind = Kind::eNone;
        else if (name == "gzip" || name == "x-gzip")
            kind = Kind::eGzip;
        else if (name == "deflate")
            kind = Kind::eDeflate;
        else
            return false;
        return true;
    }
    // Stays false until the first body bytes arrive, because writeBody sets the encoding only
    // then. An answer with an empty body therefore counts as complete even if its head named gzip.
    bool encoded() const { return kind != Kind::eNone; }
    /// True once every compressed stream that began has ended.
    bool complete() const { return !encoded() || (ended && !midStream); }

    /// Decodes data and hands the output on; false on damaged data or when out refuses it.
    bool decode(const char* data, std::size_t n, const std::function<bool(const char*, std::size_t)>& out)
    {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        z.avail_in = uInt(n);
        bool outputPending = false;
        // The loop also runs with no input left, because a full output buffer may mean that the
        // inflater still holds decoded bytes.
        while (z.avail_in > 0 || outputPending) {
            if (!open) {
                if (!begin())
                    return false;
            } else if (!midStream) {
                // Another gzip member follows the last one; only gzip may chain them.
                if (kind == Kind::eDeflate || inflateReset(&z) != Z_OK)
                    return false;
                // From here complete() is false again, although ended stays true: a second gzip
                // member that is cut off is noticed too.
                midStream = true;
            }
            unsigned char buffer[16384];
            z.next_out = buffer;
            z.avail_out = sizeof buffer;
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return false;
            const std::size_t produced = sizeof buffer - z.avail_out;
            if (produced > 0 && !out(reinterpret_cast<const char*>(buffer), produced))
                return false;
            // A full buffer may leave output inside the inflater.
            outputPending = z.avail_out == 0;
            if (rc == Z_STREAM_END) {
                ended = true;
                midStream = false;
                // A stream reports its end only after its last byte is out, so nothing can be
                // pending. Input that remains is taken as the next member on the next round.
                outputPending = false;
            } else if (rc == Z_BUF_ERROR) {
                // Z_BUF_ERROR means no progress was possible. With input left over that is a
                // failure; without any it is the normal end of a piece.
                if (z.avail_in > 0)
                    return false;
                break; // everything given is used: the stream goes on in the next piece
            }
        }
        return true;
    }

private:
    enum class Kind { eNone, eGzip, eDeflate };

    bool begin()
    {
        // "deflate" is meant to be zlib-wrapped, yet some servers send the bare stream.
        int windowBits = 15 + 16;
        // zlib reads 15 + 16 as a gzip wrapper, 15 as a zlib wrapper and -15 as a bare stream. A
        // zlib header has 8 in the low four bits of its first byte and is a multiple of 31 as a
        // big-endian number: 0x78 0x9c gives 30876 = 31 * 996, hence 15.
        if (kind == Kind::eDeflate) {
            const Bytef* first = z.next_in;
            windowBits =
                z.avail_in >= 2 && (first[0] & 0x0f) == 8 && ((first[0] << 8) | first[1]) % 31 == 0 ? 15 : -15;
        }
        // The input position is kept and put back after the set-up, so decoding starts at the
        // first byte of the piece.
        Bytef* in = z.next_in;
        const uInt available = z.avail_in;
        z.zalloc = Z_NULL;
        z.zfree = Z_NULL;
        z.opaque = Z_NULL;
        if (inflateInit2(&z, windowBits) != Z_OK)
            return false;
        z.next_in = in;
        z.avail_in = available;
        open = true;
        midStream = true;
        return true;
    }

    Kind kind = Kind::eNone;
    z_stream z{};
    bool open = false;
    bool midStream = false;
    bool ended = false;
};

// Where the body goes, with the running count that enforces the cap and the flag that aborts.
struct Sink {
    std::function<bool(const char*, std::size_t)> write;
    std::size_t received = 0;
    std::size_t cap = 0;
    bool overCap = false;
    // Null for the blocking calls, which therefore cannot be cancelled.
    const std::atomic<bool>* aborting = nullptr;
    std::string encoding;   ///< Content-Encoding of the latest answer's head, lower case
    bool bodyStarted = false;
    bool badEncoding = false;
    bool damaged = false;
    BodyDecoder decoder;
};

// Hands decoded bytes on within the cap, which counts what the caller gets.
bool deliver(Sink& sink, const char* data, std::size_t n)
{
    // The cap is inclusive and a piece is never split: with cap 100 and 90 received, 10 more bytes
    // pass, while 11 are refused with none of them written.
    if (sink.received + n > sink.cap) {
        sink.overCap = true;
        return false;
    }
    if (!sink.write(data, n))
        return false;
    sink.received += n;
    return true;
}

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // The choice waits for the first body bytes because the head is complete by then, so encoding
    // holds its final value.
    if (!sink->bodyStarted) {
        sink->bodyStarted = true;
        if (!sink->decoder.setEncoding(sink->encoding)) {
            sink->badEncoding = true;
            return 0;
        }
    }
    // A short count makes libcurl fail the transfer.
    if (!sink->decoder.encoded())
        return deliver(*sink, data, n) ? n : 0;
    const bool ok = sink->decoder.decode(
        data, n, [sink](const char* out, std::size_t m) { return deliver(*sink, out, m); });
    if (!ok && !sink->overCap)
        sink->damaged = true;
    return ok ? n : 0;
}

// Notes the Content-Encoding of each answer's head; a redirect's head is followed by another.
std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    std::string line(data, n);
    // A status line opens a new head. Without the reset, an encoding named by a redirect would be
    // applied to the final answer.
    if (line.rfind("HTTP/", 0) == 0) {
        sink->encoding.clear();
        return n;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos)
        return n;
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name != "content-encoding")
        return n;
    std::string value = line.substr(colon + 1);
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t\r\n");
    // Strips blanks and the line end: " GZIP\r\n" becomes "GZIP", then "gzip" below. A value of
    // blanks alone becomes empty, which setEncoding takes as no encoding.
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    sink->encoding = value;
    return n;
}

// A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK, which perform
// reports as "cancelled".
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* sink = static_cast<Sink*>(user);
    return sink->aborting && sink->aborting->load() ? 1 : 0;
}

// Fills httpCode only when the transfer completed, so each earlier return leaves it at 0.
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
    // Starts empty so that the code below can tell whether libcurl wrote a message, and use the
    // general text for the code if not.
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
    // This limit concerns the size as sent, whereas deliver counts decoded bytes. A small
    // compressed answer can pass here and still go over the cap there.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Tavelor");
    // Compressed answers are asked for, and decoded by us (BodyDecoder).
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    // Keeps the request header set above but leaves the body encoded, as BodyDecoder needs it.
    curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (sink.aborting) {
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
        // libcurl does not call the progress function unless this is switched off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode rc = curl_easy_perform(curl);
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    // libcurl sees a cut compressed stream as a success, so the decoder has the last word.
    if (rc == CURLE_OK && !sink.decoder.complete()) {
        result.error = "compressed answer cut short";
        return result;
    }
    if (rc != CURLE_OK) {
        // The sink's flags come first, because a refusal by writeBody reaches this point as a mere
        // write error that does not say why.
        if (sink.overCap || rc == CURLE_FILESIZE_EXCEEDED)
            result.error = "answer larger than the limit";
        else if (sink.badEncoding)
            result.error = "answer in an unknown content encoding";
        else if (sink.damaged)
            result.error = "compressed answer damaged";
        else if (rc == CURLE_ABORTED_BY_CALLBACK)
            result.error = "cancelled";
        else
            result.error = wxString::FromUTF8(errorText[0] ? errorText : curl_easy_strerror(rc));
        return result;
    }
    // An answer such as 404 keeps its code and gets an error text as well; ok() is false for it.
    result.httpCode = code;
    if (!result.ok())
        result.error = wxString::Format("HTTP status %ld", code);
    return result;
}

// A stream that takes fewer bytes than offered, say on a full disk, counts as failed, and that
// ends the transfer.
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
    // The flag is not synchronised, so the first call must be over before another thread can make
    // one.
    if (!done) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        done = true;
    }
}

wxString baseUrl(const wxString& configKey, const char* envVar, const wxString& fallback)
{
    wxString url;
    // An unset or empty variable falls through to the configuration, as does text that is not
    // valid UTF-8, since it converts to an empty string.
    if (const char* env = envVar ? std::getenv(envVar) : nullptr; env && *env)
        url = wxString::FromUTF8(env);
    if (url.empty())
        if (CtApplication* app = CtApplication::getApp())
            url = app->getConfig().Read(configKey, wxString());
    if (url.empty())
        url = fallback;
    // Callers can append a path that starts with a slash: "base//" becomes "base".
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
    // The error page of a non-2xx answer has been collected by now; clearing it keeps it from
    // passing for the content asked for.
    if (!result.ok())
        body.clear();
    return result;
}

CtHttpResult get(const wxString& url, wxOutputStream& out, const CtHttpOptions& options)
{
    globalInit();
    Sink sink;
    sink.write = [&out](const char* data, std::size_t n) { return writeToStream(out, data, n); };
    // Unlike the overload above, nothing is taken back on failure: bytes already written stay in
    // out, so the result must be checked.
    return perform(url.utf8_string(), sink, options);
}

wxString encodeQueryValue(const wxString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    const std::string bytes = text.utf8_string();
    wxString out;
    // Works on UTF-8 bytes, not characters: a blank becomes %20, and é, the bytes C3 A9, becomes
    // %C3%A9. The unsigned type keeps the index c >> 4 within 0 to 15.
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
    // Set before waiting, otherwise the destructor would block until the transfer ended by itself.
    // The wait must come before the members go, as the worker uses out, options and aborting, and
    // destroying a joinable std::thread ends the program.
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
    // Never reset, not even when the thread fails to start, which limits the object to one
    // transfer and one end event.
    started = true;
    url = u;
    // Resetting a unique_ptr to the pointer it already holds would delete the stream, hence the
    // test.
    if (o != out.get())
        out.reset(o);
    try {
        // The address is passed as a string of its own, so the worker does not read the url
        // member.
        worker = std::thread(&CtHttpDownloadThread::run, this, url.utf8_string());
    } catch (const std::system_error& e) {
        // No worker exists to report, so the event is posted here. The call still returns true,
        // because the caller is to expect an end event.
        if (handler)
            wxQueueEvent(handler, new CtHttpEndEvent(ctEVT_HTTP_END, id, 0, e.what()));
    }
    return true;
}

void CtHttpDownloadThread::Wait()
{
    // After a join the thread is no longer joinable, so a repeated call returns at once.
    if (worker.joinable())
        worker.join();
}

void CtHttpDownloadThread::run(std::string address)
{
    long code = 0;
    // Stands as the result when there is no stream; otherwise the outcome of perform replaces it.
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
    // Comes last, after the final write to the stream, so the handler can read the stream once the
    // event arrives.
    if (handler)
        wxQueueEvent(handler, new CtHttpEndEvent(ctEVT_HTTP_END, id, code, error));
}
