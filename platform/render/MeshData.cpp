/*
 * Builds the triangles of simple shapes on the CPU and offers the means to merge and measure them.
 * makeMesh picks a builder by the key's shape; flat sides go through addQuad or disc, round ones
 * through revolve, which sweeps a profile that arc or the cylinder supplies. These helpers append
 * to the mesh passed in and offset their indices by its vertex count on entry, so one mesh can
 * take several pieces. Shapes are built around the origin, and makeMesh shifts them by the key's
 * centre last.
 */
#include "platform/render/MeshData.h"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <numbers>

namespace ah {

namespace {

constexpr int kRoundSegments = 20;

// n must equal t cross b, or the two triangles face away from their normal. The uv starts at 0 in
// the corner at -ht, -hb, so a face 2 m wide, with ht 1, runs from u 0 to u 2.
void addQuad(MeshData& m, Vec3 c, Vec3 n, Vec3 t, Vec3 b, float ht, float hb) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& k : corners) {
        const float u = k[0] * ht;
        const float v = k[1] * hb;
        m.vertices.push_back({c + t * u + b * v, n, Vec2(u + ht, v + hb)});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData box(Vec3 size) {
    MeshData m;
    for (int k = 0; k < kBoxFaces; ++k) {
        const BoxFace f = boxFace(size, k);
        addQuad(m, f.centre, f.normal, f.u, f.v, f.extent.x * 0.5f, f.extent.y * 0.5f);
    }
    return m;
}

MeshData plane(Vec3 size) {
    MeshData m;
    addQuad(m, Vec3(0), {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, size.x * 0.5f, size.z * 0.5f);
    addQuad(m, Vec3(0), {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, size.x * 0.5f, size.z * 0.5f);
    return m;
}

// One point of a profile turned about the y axis: its distance from the axis (as a fraction
// of the radii), its height, and the direction of its normal in the profile's plane.
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal; // (outward, up)
};

// Makes one ring of 21 vertices per profile point: the last lies on the first but carries the full
// circumference as u, where a shared vertex would squeeze the whole texture back into the last
// segment. The texture's v is the length walked along the profile, measured at radii.x. Two
// points, as for a cylinder, give 42 vertices and 40 triangles.
void revolve(MeshData& m, const std::vector<ProfilePoint>& profile, Vec2 radii) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // Exact for a circle, where it comes to 2 pi r; for an ellipse the mean radius stands in.
    const float circumference = std::numbers::pi_v<float> * (radii.x + radii.y);
    float along = 0.0f;
    for (std::size_t k = 0; k < profile.size(); ++k) {
        if (k > 0) {
            along += glm::length(
                Vec2(profile[k].radius - profile[k - 1].radius, profile[k].y - profile[k - 1].y) *
                Vec2(radii.x, 1.0f));
        }
        for (int s = 0; s <= kRoundSegments; ++s) {
            const float a =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kRoundSegments;
            const float c = std::cos(a);
            const float sn = std::sin(a);
            const Vec3 p{profile[k].radius * radii.x * c, profile[k].y,
                         -profile[k].radius * radii.y * sn};
            // Round-section normals; for the slightly flattened shapes the game uses they
            // are close enough.
            const Vec3 n = glm::normalize(
                Vec3(profile[k].normal.x * c, profile[k].normal.y, -profile[k].normal.x * sn));
            m.vertices.push_back(
                {p, n, Vec2(circumference * static_cast<float>(s) / kRoundSegments, along)});
        }
    }
    const std::uint32_t ring = kRoundSegments + 1;
    // Written as k + 1 < size because size - 1 would wrap round for an empty profile.
    for (std::uint32_t k = 0; k + 1 < profile.size(); ++k) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kRoundSegments); ++s) {
            const std::uint32_t a = base + k * ring + s;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + ring;
            const std::uint32_t d = c + 1;
            // Profiles run from the bottom up; this winding faces outward.
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
        }
    }
}

void disc(MeshData& m, float y, Vec2 radii, bool up) {
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    const Vec3 n{0, up ? 1.0f : -1.0f, 0};
    m.vertices.push_back({{0, y, 0}, n, Vec2(0)});
    for (int s = 0; s <= kRoundSegments; ++s) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / kRoundSegments;
        const Vec3 p{radii.x * std::cos(a), y, -radii.y * std::sin(a)};
        m.vertices.push_back({p, n, Vec2(p.x, p.z)});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(kRoundSegments); ++s) {
        const std::uint32_t a = centre + 1 + s;
        // Angles turn from +x towards -z, which is counter-clockwise seen from above; the lower
        // cap swaps two indices to face down.
        if (up) {
            m.indices.insert(m.indices.end(), {centre, a, a + 1});
        } else {
            m.indices.insert(m.indices.end(), {centre, a + 1, a});
        }
    }
}

// Returns steps + 1 points, both ends included; steps must not be 0, as it divides. Angles run
// from -pi/2 at the bottom pole to pi/2 at the top one.
std::vector<ProfilePoint> arc(float fromAngle, float toAngle, int steps, float centreY,
                              float radiusY) {
    std::vector<ProfilePoint> out;
    for (int i = 0; i <= steps; ++i) {
        const float a =
            fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
        // Poles sit exactly on the axis, so their rings close without slivers.
        const float r = std::abs(std::cos(a)) < 1e-5f ? 0.0f : std::cos(a);
        out.push_back({r, centreY + std::sin(a) * radiusY, Vec2(r, std::sin(a))});
    }
    return out;
}

MeshData sphere(Vec3 size) {
    MeshData m;
    const float half = std::numbers::pi_v<float> * 0.5f;
    revolve(m, arc(-half, half, 12, 0.0f, size.y * 0.5f), Vec2(size.x, size.z) * 0.5f);
    return m;
}

MeshData cylinder(Vec3 size) {
    MeshData m;
    const Vec2 radii = Vec2(size.x, size.z) * 0.5f;
    const float h = size.y * 0.5f;
    revolve(m, {{1.0f, -h, {1, 0}}, {1.0f, h, {1, 0}}}, radii);
    disc(m, h, radii, true);
    disc(m, -h, radii, false);
    return m;
}

MeshData capsule(Vec3 size) {
    MeshData m;
    const Vec2 radii = Vec2(size.x, size.z) * 0.5f;
    const float r = radii.x;
    // Half the length of the straight part. A size of (1, 2, 1) gives r 0.5 and straight 0.5, so
    // the arcs reach from -1 to 1; when size.y is below size.x the straight part is 0 and the arcs
    // meet in a ball of height size.x.
    const float straight = std::max(size.y * 0.5f - r, 0.0f);
    const float half = std::numbers::pi_v<float> * 0.5f;
    std::vector<ProfilePoint> profile = arc(-half, 0.0f, 6, -straight, r);
    std::vector<ProfilePoint> top = arc(0.0f, half, 6, straight, r);
    // Both arcs keep their ring at the equator: the band between these two rings is the straight
    // side.
    profile.insert(profile.end(), top.begin(), top.end());
    revolve(m, profile, radii);
    return m;
}

} // namespace

BoxFace boxFace(Vec3 size, int face) {
    const Vec3 h = size * 0.5f;
    switch (face) {
    case 0:
        return {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {h.x, 0, 0}, {size.z, size.y}};
    case 1:
        return {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-h.x, 0, 0}, {size.z, size.y}};
    case 2:
        return {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, h.z}, {size.x, size.y}};
    case 3:
        return {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -h.z}, {size.x, size.y}};
    case 4:
        return {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {0, h.y, 0}, {size.x, size.z}};
    // Face 5, and also any index out of range.
    default:
        return {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -h.y, 0}, {size.x, size.z}};
    }
}

void MeshData::append(const MeshData& other, const Mat4& transform) {
    // Taken before anything is added, as the other mesh's indices count from 0.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Keeps normals perpendicular to their surface under uneven scaling; the transform has to be
    // invertible.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const MeshVertex& v : other.vertices) {
        vertices.push_back({Vec3(transform * Vec4(v.position, 1.0f)),
                            glm::normalize(normalMatrix * v.normal), v.uv, v.lightUv});
    }
    indices.reserve(indices.size() + other.indices.size());
    for (std::uint32_t i : other.indices) {
        indices.push_back(base + i);
    }
}

Bounds MeshData::bounds() const {
    Bounds b;
    for (const MeshVertex& v : vertices) {
        b.add(v.position);
    }
    return b;
}

MeshData makeMesh(const MeshKey& key) {
    // Zero and negative sizes become a thin sliver; a negative one would turn faces inside out.
    const Vec3 size = glm::max(key.size, Vec3(1e-4f));
    MeshData m;
    switch (key.shape) {
    case MeshShape::Box:
        m = box(size);
        break;
    case MeshShape::Plane:
        m = plane(size);
        break;
    case MeshShape::Cylinder:
        m = cylinder(size);
        break;
    case MeshShape::Capsule:
        m = capsule(size);
        break;
    case MeshShape::Sphere:
        m = sphere(size);
        break;
    }
    for (MeshVertex& v : m.vertices) {
        v.position += key.center;
    }
    return m;
}

} // namespace ah
