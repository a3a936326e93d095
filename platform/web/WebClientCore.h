#pragma once

#include "platform/web/WebClient.h"

#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ah {

struct WebTransfer;

// The worker behind a WebClient: a libcurl multi handle driven on its own thread. The main
// thread only queues transfers and wakes the worker; everything curl does happens here.
class WebClientCore {
public:
    explicit WebClientCore(const WebClientDef& def);
    ~WebClientCore();
    WebClientCore(const WebClientCore&) = delete;
    WebClientCore& operator=(const WebClientCore&) = delete;

    // False when the worker could not be set up; the transfer is then left to the caller.
    bool submit(std::shared_ptr<WebTransfer> transfer, bool plainHttp);
    // Makes the worker look at its transfers now (a cancel, a new request).
    void wake();

    // One transfer in curl's hands (worker side only).
    struct Running;

private:
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    void run();
    void startQueued(std::vector<std::unique_ptr<Running>>& running);
    void collectFinished(std::vector<std::unique_ptr<Running>>& running);
    void dropCancelled(std::vector<std::unique_ptr<Running>>& running);
    std::unique_ptr<Running> open(std::shared_ptr<WebTransfer> transfer, bool plainHttp);
    void close(Running& transfer, CURLcode result);

    WebClientDef def_;
    std::unique_ptr<CURLM, MultiDeleter> multi_;
    std::mutex mutex_;
    struct Queued {
        std::shared_ptr<WebTransfer> transfer;
        bool plainHttp;
    };
    std::vector<Queued> queued_; // guarded by mutex_
    bool stopping_ = false;      // guarded by mutex_
    std::thread worker_;
};

} // namespace ah
