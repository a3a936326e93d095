/*
 * Drives a web client's transfers on one worker thread around a libcurl multi handle. submit
 * queues work under the mutex and wakes the worker, whose loop opens curl handles, lets curl
 * perform, closes what has finished, drops what was cancelled and then polls. Cancelling goes
 * through each transfer's `cancelled` flag, read in the curl callbacks and between the steps of
 * the loop. The list of running transfers is local to the worker and needs no lock.
 */
#include "platform/web/WebClientCore.h"

#include "platform/web/WebTransfer.h"

#include <algorithm>

namespace ah {

namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// Loopback never goes through a proxy the environment may name.
constexpr const char* kNoProxy = "localhost,127.0.0.0/8,::1";
// The longest single wait; socket activity, a curl timeout or wake ends it sooner.
constexpr int kIdlePollMs = 1000;

} // namespace

// Curl holds raw pointers to this object and its errorBuffer, so it is kept behind a unique_ptr:
// its address stays the same when the vector of running transfers grows or shrinks.
struct WebClientCore::Running {
    std::shared_ptr<WebTransfer> transfer;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::size_t maxBody = 0;
    // Tells close that writeBody refused the data for its size, which curl itself reports only as
    // a write error.
    bool overCap = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

// libcurl on this system does not stop a running transfer at its own size limit when the
// server sends no length, so the cap is kept here: returning short aborts the transfer.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* running = static_cast<WebClientCore::Running*>(user);
    WebTransfer& transfer = *running->transfer;
    const std::size_t bytes = size * count;
    if (transfer.cancelled.load(std::memory_order_acquire)) {
        return 0;
    }
    // Compares with the room left, so no sum can overflow. With a cap of 10 and 8 bytes stored the
    // room is 2: two more bytes pass, three are refused whole.
    if (bytes > running->maxBody - std::min(running->maxBody, transfer.body.size())) {
        running->overCap = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// A nonzero return makes curl abort. Curl also calls this while no data arrives, so a stalled
// transfer notices a cancel too; it depends on CURLOPT_NOPROGRESS being 0 in open.
int checkCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* running = static_cast<WebClientCore::Running*>(user);
    return running->transfer->cancelled.load(std::memory_order_acquire) ? 1 : 0;
}

} // namespace

WebClientCore::WebClientCore(const WebClientDef& def) : def_(def), multi_(curl_multi_init()) {
    // Without a multi handle no thread starts: submit then returns false and the destructor has
    // nothing to join.
    if (multi_) {
        worker_ = std::thread([this] { run(); });
    }
}

WebClientCore::~WebClientCore() {
    {
        // The flag is set before the wake so that the woken worker sees it. The join must finish
        // before the members go, because run uses them to its end.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    if (worker_.joinable()) {
        worker_.join();
    }
}

bool WebClientCore::submit(std::shared_ptr<WebTransfer> transfer, bool plainHttp) {
    {
        std::lock_guard lock(mutex_);
        // Tested and queued under one lock. The worker's last drain takes the same lock after
        // stopping_ is set, so no transfer can slip into the queue behind it.
        if (!multi_ || stopping_) {
            return false;
        }
        queued_.push_back({std::move(transfer), plainHttp});
    }
    wake();
    return true;
}

void WebClientCore::wake() {
    if (multi_) {
        curl_multi_wakeup(multi_.get());
    }
}

void WebClientCore::run() {
    std::vector<std::unique_ptr<Running>> running;
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) {
                break;
            }
        }
        startQueued(running);
        int stillRunning = 0;
        curl_multi_perform(multi_.get(), &stillRunning);
        // Before dropCancelled, so a transfer that completed just ahead of its cancel is still
        // closed with curl's own result.
        collectFinished(running);
        dropCancelled(running);
        // A wakeup sent while the worker is busy elsewhere makes the next poll return at once, so
        // a request queued after startQueued does not sit out the wait.
        curl_multi_poll(multi_.get(), nullptr, 0, kIdlePollMs, nullptr);
    }
    for (auto& transfer : running) {
        // Marked first so that close reports "Cancelled" instead of curl's text for an aborted
        // callback.
        transfer->transfer->cancelled.store(true, std::memory_order_release);
        close(*transfer, CURLE_ABORTED_BY_CALLBACK);
    }
    std::lock_guard lock(mutex_);
    for (auto& queued : queued_) {
        queued.transfer->finish(true, "Cancelled: the web client stopped");
    }
    queued_.clear();
}

void WebClientCore::startQueued(std::vector<std::unique_ptr<Running>>& running) {
    std::vector<Queued> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue in one swap keeps the lock short; submit is not held up while
        // curl handles are set up.
        batch.swap(queued_);
    }
    for (auto& queued : batch) {
        if (queued.transfer->cancelled.load(std::memory_order_acquire)) {
            queued.transfer->finish(true, "Cancelled");
            continue;
        }
        WebTransfer& transfer = *queued.transfer;
        std::unique_ptr<Running> opened = open(std::move(queued.transfer), queued.plainHttp);
        if (!opened) {
            transfer.finish(true, "The request could not be set up safely");
            continue;
        }
        if (curl_multi_add_handle(multi_.get(), opened->easy.get()) != CURLM_OK) {
            opened->transfer->finish(true, "The request could not be started");
            continue;
        }
        running.push_back(std::move(opened));
    }
}

std::unique_ptr<WebClientCore::Running> WebClientCore::open(std::shared_ptr<WebTransfer> transfer,
                                                            bool plainHttp) {
    auto running = std::make_unique<Running>();
    running->transfer = std::move(transfer);
    running->maxBody = def_.maxBodyBytes;
    running->easy.reset(curl_easy_init());
    CURL* easy = running->easy.get();
    if (easy == nullptr) {
        return nullptr;
    }
    // Every setting must take: a transfer without its safety settings is not run at all.
    bool ok = true;
    auto set = [&](CURLoption option, auto value) {
        // After the first failure the short circuit skips the remaining options and ok stays
        // false.
        ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, running->transfer->url.c_str());
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_PROTOCOLS_STR, plainHttp ? "http,https" : "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, def_.maxRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    set(CURLOPT_CONNECTTIMEOUT_MS, def_.connectTimeoutMs);
    set(CURLOPT_TIMEOUT_MS, def_.totalTimeoutMs);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(def_.maxBodyBytes));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROXY, kNoProxy);
    set(CURLOPT_USERAGENT, def_.userAgent.c_str());
    set(CURLOPT_WRITEFUNCTION, &writeBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(running.get()));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &checkCancelled);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(running.get()));
    set(CURLOPT_ERRORBUFFER, running->errorBuffer);
    set(CURLOPT_PRIVATE, static_cast<void*>(running.get()));
    // On failure `running` is destroyed here, which also cleans up the easy handle.
    return ok ? std::move(running) : nullptr;
}

void WebClientCore::collectFinished(std::vector<std::unique_ptr<Running>>& running) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) {
            return r->easy.get() == message->easy_handle;
        });
        if (it != running.end()) {
            // Copied out before close, since removing the handle from the multi handle invalidates
            // the message.
            const CURLcode result = message->data.result;
            close(**it, result);
            running.erase(it);
        }
    }
}

void WebClientCore::dropCancelled(std::vector<std::unique_ptr<Running>>& running) {
    std::erase_if(running, [&](const std::unique_ptr<Running>& r) {
        if (!r->transfer->cancelled.load(std::memory_order_acquire)) {
            return false;
        }
        close(*r, CURLE_ABORTED_BY_CALLBACK);
        return true;
    });
}

// Ends a transfer on the worker in a fixed order: the easy handle leaves the multi handle, is
// cleaned up, and finish is called last, when status and body are settled.
void WebClientCore::close(Running& running, CURLcode result) {
    curl_multi_remove_handle(multi_.get(), running.easy.get());
    WebTransfer& transfer = *running.transfer;
    // An HTTP error such as 404 also arrives as CURLE_OK, because open does not ask curl to fail
    // on it; it ends without an error text and with its status stored.
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(running.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        transfer.status = status;
        running.easy.reset();
        transfer.finish(false, {});
        return;
    }
    std::string text;
    // The size cap and a cancel both surface as curl aborts, so they are tested before curl's own,
    // less telling message.
    if (running.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        text = "The answer is larger than " + std::to_string(running.maxBody) + " bytes";
    } else if (transfer.cancelled.load(std::memory_order_acquire)) {
        text = "Cancelled";
    } else if (running.errorBuffer[0] != '\0') {
        text = running.errorBuffer;
    } else {
        text = curl_easy_strerror(result);
    }
    running.easy.reset();
    // A failed transfer keeps no partial body.
    transfer.body.clear();
    transfer.finish(true, std::move(text));
}

} // namespace ah
