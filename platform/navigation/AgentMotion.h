#pragma once

// Private to platform/navigation: one agent's walk along its path, on Detour's path corridor.
#include "platform/engine/Math.h"

#include <DetourPathCorridor.h>
#include <limits>

namespace ah {

class NavAgent;
class NavMesh;

class AgentMotion {
public:
    explicit AgentMotion(NavAgent& agent);

    NavAgent& agent() const { return agent_; }
    bool placed() const { return placed_; }
    Vec3 position() const;
    Vec3 velocity() const { return velocity_; }
    Vec3 destination() const { return destination_; }
    bool pending() const { return pending_; }
    float remaining() const { return remaining_; }

    // Stands the agent on the mesh point nearest to `near`; false if there is none.
    bool place(const NavMesh& mesh, Vec3 near);
    // Forgets the mesh (a scene is being unloaded).
    void unplace();
    bool request(const NavMesh& mesh, Vec3 target);
    // Plans a requested path, then walks for dt seconds.
    void advance(NavMesh& mesh, float dt);

private:
    void plan(NavMesh& mesh);
    float pathLength(const NavMesh& mesh, float* points, int& count) const;

    NavAgent& agent_;
    dtPathCorridor corridor_;
    bool placed_ = false;
    bool hasPath_ = false;
    bool pending_ = false;
    bool arrived_ = false;
    dtPolyRef destinationPolygon_ = 0;
    Vec3 destination_{0.0f};
    Vec3 requested_{0.0f}; // the target last put on the mesh, as the caller gave it
    Vec3 velocity_{0.0f};
    float speed_ = 0.0f; // the speed it walks at now, on its way to the agent's speed
    float remaining_ = std::numeric_limits<float>::infinity();
};

} // namespace ah
