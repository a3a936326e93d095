/*
 * Decides whether an address may be fetched by letting libcurl parse it and then testing the
 * scheme and host it found. The tests run in order, and the first that fails returns its message
 * in `error`.
 */
#include "platform/web/WebAddress.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <curl/curl.h>
#include <memory>

namespace ah {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct PartDeleter {
    void operator()(char* part) const { curl_free(part); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;
using UrlPart = std::unique_ptr<char, PartDeleter>;

std::string lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isLoopbackHost(const std::string& host) {
    // libcurl hands out IPv6 hosts in their brackets, hence the form compared here.
    if (host == "localhost" || host == "[::1]") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127u;
    }
    return false;
}

// A missing part and a failed read both come back empty, so callers need one test for either.
std::string part(CURLU* url, CURLUPart which) {
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, 0) != CURLUE_OK || raw == nullptr) {
        return {};
    }
    UrlPart owned(raw);
    return owned.get();
}

} // namespace

WebAddressCheck checkWebAddress(const std::string& url) {
    WebAddressCheck check;
    if (url.empty()) {
        check.error = "No address to fetch";
        return check;
    }
    UrlHandle handle(curl_url());
    if (!handle) {
        check.error = "Out of memory while reading the address";
        return check;
    }
    // Unknown schemes are read too, so that they are refused by our rule with a clear text.
    if (curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK) {
        check.error = "Not a valid web address";
        return check;
    }
    const std::string scheme = lower(part(handle.get(), CURLUPART_SCHEME));
    if (scheme != "https" && scheme != "http") {
        check.error = "Only https addresses are fetched";
        return check;
    }
    const std::string host = lower(part(handle.get(), CURLUPART_HOST));
    if (host.empty()) {
        check.error = "The address names no host";
        return check;
    }
    if (scheme == "http") {
        if (!isLoopbackHost(host)) {
            check.error = "Plain http is fetched only from this machine; use https";
            return check;
        }
        check.plainHttp = true;
    }
    return check;
}

} // namespace ah
