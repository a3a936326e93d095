#pragma once

#include <cstdint>
#include <random>

namespace ah {

// Every random draw of a run comes from here, so one seed reproduces a run.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        engine_.seed(static_cast<std::uint32_t>(seed ^ (seed >> 32)));
    }

    // Uniform in [a, b]: both ends can come out.
    float range(float a, float b);
    // Uniform in [lo, hiExclusive): the upper end never comes out. Returns lo when the range is
    // empty.
    int range(int lo, int hiExclusive);

private:
    std::mt19937 engine_;
};

} // namespace ah
