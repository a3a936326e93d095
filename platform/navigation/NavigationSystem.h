#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"
#include "platform/navigation/NavMeshSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ah {

class AgentMotion;
class Engine;
class NavAgent;
class NavMesh;

// The navigation mesh of the scene in play and the agents walking on it. The mesh is baked
// when a scene has loaded, from its static level geometry: every enabled solid collider
// marked navigationStatic on an object without a Rigidbody, on all floors at once (stairs and
// ramps join them). Doors are kept out (their colliders are not navigationStatic), so the mesh
// runs through their doorways; they are opened as the game needs. Agents move in this system's
// frame step, after the components' frame work.
class NavigationSystem : public EngineSystem {
public:
    explicit NavigationSystem(Engine& engine);
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    const NavMeshSettings& settings() const { return settings_; }
    // Used by the next bake.
    void setSettings(const NavMeshSettings& settings) { settings_ = settings; }
    // Bakes the mesh of the scene as it stands now and puts the agents on it. False, with a
    // log line, when there is nothing to walk on or the bake failed; agents then stand still.
    bool bake();
    // As bake(), but takes the mesh prepared beside the scene's file (<scene>.navmesh) when
    // it was made from the same geometry and settings; one that was not is baked again, with
    // a log line.
    bool prepareOrBake();
    // Writes the mesh in use beside the scene's file, for prepareOrBake() to find. An error
    // text, empty on success.
    std::string writePrepared() const;
    // Whether the mesh in use came from a file prepared at build time.
    bool meshWasPrepared() const { return prepared_; }
    bool hasNavMesh() const { return mesh_ != nullptr; }
    int polygonCount() const;
    // The point of the mesh nearest to p within a box of halfExtents around it.
    std::optional<Vec3> nearestPoint(Vec3 p, Vec3 halfExtents = {2.0f, 4.0f, 2.0f}) const;
    // The corners of the shortest walk from `from` towards `to` (to the nearest point it can
    // reach); empty without a mesh or when `from` is off it.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to) const;

    void onFrame(float dt) override;
    void onSceneLoaded() override;
    void onSceneUnloading() override;

private:
    friend class NavAgent;
    struct BakeInput {
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        NavMeshSettings settings;
    };
    BakeInput bakeInput() const;
    bool bakeFrom(const BakeInput& input);
    // Puts the agents on the mesh (none: they stand still). False without a mesh.
    bool use(std::unique_ptr<NavMesh> mesh, const std::string& error);
    AgentMotion& addAgent(NavAgent& agent);
    void removeAgent(NavAgent& agent);
    NavMesh* mesh() const { return mesh_.get(); }
    void face(AgentMotion& motion, float dt);

    Engine& engine_;
    NavMeshSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    bool prepared_ = false;
    std::vector<std::unique_ptr<AgentMotion>> agents_; // in the order they came
};

} // namespace ah
