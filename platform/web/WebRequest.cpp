/*
 * Runs the main thread's side of one HTTP GET: it hands a shared transfer to the client core,
 * waits for it and reads its result. A transfer that cannot be submitted is finished on the spot
 * with an error, so the waiting sequence still resumes. The queries read the result fields only
 * after an acquire load of `finished`, which pairs with the release store in WebTransfer::finish.
 * Destruction and move assignment both go through release(), which cancels a transfer still
 * running.
 */
#include "platform/web/WebRequest.h"

#include "platform/web/WebAddress.h"
#include "platform/web/WebClientCore.h"
#include "platform/web/WebTransfer.h"

namespace ah {

namespace {
const std::string& noRequestText() {
    static const std::string text = "No request was made";
    return text;
}
const std::string& emptyText() {
    static const std::string text;
    return text;
}
// The transfer's result, once the worker has let go of it.
const WebTransfer* finishedTransfer(const std::shared_ptr<WebTransfer>& transfer) {
    return transfer && transfer->finished.load(std::memory_order_acquire) ? transfer.get()
                                                                          : nullptr;
}
} // namespace

WebRequest::WebRequest(std::shared_ptr<WebTransfer> transfer, std::weak_ptr<WebClientCore> core)
    : transfer_(std::move(transfer)), core_(std::move(core)) {}

WebRequest::~WebRequest() {
    release();
}

WebRequest::WebRequest(WebRequest&& other) noexcept
    : transfer_(std::move(other.transfer_)), core_(std::move(other.core_)),
      sent_(std::exchange(other.sent_, false)) {}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        release();
        transfer_ = std::move(other.transfer_);
        core_ = std::move(other.core_);
        sent_ = std::exchange(other.sent_, false);
    }
    return *this;
}

detail::WaitAwaiter WebRequest::send() {
    if (transfer_ && !sent_) {
        // Set before the address check, so a refused address counts as sent too and a second
        // send() only waits on the result already there.
        sent_ = true;
        const WebAddressCheck check = checkWebAddress(transfer_->url);
        if (!check.error.empty()) {
            transfer_->finish(true, check.error);
        } else if (auto core = core_.lock(); !core || !core->submit(transfer_, check.plainHttp)) {
            transfer_->finish(true, "The web client is not running");
        }
    }
    // The predicate holds its own share of the transfer, so it stays valid if this request is
    // moved or released during the wait. With no transfer it is true at once.
    std::shared_ptr<WebTransfer> transfer = transfer_;
    return waitUntil(
        [transfer] { return !transfer || transfer->finished.load(std::memory_order_acquire); });
}

bool WebRequest::done() const {
    // An empty request counts as done and as a network error, so a caller's usual check takes the
    // error branch.
    return !transfer_ || finishedTransfer(transfer_) != nullptr;
}

bool WebRequest::isNetworkError() const {
    if (!transfer_) {
        return true;
    }
    const WebTransfer* t = finishedTransfer(transfer_);
    return t != nullptr && t->networkError;
}

const std::string& WebRequest::error() const {
    if (!transfer_) {
        return noRequestText();
    }
    const WebTransfer* t = finishedTransfer(transfer_);
    return t != nullptr ? t->error : emptyText();
}

const std::string& WebRequest::text() const {
    const WebTransfer* t = finishedTransfer(transfer_);
    return t != nullptr ? t->body : emptyText();
}

long WebRequest::status() const {
    const WebTransfer* t = finishedTransfer(transfer_);
    return t != nullptr ? t->status : 0;
}

void WebRequest::release() {
    if (!transfer_) {
        return;
    }
    if (sent_ && !transfer_->finished.load(std::memory_order_acquire)) {
        // The flag is raised before the wake, so that a worker roused by it can find the
        // cancellation.
        transfer_->cancelled.store(true, std::memory_order_release);
        if (auto core = core_.lock()) {
            core->wake();
        }
    }
    transfer_.reset();
    core_.reset();
    sent_ = false;
}

} // namespace ah
