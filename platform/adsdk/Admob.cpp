/*
 * Formats AdMob errors as text and checks the form of ad-unit identifiers.
 */
#include "platform/adsdk/Admob.h"

#include <algorithm>
#include <cctype>

namespace ah {

std::string AdmobError::text() const {
    return "Code " + std::to_string(code) + ": " + message;
}

bool isAdmobUnitId(std::string_view id) {
    constexpr std::string_view kPrefix = "ca-app-pub-";
    constexpr std::size_t kPublisherDigits = 16;
    constexpr std::size_t kUnitDigits = 10;
    // The length is tested first, 11 + 16 + 1 + 10 = 38, so that the index and the cuts below stay
    // within the text.
    if (id.size() != kPrefix.size() + kPublisherDigits + 1 + kUnitDigits ||
        id.substr(0, kPrefix.size()) != kPrefix || id[kPrefix.size() + kPublisherDigits] != '/') {
        return false;
    }
    auto digits = [](std::string_view part) {
        // Taken as unsigned char because isdigit is undefined for negative values.
        return std::all_of(part.begin(), part.end(),
                           [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    return digits(id.substr(kPrefix.size(), kPublisherDigits)) &&
           digits(id.substr(kPrefix.size() + kPublisherDigits + 1));
}

} // namespace ah
