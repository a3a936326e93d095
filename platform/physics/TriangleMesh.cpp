/*
 * Reads a triangle mesh from scene data and checks it on the way: object form, known keys, both
 * lists present, whole triangles, indices in range. A failure is reported to the load context and
 * ends the read, and the target field is assigned only once the checks have passed.
 */
#include "platform/physics/TriangleMesh.h"

#include <string>

namespace ah {

namespace {

class TriangleMeshCodec final : public FieldCodec {
public:
    std::string expected() const override {
        return "{ \"vertices\": array of [x, y, z], \"triangles\": array of vertex indices }";
    }

    void read(const SceneValue& value, void* field, LoadContext& context) const override {
        if (!value.isObject()) {
            context.fail("expected " + expected() + ", got " + value.kind());
            return;
        }
        for (const std::string& key : value.keys()) {
            if (key != "vertices" && key != "triangles") {
                context.fail("unknown key '" + key + "' in a triangle mesh");
                return;
            }
        }
        auto vertices = value.member("vertices");
        auto triangles = value.member("triangles");
        if (!vertices || !triangles) {
            context.fail("a triangle mesh needs both \"vertices\" and \"triangles\"");
            return;
        }
        // Filled aside, so a failure part way leaves the target field untouched.
        TriangleMesh mesh;
        {
            // The enclosing block ends this scope before the one for triangles opens.
            FieldScope scope(context, "vertices");
            FieldTraits<std::vector<Vec3>>::codec().read(*vertices, &mesh.vertices, context);
        }
        if (context.failed()) {
            return;
        }
        FieldScope scope(context, "triangles");
        FieldTraits<std::vector<int>>::codec().read(*triangles, &mesh.triangles, context);
        if (context.failed()) {
            return;
        }
        // Empty needs its own test because 0 % 3 is 0; 7 indices fail the second test with 1 left
        // over.
        if (mesh.triangles.empty() || mesh.triangles.size() % 3 != 0) {
            context.fail("expected whole triangles (three indices each), got " +
                         std::to_string(mesh.triangles.size()) + " indices");
            return;
        }
        const int count = static_cast<int>(mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
            const int index = mesh.triangles[i];
            // With 4 vertices the valid indices are 0 to 3, and with no vertices every index
            // fails.
            if (index < 0 || index >= count) {
                context.fail("index " + std::to_string(index) + " at position " +
                             std::to_string(i) + " is outside the " + std::to_string(count) +
                             " vertices");
                return;
            }
        }
        *static_cast<TriangleMesh*>(field) = std::move(mesh);
    }
};

} // namespace

const FieldCodec& FieldTraits<TriangleMesh>::codec() {
    // Built on the first call and shared by later ones; the class adds no state of its own.
    static const TriangleMeshCodec instance;
    return instance;
}

} // namespace ah
