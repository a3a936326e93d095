#pragma once

#include "platform/engine/Sequence.h"

#include <memory>
#include <string>

namespace ah {

class WebClientCore;
struct WebTransfer;

// An HTTP GET, made by WebClient::get. It owns its transfer: destroying or releasing it
// cancels a transfer still under way, so a timed sequence that ends early (its owner was
// destroyed) takes its request with it and nothing is written afterwards.
//
//     WebRequest request = client.get(url);
//     co_await request.send();
//     if (request.isNetworkError()) ... request.error() ... else ... request.text() ...
class WebRequest {
public:
    WebRequest() = default;
    ~WebRequest();
    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Hands the request to the network (once; later calls only wait) and returns the wait
    // for its end. The timed sequence resumes on the main thread, in the first frame after
    // the transfer has finished; the frame itself never waits for the network.
    detail::WaitAwaiter send();

    bool sent() const { return sent_; }
    // True once the transfer has ended, one way or another. The queries below are
    // meaningful only then.
    bool done() const;
    // The server was not reached or no whole answer came (refused, timed out, cut off, too
    // large, an address the platform does not fetch). An HTTP error status is an answer.
    bool isNetworkError() const;
    const std::string& error() const;
    // The response body, as received.
    const std::string& text() const;
    // The HTTP status of the answer; 0 when none came.
    long status() const;

    // Cancels the transfer if it is still running and lets go of it. Idempotent.
    void release();

private:
    friend class WebClient;
    WebRequest(std::shared_ptr<WebTransfer> transfer, std::weak_ptr<WebClientCore> core);

    std::shared_ptr<WebTransfer> transfer_;
    std::weak_ptr<WebClientCore> core_;
    bool sent_ = false;
};

} // namespace ah
