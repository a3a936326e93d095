/*
 * Tests generated meshes and the merging of them. A table of shapes runs through one parameterised
 * test, which checks the bounds, the winding and the normals of what makeMesh returns. Two further
 * tests cover the scale of box texture coordinates and how append transforms and renumbers a mesh.
 */
#include "platform/render/MeshData.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

struct ShapeCase {
    const char* what;
    MeshShape shape;
    Vec3 size;
    Vec3 extent; // expected size of the bounds
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }
};

class GeneratedMeshes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(GeneratedMeshes, HaveTheirSizeAndFaceOutward) {
    const ShapeCase& c = GetParam();
    // Away from the origin on each axis, so a mesh that ignored its centre would fail the bounds
    // check.
    const Vec3 centre{0.3f, -0.2f, 0.1f};
    const MeshData m = makeMesh({c.shape, c.size, centre});
    ASSERT_FALSE(m.indices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    const Bounds b = m.bounds();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(b.max[k] - b.min[k], c.extent[k], 1e-3f) << "axis " << k;
        EXPECT_NEAR(b.center()[k], centre[k], 1e-3f) << "axis " << k;
    }
    int outward = 0;
    int triangles = 0;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3 a = m.vertices[m.indices[i]].position;
        const Vec3 p = m.vertices[m.indices[i + 1]].position;
        const Vec3 q = m.vertices[m.indices[i + 2]].position;
        const Vec3 n = glm::cross(p - a, q - a);
        // A triangle with two corners at the same point has no area and so no direction to test;
        // it is left out of both counts.
        if (glm::length(n) < 1e-9f) {
            continue; // the poles of round shapes
        }
        ++triangles;
        // These shapes are convex around their centre, so an outward normal points the same way as
        // the line from the centre to the triangle. A plane contains its own centre, which makes
        // that product zero, hence the exception below.
        const Vec3 mid = (a + p + q) / 3.0f;
        const Vec3 shading = m.vertices[m.indices[i]].normal;
        // Wound counter-clockwise from outside, with normals that agree.
        outward += glm::dot(n, shading) > 0.0f &&
                   (c.shape == MeshShape::Plane || glm::dot(n, mid - centre) > 0.0f);
    }
    EXPECT_EQ(outward, triangles);
    // Covers vertices of the skipped triangles too, whose normals the loop above never looked at.
    for (const MeshVertex& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    }
}

// The plane is given a height of 9 but must come out flat, so its expected extent there is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, GeneratedMeshes,
    ::testing::Values(
        ShapeCase{"box", MeshShape::Box, {2, 1, 0.5f}, {2, 1, 0.5f}},
        ShapeCase{"plane", MeshShape::Plane, {4, 9, 3}, {4, 0, 3}},
        ShapeCase{"cylinder", MeshShape::Cylinder, {0.5f, 2, 0.5f}, {0.5f, 2, 0.5f}},
        ShapeCase{"capsule", MeshShape::Capsule, {0.4f, 1.8f, 0.4f}, {0.4f, 1.8f, 0.4f}},
        ShapeCase{
            "flattened capsule", MeshShape::Capsule, {0.4f, 0.8f, 0.24f}, {0.4f, 0.8f, 0.24f}},
        ShapeCase{"sphere", MeshShape::Sphere, {1, 1, 1}, {1, 1, 1}},
        ShapeCase{"egg", MeshShape::Sphere, {0.21f, 0.28f, 0.23f}, {0.21f, 0.28f, 0.23f}}));

TEST(MeshData, BoxTexturesRunInMetres) {
    const MeshData m = makeMesh({MeshShape::Box, {4, 3, 0.2f}, Vec3(0)});
    float widest = 0.0f;
    for (const MeshVertex& v : m.vertices) {
        // The largest u over the whole box comes from its 4 m sides; the 0.2 m ends stay far below
        // it.
        widest = std::max(widest, v.uv.x);
    }
    EXPECT_NEAR(widest, 4.0f, 1e-5f) << "a 4 m wall spans 4 texture units";
}

TEST(MeshData, AppendMovesVerticesAndTurnsNormals) {
    MeshData merged;
    const MeshData box = makeMesh({MeshShape::Box, Vec3(1), Vec3(0)});
    // Read from right to left: the box turns about its own centre, then moves 10 along x.
    const Mat4 moved =
        glm::translate(Mat4(1.0f), Vec3(10, 0, 0)) * glm::mat4_cast(angleAxis(90, kUp));
    merged.append(box, Mat4(1.0f));
    merged.append(box, moved);
    ASSERT_EQ(merged.vertices.size(), box.vertices.size() * 2);
    ASSERT_EQ(merged.indices.size(), box.indices.size() * 2);
    // Indices of the second copy must be raised by the vertices already present; with 24 of them,
    // index 0 becomes 24. Otherwise its triangles would draw the first copy again.
    EXPECT_EQ(merged.indices[box.indices.size()], box.indices[0] + box.vertices.size());
    const MeshVertex& first = merged.vertices[box.vertices.size()];
    EXPECT_NEAR(glm::distance(first.position, Vec3(moved * Vec4(box.vertices[0].position, 1))),
                0.0f, 1e-5f);
    // A normal takes the rotation but not the translation, which would throw it off by 10.
    EXPECT_NEAR(glm::distance(first.normal, angleAxis(90, kUp) * box.vertices[0].normal), 0.0f,
                1e-5f);
    // A quarter turn leaves a unit cube's outline as it was, so the far side lies at 10 + 0.5.
    EXPECT_NEAR(merged.bounds().max.x, 10.5f, 1e-5f);
}

} // namespace
} // namespace ah::test
