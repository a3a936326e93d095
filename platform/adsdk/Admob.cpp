#include "platform/adsdk/Admob.h"

#include <algorithm>
#include <cctype>

namespace ah {

std::string AdmobError::text() const {
    return "Code " + std::to_string(code) + ": " + message;
}

bool isAdmobUnitId(std::string_view id) {
    constexpr std::string_view prefix = "ca-app-pub-";
    constexpr std::size_t publisherDigits = 16;
    constexpr std::size_t unitDigits = 10;
    if (id.size() != prefix.size() + publisherDigits + 1 + unitDigits ||
        id.substr(0, prefix.size()) != prefix || id[prefix.size() + publisherDigits] != '/') {
        return false;
    }
    auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(),
                           [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    return digits(id.substr(prefix.size(), publisherDigits)) &&
           digits(id.substr(prefix.size() + publisherDigits + 1));
}

} // namespace ah
