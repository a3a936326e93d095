/*
 * Answers geometric questions about collider shapes with plain arithmetic: whether a point is
 * inside, where a ray enters, and which triangles make up the surface. Ray and point queries first
 * bring their input into the shape's local space, where boxes are axis-aligned and capsules stand
 * along Y. raycastShape() relies on shapeContains() to reject rays starting inside before the
 * per-shape solvers run. The triangle functions append to the caller's vectors, so several shapes
 * can be gathered into one mesh.
 */
#include "platform/physics/ColliderShape.h"

#include "platform/physics/TriangleMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

namespace ah {

namespace {

constexpr int kRoundSegments = 8;
constexpr int kRoundRings = 4; // per half sphere

// Distance from the centre to the centre of an end sphere: height 2 and radius 0.5 give 0.5. A
// height below two radii gives 0, which makes the capsule a sphere.
float capsuleHalfSegment(const ColliderShape& s) {
    return std::max(0.0f, s.height * 0.5f - s.radius);
}

// A sphere (or capsule, when halfSegment > 0) as rings of quads from pole to pole.
void appendRound(const ColliderShape& shape, const ShapePose& pose, std::vector<Vec3>& vertices,
                 std::vector<int>& triangles) {
    const float half =
        shape.kind == ColliderShape::Kind::Capsule ? capsuleHalfSegment(shape) : 0.0f;
    // New indices start after the vertices already in the vector.
    const int base = static_cast<int>(vertices.size());
    const int rings = kRoundRings * 2 + 1; // latitude lines from the top pole to the bottom one
    for (int ring = 0; ring <= rings; ++ring) {
        // Rings 0..kRoundRings belong to the top cap, the rest to the bottom one.
        const bool top = ring <= kRoundRings;
        // Rings 4 and 5 both get capRing 4, the equator, once at +half and once at -half. The
        // quads between them form the capsule's straight side; for a sphere they collapse to zero
        // area.
        const int capRing = top ? ring : ring - 1;
        const float polar = glm::pi<float>() * static_cast<float>(capRing) / (2.0f * kRoundRings);
        const float y = shape.radius * std::cos(polar) + (top ? half : -half);
        const float r = shape.radius * std::sin(polar);
        for (int seg = 0; seg < kRoundSegments; ++seg) {
            const float a = glm::two_pi<float>() * static_cast<float>(seg) / kRoundSegments;
            const Vec3 local{r * std::cos(a), y, r * std::sin(a)};
            vertices.push_back(pose.position + pose.rotation * local);
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int seg = 0; seg < kRoundSegments; ++seg) {
            // Wraps the last segment round to the first, closing the ring without duplicate
            // vertices.
            const int next = (seg + 1) % kRoundSegments;
            const int a = base + ring * kRoundSegments + seg;
            const int b = base + ring * kRoundSegments + next;
            const int c = base + (ring + 1) * kRoundSegments + seg;
            const int d = base + (ring + 1) * kRoundSegments + next;
            // Both triangles face outward, as in appendBox. At the poles a whole ring falls on one
            // point, so one triangle of each quad there has no area.
            triangles.insert(triangles.end(), {a, b, c, b, d, c});
        }
    }
}

void appendBox(const ColliderShape& shape, const ShapePose& pose, std::vector<Vec3>& vertices,
               std::vector<int>& triangles) {
    const int base = static_cast<int>(vertices.size());
    const Vec3 h = shape.halfExtents;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the sign on each axis: corner 5 is binary 101, so +x, -y, +z. The
        // face table below depends on this numbering.
        const Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        vertices.push_back(pose.position + pose.rotation * local);
    }
    // Outward-facing (counter-clockwise seen from outside) faces: -x, +x, -y, +y, -z, +z.
    static constexpr int kFaces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},
                                          {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3},
                                          {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
    for (const auto& f : kFaces) {
        triangles.insert(triangles.end(), {base + f[0], base + f[1], base + f[2]});
    }
}

// Clips the ray against the three pairs of faces and keeps the latest entry and the earliest exit.
// From x = -3 along +x, a half extent of 1 gives 2 and 4, so the ray enters at 2 with normal (-1,
// 0, 0).
std::optional<ShapeRayHit> rayBox(Vec3 o, Vec3 d, Vec3 h, float maxDistance) {
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either misses the box or is not limited by them;
        // dividing by d[i] would be meaningless.
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > h[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        float entering = -1.0f; // through the face on the negative side
        if (t1 > t2) {
            std::swap(t1, t2);
            entering = 1.0f;
        }
        if (t1 > near) {
            near = t1;
            axis = i;
            side = entering;
        }
        far = std::min(far, t2);
        // Entering one pair of faces after leaving another means the ray passes the box by.
        if (near > far) {
            return std::nullopt;
        }
    }
    if (axis < 0 || near < 0.0f || near > maxDistance) {
        return std::nullopt; // inside, behind or too far
    }
    ShapeRayHit hit{near, Vec3(0.0f)};
    hit.normal[axis] = side;
    return hit;
}

// A ray from outside the sphere.
std::optional<ShapeRayHit> raySphere(Vec3 o, Vec3 d, Vec3 centre, float r, float maxDistance) {
    // Solves the quadratic for a unit direction, whose leading coefficient is 1. From (-3, 0, 0)
    // along +x to a unit sphere at the origin, b = -3, c = 8 and disc = 1, so t = 3 - 1 = 2.
    const Vec3 m = o - centre;
    const float b = glm::dot(m, d);
    const float c = glm::dot(m, m) - r * r;
    const float disc = b * b - c;
    // In order: the start is inside or on the sphere, the centre lies behind the start, or the
    // line misses.
    if (c <= 0.0f || b > 0.0f || disc < 0.0f) {
        return std::nullopt;
    }
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) {
        return std::nullopt;
    }
    return ShapeRayHit{t, glm::normalize(m + d * t)};
}

// A ray from outside the capsule: the side of its cylinder, or one of its end spheres.
std::optional<ShapeRayHit> rayCapsule(Vec3 o, Vec3 d, float r, float half, float maxDistance) {
    std::optional<ShapeRayHit> best;
    // Seen from above the direction is no longer of unit length, so a stays in the quadratic. It
    // is near zero for a vertical ray, which can enter only through an end sphere.
    const float a = d.x * d.x + d.z * d.z;
    if (a > 1e-12f) {
        const float b = o.x * d.x + o.z * d.z;
        const float c = o.x * o.x + o.z * o.z - r * r;
        const float disc = b * b - a * c;
        if (disc >= 0.0f) {
            const float t = (-b - std::sqrt(disc)) / a;
            const float y = o.y + t * d.y;
            // The equation describes an endless cylinder; a hit beyond the straight part is left
            // to the end spheres.
            if (t >= 0.0f && t <= maxDistance && std::abs(y) <= half) {
                best = ShapeRayHit{t, glm::normalize(Vec3(o.x + t * d.x, 0.0f, o.z + t * d.z))};
            }
        }
    }
    // The capsule is the union of the cylinder and both spheres, so the nearest entry among them
    // is the entry into the capsule.
    for (float end : {half, -half}) {
        const auto cap = raySphere(o, d, {0.0f, end, 0.0f}, r, maxDistance);
        if (cap && (!best || cap->distance < best->distance)) {
            best = cap;
        }
    }
    return best;
}

} // namespace

std::optional<ShapeRayHit> raycastShape(const ColliderShape& shape, const ShapePose& pose,
                                        Vec3 origin, Vec3 direction, float maxDistance) {
    if (shape.kind == ColliderShape::Kind::Mesh || shapeContains(shape, pose, origin)) {
        return std::nullopt;
    }
    // Rotation and translation keep lengths, so maxDistance and the hit distance need no
    // conversion; only the normal has to be turned back.
    const Quat toLocal = glm::inverse(pose.rotation);
    const Vec3 o = toLocal * (origin - pose.position);
    const Vec3 d = toLocal * direction;
    std::optional<ShapeRayHit> hit;
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        hit = rayBox(o, d, shape.halfExtents, maxDistance);
        break;
    case ColliderShape::Kind::Sphere:
        hit = raySphere(o, d, Vec3(0.0f), shape.radius, maxDistance);
        break;
    case ColliderShape::Kind::Capsule:
        hit = rayCapsule(o, d, shape.radius, capsuleHalfSegment(shape), maxDistance);
        break;
    case ColliderShape::Kind::Mesh:
        break;
    }
    if (hit) {
        hit->normal = pose.rotation * hit->normal;
    }
    return hit;
}

// Points on the surface count as inside.
bool shapeContains(const ColliderShape& shape, const ShapePose& pose, Vec3 point) {
    const Vec3 local = glm::inverse(pose.rotation) * (point - pose.position);
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return std::abs(local.x) <= shape.halfExtents.x &&
               std::abs(local.y) <= shape.halfExtents.y && std::abs(local.z) <= shape.halfExtents.z;
    case ColliderShape::Kind::Sphere:
        return glm::dot(local, local) <= shape.radius * shape.radius;
    case ColliderShape::Kind::Capsule: {
        const float half = capsuleHalfSegment(shape);
        // The nearest point of the capsule's inner segment: with half 0.5, a point at y = 0.9 on
        // the axis is measured from 0.5 and lies 0.4 away.
        const Vec3 onAxis{0.0f, std::clamp(local.y, -half, half), 0.0f};
        const Vec3 d = local - onAxis;
        return glm::dot(d, d) <= shape.radius * shape.radius;
    }
    case ColliderShape::Kind::Mesh:
        return false;
    }
    return false;
}

void appendShapeTriangles(const ColliderShape& shape, const ShapePose& pose,
                          std::vector<Vec3>& vertices, std::vector<int>& triangles) {
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        appendBox(shape, pose, vertices, triangles);
        return;
    case ColliderShape::Kind::Sphere:
    case ColliderShape::Kind::Capsule:
        appendRound(shape, pose, vertices, triangles);
        return;
    case ColliderShape::Kind::Mesh: {
        const int base = static_cast<int>(vertices.size());
        for (const Vec3& v : shape.mesh->vertices) {
            vertices.push_back(pose.position + pose.rotation * (v * shape.meshScale));
        }
        // Mesh indices count from the mesh's own first vertex, so they are shifted past what was
        // there before.
        for (int index : shape.mesh->triangles) {
            triangles.push_back(base + index);
        }
        return;
    }
    }
}

} // namespace ah
