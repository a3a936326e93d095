#pragma once

#include <atomic>
#include <string>

namespace ah {

// One GET shared by the main thread (the request that asked for it) and the worker thread
// (which carries it out). The worker writes the result fields and then raises `finished`;
// the main thread reads them only after seeing `finished`, so no lock is needed for them.
struct WebTransfer {
    std::string url;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};

    bool networkError = false;
    std::string error;
    std::string body;
    long status = 0;

    // Worker side: the result is complete and may be read from the main thread.
    void finish(bool failed, std::string errorText) {
        networkError = failed;
        error = std::move(errorText);
        finished.store(true, std::memory_order_release);
    }
};

} // namespace ah
