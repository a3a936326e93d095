/*
 * Checks the built-in sprites from two sides: their pixels, read straight from the atlas image,
 * and the ways a scene or code refers to them. The pixel tests need only a SpriteLibrary; the
 * others load JSON scenes through a UiHarness. An unknown name shows up as a null pointer, a load
 * error or a false return, depending on who asks.
 */
#include "platform/ui/SpriteLibrary.h"

#include "platform/ui/UiImage.h"
#include "tests/platform/ui/UiHarness.h"

#include <gtest/gtest.h>
#include <set>

namespace ah::test {
namespace {

// Alpha of a sprite's pixel, counted from its lower-left corner.
int alphaAt(const Sprite& s, int x, int y) {
    const Image& image = *s.texture->image();
    // Image rows run from the top down while the rect counts up from the bottom, hence the flip:
    // in an image 256 high, a rect with y 8 has its lowest row at 256 - 1 - 8 = 247.
    const int row = image.height - 1 - (static_cast<int>(s.rect.y) + y);
    return image.at(static_cast<int>(s.rect.x) + x, row)[3];
}

TEST(SpriteLibraries, PaintEveryBuiltInSpriteAsATintableShapeInOneAtlas) {
    const SpriteLibrary library;
    // Holds one list of sampled alphas per sprite. Equal lists collapse into one entry, so a size
    // below the number of names means two sprites look the same.
    std::set<std::vector<int>> distinct;
    for (std::string_view name : SpriteLibrary::builtInNames()) {
        SCOPED_TRACE(std::string(name));
        const Sprite* s = library.find(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->texture.get(), &library.texture());
        int inked = 0;
        std::vector<int> shape;
        for (int y = 0; y < static_cast<int>(s->rect.height); y += 4) {
            for (int x = 0; x < static_cast<int>(s->rect.width); x += 4) {
                const int a = alphaAt(*s, x, y);
                // Only nearly opaque samples count. With a step of 4 both ways, each stands for a
                // block of 16 pixels.
                inked += a > 200 ? 1 : 0;
                shape.push_back(a);
            }
        }
        EXPECT_GT(inked, 40) << "something to see";
        distinct.insert(shape);
        // The white sprite is solid right into its corners, so the clear-edge rule cannot hold for
        // it.
        if (name != "white") {
            EXPECT_EQ(alphaAt(*s, 0, 0), 0)
                << "a clear edge, so neighbours never bleed into each other";
            EXPECT_EQ(alphaAt(*s, static_cast<int>(s->rect.width) - 1,
                              static_cast<int>(s->rect.height) - 1),
                      0);
        }
    }
    EXPECT_EQ(distinct.size(), SpriteLibrary::builtInNames().size()) << "no two sprites alike";
    EXPECT_EQ(library.find("no-such-sprite"), nullptr);
    EXPECT_TRUE(library.texture().image()->readable);
}

TEST(SpriteLibraries, GiveTheRoundedButtonSlicedEdgesAndKeepTheWhiteSolid) {
    const SpriteLibrary library;
    const Sprite& button = *library.find("button-rounded");
    EXPECT_GT(button.border.x, 0.0f);
    EXPECT_EQ(button.border.x, button.border.w);
    const Sprite& white = library.white();
    for (int y = 0; y < static_cast<int>(white.rect.height); y += 7) {
        for (int x = 0; x < static_cast<int>(white.rect.width); x += 7) {
            ASSERT_EQ(alphaAt(white, x, y), 255);
        }
    }
    // Its sprite is inset 8 pixels in its cell; the cell's own edge stays clear.
    EXPECT_EQ(alphaAt(white, -8, -8), 0);
    // The last pixel inside is at width - 1, so width + 7 lies 8 beyond it, mirroring the -8 on
    // the other side.
    EXPECT_EQ(alphaAt(white, static_cast<int>(white.rect.width) + 7,
                      static_cast<int>(white.rect.height) + 7),
              0);
}

TEST(SceneFiles, NameSpritesAndEnumValuesTheInterfaceKnows) {
    // An empty error means the scene must load; otherwise it is a part of the message to look for,
    // since the full text also carries the object's path.
    struct Case {
        std::string component;
        std::string error;
    };
    const std::vector<Case> cases = {
        {R"({ "type": "Image", "sprite": "icon-door", "imageType": "filled", "fillMethod": "radial" })",
         ""},
        {R"({ "type": "Image", "sprite": "icon-dragon" })", "unknown sprite 'icon-dragon'"},
        {R"({ "type": "Image", "imageType": "tiled" })",
         "expected one of simple, sliced, filled, got 'tiled'"},
        {R"({ "type": "Text", "alignment": 3 })", "expected one of"},
        {R"({ "type": "TouchJoystick", "target": "gamepad" })", "expected one of touch, virtual"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        UiHarness ui;
        // The component is spliced into an object W under the canvas, which is why errors must
        // mention Canvas/W.
        ui.engine().scenes().addSceneText(
            "s", canvasScene(R"({ "name": "W", "components": [ )" + c.component + " ] }"));
        const std::string error = ui.engine().scenes().loadNow("s");
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_NE(error.find("Canvas/W"), std::string::npos) << "names the object: " << error;
        }
    }
}

TEST(Images, TakeBuiltInSpritesByNameInCode) {
    UiHarness ui;
    ui.load(canvasScene(
        R"({ "name": "W", "components": [ { "type": "Image", "sprite": "icon-key" } ] })"));
    UiImage& image = *ui.object("Canvas/W").getComponent<UiImage>();
    ASSERT_NE(image.sprite(), nullptr);
    // Built-in sprites share one texture, so it is the place in the atlas that tells them apart.
    EXPECT_EQ(image.sprite()->rect.x, ui.ui().sprites().find("icon-key")->rect.x);
    EXPECT_TRUE(image.setSprite("icon-lock"));
    EXPECT_EQ(image.sprite()->rect.x, ui.ui().sprites().find("icon-lock")->rect.x);
    // A name that is not found must leave the earlier sprite in place, not clear it.
    EXPECT_FALSE(image.setSprite("icon-dragon"));
    EXPECT_EQ(image.sprite()->rect.x, ui.ui().sprites().find("icon-lock")->rect.x);
    image.clearSprite();
    EXPECT_EQ(image.sprite(), nullptr);
}

} // namespace
} // namespace ah::test
