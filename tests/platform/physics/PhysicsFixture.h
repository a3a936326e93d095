#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/BodyTouchListener.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerListener.h"
#include "tests/support/EngineHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ah::test {

// Writes down every trigger and touch event its object hears, as "enter Other", "leave Other",
// "touch Other".
class EventRecorder : public Component, public TriggerListener, public BodyTouchListener {
public:
    std::vector<std::string> events;
    std::vector<BodyTouch> touches;

    void onTriggerEnter(Collider& other) override {
        events.push_back("enter " + other.object().name());
    }
    void onTriggerLeave(Collider& other) override {
        events.push_back("leave " + other.object().name());
    }
    void onBodyTouch(const BodyTouch& touch) override {
        events.push_back("touch " + touch.collider->object().name());
        touches.push_back(touch);
    }
};

// Moves its character body every fixed step by `velocity`, as a player would.
class Walker : public Component {
public:
    static void describe(TypeBuilder<Walker>& t) { t.field("velocity", &Walker::velocity); }
    Vec3 velocity{0.0f};
    CollisionFlags lastFlags = CollisionFlags::None;

protected:
    void onFixedStep() override {
        lastFlags = getComponent<CharacterBody>()->move(velocity * time().deltaTime());
    }
};

// A headless engine with the physics world, the physics components and the two helpers above.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        h.engine().addSystem<PhysicsWorld>(h.engine());
        registerPhysicsComponents(h.engine().registry());
        h.engine().registry().add<EventRecorder>("EventRecorder");
        h.engine().registry().add<Walker>("Walker");
    }
    PhysicsWorld& physics() { return h.engine().system<PhysicsWorld>(); }
    template <class T> T& get(const std::string& path) {
        T* component = h.object(path).getComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    std::vector<std::string>& eventsOf(const std::string& path) {
        return get<EventRecorder>(path).events;
    }

    EngineHarness h;
};

// A 40 x 40 floor whose top is at y = 0.
inline const char* kFloor =
    R"({ "name": "Floor", "position": [0, -0.5, 0], "components": [
        { "type": "BoxCollider", "size": [40, 1, 40] } ] })";

} // namespace ah::test
