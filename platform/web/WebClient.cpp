#include "platform/web/WebClient.h"

#include "platform/web/WebClientCore.h"
#include "platform/web/WebTransfer.h"

#include <curl/curl.h>

namespace ah {

WebClient::WebClient(WebClientDef def) : def_(std::move(def)) {
    // Counted by libcurl, so clients may come and go (tests make one each).
    curl_global_init(CURL_GLOBAL_DEFAULT);
    core_ = std::make_shared<WebClientCore>(def_);
}

WebClient::~WebClient() {
    // The worker stops and is joined here; requests still held by sequences only keep a
    // weak link to it and find it gone.
    core_.reset();
    curl_global_cleanup();
}

WebRequest WebClient::get(std::string url) {
    auto transfer = std::make_shared<WebTransfer>();
    transfer->url = std::move(url);
    return WebRequest(std::move(transfer), core_);
}

} // namespace ah
