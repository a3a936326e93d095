#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ah::test {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: it accepts connections on an ephemeral port
// and treats every request the way it was told to.
class LoopbackHttpServer {
public:
    enum class Mode {
        Answer,  // the status and body below, then close
        Held,    // like Answer, but only once release() is called
        Silent,  // read the request and never answer
        Endless, // a 200 without a length whose body never ends
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // `headers`: more header lines, each ending in \r\n.
    void answer(int status, std::string body, std::string headers = {});
    void hold(int status, std::string body);
    void release();
    void stayQuiet();
    void sendEndlessBody();

    std::string url(const std::string& path = "/switch") const;
    int requestsSeen() const;
    // Connections the client closed before the server was done with them.
    int closedByClient() const;
    std::string lastRequestHead() const;
    // Waits (bounded, in real time) until the count reaches `n`; false if it never did.
    bool waitForRequests(int n, std::chrono::milliseconds limit = std::chrono::seconds(10));
    bool waitForClientClose(int n, std::chrono::milliseconds limit = std::chrono::seconds(10));

    // A loopback port that nothing listens on, for a refused connection.
    static int unusedPort();

private:
    void acceptLoop();
    void serve(int fd);
    bool stopping() const;
    void noteClosedByClient();

    int listenFd_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Mode mode_ = Mode::Answer;
    int status_ = 200;
    std::string body_;
    std::string headers_;
    bool released_ = false;
    bool stopping_ = false;
    int requests_ = 0;
    int closedByClient_ = 0;
    std::string lastHead_;
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};

} // namespace ah::test
