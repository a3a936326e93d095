#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/web/WebRequest.h"

#include <cstddef>
#include <memory>
#include <string>

namespace ah {

class WebClientCore;

// The platform's limits for every GET. They are not the caller's to loosen: certificate and
// host checks are always on, redirects may only lead to https, and no signals are used.
struct WebClientDef {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    // Larger bodies end the transfer as a network error.
    std::size_t maxBodyBytes = 256 * 1024;
    long maxRedirects = 5;
    std::string userAgent = "afterhours/0.1";
};

// Carries out HTTP GETs on one worker thread. Requests are made, sent and read on the main
// thread; only the transfer itself runs on the worker. Destroying the client cancels what is
// still running and waits for the worker to stop.
class WebClient : public EngineSystem {
public:
    explicit WebClient(WebClientDef def = {});
    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    const WebClientDef& def() const { return def_; }
    // A GET for `url`, not yet sent.
    WebRequest get(std::string url);

private:
    WebClientDef def_;
    std::shared_ptr<WebClientCore> core_;
};

} // namespace ah
