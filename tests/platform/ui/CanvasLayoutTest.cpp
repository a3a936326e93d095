/*
 * Checks the path from a canvas's settings to what ends up on screen: the scale worked out from
 * the screen size, the rectangles that anchors, pivots and parent scales give, and the list of
 * graphics to draw. Screen coordinates start at the lower left with y upwards. Rectangles and the
 * draw list come from a layout pass, so the tests run a frame, or call layout through drawnPaths,
 * after changing a scene and before reading the results.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/UiHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// Allows a thousandth of a pixel on each side, since the values have been through float scaling.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(Canvases, ScaleFromTheirReferenceResolutionOnPhonesAndDesktops) {
    struct Case {
        const char* screen;
        Vec2 size;
        float match;
        float expected;
    };
    // The scale is the width ratio to the power of 1 - match times the height ratio to the power
    // of match. For 2400 x 1080 against 1280 x 720 the ratios are 1.875 and 1.5; half way gives
    // the square root of 2.8125, about 1.67705. A plain average would give 1.6875 and fail.
    const std::vector<Case> cases = {
        {"phone, by width", {2400, 1080}, 0.0f, 1.875f},
        {"phone, by height", {2400, 1080}, 1.0f, 1.5f},
        {"phone, half way", {2400, 1080}, 0.5f, 1.6770510f},
        {"portrait phone, by width", {1080, 2400}, 0.0f, 0.84375f},
        {"desktop 1080p", {1920, 1080}, 0.5f, 1.5f},
        {"desktop at the reference", {1280, 720}, 0.3f, 1.0f},
        {"old 4:3 window, half way", {800, 600}, 0.5f, 0.7216878f},
    };
    UiHarness ui;
    // An empty canvas is enough, as scaleFor is given the screen size and the harness's own window
    // plays no part.
    ui.load(canvasScene(""));
    Canvas& canvas = *ui.object("Canvas").getComponent<Canvas>();
    canvas.setReferenceResolution({1280, 720});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        canvas.setMatch(c.match);
        EXPECT_NEAR(canvas.scaleFor(c.size), c.expected, 1e-5f);
    }
    canvas.setScaleMode(CanvasScaleMode::ConstantScale);
    canvas.setScaleFactor(2.0f);
    // In this mode the factor is used as it stands, whatever the screen size and reference
    // resolution.
    EXPECT_EQ(canvas.scaleFor({2400, 1080}), 2.0f);
    canvas.setScaleMode(CanvasScaleMode::ScaleWithScreen);
    // With a zero size the ratios would be zero, so the canvas has to fall back to 1 instead of
    // shrinking everything to nothing.
    EXPECT_EQ(canvas.scaleFor({0, 0}), 1.0f) << "a window with no size yet";
}

std::string anchoredScene() {
    // Fields a caller leaves out keep their defaults. Centred gives only a size and so relies on
    // anchors and pivot defaulting to the middle.
    auto rect = [](const char* name, const char* fields) {
        return std::string(R"({ "name": ")") + name + R"(", "components": [ { "type": "UiRect", )" +
               fields + R"( }, { "type": "Image" } ] })";
    };
    // Match 1 scales by height alone. The phone gets 1080 / 720 = 1.5, which makes its canvas 2400
    // / 1.5 = 1600 units wide and 720 high.
    return canvasScene(
        rect(
            "TopRight",
            R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -20], "size": [100, 50])") +
            ", " +
            rect("Stretched", R"("anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40])") +
            ", " + rect("Centred", R"("size": [200, 100])") + ", " +
            rect(
                "BottomBar",
                R"("anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 10], "size": [-100, 30])"),
        R"(, "referenceResolution": [1280, 720], "match": 1)");
}

TEST(AnchoredRects, LandWhereTheirAnchorsSayOnAPhoneAndADesktop) {
    struct Case {
        const char* screen;
        Vec2 size;
        float scale;
        Vec2 canvas; // in units
    };
    for (const Case& c : {Case{"phone", {2400, 1080}, 1.5f, {1600, 720}},
                          Case{"desktop", {1280, 720}, 1.0f, {1280, 720}}}) {
        SCOPED_TRACE(c.screen);
        UiHarness ui(c.size);
        ui.load(anchoredScene());
        ui.frame();
        const float s = c.scale;
        const Vec2 u = c.canvas;
        auto screenOf = [&](const char* name) {
            return ui.object(std::string("Canvas/") + name).getComponent<UiRect>()->screenRect();
        };
        // The pivot is the top right corner, held 20 units in from the canvas's corner. On the
        // phone the left edge is 1600 - 20 - 100 = 1480 units, or 2220 pixels.
        expectRect(screenOf("TopRight"), {(u.x - 120) * s, (u.y - 70) * s, 100 * s, 50 * s});
        // With anchors apart, the size is added to the span between them: 1600 - 40 = 1560 units
        // wide on the phone. The centre pivot splits the missing 40 into 20 on each side.
        expectRect(screenOf("Stretched"), {20 * s, 20 * s, (u.x - 40) * s, (u.y - 40) * s});
        expectRect(screenOf("Centred"),
                   {(u.x / 2 - 100) * s, (u.y / 2 - 50) * s, 200 * s, 100 * s});
        // Stretched across and fixed in height: the width loses 100 units, 50 at each end, and the
        // bottom edge sits 10 units up.
        expectRect(screenOf("BottomBar"), {50 * s, 10 * s, (u.x - 100) * s, 30 * s});
    }
}

TEST(AnchoredRects, PlaceChildrenInsideTheirParentWithItsScale) {
    UiHarness ui;
    ui.load(canvasScene(widget(
        "Panel", {100, 100, 200, 200}, "",
        R"("scale": [0.5, 0.5, 1], "children": [ { "name": "Corner", "components": [ { "type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "size": [40, 20] }, { "type": "Image" } ] } ])")));
    ui.frame();
    // The panel shrinks about its lower-left pivot to 100 x 100; the child sits in its corner.
    expectRect(ui.object("Canvas/Panel").getComponent<UiRect>()->screenRect(),
               {100, 100, 100, 100});
    // The parent's scale halves the child's 40 x 20 to 20 x 10. Its top right corner is at (200,
    // 200), which puts its lower left at (180, 190).
    expectRect(ui.object("Canvas/Panel/Corner").getComponent<UiRect>()->screenRect(),
               {180, 190, 20, 10});
    ui.object("Canvas/Panel").getComponent<UiRect>()->setAnchoredPosition({300, 100});
    ui.frame();
    // The panel moved 200 to the right, and the child follows from 180 to 380 without being
    // touched itself.
    expectRect(ui.object("Canvas/Panel/Corner").getComponent<UiRect>()->screenRect(),
               {380, 190, 20, 10});
}

TEST(AnchoredRects, TellWhereAScreenPointFallsRelativeToTheirPivot) {
    UiHarness ui;
    ui.load(canvasScene(
        R"({ "name": "Box", "components": [ { "type": "UiRect", "anchoredPosition": [100, 50], "size": [200, 100] } ] })"));
    const UiRect& box = *ui.object("Canvas/Box").getComponent<UiRect>();
    // A value no correct answer here would give, so the check after the refused call proves that
    // the output was left alone.
    Vec2 local{7.0f};
    EXPECT_FALSE(box.screenPointToLocalPoint({0, 0}, nullptr, local)) << "not laid out yet";
    EXPECT_EQ(local, Vec2(7.0f));
    ui.frame();
    ASSERT_TRUE(box.screenPointToLocalPoint({500, 350}, nullptr, local));
    EXPECT_EQ(local, Vec2(0.0f)) << "the centre pivot is at the screen's centre plus (100, 50)";
    // The pivot is at (500, 350), so this point lies 100 to its left and 50 below it.
    ASSERT_TRUE(box.screenPointToLocalPoint({400, 300}, nullptr, local));
    EXPECT_EQ(local, Vec2(-100.0f, -50.0f));
    const Rect r = box.rect();
    // The rectangle is measured from the pivot too, so a centred pivot puts its lower left corner
    // at minus half the size.
    expectRect(r, {-100, -50, 200, 100});
    EXPECT_EQ(box.pivot(), Vec2(0.5f));
}

// Lists the objects in the order they are drawn, later ones on top. It lays out first, so the list
// reflects the scene as it is now.
std::vector<std::string> drawnPaths(UiHarness& ui) {
    ui.ui().layout();
    std::vector<std::string> out;
    for (const UiDrawItem& item : ui.ui().drawItems()) {
        out.push_back(item.graphic->object().path());
    }
    return out;
}

TEST(Canvases, DrawShownWidgetsInHierarchyOrderAndSkipHiddenOnes) {
    const std::string panel = widget(
        "Panel", {0, 0, 100, 100}, R"({ "type": "Image" })",
        R"("children": [ { "name": "A", "components": [ { "type": "Image" } ] }, { "name": "B", "components": [ { "type": "Image" } ] } ])");
    const std::string after = widget("After", {0, 0, 10, 10}, R"({ "type": "Image" })");
    UiHarness ui;
    ui.load(canvasScene(panel + ", " + after));
    ui.frame();
    // A parent comes before its children, and its whole branch before the next sibling.
    EXPECT_EQ(drawnPaths(ui), (std::vector<std::string>{"Canvas/Panel", "Canvas/Panel/A",
                                                        "Canvas/Panel/B", "Canvas/After"}));
    ui.object("Canvas/Panel/A").setActive(false);
    ui.frame();
    EXPECT_EQ(drawnPaths(ui),
              (std::vector<std::string>{"Canvas/Panel", "Canvas/Panel/B", "Canvas/After"}));
    // B is still active itself, but goes with its parent.
    ui.object("Canvas/Panel").setActive(false);
    ui.frame();
    EXPECT_EQ(drawnPaths(ui), (std::vector<std::string>{"Canvas/After"}));
}

TEST(Canvases, HoldNoGraphicsPastTheEndOfTheFrameThatDestroysThem) {
    UiHarness ui;
    ui.load(canvasScene(widget("Gone", {0, 0, 100, 100}, R"({ "type": "Image" })") + ", " +
                        widget("Kept", {200, 0, 100, 100}, R"({ "type": "Image" })")));
    ui.engine().scenes().destroy(ui.object("Canvas/Gone"));
    ui.frame();
    // The list is empty, even of Kept, until the next layout, so no item can point at the
    // destroyed graphic.
    EXPECT_TRUE(ui.ui().drawItems().empty());
    EXPECT_EQ(ui.ui().raycast({50, 50}), nullptr);
    EXPECT_EQ(drawnPaths(ui), (std::vector<std::string>{"Canvas/Kept"}));
    // Needs the layout that drawnPaths has just run; before it, a raycast had nothing to hit.
    EXPECT_EQ(ui.ui().raycast({250, 50}), ui.object("Canvas/Kept").getComponent<Graphic>());
}

TEST(Canvases, DrawInSortOrderAndAreHiddenWithTheirObject) {
    const std::string scene = R"({ "objects": [
      { "name": "Menu", "components": [ { "type": "Canvas", "sortOrder": 5 } ], "children": [ { "name": "M", "components": [ { "type": "Image" } ] } ] },
      { "name": "Hud", "components": [ { "type": "Canvas" } ], "children": [
          { "name": "H", "components": [ { "type": "Image" } ] },
          { "name": "Inner", "components": [ { "type": "Canvas", "sortOrder": -3 } ], "children": [ { "name": "I", "components": [ { "type": "Image" } ] } ] } ] } ] })";
    UiHarness ui;
    ui.load(scene);
    ui.frame();
    // Hud has the default order and is drawn before Menu with 5. Inner's -3 has no effect inside
    // Hud; if it counted, Inner's image would come first.
    EXPECT_EQ(drawnPaths(ui), (std::vector<std::string>{"Hud/H", "Hud/Inner/I", "Menu/M"}))
        << "a canvas inside another is part of it";
    ui.object("Hud").setActive(false);
    ui.frame();
    EXPECT_EQ(drawnPaths(ui), (std::vector<std::string>{"Menu/M"}));
}

} // namespace
} // namespace ah::test
