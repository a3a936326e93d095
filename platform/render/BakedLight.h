#pragma once

#include "platform/engine/Math.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ah {

// Light arriving at a point from each of the six axis directions (+x, -x, +y, -y, +z, -z),
// linear: a surface facing n takes the directions it faces, weighted by n squared.
struct LightProbe {
    std::array<Vec3, 6> fromAxis{};
    Vec3 facing(Vec3 n) const;
};

// The light of a level, baked with its scene when the game is built: the light map of its
// static geometry (lamps, soft ambient and darkened corners) and a grid of probes that light
// whatever moves.
struct BakedLight {
    // Stored light is sqrt(light / kRange) in 8 bits: fine steps in the dark, where the eye
    // sees them, and room above for the light right under a lamp.
    static constexpr float kRange = 4.0f;

    int width = 0;
    int height = 0;
    float texelsPerMetre = 0.0f;
    // RGBA8 rows: in rgb the light of the lamps that burn steadily; in a, how much light the
    // flickering lamps give, without their colour, which the renderer puts back as they
    // flicker. A lamp flickers in a part of the building of its own, so near any texel one
    // flickering lamp counts.
    std::vector<std::uint8_t> map;

    Vec3 probeOrigin{0.0f}; // the first probe's position
    float probeSpacing = 1.0f;
    glm::ivec3 probeCount{0};
    std::vector<LightProbe> probes; // x fastest, then y, then z

    static std::uint8_t encode(float light);
    static float decode(std::uint8_t stored);
    // The probes around p, blended; outside the grid, the nearest ones.
    LightProbe probeAt(Vec3 p) const;
};

std::string writeBakedLight(const std::filesystem::path& path, const BakedLight& light);
// Null with a one-line reason when the file is missing, short, of another version or
// inconsistent; nothing of it is used then.
std::optional<BakedLight> readBakedLight(const std::filesystem::path& path, std::string& error);

} // namespace ah
