/*
 * Tests where textures come from and how long they last. Procedural surfaces are checked for
 * repeatability, seamless tiling and contrast; the library is checked for lookup by name, from
 * made surfaces, picture files and render targets, and for its error messages. The last test
 * covers a texture that paints its pixels on demand.
 */
#include "platform/render/TextureLibrary.h"

#include "platform/render/ImageFile.h"
#include "platform/render/ProceduralTextures.h"
#include "tests/support/EngineHarness.h"

#include <fstream>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

class ProceduralTexture : public ::testing::TestWithParam<std::string> {};

TEST_P(ProceduralTexture, IsMadeTheSameEachTimeAndTilesWithoutASeam) {
    const auto a = makeProceduralTexture(GetParam());
    const auto b = makeProceduralTexture(GetParam());
    ASSERT_TRUE(a.has_value());
    ASSERT_EQ(a->width, 256);
    ASSERT_EQ(a->height, 256);
    EXPECT_EQ(a->pixels, b->pixels);
    // Across the wrap the step between neighbours is no larger than inside the picture.
    auto step = [&](int x0, int y0, int x1, int y1) {
        // Sums the differences of red, green and blue, so a step lies between 0 and 765.
        int d = 0;
        for (int k = 0; k < 3; ++k) {
            d += std::abs(a->at(x0, y0)[k] - a->at(x1, y1)[k]);
        }
        return d;
    };
    long inside = 0;
    long seam = 0;
    for (int y = 0; y < 256; ++y) {
        // Each row and each column adds one step across the middle here and one across the wrap
        // below, 512 steps in either sum.
        inside += step(127, y, 128, y) + step(y, 127, y, 128);
        seam += step(255, y, 0, y) + step(y, 255, y, 0);
    }
    // The fixed part, 10,240, allows 20 a step and keeps nearly flat surfaces from failing on
    // small noise. If inside steps average 10, the sum is 5,120 and the limit 20,480, an average
    // of 40 a seam step.
    EXPECT_LT(seam, inside * 2 + 256 * 40) << GetParam();
    int darkest = 255;
    int brightest = 0;
    // Pixels are four bytes each: the contrast is taken from green at offset 1, and offset 3,
    // alpha, must be fully opaque.
    for (std::size_t i = 0; i < a->pixels.size(); i += 4) {
        darkest = std::min<int>(darkest, a->pixels[i + 1]);
        brightest = std::max<int>(brightest, a->pixels[i + 1]);
        ASSERT_EQ(a->pixels[i + 3], 255);
    }
    EXPECT_GT(brightest - darkest, 10) << "a surface, not a flat colour";
}

// Each name doubles as the test's name, so a new surface is tested as soon as it is listed, but
// its name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Every, ProceduralTexture, ::testing::ValuesIn(proceduralTextureNames()),
                         [](const auto& info) { return info.param; });

TEST(TextureLibrary, FindsMadeSurfacesAndPicturesAndExplainsWhatIsMissing) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ah_texture_library";
    std::filesystem::create_directories(dir / "textures");
    Image poster;
    poster.width = 3;
    poster.height = 2;
    poster.pixels.assign(3 * 2 * 4, 200);
    ASSERT_EQ(savePng(dir / "textures" / "poster.png", poster), "");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // library looks for it.
    std::ofstream(dir / "textures" / "broken.png") << "not a picture";

    TextureLibrary library(dir);
    const Texture* wood = library.find("wood");
    ASSERT_NE(wood, nullptr);
    // Compares addresses: a second lookup must return the same object, not an equal one.
    EXPECT_EQ(library.find("wood"), wood) << "made once and kept";
    const Texture* png = library.find("poster");
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->width(), 3);
    // PNG is lossless, so the bytes must come back exactly, including an alpha of 200.
    EXPECT_EQ(png->image()->pixels, poster.pixels);

    std::string error;
    EXPECT_EQ(library.find("nowhere", &error), nullptr);
    EXPECT_NE(error.find("no texture 'nowhere'"), std::string::npos) << error;
    EXPECT_EQ(library.find("broken", &error), nullptr);
    EXPECT_NE(error.find("cannot read the picture"), std::string::npos) << error;
    // A step out of the folder, an absolute path, a space and an empty name are refused for how
    // they are spelled, with a different message from that of a missing texture.
    for (const char* bad : {"../scenes/x", "/etc/passwd", "a b", ""}) {
        EXPECT_EQ(library.find(bad, &error), nullptr) << bad;
        EXPECT_NE(error.find("may hold only"), std::string::npos) << bad << ": " << error;
    }
    std::filesystem::remove_all(dir);
}

TEST(TextureLibrary, KeepsARenderTargetAtItsFirstSize) {
    TextureLibrary library(contentDir());
    Texture& first = library.renderTarget("Minimap", 128, 128);
    // The name alone identifies a target: the second size is ignored, and the first reference
    // stays good.
    Texture& again = library.renderTarget("Minimap", 512, 512);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.width(), 128);
    EXPECT_TRUE(again.isRenderTarget());
    EXPECT_EQ(library.find("Minimap"), &first);
}

} // namespace
} // namespace ah::test

namespace ah::test {
namespace {

TEST(Texture, PaintsItsPixelsWhenFirstReadAndOnlyOnce) {
    int paintings = 0;
    // The size is passed in ahead of the painter, so it can be known without painting.
    Texture texture("late", 2, 1, [&paintings] {
        ++paintings;
        Image image;
        image.width = 2;
        image.height = 1;
        // Two pixels of four bytes each.
        image.pixels.assign(8, 7);
        return image;
    });
    EXPECT_EQ(paintings, 0);
    EXPECT_FALSE(texture.isRenderTarget());
    EXPECT_EQ(texture.width(), 2);
    ASSERT_NE(texture.image(), nullptr);
    // The second call to image(); the count below shows that it did not paint again.
    EXPECT_EQ(texture.image()->pixels[5], 7);
    EXPECT_EQ(paintings, 1);
}

} // namespace
} // namespace ah::test
