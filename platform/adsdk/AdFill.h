#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ah {

// How a desktop network answers loads, so the fall-backs and retries can be watched.
enum class AdFillMode { Always, Never, FailThenFill };

struct AdFill {
    AdFillMode mode = AdFillMode::Always;
    int failures = 0;     // FailThenFill: this many failed loads per placement, then fills
    double latency = 0.5; // seconds (unscaled) before a load is answered
};

// "always", "never" or "fail:N", optionally followed by "@SECONDS" of latency:
// "fail:3@0.5". Gives none and an error text for anything else.
std::optional<AdFill> parseAdFill(std::string_view text, std::string& error);

// Decides, load by load, whether a placement fills.
class AdFillPolicy {
public:
    explicit AdFillPolicy(AdFill fill) : fill_(fill) {}
    const AdFill& fill() const { return fill_; }
    bool nextLoadFills(const std::string& unit);

private:
    AdFill fill_;
    std::map<std::string, int> failed_;
};

} // namespace ah
