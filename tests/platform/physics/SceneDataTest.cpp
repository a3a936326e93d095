/*
 * Checks what happens to collider data in a scene that cannot be used as written. Malformed data
 * makes loadNow return an error text, which has to name the object and the field, and for meshes
 * also the reason. A valid mesh that shares its object with a Rigidbody is accepted instead, but
 * stays static and leaves a line in the log.
 */
#include "tests/platform/physics/PhysicsFixture.h"

namespace ah::test {
namespace {

// One malformed mesh: mesh is pasted into the scene as raw JSON, and says is a piece of text the
// error has to contain. name becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
struct BadMeshCase {
    const char* name;
    const char* mesh;
    const char* says;
};

class BadMeshTest : public PhysicsTest, public ::testing::WithParamInterface<BadMeshCase> {};

TEST_P(BadMeshTest, IsRefusedWithTheObjectTheFieldAndTheReason) {
    h.scenes().addSceneText("bad", std::string(R"({ "objects": [ { "name": "Level", "children": [
        { "name": "Stairs", "components": [ { "type": "MeshCollider", "mesh": )") +
                                       GetParam().mesh + "} ] } ] } ] }");
    // loadNow returns the error as text, and an empty string stands for success, so an accepted
    // mesh would fail the searches below.
    const std::string error = h.scenes().loadNow("bad");
    EXPECT_NE(error.find("Level/Stairs"), std::string::npos) << error;
    EXPECT_NE(error.find("mesh"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
    EXPECT_TRUE(h.scenes().objects().empty()); // nothing of it was built
}

// Three vertices allow the indices 0 to 2, so 3 and -1 are both refused. An empty triangle list is
// refused too, although zero is a multiple of three. UnknownKey also has empty lists, yet its
// error has to mention the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMeshTest,
    ::testing::Values(
        BadMeshCase{"IndexOutOfRange",
                    R"({ "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1, 3] })",
                    "index 3 at position 2 is outside the 3 vertices"},
        BadMeshCase{"NegativeIndex",
                    R"({ "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, -1, 2] })",
                    "index -1"},
        BadMeshCase{"BrokenTriangle",
                    R"({ "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1] })",
                    "three indices each"},
        BadMeshCase{"NoTriangles", R"({ "vertices": [], "triangles": [] })", "three indices each"},
        BadMeshCase{"ShortVertex",
                    R"({ "vertices": [[0,0],[1,0,0],[0,0,1]], "triangles": [0, 1, 2] })",
                    "vertices"},
        BadMeshCase{"MissingList", R"({ "vertices": [[0,0,0],[1,0,0],[0,0,1]] })", "needs both"},
        BadMeshCase{"UnknownKey", R"({ "vertices": [], "triangles": [], "normals": [] })",
                    "unknown key 'normals'"},
        BadMeshCase{"NotAnObject", R"([0, 1, 2])", "expected { \"vertices\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ColliderFieldsOfTheWrongTypeAreRefused) {
    h.scenes().addSceneText("bad", R"({ "objects": [ { "name": "Box", "components": [
        { "type": "BoxCollider", "size": 3 } ] } ] })");
    const std::string error = h.scenes().loadNow("bad");
    EXPECT_NE(error.find("Box"), std::string::npos) << error;
    EXPECT_NE(error.find("size"), std::string::npos) << error;
}

TEST_F(PhysicsTest, AMeshColliderOnABodyStaysStaticAndSaysSo) {
    h.loadScene("s", R"({ "objects": [ { "name": "Slab", "position": [0, 1, 0], "components": [
        { "type": "MeshCollider", "mesh": { "vertices": [[-1,0,-1],[1,0,-1],[1,0,1],[-1,0,1]],
          "triangles": [0, 2, 1, 0, 3, 2] } },
        { "type": "Rigidbody" } ] } ] })");
    EXPECT_TRUE(h.engine().log().contains("The mesh collider on Slab stays static: a Rigidbody is "
                                          "shaped by boxes, spheres and capsules"));
    // Half a second of gravity would pull a simulated body down by more than a metre, so an
    // unchanged position shows that the slab is not simulated.
    h.frames(25, 0.02f);
    EXPECT_EQ(h.object("Slab").transform().position(), Vec3(0.0f, 1.0f, 0.0f));
    // There is no floor in this scene, so only the slab can answer the ray. Its triangles are
    // wound to face upwards, towards the ray's start.
    EXPECT_TRUE(physics().raycast({{0, 3, 0}, {0, -1, 0}}, 5, LayerMask::all()).has_value());
}

} // namespace
} // namespace ah::test
