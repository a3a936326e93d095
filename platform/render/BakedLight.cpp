/*
 * Packs lamp light into bytes, blends the probe grid into the light at a point, and saves and
 * loads map and probes as one binary file. The file is a fixed header, then the map's pixels, then
 * the probes, each copied as raw memory, so writer and reader depend on the same layout of Header
 * and LightProbe. The reader checks the header before it sizes any buffer from it, and hands out a
 * result only after the contents have been checked too.
 */
#include "platform/render/BakedLight.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace ah {

namespace {

// The reader refuses a file that starts with anything else, so a change to the stored layout needs
// a new value here.
constexpr char kMagic[8] = {'A', 'H', 'L', 'I', 'G', 'H', 'T', '1'};
constexpr int kLargestMap = 4096;
constexpr int kMostProbesAlong = 1024;
constexpr std::size_t kMostProbes = 1u << 22;

// What precedes the pixels and the probes, in the file's byte order (the machine's: the
// file is made by the build for the build).
struct Header {
    // Eight characters and ten 4-byte values leave no gaps, so the header takes 48 bytes in the
    // file.
    char magic[8];
    std::int32_t width;
    std::int32_t height;
    float texelsPerMetre;
    float probeOrigin[3];
    float probeSpacing;
    std::int32_t probeCount[3];
};

// Four bytes a texel. A negative size would turn into a huge one here, so the reader checks the
// ranges first.
std::size_t mapBytes(const Header& h) {
    return static_cast<std::size_t>(h.width) * static_cast<std::size_t>(h.height) * 4;
}

std::size_t probeTotal(const Header& h) {
    return static_cast<std::size_t>(h.probeCount[0]) * static_cast<std::size_t>(h.probeCount[1]) *
           static_cast<std::size_t>(h.probeCount[2]);
}

} // namespace

Vec3 LightProbe::facing(Vec3 n) const {
    // For a unit n the squares add up to 1: n = (0.6, 0.8, 0) takes 0.36 of the +x light and 0.64
    // of the +y light.
    const Vec3 w = n * n;
    return w.x * fromAxis[n.x >= 0.0f ? 0 : 1] + w.y * fromAxis[n.y >= 0.0f ? 2 : 3] +
           w.z * fromAxis[n.z >= 0.0f ? 4 : 5];
}

std::uint8_t BakedLight::encode(float light) {
    // Light 1 gives sqrt(1 / 4) = 0.5, stored as 128, which decodes to about 1.008. Light above
    // kRange is stored as 255.
    const float v = std::sqrt(std::clamp(light / kRange, 0.0f, 1.0f));
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

float BakedLight::decode(std::uint8_t stored) {
    const float v = static_cast<float>(stored) / 255.0f;
    return v * v * kRange;
}

LightProbe BakedLight::probeAt(Vec3 p) const {
    LightProbe out;
    if (probes.empty()) {
        return out;
    }
    // The position counted in probes from the first one, so whole numbers fall on probes.
    const Vec3 g = (p - probeOrigin) / probeSpacing;
    glm::ivec3 i0{};
    Vec3 f{};
    for (int a = 0; a < 3; ++a) {
        const float limit = static_cast<float>(probeCount[a] - 1);
        const float c = std::clamp(g[a], 0.0f, limit);
        // The lower probe stops one short of the last, so that its neighbour exists. With 4 probes
        // and c = 3, i0 is 2 and f is 1, which is all of probe 3. An axis with one probe gets 0
        // and 0.
        i0[a] = std::min(static_cast<int>(c), std::max(probeCount[a] - 2, 0));
        f[a] = probeCount[a] > 1 ? c - static_cast<float>(i0[a]) : 0.0f;
    }
    // The bits of corner choose the lower or upper probe on each axis, and the eight weights add
    // up to 1.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 o{corner & 1, (corner >> 1) & 1, (corner >> 2) & 1};
        const glm::ivec3 i = glm::min(i0 + o, probeCount - 1);
        const float w =
            (o.x ? f.x : 1.0f - f.x) * (o.y ? f.y : 1.0f - f.y) * (o.z ? f.z : 1.0f - f.z);
        // On a face of a cell, or along an axis with one probe, some corners weigh nothing.
        if (w <= 0.0f) {
            continue;
        }
        // With counts (4, 3, 2), probe (1, 2, 1) is at (1 * 3 + 2) * 4 + 1 = 21.
        const LightProbe& probe =
            probes[(static_cast<std::size_t>(i.z) * static_cast<std::size_t>(probeCount.y) +
                    static_cast<std::size_t>(i.y)) *
                       static_cast<std::size_t>(probeCount.x) +
                   static_cast<std::size_t>(i.x)];
        for (std::size_t k = 0; k < out.fromAxis.size(); ++k) {
            out.fromAxis[k] += probe.fromAxis[k] * w;
        }
    }
    return out;
}

std::string writeBakedLight(const std::filesystem::path& path, const BakedLight& light) {
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = light.width;
    h.height = light.height;
    h.texelsPerMetre = light.texelsPerMetre;
    for (int a = 0; a < 3; ++a) {
        h.probeOrigin[a] = light.probeOrigin[a];
        h.probeCount[a] = light.probeCount[a];
    }
    h.probeSpacing = light.probeSpacing;
    // Checked before the file is opened, because opening it empties what was there.
    if (light.map.size() != mapBytes(h) || light.probes.size() != probeTotal(h)) {
        return "the light of " + path.string() + " does not match its own sizes";
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(light.map.data()),
              static_cast<std::streamsize>(light.map.size()));
    out.write(reinterpret_cast<const char*>(light.probes.data()),
              static_cast<std::streamsize>(light.probes.size() * sizeof(LightProbe)));
    if (!out) {
        return "cannot write " + path.string();
    }
    return {};
}

std::optional<BakedLight> readBakedLight(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    Header h{};
    in.read(reinterpret_cast<char*>(&h), sizeof h);
    if (!in || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
        error = path.string() + " is not baked light of this version";
        return std::nullopt;
    }
    // The order matters: probeTotal runs only once each count is known to lie in 0 to 1024, so its
    // product cannot overflow.
    const bool sane = h.width >= 0 && h.width <= kLargestMap && h.height >= 0 &&
                      h.height <= kLargestMap && std::isfinite(h.texelsPerMetre) &&
                      h.texelsPerMetre > 0.0f && std::isfinite(h.probeSpacing) &&
                      h.probeSpacing > 0.0f &&
                      std::all_of(std::begin(h.probeCount), std::end(h.probeCount),
                                  [](std::int32_t n) { return n >= 0 && n <= kMostProbesAlong; }) &&
                      std::all_of(std::begin(h.probeOrigin), std::end(h.probeOrigin),
                                  [](float v) { return std::isfinite(v); }) &&
                      probeTotal(h) <= kMostProbes;
    if (!sane) {
        error = path.string() + ": the sizes in its header are out of range";
        return std::nullopt;
    }
    BakedLight light;
    light.width = h.width;
    light.height = h.height;
    light.texelsPerMetre = h.texelsPerMetre;
    light.probeOrigin = {h.probeOrigin[0], h.probeOrigin[1], h.probeOrigin[2]};
    light.probeSpacing = h.probeSpacing;
    light.probeCount = {h.probeCount[0], h.probeCount[1], h.probeCount[2]};
    light.map.resize(mapBytes(h));
    light.probes.resize(probeTotal(h));
    in.read(reinterpret_cast<char*>(light.map.data()),
            static_cast<std::streamsize>(light.map.size()));
    in.read(reinterpret_cast<char*>(light.probes.data()),
            static_cast<std::streamsize>(light.probes.size() * sizeof(LightProbe)));
    // A short read fails the stream, and peek must then find the end, so the length has to match
    // the header exactly.
    if (!in || in.peek() != std::char_traits<char>::eof()) {
        error = path.string() + " is cut short or has more than its header says";
        return std::nullopt;
    }
    for (const LightProbe& p : light.probes) {
        // One such value would spread through probeAt into each blend that uses its probe.
        for (const Vec3& c : p.fromAxis) {
            if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) {
                error = path.string() + " holds a probe that is not a number";
                return std::nullopt;
            }
        }
    }
    return light;
}

} // namespace ah
