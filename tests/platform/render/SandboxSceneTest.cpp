/*
 * Runs shipped content without drawing it. Two tests drive the application runtime, one playing
 * the sandbox scene frame by frame and one validating content; the other two put single templates
 * into an empty scene through RenderHarness, set animator parameters and look at the result after
 * some simulated time.
 */
#include "app/Runtime.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "tests/platform/render/RenderFixture.h"

#include <set>

namespace ah::test {
namespace {

app::Options headlessSandbox() {
    app::Options o;
    o.headless = true;
    o.scene = "sandbox_render";
    o.frames = 600;
    o.contentDir = contentDir();
    return o;
}

TEST(RenderSandbox, RunsHeadlessWithItsDoorSwingingAndItsTorchOnTheCamera) {
    app::Runtime runtime(headlessSandbox());
    runtime.engine().log().setEcho(false);
    // start returns an empty string on success, so a failure shows its reason in the test output.
    ASSERT_EQ(runtime.start(), "");
    Engine& engine = runtime.engine();
    SceneObject* door = engine.scenes().findByName("Door_Classroom");
    ASSERT_NE(door, nullptr);
    Animator* animator = door->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    std::set<std::string> states;
    for (int i = 0; i < 600; ++i) {
        runtime.frame();
        // The set records which states were seen, not their order or length. The comparison below
        // fails for a missing state as well as for an unexpected one.
        states.insert(animator->currentState());
    }
    EXPECT_EQ(states, (std::set<std::string>{"Closed", "Open", "Closing"}));
    Camera* camera = Camera::main(engine);
    ASSERT_NE(camera, nullptr);
    bool torch = false;
    // Looks at direct children only; a torch nested deeper would not be found.
    for (const Transform* child : camera->transform().children()) {
        const Light* light = child->object().getComponent<Light>();
        torch = torch || (light != nullptr && light->kind == LightType::Spot);
    }
    EXPECT_TRUE(torch) << "the torch is a spot light on the camera";
    EXPECT_EQ(engine.system<RenderSystem>().stats().drawCalls, 0) << "headless draws nothing";
}

TEST(RenderSandbox, EveryShippedSceneAndTemplateIsValid) {
    app::Options o = headlessSandbox();
    // The same options as the run above, but validateAll is called without start or any frame.
    o.validate = true;
    app::Runtime runtime(o);
    runtime.engine().log().setEcho(false);
    EXPECT_EQ(runtime.validateAll(), 0);
}

TEST(Templates, TheEnemyFigureWalksWhereItIsPlaced) {
    RenderHarness h(RenderSettings{});
    h.loadScene("empty", R"({ "objects": [] })");
    std::string error;
    auto tpl = h.scenes().findTemplate("enemy", error);
    ASSERT_NE(tpl, nullptr) << error;
    SceneObject* enemy = h.scenes().instantiate(*tpl, Vec3(5, 0, -3), angleAxis(90, kUp));
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->tag(), "Enemy");
    Animator* animator = enemy->getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The walk is chosen by this parameter alone; nothing here moves the enemy.
    animator->setFloat("WalkSpeed", 3.0f);
    h.seconds(1.0);
    EXPECT_EQ(animator->currentState(), "Walk");
    // Walking must animate the figure's parts and leave its root where it was placed, even with a
    // speed of 3 for a whole second.
    EXPECT_EQ(enemy->transform().position(), Vec3(5, 0, -3));
    // Goes through the log of the whole test, so an error while loading the template also fails
    // it.
    for (const LogLine& line : h.engine().log().lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

TEST(Templates, TheDoorSwingsAboutItsHinge) {
    RenderHarness h(RenderSettings{});
    h.loadScene("empty", R"({ "objects": [] })");
    std::string error;
    auto tpl = h.scenes().findTemplate("door", error);
    ASSERT_NE(tpl, nullptr) << error;
    SceneObject* door = h.scenes().instantiate(*tpl, Vec3(2, 0, -8), kIdentity);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->tag(), "Door");
    SceneObject& handle = *h.scenes().findByName("Door/Handle");
    // Has to be read before OpenDoor is set, as the reference for both distance checks.
    const Vec3 shut = handle.transform().position();
    door->getComponent<Animator>()->setBool("OpenDoor", true);
    h.seconds(1.3);
    const Vec3 open = handle.transform().position();
    EXPECT_EQ(door->transform().position(), Vec3(2, 0, -8)) << "the hinge stays";
    // Only x and z are compared, since a swing about an upright hinge keeps to the ground plane.
    // Equal distances before and after mean that the handle moved on a circle around the door's
    // origin.
    EXPECT_NEAR(glm::distance(Vec2(open.x, open.z), Vec2(2, -8)),
                glm::distance(Vec2(shut.x, shut.z), Vec2(2, -8)), 1e-3f)
        << "the handle keeps its distance from the hinge";
    // Rules out a door that never moved, which would pass the check above. A handle 0.9 m from the
    // hinge must turn about 53 degrees to end up 0.8 m from where it began.
    EXPECT_GT(glm::distance(open, shut), 0.8f) << "and swings a long way round";
}

} // namespace
} // namespace ah::test
