/*
 * Runs the same busy scene several times and compares the results exactly. runOnce() builds an
 * engine of its own from a seed, so runs share no state, and returns poses and events as plain
 * lists. Two runs with one seed must agree, and a run with another seed must differ.
 */
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace ah::test {
namespace {

// `poses` holds seven floats per object, position and then rotation as w, x, y, z. `events` is
// grouped by object, in scene order, not by time.
struct Recording {
    std::vector<float> poses;
    std::vector<std::string> events;
};

// A heap of crates dropped on a floor with random pushes, a body walking into them and a
// volume they tumble through; everything that moved, written down after three seconds.
Recording runOnce(std::uint64_t seed) {
    EngineHarness h(seed);
    h.engine().addSystem<PhysicsWorld>(h.engine());
    registerPhysicsComponents(h.engine().registry());
    h.engine().registry().add<EventRecorder>("EventRecorder");
    h.engine().registry().add<Walker>("Walker");
    // kFloor is a plain character pointer, so it becomes a std::string before text can be added to
    // it.
    std::string objects = std::string(kFloor) + R"(,
        { "name": "Zone", "position": [0, 0.5, 2], "components": [
          { "type": "BoxCollider", "isTrigger": true, "size": [6, 1, 1] }, { "type": "EventRecorder" } ] },
        { "name": "Player", "position": [-4, 0.02, 0], "components": [
          { "type": "CharacterBody", "center": [0, 1, 0] }, { "type": "Walker", "velocity": [3, -10, 0.5] },
          { "type": "EventRecorder" } ] })";
    for (int i = 0; i < 24; ++i) {
        objects += R"(, { "name": "Crate)" + std::to_string(i) + R"(", "position": [)" +
                   std::to_string(static_cast<float>(i % 4) * 0.6f - 1.0f) + ", " +
                   std::to_string(0.5f + static_cast<float>(i / 4) * 0.6f) +
                   R"(, 0.1], "components": [
            { "type": "BoxCollider", "size": [0.5, 0.5, 0.5] }, { "type": "Rigidbody" } ] })";
    }
    h.loadScene("heap", R"({ "objects": [ )" + objects + "] }");
    for (int i = 0; i < 24; ++i) {
        Rigidbody* body = h.object("Crate" + std::to_string(i)).getComponent<Rigidbody>();
        Random& random = h.engine().random();
        // The braces matter: a braced list is evaluated from left to right, so x takes the first
        // random number and z the second. Ordinary function arguments have no such fixed order.
        body->addImpulse({random.range(-1.0f, 1.0f), 0.0f, random.range(0.0f, 2.0f)});
    }
    h.seconds(3.0);
    Recording run;
    for (const auto& object : h.scenes().objects()) {
        const Vec3 p = object->transform().position();
        const Quat q = object->transform().rotation();
        run.poses.insert(run.poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        if (auto* recorder = object->getComponent<EventRecorder>()) {
            run.events.insert(run.events.end(), recorder->events.begin(), recorder->events.end());
        }
    }
    return run;
}

TEST(PhysicsDeterminism, TheSameSeedAndStepGiveTheSameRunToTheLastBit) {
    const Recording first = runOnce(7);
    const Recording second = runOnce(7);
    // Vector equality compares each float with ==, with no tolerance.
    EXPECT_EQ(first.poses, second.poses);
    EXPECT_EQ(first.events, second.events);
    EXPECT_FALSE(first.events.empty()); // the run did something worth comparing
    const Recording other = runOnce(8);
    // Shows that the seed really reaches the poses; otherwise the equal runs above would prove
    // little.
    EXPECT_NE(first.poses, other.poses);
}

} // namespace
} // namespace ah::test
