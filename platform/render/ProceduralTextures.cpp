/*
 * Paints named surfaces as 256 x 256 pictures from integer-hash noise and simple arithmetic. A
 * name is looked up in kMakers, and the function found there gives the colour of one texel from
 * its position; paint calls it for the whole picture, proceduralTextureMean for a sparse grid. The
 * surface functions get u and v for patterns that span the tile, and x and y for speckles the size
 * of a texel or a few. They return sRGB-coded colours that may stray outside 0 to 1, so both
 * callers clamp them.
 */
#include "platform/render/ProceduralTextures.h"

#include "platform/engine/Math.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace ah {

namespace {

constexpr int kSize = 256;

// Unsigned arithmetic lets the products wrap round without undefined behaviour, and negative
// coordinates convert by the same modulo rule. The result lies in 0 to 1, with 1 itself possible
// through rounding.
float hash(int x, int y, int seed) {
    auto h = static_cast<std::uint32_t>(x) * 374761393u +
             static_cast<std::uint32_t>(y) * 668265263u +
             static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h) / 4294967295.0f;
}

// The % of a negative number is not positive in C++: -1 % 6 is -1, which the added period turns
// into 5.
int wrap(int i, int period) {
    return ((i % period) + period) % period;
}

// Value noise over [0, 1) that repeats with the given lattice periods, so textures tile.
float noise(float u, float v, int periodU, int periodV, int seed) {
    const float x = u * static_cast<float>(periodU);
    const float y = v * static_cast<float>(periodV);
    const int i = static_cast<int>(std::floor(x));
    const int j = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(i);
    float fy = y - static_cast<float>(j);
    fx = fx * fx * (3.0f - 2.0f * fx);
    fy = fy * fy * (3.0f - 2.0f * fy);
    // The last cell takes its far corner from cell 0, so the value at u = 1 meets the one at u =
    // 0.
    const int i0 = wrap(i, periodU), i1 = wrap(i + 1, periodU);
    const int j0 = wrap(j, periodV), j1 = wrap(j + 1, periodV);
    const float a = glm::mix(hash(i0, j0, seed), hash(i1, j0, seed), fx);
    const float b = glm::mix(hash(i0, j1, seed), hash(i1, j1, seed), fx);
    return glm::mix(a, b, fy);
}

float fbm(float u, float v, int period, int octaves, int seed) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Shifting the period doubles it for each octave and keeps it whole, so the sum still
        // tiles. The seed changes too, otherwise the octaves would share lattice values.
        sum += noise(u, v, period << o, period << o, seed + o * 31) * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
    }
    // Brings the sum back to 0 to 1; three octaves add up to a weight of 0.875.
    return sum / total;
}

float smooth(float a, float b, float x) {
    // a and b must differ, as their distance divides.
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float fract(float x) {
    return x - std::floor(x);
}

Image paint(const std::function<Vec3(float u, float v, int x, int y)>& pixel) {
    Image image;
    image.width = kSize;
    image.height = kSize;
    image.pixels.resize(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at texel centres, so x = 0 is u = 0.5 / 256. The clamp keeps the rounded
            // value within a byte.
            const Vec3 c = glm::clamp(pixel((static_cast<float>(x) + 0.5f) / kSize,
                                            (static_cast<float>(y) + 0.5f) / kSize, x, y),
                                      Vec3(0.0f), Vec3(1.0f));
            std::uint8_t* p = image.at(x, y);
            for (int k = 0; k < 3; ++k) {
                p[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
            }
            p[3] = 255;
        }
    }
    return image;
}

// Old wall paint over plaster: cloudy, with damp stains running down and the odd chip.
Vec3 plaster(float u, float v, int x, int y) {
    const float cloud = fbm(u, v, 6, 5, 11) - 0.5f;
    // With a v period of 1 both lattice rows are the same, so this noise does not change with v
    // and pulls the stains into vertical bands; the fbm part breaks them up.
    const float damp =
        smooth(0.55f, 0.78f, noise(u, v, 3, 1, 12) * 0.6f + fbm(u, v, 4, 3, 13) * 0.4f);
    const float streak = smooth(0.6f, 0.9f, noise(u, v, 24, 2, 14)) * damp;
    const float chip = hash(x, y, 15) > 0.992f ? 0.12f : 0.0f;
    const Vec3 paint = Vec3(0.84f, 0.83f, 0.78f) * (1.0f + cloud * 0.16f);
    return glm::mix(paint, Vec3(0.55f, 0.5f, 0.4f), damp * 0.35f + streak * 0.25f) - chip;
}

// Glazed wall tiles, four by four, with grimy grout.
Vec3 tiles(float u, float v, int, int) {
    const float tu = u * 4.0f;
    const float tv = v * 4.0f;
    const float edge = std::min({fract(tu), fract(tv), 1.0f - fract(tu), 1.0f - fract(tv)});
    // The factor 7 exceeds the four columns, so the 16 tiles get different ids: column 3 of row 1
    // is 10, column 0 of row 2 is 14.
    const int id = static_cast<int>(tu) + 7 * static_cast<int>(tv);
    const float shade = 0.9f + hash(id, 3, 21) * 0.08f + (fbm(u, v, 16, 3, 22) - 0.5f) * 0.06f;
    const Vec3 glaze =
        Vec3(0.86f, 0.88f, 0.84f) * shade * (0.93f + 0.07f * smooth(0.03f, 0.09f, edge));
    const Vec3 grout = Vec3(0.34f, 0.33f, 0.3f) * (0.8f + fbm(u, v, 32, 2, 23) * 0.4f);
    return edge < 0.03f ? grout : glaze;
}

// School corridor floor: two colours of vinyl tile in a checker, speckled and scuffed.
Vec3 linoleum(float u, float v, int x, int y) {
    const float tu = u * 2.0f;
    const float tv = v * 2.0f;
    const bool light = (static_cast<int>(tu) + static_cast<int>(tv)) % 2 == 0;
    const float edge = std::min({fract(tu), fract(tv), 1.0f - fract(tu), 1.0f - fract(tv)});
    Vec3 c = light ? Vec3(0.74f, 0.71f, 0.62f) : Vec3(0.42f, 0.47f, 0.43f);
    c *= 0.92f + hash(x, y, 31) * 0.12f;
    c *= 1.0f - smooth(0.6f, 0.85f, fbm(u, v, 4, 4, 32)) * 0.25f;
    // One tile is 128 texels wide, so 0.006 catches just the texel on either side of a joint,
    // whose centre lies 0.0039 from it.
    return edge < 0.006f ? c * 0.55f : c;
}

// Planks along u with grain, knots and the odd butt joint.
Vec3 wood(float u, float v, int, int) {
    const float pv = v * 4.0f;
    const int plank = static_cast<int>(pv);
    const float across = fract(pv);
    // Moves the grain and the butt joint of this plank by a random share of the width; noise
    // wraps, so running past u = 1 still tiles.
    const float shift = hash(plank, 0, 41);
    const float grain =
        std::sin((across * 9.0f + noise(u + shift, v, 3, 16, 42) * 5.0f + plank * 3.0f) *
                 std::numbers::pi_v<float> * 2.0f);
    const float fine = noise(u, v, 64, 128, 43);
    Vec3 c = Vec3(0.46f, 0.31f, 0.19f) * (0.82f + 0.1f * grain + 0.08f * fine);
    c *= 0.85f + 0.3f * hash(plank, 1, 44);
    const bool seam = across < 0.025f || std::abs(fract(u + shift) - 0.5f) < 0.004f;
    return seam ? c * 0.45f : c;
}

// Brushed steel with scratches and a bloom of rust here and there.
Vec3 metal(float u, float v, int x, int y) {
    const float brush = noise(u, v, 2, 160, 51) * 0.6f + noise(u, v, 4, 64, 52) * 0.4f;
    Vec3 c = Vec3(0.6f, 0.62f, 0.64f) * (0.86f + brush * 0.2f);
    // Dividing x by 3 gives three neighbouring texels the same draw, which makes the scratch a
    // short dash along u.
    if (hash(x / 3, y, 53) > 0.996f) {
        c += Vec3(0.12f);
    }
    const float rust = smooth(0.6f, 0.78f, fbm(u, v, 4, 5, 54));
    return glm::mix(c, Vec3(0.38f, 0.2f, 0.09f) * (0.7f + fbm(u, v, 32, 2, 55) * 0.6f), rust);
}

// A ruled exercise-book page with a margin and lines of hurried handwriting.
Vec3 paper(float u, float v, int x, int y) {
    Vec3 c = Vec3(0.93f, 0.91f, 0.85f) * (0.97f + (fbm(u, v, 32, 3, 61) - 0.5f) * 0.06f);
    c -= Vec3(0.02f) * hash(x, y, 62);
    const float row = v * 16.0f;
    const int line = static_cast<int>(row);
    if (fract(row) < 0.045f && line > 1) {
        c = glm::mix(c, Vec3(0.55f, 0.66f, 0.86f), 0.7f);
    }
    if (std::abs(u - 0.13f) < 0.004f) {
        c = glm::mix(c, Vec3(0.85f, 0.35f, 0.35f), 0.8f);
    }
    const bool writing =
        line >= 2 && line <= 14 && u > 0.16f && u < 0.92f - 0.2f * hash(line, 0, 63);
    // At v = line / 16 the noise sits right on a lattice row, so a word's ends do not vary within
    // its line.
    const bool word = noise(u, static_cast<float>(line) / 16.0f, 18, 16, 64) > 0.32f;
    // The stroke's centre swings between 0.39 and 0.71 of the line height, and its phase differs
    // from line to line.
    const float baseline = 0.55f + 0.16f * std::sin(u * 180.0f + line * 5.0f) *
                                       (0.6f + 0.4f * noise(u, v, 40, 16, 65));
    if (writing && word && std::abs(fract(row) - baseline) < 0.06f) {
        c = Vec3(0.13f, 0.13f, 0.22f);
    }
    return c;
}

Vec3 concrete(float u, float v, int x, int y) {
    Vec3 c = Vec3(0.52f, 0.51f, 0.49f) * (0.8f + fbm(u, v, 8, 5, 71) * 0.4f);
    if (hash(x, y, 72) > 0.985f) {
        c *= 0.6f;
    }
    return c;
}

// Running-bond brick with mortar joints.
Vec3 brick(float u, float v, int, int) {
    const float rv = v * 8.0f;
    const int row = static_cast<int>(rv);
    // Odd rows move by half a brick; with eight rows, an even number, the offset carries on into
    // the next repeat.
    const float ru = u * 4.0f + (row % 2) * 0.5f;
    const int id = static_cast<int>(ru) + row * 13;
    // A row is 32 texels high and a brick 64 wide, so both joints come to 3.2 texels.
    const bool mortar = fract(rv) < 0.1f || fract(ru) < 0.05f;
    if (mortar) {
        return Vec3(0.58f, 0.56f, 0.52f) * (0.85f + noise(u, v, 64, 64, 81) * 0.3f);
    }
    return Vec3(0.5f, 0.25f, 0.17f) * (0.8f + hash(id, 0, 82) * 0.3f) *
           (0.9f + fbm(u, v, 32, 3, 83) * 0.2f);
}

// Suspended ceiling: pinholed panels in a grid, some of them water-stained.
Vec3 ceiling(float u, float v, int x, int y) {
    const float tu = u * 2.0f;
    const float tv = v * 2.0f;
    const float edge = std::min({fract(tu), fract(tv), 1.0f - fract(tu), 1.0f - fract(tv)});
    if (edge < 0.02f) {
        return Vec3(0.8f, 0.8f, 0.78f);
    }
    Vec3 c = Vec3(0.8f, 0.79f, 0.75f) * (0.95f + hash(x, y, 91) * 0.06f);
    if (hash(x / 2, y / 2, 92) > 0.93f) {
        c *= 0.7f;
    }
    const float stain = smooth(0.62f, 0.8f, fbm(u, v, 3, 4, 93));
    return glm::mix(c, Vec3(0.55f, 0.45f, 0.3f), stain * 0.6f);
}

// A classroom board, wiped badly.
Vec3 chalkboard(float u, float v, int, int) {
    const float smudge = fbm(u, v, 4, 5, 101);
    const float strokes = smooth(0.7f, 0.85f, noise(u, v, 24, 6, 102)) * 0.5f;
    return Vec3(0.1f, 0.15f, 0.12f) + Vec3(0.5f) * (smudge * 0.12f + strokes * 0.15f);
}

// Woven cloth for mattresses and curtains.
Vec3 fabric(float u, float v, int, int) {
    // 64 whole cycles over 256 texels: four texels to a cycle, and the weave meets itself at the
    // edges.
    const float weave = std::sin(u * 2.0f * std::numbers::pi_v<float> * 64.0f) *
                        std::sin(v * 2.0f * std::numbers::pi_v<float> * 64.0f);
    return Vec3(0.62f) * (0.9f + weave * 0.06f + (fbm(u, v, 8, 4, 111) - 0.5f) * 0.2f);
}

struct Maker {
    const char* name;
    Vec3 (*pixel)(float, float, int, int);
};

// The one list of surfaces: lookup and proceduralTextureNames both read it, so a new surface needs
// a function and a row here.
constexpr Maker kMakers[] = {
    {"plaster", plaster}, {"tiles", tiles},           {"linoleum", linoleum}, {"wood", wood},
    {"metal", metal},     {"paper", paper},           {"concrete", concrete}, {"brick", brick},
    {"ceiling", ceiling}, {"chalkboard", chalkboard}, {"fabric", fabric},
};

const Maker* findMaker(std::string_view name) {
    for (const Maker& m : kMakers) {
        if (name == m.name) {
            return &m;
        }
    }
    return nullptr;
}

} // namespace

const std::vector<std::string>& proceduralTextureNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Maker& m : kMakers) {
            out.emplace_back(m.name);
        }
        return out;
    }();
    return names;
}

std::optional<Image> makeProceduralTexture(std::string_view name) {
    const Maker* m = findMaker(name);
    if (m == nullptr) {
        return std::nullopt;
    }
    return paint(m->pixel);
}

std::optional<Vec3> proceduralTextureMean(std::string_view name) {
    constexpr int kStep = 7; // prime, so no pattern of the surface lines up with the samples
    const Maker* m = findMaker(name);
    if (m == nullptr) {
        return std::nullopt;
    }
    Vec3 sum{0.0f};
    int n = 0;
    for (int y = 0; y < kSize; y += kStep) {
        for (int x = 0; x < kSize; x += kStep) {
            const Vec3 c = glm::clamp(m->pixel((static_cast<float>(x) + 0.5f) / kSize,
                                               (static_cast<float>(y) + 0.5f) / kSize, x, y),
                                      Vec3(0.0f), Vec3(1.0f));
            // Light adds up linearly, so each sample is decoded before summing. Steps of 7 give 37
            // samples a side, 1369 in all.
            sum += srgbToLinear(c);
            ++n;
        }
    }
    return sum / static_cast<float>(n);
}

} // namespace ah
