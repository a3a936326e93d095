/*
 * A small HTTP server on the loopback address for testing clients against good, late, missing and
 * endless answers. One thread accepts connections and starts another for each, which reads the
 * request head and then acts by the mode set at that moment. Settings, counters and flags are
 * shared under one mutex, and the condition variable wakes both waiting tests and held
 * connections. Socket waits are short polls, so the threads notice when the server is being
 * destroyed.
 */
#include "tests/platform/web/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace ah::test {

namespace {

// Bounds how long a thread waiting on a socket takes to notice that the server is stopping.
constexpr int kPollMs = 20;

// Port 0 lets the system pick a free port, which boundPort then reads back. On failure nothing
// stays open, as the descriptor is closed before the throw.
int loopbackSocket(int port, bool listen) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("socket failed");
    }
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (listen && ::listen(fd, 16) != 0)) {
        ::close(fd);
        throw std::runtime_error("bind or listen failed");
    }
    return fd;
}

int boundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// Waits for the socket; false on timeout.
bool ready(int fd, short events) {
    pollfd p{fd, events, 0};
    // Also true when the peer has hung up or failed; the recv or send that follows finds out
    // which.
    return ::poll(&p, 1, kPollMs) > 0;
}

bool sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // One call may send only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Each extra header must bring its own \r\n, as the next one is appended directly. The length
// counts bytes: a body "ok" gives Content-Length: 2.
std::string response(int status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Type: text/plain\r\n" +
           headers + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listenFd_ = loopbackSocket(0, true);
    port_ = boundPort(listenFd_);
    // Started last, because the thread uses the listening socket at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // Set under the lock, so a held connection cannot check the flag, miss the notification
        // and then sleep forever.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Only the acceptor adds connection threads, so once it is joined the list can be walked
    // without a lock.
    acceptor_.join();
    for (auto& connection : connections_) {
        connection.join();
    }
    ::close(listenFd_);
}

void LoopbackHttpServer::answer(int status, std::string body, std::string headers) {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Answer;
    status_ = status;
    body_ = std::move(body);
    headers_ = std::move(headers);
}

void LoopbackHttpServer::hold(int status, std::string body) {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Held;
    status_ = status;
    body_ = std::move(body);
    headers_.clear();
    // Clears an earlier release, which would otherwise let the next held request through at once.
    released_ = false;
}

void LoopbackHttpServer::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

void LoopbackHttpServer::stayQuiet() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Silent;
}

void LoopbackHttpServer::sendEndlessBody() {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Endless;
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackHttpServer::requestsSeen() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackHttpServer::closedByClient() const {
    std::lock_guard lock(mutex_);
    return closedByClient_;
}

std::string LoopbackHttpServer::lastRequestHead() const {
    std::lock_guard lock(mutex_);
    return lastHead_;
}

bool LoopbackHttpServer::waitForRequests(int n, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Counts since the server was created, not since this call, so it returns at once if n
    // requests have already come. False means the time ran out.
    return changed_.wait_for(lock, limit, [&] { return requests_ >= n; });
}

bool LoopbackHttpServer::waitForClientClose(int n, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return closedByClient_ >= n; });
}

int LoopbackHttpServer::unusedPort() {
    // Bound but never listening, and closed again before returning: the number is free at that
    // moment, with nobody answering on it.
    const int fd = loopbackSocket(0, false);
    const int port = boundPort(fd);
    ::close(fd);
    return port;
}

bool LoopbackHttpServer::stopping() const {
    // Takes the mutex, which is not recursive, so a caller must not hold it; the wait in serve
    // reads the flag directly for that reason.
    std::lock_guard lock(mutex_);
    return stopping_;
}

void LoopbackHttpServer::noteClosedByClient() {
    {
        std::lock_guard lock(mutex_);
        ++closedByClient_;
    }
    changed_.notify_all();
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping()) {
        if (!ready(listenFd_, POLLIN)) {
            continue;
        }
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd >= 0) {
            connections_.emplace_back([this, fd] { serve(fd); });
        }
    }
}

void LoopbackHttpServer::serve(int fd) {
    std::string head;
    char buffer[4096];
    // Searches all that has come so far, so an end of head split between two reads is still found.
    while (head.find("\r\n\r\n") == std::string::npos && !stopping()) {
        if (!ready(fd, POLLIN)) {
            continue;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // A client that leaves before its head is complete counts neither as a request nor as a
        // close.
        if (n <= 0) {
            ::close(fd);
            return;
        }
        head.append(buffer, static_cast<std::size_t>(n));
    }
    Mode mode;
    {
        std::lock_guard lock(mutex_);
        ++requests_;
        lastHead_ = head;
        // Copied once, so a later change of mode does not affect this connection.
        mode = mode_;
    }
    changed_.notify_all();

    if (mode == Mode::Held) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return released_ || stopping_; });
        // Goes on into the block below, which reads status and body only now, after the release.
        mode = Mode::Answer;
    }
    if (mode == Mode::Answer) {
        std::string reply;
        {
            // The reply is built under the lock but sent without it, so a slow client cannot block
            // the test's calls.
            std::lock_guard lock(mutex_);
            reply = response(status_, headers_, body_);
        }
        sendAll(fd, reply);
    } else if (mode == Mode::Silent) {
        while (!stopping()) {
            // Further bytes are read and dropped; a result of 0 or less means that the client has
            // gone.
            if (ready(fd, POLLIN) && ::recv(fd, buffer, sizeof buffer, 0) <= 0) {
                noteClosedByClient();
                break;
            }
        }
    } else {
        // No Content-Length is sent, so for the client the body lasts until the connection closes.
        const std::string chunk(16 * 1024, 'x');
        bool open = sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n"
                                "Connection: close\r\n\r\n");
        while (open && !stopping()) {
            if (ready(fd, POLLOUT)) {
                const ssize_t n =
                    ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                // Without MSG_DONTWAIT a client that stops reading could block the thread in send,
                // out of reach of the stopping flag. A full buffer is therefore no close, only a
                // reason to poll again.
                open = n >= 0 || errno == EAGAIN || errno == EWOULDBLOCK;
            }
        }
        if (!open) {
            noteClosedByClient();
        }
    }
    ::close(fd);
}

} // namespace ah::test
