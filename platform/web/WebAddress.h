#pragma once

#include <string>

namespace ah {

// What the platform agrees to fetch: https anywhere, plain http only on this machine (a
// loopback address: 127.0.0.0/8, ::1 or localhost), nothing else.
struct WebAddressCheck {
    std::string error; // empty: the address may be fetched
    bool plainHttp = false;
};

WebAddressCheck checkWebAddress(const std::string& url);

} // namespace ah
