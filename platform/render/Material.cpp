/*
 * Converts each channel on its own, negatives counting as 0; 0.5 becomes about 0.214.
 */
#include "platform/render/Material.h"

#include <cmath>

namespace ah {

Vec3 srgbToLinear(Vec3 c) {
    auto one = [](float v) {
        v = std::max(v, 0.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return {one(c.r), one(c.g), one(c.b)};
}

} // namespace ah
