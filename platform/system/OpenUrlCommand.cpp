#include "platform/system/OpenUrlCommand.h"

#include <algorithm>
#include <cctype>

namespace ah {

namespace {

// Longer than any store link; anything this long is not an address we meant to open.
constexpr std::size_t kMaxUrlLength = 2048;

// `prefix` is in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// Printable ASCII, without the characters an address must always escape: a space, quotes,
// angle brackets, braces, backslash, caret, backquote and bar.
bool allowedInUrl(char c) {
    if (c <= ' ' || c >= 0x7f) {
        return false;
    }
    return std::string_view("\"<>\\^`{|}").find(c) == std::string_view::npos;
}

} // namespace

std::vector<std::string> openUrlCommand(std::string_view url, std::string& refusal) {
    std::string_view rest;
    if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        refusal = "only http and https addresses are opened";
        return {};
    }
    if (url.size() > kMaxUrlLength) {
        refusal = "the address is longer than " + std::to_string(kMaxUrlLength) + " characters";
        return {};
    }
    if (!std::all_of(url.begin(), url.end(), allowedInUrl)) {
        refusal = "the address holds a space, a control character or a character it must escape";
        return {};
    }
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = host.rfind('@'); at != std::string_view::npos) {
        host.remove_prefix(at + 1);
    }
    if (host.empty() || host.front() == ':') {
        refusal = "the address names no host";
        return {};
    }
    return {"xdg-open", std::string(url)};
}

} // namespace ah
