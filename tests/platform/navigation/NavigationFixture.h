/*
 * Gives navigation tests a running engine and a way to write small levels as scene text. LevelText
 * collects one JSON object per call and text() joins them into a scene. Once that scene is loaded,
 * NavigationTest looks up its agent by the name "Enemy" and steps frames until it comes to rest. A
 * scene needs an object of that name before agent(), agentPosition() or walk() is used.
 */
#pragma once

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ah::test {

// Builds scene text for level geometry out of boxes.
class LevelText {
public:
    // `extra` lands inside the collider's braces, right after its size, so it must start with a
    // comma, as in `, "isTrigger": true`.
    LevelText& box(const std::string& name, Vec3 centre, Vec3 size, const std::string& extra = "") {
        objects_.push_back(R"({ "name": ")" + name + R"(", "position": )" + vec(centre) +
                           R"(, "components": [ { "type": "BoxCollider", "size": )" + vec(size) +
                           extra + " } ] }");
        return *this;
    }
    LevelText& raw(const std::string& object) {
        objects_.push_back(object);
        return *this;
    }
    LevelText& agent(Vec3 at, float speed = 3.5f, float stoppingDistance = 0.0f) {
        objects_.push_back(R"({ "name": "Enemy", "position": )" + vec(at) + R"(, "components": [
            { "type": "NavAgent", "speed": )" +
                           std::to_string(speed) + R"(, "stoppingDistance": )" +
                           std::to_string(stoppingDistance) +
                           R"(, "radius": 0.4, "height": 1.8, "acceleration": 8 } ] })");
        return *this;
    }
    std::string text() const {
        std::string out = R"({ "objects": [ )";
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            out += (i == 0 ? "" : ", ") + objects_[i];
        }
        return out + "] }";
    }
    static std::string vec(Vec3 v) {
        return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
               "]";
    }

private:
    std::vector<std::string> objects_;
};

// A 30 x 30 floor with its top at y = 0.
inline LevelText floorLevel() {
    LevelText level;
    // Centre -0.5 plus half the height of 1 puts the top at 0.
    level.box("Floor", {0, -0.5f, 0}, {30, 1, 30});
    return level;
}

inline float horizontalDistance(Vec3 a, Vec3 b) {
    // Height is left out, so an agent whose origin rests slightly above the mesh still counts as
    // arrived.
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

class NavigationTest : public ::testing::Test {
protected:
    // The component types must be registered before a test loads a scene that names them.
    NavigationTest() {
        h.engine().addSystem<PhysicsWorld>(h.engine());
        h.engine().addSystem<NavigationSystem>(h.engine());
        registerPhysicsComponents(h.engine().registry());
        registerNavigationComponents(h.engine().registry());
    }
    NavigationSystem& navigation() { return h.engine().system<NavigationSystem>(); }
    NavAgent& agent() { return *h.object("Enemy").getComponent<NavAgent>(); }
    Vec3 agentPosition() { return h.object("Enemy").transform().position(); }
    // Frames until the agent stops (or time runs out); the positions it passed through.
    std::vector<Vec3> walk(double maxSeconds) {
        std::vector<Vec3> trail;
        // The limit is a point on the unscaled clock, so repeated walks each get their full time.
        const double end = h.engine().time().unscaledTime() + maxSeconds;
        int still = 0;
        while (h.engine().time().unscaledTime() < end && still < 10) {
            h.frames(1);
            trail.push_back(agentPosition());
            // One moving frame, or a path still pending, sets the count back to 0. Ten still
            // frames in a row end the walk, and they are part of the trail too.
            still =
                glm::length(agent().velocity()) < 1e-4f && !agent().pathPending() ? still + 1 : 0;
        }
        return trail;
    }

    EngineHarness h;
};

} // namespace ah::test
