/*
 * Turns a short text into a fill rule and then applies that rule load by load. The parser cuts off
 * the latency first and matches the rest exactly; the policy keeps a failure count for each unit,
 * so one unit's loads don't use up another's failures.
 */
#include "platform/adsdk/AdFill.h"

#include <charconv>
#include <cmath>

namespace ah {

namespace {
constexpr double kMaxLatency = 600.0;
constexpr int kMaxFailures = 1000;
} // namespace

std::optional<AdFill> parseAdFill(std::string_view text, std::string& error) {
    const std::string_view original = text;
    // Set up front so that each early return below already carries it; cleared on success.
    error = "\"" + std::string(original) +
            "\" is not an ad fill; use always, never or fail:N, optionally with @SECONDS";
    AdFill fill;
    if (const auto at = text.find('@'); at != std::string_view::npos) {
        const std::string latency(text.substr(at + 1));
        std::size_t used = 0;
        try {
            fill.latency = std::stod(latency, &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        // `used` catches trailing text, as in "0.5s". The finite test is needed for "nan", which
        // would pass both range comparisons.
        if (latency.empty() || used != latency.size() || !std::isfinite(fill.latency) ||
            fill.latency < 0.0 || fill.latency > kMaxLatency) {
            return std::nullopt;
        }
        text = text.substr(0, at);
    }
    if (text == "always") {
        fill.mode = AdFillMode::Always;
    } else if (text == "never") {
        fill.mode = AdFillMode::Never;
    } else if (text.substr(0, 5) == "fail:") {
        const std::string_view count = text.substr(5);
        const auto [end, ec] =
            std::from_chars(count.data(), count.data() + count.size(), fill.failures);
        // The whole rest must be a number: "fail:3x" stops before the x and is refused.
        if (count.empty() || ec != std::errc() || end != count.data() + count.size() ||
            fill.failures < 0 || fill.failures > kMaxFailures) {
            return std::nullopt;
        }
        fill.mode = AdFillMode::FailThenFill;
    } else {
        return std::nullopt;
    }
    error.clear();
    return fill;
}

bool AdFillPolicy::nextLoadFills(const std::string& unit) {
    switch (fill_.mode) {
    case AdFillMode::Always:
        return true;
    case AdFillMode::Never:
        return false;
    case AdFillMode::FailThenFill: {
        // A new unit starts at 0. With 2 failures, loads one and two fail, and the third and later
        // ones fill.
        int& failed = failed_[unit];
        if (failed < fill_.failures) {
            ++failed;
            return false;
        }
        return true;
    }
    }
    return true;
}

} // namespace ah
