// A small HTTP/1.1 server on 127.0.0.1 for the tests of the HTTP client and its users: canned
// answers per path, answers made by a function, paths that never answer, and a record of every
// request it got. Each connection is served on a thread of its own and closed after one answer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tvltest {

/// One answer of the loopback server.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers; ///< extra header lines
};

class LoopbackHttpServer {
public:
    /// Answers a request target (path and query); called on a connection thread.
    using Handler = std::function<HttpAnswer(const std::string& target)>;

    /// Listens on 127.0.0.1 at a port the system chooses; unknown paths get 404.
    LoopbackHttpServer();
    /// Stops listening, releases the paths that hang and joins every thread.
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// The port it listens on.
    int port() const { return listenPort; }
    /// "http://127.0.0.1:<port>".
    std::string baseUrl() const;

    /// Serves answer for path (the target without its query).
    void route(const std::string& path, HttpAnswer answer);
    /// Serves path with status 200 and body.
    void route(const std::string& path, const std::string& body, const std::string& contentType = "text/plain");
    /// Answers a redirect (302) to location for path.
    void redirect(const std::string& path, const std::string& location);
    /// Reads the request for path and never answers until the server stops.
    void hang(const std::string& path);
    /// Asks handler for every path that has no route (in place of the 404).
    void setFallback(Handler handler);

    /// The request targets received so far, in arrival order.
    std::vector<std::string> requests() const;
    /// How many requests arrived.
    std::size_t requestCount() const;

private:
    void acceptLoop();
    void serve(int fd);

    int listenFd = -1;
    int listenPort = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    mutable std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, HttpAnswer> routes;
    std::vector<std::string> hanging;
    Handler fallback;
    std::vector<std::string> received;
    std::vector<std::thread> connections;
};

/// The value of key in a request target's query, as sent (still percent-encoded); empty when
/// the query has no such key.
std::string queryValue(const std::string& target, const std::string& key);

/// A port on 127.0.0.1 where nothing listens (bound once, then closed), for refused connections.
int unusedLoopbackPort();

} // namespace tvltest
