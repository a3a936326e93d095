/*
 * Computes the light of a level that does not move and stores it as a light map and a grid of
 * probes. The boxes are first turned into two voxel grids, against which every shadow and
 * gathering ray is traced. Each texel then gets its direct lamp light and a corner darkening, the
 * lit surfaces leave their reflected light in the coarse grid, and the probes collect it from
 * there. Only after that is the map written, because its indirect part is read back from the
 * probes. Light is passed on once, not bounced repeatedly.
 */
#include "tools/levelbake/LightBaker.h"

#include "tools/levelbake/ChartPacking.h"
#include "tools/levelbake/VoxelGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace levelbake {

using ah::Vec3;

namespace {

// Shadows of lamps and the light passed on between walls are traced through cubes of a
// quarter metre, the darkening of corners through cubes of a tenth.
constexpr float kCoarseVoxel = 0.25f;
constexpr float kFineVoxel = 0.1f;
// Openness is a count of these rays, so it moves in steps of a tenth.
constexpr int kCornerRays = 10;
constexpr float kCornerReach = 0.8f;
constexpr int kProbeRays = 64;
constexpr float kGatherReach = 24.0f;
// Rays stop short of a lamp: it hangs just under the ceiling, in a cube the ceiling shares.
constexpr float kShortOfLamp = 0.15f;

// The order is the order of a probe's fromAxis entries: index k means the same direction in
// gather, lampsAt and gatherProbes.
constexpr std::array<Vec3, 6> kAxes = {Vec3(1, 0, 0),  Vec3(-1, 0, 0), Vec3(0, 1, 0),
                                       Vec3(0, -1, 0), Vec3(0, 0, 1),  Vec3(0, 0, -1)};

// Scrambles an index into a number from 0 to 1. It holds no state, so the same texel or probe gets
// the same turn in each bake; 0 gives 0.
float hash01(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return static_cast<float>(x) / 4294967295.0f;
}

// Evenly spread directions: over the sphere, and over the hemisphere about +z weighted by
// the cosine (so that their plain average is the light a surface facing +z receives).
std::vector<Vec3> sphereDirections(int n) {
    std::vector<Vec3> out;
    const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < n; ++i) {
        // Equal steps in z cut the sphere into bands of equal area, and the half keeps the samples
        // off the poles. With 64 rays z runs from 0.984 down to -0.984, while the golden angle
        // turns each ray away from the last.
        const float z = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const float a = golden * static_cast<float>(i);
        out.emplace_back(r * std::cos(a), r * std::sin(a), z);
    }
    return out;
}

std::vector<Vec3> cosineDirections(int n) {
    std::vector<Vec3> out;
    const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < n; ++i) {
        // The square root spreads the points evenly over the unit disc, and lifting them onto the
        // hemisphere gives the cosine weighting. With 10 rays the first has r = 0.22 and z = 0.97,
        // the last r = 0.97 and z = 0.22.
        const float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(n));
        const float a = golden * static_cast<float>(i);
        out.emplace_back(r * std::cos(a), r * std::sin(a), std::sqrt(std::max(0.0f, 1.0f - r * r)));
    }
    return out;
}

// Two directions across n, turned about it by `angle`, so that neighbouring texels do not
// send their rays the same way and leave a pattern.
void basisAbout(Vec3 n, float angle, Vec3& a, Vec3& b) {
    // The cross product vanishes when helper and n are parallel, so a normal close to vertical
    // takes the x axis instead.
    const Vec3 helper = std::abs(n.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 t = glm::normalize(glm::cross(helper, n));
    const Vec3 s = glm::cross(n, t);
    a = t * std::cos(angle) + s * std::sin(angle);
    b = glm::cross(n, a);
}

// The renderer's lamp: a windowed inverse square, so light ends at the lamp's range.
float falloff(float dist2, float range) {
    // x is the squared share of the range. For a range of 8 at distance 4, dist2 is 16, x is 0.25,
    // the window 0.9375 and the result about 0.052. The 1 added to dist2 keeps the value at 1 at
    // the lamp itself, where a plain inverse square would divide by zero.
    const float x = dist2 / (range * range);
    if (x >= 1.0f) {
        return 0.0f;
    }
    const float window = 1.0f - x * x;
    return window * window / (1.0f + dist2);
}

// One sample of the light map. The box index leads back to the lamps near that box and to its
// albedo.
struct Texel {
    Vec3 position;
    Vec3 normal;
    glm::ivec2 at; // in the map
    std::size_t box;
};

// Every texel of every chart, with the world point and normal it stands for.
std::vector<Texel> texelsOf(const LightBakeDesc& desc,
                            const std::vector<ah::LightmapPlacement>& placements,
                            float texelsPerMetre) {
    std::vector<Texel> out;
    for (std::size_t b = 0; b < desc.boxes.size(); ++b) {
        const ah::LightmapPlacement& place = placements[b];
        if (!place.valid()) {
            continue;
        }
        const LitBox& box = desc.boxes[b];
        // The rotation alone turns normals correctly because a box's world matrix carries no
        // scale; a scaled one would need the inverse transpose.
        const glm::mat3 rotation(box.world);
        const ah::BoxChart chart = ah::boxChart(box.size, place.faces, texelsPerMetre);
        for (int k = 0; k < ah::kBoxFaces; ++k) {
            // faces is a bit mask: a face whose bit is clear has no texels in the map.
            if ((place.faces & (1 << k)) == 0) {
                continue;
            }
            const ah::BoxFace face = ah::boxFace(box.size, k);
            const ah::FaceChart& f = chart.faces[static_cast<std::size_t>(k)];
            const Vec3 normal = glm::normalize(rotation * face.normal);
            for (int j = 0; j < f.height; ++j) {
                for (int i = 0; i < f.width; ++i) {
                    // Texel centres as a share of the face, from -0.5 to 0.5. A chart 4 wide
                    // samples at -0.375, -0.125, 0.125 and 0.375, so no sample lies on the face's
                    // edge.
                    const float u =
                        (static_cast<float>(i) + 0.5f) / static_cast<float>(f.width) - 0.5f;
                    const float v =
                        (static_cast<float>(j) + 0.5f) / static_cast<float>(f.height) - 0.5f;
                    const Vec3 local = box.center + face.centre + face.u * (u * face.extent.x) +
                                       face.v * (v * face.extent.y);
                    // The world point is found in the box's own space first and then moved by its
                    // matrix. The texel's place in the map is the box's placement plus the face's
                    // corner within the chart.
                    out.push_back({Vec3(box.world * ah::Vec4(local, 1.0f)), normal,
                                   glm::ivec2(place.at) + glm::ivec2(f.x + i, f.y + j), b});
                }
            }
        }
    }
    return out;
}

// Holds the state of one bake. The steps in run depend on what earlier ones left in sent_ and
// indirect_, so they cannot be reordered freely.
class Baker {
public:
    explicit Baker(const LightBakeDesc& desc)
        : desc_(desc), coarse_(boundsOf(desc), kCoarseVoxel), fine_(boundsOf(desc), kFineVoxel) {
        // Every box goes into both grids, also those that take no light, since a closed door must
        // still throw a shadow. Each box also adds one lamp list, even an empty one, so that
        // lampsNear_ has the same indices as desc.boxes.
        for (const LitBox& box : desc.boxes) {
            coarse_.fillBox(box.world, box.size, box.center);
            fine_.fillBox(box.world, box.size, box.center);
            // The lamps whose light reaches the box at all.
            std::vector<std::size_t>& near = lampsNear_.emplace_back();
            const ah::Bounds bounds = box.bounds();
            for (std::size_t i = 0; i < desc.lamps.size(); ++i) {
                // At exactly the range falloff is already zero, so leaving such lamps out loses no
                // light and spares lightTexel the test for each texel.
                if (bounds.distanceTo(desc.lamps[i].position) < desc.lamps[i].range) {
                    near.push_back(i);
                }
            }
        }
    }

    // Meant for a single call: it moves result_ out at the end.
    LightBakeResult run() {
        ChartLayout layout = packCharts(desc_.boxes, desc_.texelsPerMetre);
        result_.placements = std::move(layout.placements);
        ah::BakedLight& light = result_.light;
        light.width = layout.width;
        light.height = layout.height;
        light.texelsPerMetre = layout.texelsPerMetre;
        // The density comes from the layout rather than from desc_, so the charts are cut up at
        // the density reported with their placements.
        const std::vector<Texel> texels =
            texelsOf(desc_, result_.placements, layout.texelsPerMetre);

        std::vector<Vec3> direct(texels.size());
        std::vector<float> shares(texels.size());
        std::vector<Vec3> lit(texels.size());
        std::vector<float> openness(texels.size());
        for (std::size_t t = 0; t < texels.size(); ++t) {
            Vec3 flickering;
            lightTexel(texels[t], direct[t], shares[t], flickering);
            // What a surface reflects includes the flickering lamps at full strength, while the
            // map's colour takes only direct, the steady part.
            lit[t] = direct[t] + flickering;
            openness[t] = cornerOpenness(texels[t], static_cast<std::uint32_t>(t));
        }
        // passLightOn fills sent_, which the rays of gatherProbes read. The other way round the
        // probes would find no surface light.
        passLightOn(texels, lit, openness);
        gatherProbes();

        // Four bytes a texel: three for colour, one for the flickering share. The cast comes first
        // so that the product is worked out in size_t.
        light.map.assign(static_cast<std::size_t>(light.width) * light.height * 4, 0);
        for (std::size_t t = 0; t < texels.size(); ++t) {
            const Texel& x = texels[t];
            // The lookup is made 0.3 off the surface, a little more than a coarse cube, to read
            // the light of the room in front. It uses indirect_ and not light.probes, which
            // already hold the lamps and the ambient and would count them twice.
            const Vec3 around = indirect_.probeAt(x.position + x.normal * 0.3f).facing(x.normal);
            // Corners darken only the ambient and the gathered light. The direct light has had its
            // own shadow rays.
            const Vec3 total = direct[t] + openness[t] * (desc_.ambient + around);
            std::uint8_t* s =
                &light.map[(static_cast<std::size_t>(x.at.y) * light.width + x.at.x) * 4];
            for (int c = 0; c < 3; ++c) {
                s[c] = ah::BakedLight::encode(total[c]);
            }
            s[3] = ah::BakedLight::encode(shares[t]);
        }
        // Comes last, since it works from the finished texels.
        fillGutters(desc_.boxes, result_.placements, light);
        return std::move(result_);
    }

private:
    static ah::Bounds boundsOf(const LightBakeDesc& desc) {
        ah::Bounds b;
        for (const LitBox& box : desc.boxes) {
            b.add(box.bounds());
        }
        // With no boxes the bounds would stay empty; a single point at the origin gives the grids
        // and the probes something to be laid over.
        if (b.empty()) {
            b.add(Vec3(0.0f));
        }
        return b;
    }

    // Light straight from the lamps that see the texel. Steady lamps go into its colour,
    // flickering ones into its share, without their colour, which the renderer gives back as
    // they flicker. `flickering` is their light as it burns unfailing.
    void lightTexel(const Texel& x, Vec3& steady, float& share, Vec3& flickering) const {
        steady = Vec3(0.0f);
        flickering = Vec3(0.0f);
        share = 0.0f;
        // A surface lies in a cube that its own box has filled, so the ray starts just over one
        // cube out, 0.2625 along the normal. Without this a texel would shadow itself. Distance
        // and angle are still measured from the texel's true position.
        const Vec3 from = x.position + x.normal * (kCoarseVoxel * 1.05f);
        for (std::size_t i : lampsNear_[x.box]) {
            const Lamp& lamp = desc_.lamps[i];
            const Vec3 d = lamp.position - x.position;
            const float dist2 = glm::dot(d, d);
            const float fall = falloff(dist2, lamp.range);
            if (fall <= 0.0f) {
                continue;
            }
            // The lower limit avoids dividing by zero when the lamp sits on the texel.
            const Vec3 l = d / std::sqrt(std::max(dist2, 1e-8f));
            const float ndl = glm::dot(x.normal, l);
            // The angle is tested before the ray, so lamps behind the face cost no trace.
            if (ndl <= 0.0f || coarse_.blocked(from, lamp.position - l * kShortOfLamp)) {
                continue;
            }
            if (lamp.flickers) {
                share += ndl * fall;
                flickering += lamp.color * (ndl * fall);
            } else {
                steady += lamp.color * (ndl * fall);
            }
        }
    }

    // The share of the sky over the texel that nothing near shuts out: 1 in the open, less
    // in corners and under furniture.
    float cornerOpenness(const Texel& x, std::uint32_t salt) const {
        // The salt is the texel's index, which turns the same ten rays differently for each texel.
        Vec3 a;
        Vec3 b;
        basisAbout(x.normal, hash01(salt) * 2.0f * std::numbers::pi_v<float>, a, b);
        const Vec3 from = x.position + x.normal * (kFineVoxel * 1.05f);
        int open = 0;
        for (const Vec3& d : cornerRays_) {
            // The ray's z follows the normal, so all rays leave on the open side of the surface.
            const Vec3 dir = a * d.x + b * d.y + x.normal * d.z;
            if (!fine_.trace(from, dir, kCornerReach).hit) {
                ++open;
            }
        }
        // The rays are already cosine weighted, so a plain count is enough: 7 of 10 getting
        // through gives 0.7.
        return static_cast<float>(open) / static_cast<float>(cornerRays_.size());
    }

    // What each surface sends back into the room: its colour times the light on it, kept in
    // the cube just behind its face, the first a ray from its side of the wall meets (the cube
    // behind that one may face the next room).
    void passLightOn(const std::vector<Texel>& texels, const std::vector<Vec3>& light,
                     const std::vector<float>& openness) {
        // Each cube sums the light of its texels in xyz and their number in w. The sum is divided
        // by w when read, so a cube holding many texels is no brighter than one holding few.
        const glm::ivec3 n = coarse_.count();
        sent_.assign(static_cast<std::size_t>(n.x) * n.y * n.z, ah::Vec4(0.0f));
        for (std::size_t t = 0; t < texels.size(); ++t) {
            const Texel& x = texels[t];
            const Vec3 out = desc_.boxes[x.box].albedo * (light[t] + openness[t] * desc_.ambient);
            // One centimetre behind the face picks the cube inside the surface; a point right on
            // the face could round into the room's empty cube.
            const glm::ivec3 cell = coarse_.cellOf(x.position - x.normal * 0.01f);
            if (coarse_.inside(cell)) {
                sent_[coarse_.indexOf(cell)] += ah::Vec4(out, 1.0f);
            }
        }
    }

    // The probes: light from the lamps that see them and from the surfaces around them, in
    // six directions each. Probes inside walls take their neighbours' light.
    void gatherProbes() {
        ah::BakedLight& light = result_.light;
        const ah::Bounds b = boundsOf(desc_);
        const float s = desc_.probeSpacing;
        light.probeSpacing = s;
        // Probes stand at the middle of spacing steps counted from the world's origin. With a
        // spacing of 1, bounds from -0.2 to 10.2 give an origin of -0.5 and 12 probes, the last at
        // 10.5, so the grid reaches past the far side.
        light.probeOrigin = (glm::floor(b.min / s) + 0.5f) * s;
        light.probeCount =
            glm::max(glm::ivec3(glm::ceil((b.max - light.probeOrigin) / s)) + 1, glm::ivec3(1));
        const glm::ivec3 n = light.probeCount;
        const std::size_t count = static_cast<std::size_t>(n.x) * n.y * n.z;
        std::vector<ah::LightProbe> around(count);
        std::vector<ah::LightProbe> total(count);
        std::vector<bool> valid(count, false);
        std::size_t i = 0;
        for (int z = 0; z < n.z; ++z) {
            for (int y = 0; y < n.y; ++y) {
                // i advances with x fastest, then y, then z, the same order that index computes in
                // fillInvalid. Changing one loop order means changing both.
                for (int x = 0; x < n.x; ++x, ++i) {
                    const Vec3 p = light.probeOrigin + Vec3(x, y, z) * s;
                    if (coarse_.solidAt(p)) {
                        continue;
                    }
                    valid[i] = true;
                    // around keeps only the light from surfaces and sky, for the light map; total
                    // adds the lamps and the ambient to it.
                    around[i] = gather(p, static_cast<std::uint32_t>(i));
                    total[i] = lampsAt(p);
                    for (std::size_t k = 0; k < kAxes.size(); ++k) {
                        total[i].fromAxis[k] += around[i].fromAxis[k] + desc_.ambient;
                    }
                }
            }
        }
        fillInvalid(around, valid, n);
        std::vector<bool> validTotal = valid;
        fillInvalid(total, validTotal, n);
        light.probes = std::move(total);
        indirect_.probeOrigin = light.probeOrigin;
        indirect_.probeSpacing = s;
        indirect_.probeCount = n;
        indirect_.probes = std::move(around);
    }

    // Averages what the rays see, separately for six directions. A ray counts for each axis it
    // leans towards, by the cosine between them, and dividing by the summed cosines keeps uniform
    // surroundings at their own brightness.
    ah::LightProbe gather(Vec3 p, std::uint32_t salt) const {
        Vec3 a;
        Vec3 b;
        basisAbout(Vec3(0, 1, 0), hash01(salt) * 2.0f * std::numbers::pi_v<float>, a, b);
        std::array<Vec3, 6> sum{};
        std::array<float, 6> weight{};
        for (const Vec3& d : probeRays_) {
            const Vec3 dir = a * d.x + b * d.y + Vec3(0, 1, 0) * d.z;
            const VoxelGrid::Hit hit = coarse_.trace(p, dir, kGatherReach);
            Vec3 seen{0.0f};
            if (hit.hit) {
                // A cube that no texel wrote to, such as one of a box without a light map, has w =
                // 0 and counts as black.
                const ah::Vec4 s = sent_[coarse_.indexOf(hit.cell)];
                seen = s.w > 0.0f ? Vec3(s) / s.w : Vec3(0.0f);
            } else if (hit.escaped) {
                seen = desc_.sky;
            }
            for (std::size_t k = 0; k < kAxes.size(); ++k) {
                const float c = glm::dot(dir, kAxes[k]);
                if (c > 0.0f) {
                    sum[k] += seen * c;
                    weight[k] += c;
                }
            }
        }
        ah::LightProbe out;
        for (std::size_t k = 0; k < kAxes.size(); ++k) {
            out.fromAxis[k] = weight[k] > 0.0f ? sum[k] / weight[k] : Vec3(0.0f);
        }
        return out;
    }

    // Direct lamp light at a point, split by direction and without a surface normal. Flickering
    // lamps count here in full colour like the steady ones.
    ah::LightProbe lampsAt(Vec3 p) const {
        ah::LightProbe out;
        for (const Lamp& lamp : desc_.lamps) {
            const Vec3 d = lamp.position - p;
            const float dist2 = glm::dot(d, d);
            const float fall = falloff(dist2, lamp.range);
            if (fall <= 0.0f) {
                continue;
            }
            const Vec3 l = d / std::sqrt(std::max(dist2, 1e-8f));
            if (coarse_.blocked(p, lamp.position - l * kShortOfLamp)) {
                continue;
            }
            for (std::size_t k = 0; k < kAxes.size(); ++k) {
                // A lamp straight above feeds only +y; one halfway between +x and +y gives each
                // about 0.71 of its light.
                out.fromAxis[k] += lamp.color * (std::max(glm::dot(l, kAxes[k]), 0.0f) * fall);
            }
        }
        return out;
    }

    // Spreads values into invalid probes from their six direct neighbours, one step in each pass,
    // so a probe up to three steps from a valid one gets a value. Those further in stay as they
    // were.
    static void fillInvalid(std::vector<ah::LightProbe>& probes, std::vector<bool>& valid,
                            glm::ivec3 n) {
        auto index = [&](glm::ivec3 c) {
            return (static_cast<std::size_t>(c.z) * n.y + c.y) * n.x + c.x;
        };
        const glm::ivec3 steps[] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                    {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
        for (int pass = 0; pass < 3; ++pass) {
            // New values are flagged in next and become sources only in the following pass.
            // Reading and writing the same flags would let light run along the loop's direction
            // within one pass.
            std::vector<bool> next = valid;
            for (int z = 0; z < n.z; ++z) {
                for (int y = 0; y < n.y; ++y) {
                    for (int x = 0; x < n.x; ++x) {
                        const std::size_t i = index({x, y, z});
                        if (valid[i]) {
                            continue;
                        }
                        ah::LightProbe sum;
                        int found = 0;
                        for (const glm::ivec3& d : steps) {
                            const glm::ivec3 c = glm::ivec3(x, y, z) + d;
                            if (glm::any(glm::lessThan(c, glm::ivec3(0))) ||
                                glm::any(glm::greaterThanEqual(c, n)) || !valid[index(c)]) {
                                continue;
                            }
                            for (std::size_t k = 0; k < 6; ++k) {
                                sum.fromAxis[k] += probes[index(c)].fromAxis[k];
                            }
                            ++found;
                        }
                        if (found > 0) {
                            for (Vec3& v : sum.fromAxis) {
                                v /= static_cast<float>(found);
                            }
                            probes[i] = sum;
                            next[i] = true;
                        }
                    }
                }
            }
            valid = std::move(next);
        }
    }

    // A reference, so the description must outlive the Baker.
    const LightBakeDesc& desc_;
    VoxelGrid coarse_;
    VoxelGrid fine_;
    LightBakeResult result_;
    std::vector<std::vector<std::size_t>> lampsNear_; // a box's lamps
    // One entry for each coarse cube, indexed by coarse_.indexOf.
    std::vector<ah::Vec4> sent_;
    // Only its probe fields are filled; it serves run's lookups and is not part of the result.
    ah::BakedLight indirect_;
    const std::vector<Vec3> cornerRays_ = cosineDirections(kCornerRays);
    const std::vector<Vec3> probeRays_ = sphereDirections(kProbeRays);
};

} // namespace

// The Baker lives just for this call, which suits both its reference to desc and its single run.
LightBakeResult bakeLight(const LightBakeDesc& desc) {
    return Baker(desc).run();
}

} // namespace levelbake
