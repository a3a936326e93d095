#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

#include <limits>

namespace ah {

class AgentMotion;

// Walks its object over the scene's navigation mesh towards a destination, turning it to face
// where it goes. The agent owns its object's position while it is on the mesh: every frame,
// after the components' frame work, it puts the object where it has walked to; warp() moves
// it elsewhere. A new destination is planned in the next frame (pathPending until then); one
// that cannot be reached is replaced by the nearest point that can. Agents do not steer
// around each other.
class NavAgent : public Component {
public:
    static void describe(TypeBuilder<NavAgent>& t);

    // Designer values.
    float acceleration = 8.0f;   // metres per second, per second; also how hard it brakes
    float angularSpeed = 120.0f; // degrees per second
    // The navigation mesh is baked for the largest radius and height among a scene's agents.
    float radius = 0.5f;
    float height = 2.0f;

    // False when the agent or the target is not on the navigation mesh.
    bool setDestination(Vec3 target);
    // The destination as put on the mesh.
    Vec3 destination() const;
    float speed() const { return speed_; }
    void setSpeed(float speed);
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float distance);
    // How the agent moved in its last frame, metres per second.
    Vec3 velocity() const;
    // Along the path to the destination; infinity with no path.
    float remainingDistance() const;
    bool pathPending() const;
    // Puts the agent (and its object) on the mesh point nearest to `position`, with no path.
    bool warp(Vec3 position);
    bool isOnNavMesh() const;

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    friend class NavigationSystem;

    float speed_ = 3.5f;
    float stoppingDistance_ = 0.0f;
    AgentMotion* motion_ = nullptr;
};

} // namespace ah
