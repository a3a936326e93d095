#include "platform/ui/HitTestFilter.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextureSampling.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/UiHarness.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// An image button that reacts only where its picture is opaque, written the way a game
// component would, with the interface's helpers.
class OpaqueOnly : public Component, public HitTestFilter {
public:
    bool isHitLocationValid(Vec2 screenPoint, const Camera* camera) const override {
        const auto* rect = getComponent<UiRect>();
        const auto* image = getComponent<UiImage>();
        Vec2 local{0.0f};
        rect->screenPointToLocalPoint(screenPoint, camera, local);
        const Rect r = rect->rect();
        const Vec2 n = local / Vec2{r.width, r.height} + rect->pivot();
        const Sprite& s = *image->sprite();
        std::string error;
        const Image* pixels = readablePixels(s.texture.get(), error);
        const Vec2 uv{(s.rect.x + n.x * s.rect.width) / static_cast<float>(s.texture->width()),
                      (s.rect.y + n.y * s.rect.height) / static_cast<float>(s.texture->height())};
        return pixels != nullptr && sampleAlphaBilinear(*pixels, uv) > 0.1f;
    }
};

// A w x h picture whose alpha is `alpha(x, y)`, rows from the top.
template <class Fn> std::shared_ptr<Texture> picture(int w, int h, Fn alpha, bool readable = true) {
    Image image;
    image.width = w;
    image.height = h;
    image.readable = readable;
    image.pixels.assign(static_cast<std::size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.at(x, y)[3] = static_cast<std::uint8_t>(alpha(x, y));
        }
    }
    return std::make_shared<Texture>("picture", std::move(image));
}

class HitFilters : public ::testing::Test {
protected:
    void SetUp() override {
        ui.engine().engine().registry().add<OpaqueOnly>("OpaqueOnly");
        // The masked button lies over a plain one; both are 100 x 100 at (100, 100).
        ui.load(canvasScene(
            widget("Behind", {100, 100, 100, 100}, R"({ "type": "Image" }, { "type": "Button" })") +
            ", " +
            widget("Masked", {100, 100, 100, 100},
                   R"({ "type": "Image" }, { "type": "Button" }, { "type": "OpaqueOnly" })")));
        ui.object("Canvas/Behind").getComponent<Button>()->addListener([this] { ++behind; });
        ui.object("Canvas/Masked").getComponent<Button>()->addListener([this] { ++masked; });
        image = ui.object("Canvas/Masked").getComponent<UiImage>();
        rect = ui.object("Canvas/Masked").getComponent<UiRect>();
    }
    void show(std::shared_ptr<Texture> texture, Rect spriteRect) {
        Sprite s;
        s.texture = std::move(texture);
        s.rect = spriteRect;
        image->setSprite(s);
    }
    UiHarness ui;
    UiImage* image = nullptr;
    UiRect* rect = nullptr;
    int behind = 0;
    int masked = 0;
};

TEST_F(HitFilters, LetTransparentPartsPassToWhatLiesBehind) {
    // Opaque on the left half only.
    show(picture(8, 8, [](int x, int) { return x < 4 ? 255 : 0; }), {0, 0, 8, 8});
    ui.tap({120, 150});
    EXPECT_EQ(masked, 1);
    EXPECT_EQ(behind, 0);
    ui.tap({180, 150});
    EXPECT_EQ(masked, 1);
    EXPECT_EQ(behind, 1) << "the refused point reached the button behind";
    ui.object("Canvas/Masked").getComponent<OpaqueOnly>()->setEnabled(false);
    ui.tap({180, 150});
    EXPECT_EQ(masked, 2) << "a disabled filter has no say";
}

TEST_F(HitFilters, CountAlphaAboveOneTenthAsAHit) {
    for (const auto& [a, hit] : {std::pair{25, false}, {26, true}, {0, false}, {255, true}}) {
        const int alpha = a; // clang 14 cannot capture a structured binding in a lambda
        SCOPED_TRACE(alpha);
        show(picture(4, 4, [a = alpha](int, int) { return a; }), {0, 0, 4, 4});
        const int before = masked;
        ui.tap({150, 150});
        EXPECT_EQ(masked - before, hit ? 1 : 0);
    }
}

TEST_F(HitFilters, SampleAnAtlasSpriteInsideItsOwnRectangle) {
    // An 8 x 4 atlas: the left sprite is clear, the right one opaque.
    show(picture(8, 4, [](int x, int) { return x >= 4 ? 255 : 0; }), {4, 0, 4, 4});
    ui.tap({105, 105});
    EXPECT_EQ(masked, 1) << "the lower-left corner of the sprite, not of the texture";
}

TEST_F(HitFilters, MapACentrePivotToTheSpritesCentre) {
    rect->setPivot({0.5f, 0.5f});
    rect->setAnchoredPosition({150, 150}); // the same place as before, now given by its centre
    // Only the middle 2 x 2 of a 6 x 6 picture is opaque.
    show(picture(6, 6, [](int x, int y) { return x >= 2 && x < 4 && y >= 2 && y < 4 ? 255 : 0; }),
         {0, 0, 6, 6});
    ui.tap({150, 150});
    EXPECT_EQ(masked, 1);
    ui.tap({110, 110});
    EXPECT_EQ(masked, 1);
    EXPECT_EQ(behind, 1);
}

TEST(TextureSampling, InterpolatesAlphaBetweenTexelCentres) {
    // Two texels side by side: clear, then opaque.
    const auto t = picture(2, 1, [](int x, int) { return x == 0 ? 0 : 255; });
    const Image& img = *t->image();
    EXPECT_FLOAT_EQ(sampleAlphaBilinear(img, {0.25f, 0.5f}), 0.0f);
    EXPECT_FLOAT_EQ(sampleAlphaBilinear(img, {0.5f, 0.5f}), 0.5f);
    EXPECT_FLOAT_EQ(sampleAlphaBilinear(img, {0.75f, 0.5f}), 1.0f);
    EXPECT_FLOAT_EQ(sampleAlphaBilinear(img, {1.5f, -3.0f}), 1.0f) << "clamped at the edges";
    // Rows run from the top, texture coordinates from the bottom.
    const auto rows = picture(1, 2, [](int, int y) { return y == 0 ? 255 : 0; });
    EXPECT_FLOAT_EQ(sampleAlphaBilinear(*rows->image(), {0.5f, 0.9f}), 1.0f);
    EXPECT_FLOAT_EQ(sampleAlphaBilinear(*rows->image(), {0.5f, 0.1f}), 0.0f);
}

TEST(TextureSampling, RefusesTexturesTheGameMayNotRead) {
    std::string error;
    EXPECT_NE(readablePixels(picture(2, 2, [](int, int) { return 9; }).get(), error), nullptr);
    EXPECT_EQ(error, "");
    const auto locked = picture(
        2, 2, [](int, int) { return 9; }, false);
    EXPECT_EQ(readablePixels(locked.get(), error), nullptr);
    EXPECT_EQ(error, "texture 'picture' is not readable: it was loaded for drawing only");
    const Texture target("minimap", 64, 64);
    EXPECT_EQ(readablePixels(&target, error), nullptr);
    EXPECT_EQ(error, "texture 'minimap' is a render target: its pixels live on the graphics card "
                     "and cannot be read");
    EXPECT_EQ(readablePixels(nullptr, error), nullptr);
    EXPECT_EQ(error, "there is no texture to read");
}

} // namespace
} // namespace ah::test
