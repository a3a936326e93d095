#include "platform/engine/Random.h"

namespace ah {

// The mapping from raw bits is written out here rather than left to the standard
// distributions, whose results differ between standard libraries.
float Random::range(float a, float b) {
    const double unit = static_cast<double>(engine_()) / 4294967295.0;
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) {
        return lo;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    const auto pick = (static_cast<std::uint64_t>(engine_()) * span) >> 32;
    return static_cast<int>(lo + static_cast<std::int64_t>(pick));
}

} // namespace ah
