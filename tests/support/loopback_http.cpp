/*
 * Answers HTTP requests on the loopback interface from canned or computed replies. The constructor
 * opens the listening socket and starts one accept thread, which hands each connection to a thread
 * running serve; that reads a request head, records its target, picks an answer under the mutex,
 * sends it and closes. Routes, hanging paths, the fallback and the request record are shared
 * between the test's thread and the connection threads, so one mutex guards them. Paths may be
 * registered while the server runs, but a request sees only what was registered before its lookup.
 */
#include "loopback_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tvltest {

namespace {

const char* reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A send may accept only part of the bytes, so the loop goes on from the count sent so far.
// MSG_NOSIGNAL turns a client that has already hung up into a false return; without it SIGPIPE
// would by default end the whole test process.
bool sendAll(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

// Port 0 asks the system to pick a free port at bind; getsockname then tells which one it was.
sockaddr_in loopbackAddress(int port)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0)
        throw std::runtime_error("loopback server: no socket");
    sockaddr_in addr = loopbackAddress(0);
    socklen_t len = sizeof addr;
    // The destructor does not run when a constructor throws, so the socket has to be closed here.
    if (::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd, 128) != 0 ||
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listenFd);
        throw std::runtime_error("loopback server: cannot listen");
    }
    listenPort = ntohs(addr.sin_port);
    // Started last: the socket already listens and the port is stored, so a client may connect as
    // soon as the constructor returns.
    acceptor = std::thread(&LoopbackHttpServer::acceptLoop, this);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        // The flag is set under the mutex so that a hanging connection cannot test it, miss the
        // notification and then sleep forever.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    released.notify_all();
    // The accept thread must end first, as it is the one that adds to connections; after this join
    // the list is final.
    acceptor.join();
    ::close(listenFd);
    std::vector<std::thread> threads;
    {
        // The threads are joined outside the lock because serve takes the same mutex and could
        // otherwise never finish.
        std::lock_guard<std::mutex> lock(mutex);
        threads.swap(connections);
    }
    for (std::thread& t : threads)
        t.join();
}

std::string LoopbackHttpServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(listenPort);
}

void LoopbackHttpServer::route(const std::string& path, HttpAnswer answer)
{
    std::lock_guard<std::mutex> lock(mutex);
    routes[path] = std::move(answer);
}

void LoopbackHttpServer::route(const std::string& path, const std::string& body, const std::string& contentType)
{
    HttpAnswer answer;
    answer.body = body;
    answer.contentType = contentType;
    route(path, std::move(answer));
}

void LoopbackHttpServer::redirect(const std::string& path, const std::string& location)
{
    HttpAnswer answer;
    answer.status = 302;
    answer.headers.emplace_back("Location", location);
    route(path, std::move(answer));
}

void LoopbackHttpServer::hang(const std::string& path)
{
    std::lock_guard<std::mutex> lock(mutex);
    hanging.push_back(path);
}

void LoopbackHttpServer::setFallback(Handler handler)
{
    std::lock_guard<std::mutex> lock(mutex);
    fallback = std::move(handler);
}

std::vector<std::string> LoopbackHttpServer::requests() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

std::size_t LoopbackHttpServer::requestCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return received.size();
}

void LoopbackHttpServer::acceptLoop()
{
    while (!stopping) {
        pollfd p{listenFd, POLLIN, 0};
        // The 50 ms limit brings the loop back to the stopping flag; a blocking accept could hold
        // up the destructor's join for good.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard<std::mutex> lock(mutex);
        connections.emplace_back(&LoopbackHttpServer::serve, this, fd);
    }
}

void LoopbackHttpServer::serve(int fd)
{
    // Read the request head; the client sends no body with a GET.
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !stopping) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        head.append(buffer, std::size_t(n));
    }
    std::string target;
    // "GET /a?x=1 HTTP/1.1" has spaces at 3 and 10, so the target is the 6 characters "/a?x=1" and
    // the path "/a". Without a space the target stays empty and is not recorded.
    if (const auto sp = head.find(' '); sp != std::string::npos)
        target = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
    const std::string path = target.substr(0, target.find('?'));

    HttpAnswer answer;
    answer.status = 404;
    answer.body = "not found";
    bool hangs = false;
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!target.empty())
            received.push_back(target);
        // A hanging path wins over a route for the same path, and its request has been recorded by
        // then.
        hangs = std::find(hanging.begin(), hanging.end(), path) != hanging.end();
        if (auto it = routes.find(path); it != routes.end())
            answer = it->second;
        else if (fallback)
            handler = fallback;
    }
    if (hangs) {
        std::unique_lock<std::mutex> lock(mutex);
        released.wait(lock, [this] { return stopping.load(); });
        lock.unlock();
        ::close(fd);
        return;
    }
    // Called without the mutex, so a handler may itself use the server's locking methods, such as
    // requests or route.
    if (handler)
        answer = handler(target);
    std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " " + reasonOf(answer.status) + "\r\n";
    reply += "Content-Type: " + answer.contentType + "\r\n";
    reply += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers)
        reply += name + ": " + value + "\r\n";
    reply += "Connection: close\r\n\r\n";
    sendAll(fd, reply);
    sendAll(fd, answer.body);
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

// The key must directly follow '?' or '&': for key "b", "/q?ab=1&b=2" skips "ab=1" and gives "2".
// With a repeated key the first one counts.
std::string queryValue(const std::string& target, const std::string& key)
{
    const std::string lead = key + "=";
    for (std::size_t at = target.find('?'); at != std::string::npos; at = target.find('&', at)) {
        ++at;
        if (target.compare(at, lead.size(), lead) == 0) {
            const std::size_t begin = at + lead.size();
            return target.substr(begin, target.find('&', begin) - begin);
        }
    }
    return {};
}

int unusedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr = loopbackAddress(0);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

} // namespace tvltest
