/*
 * Checks the baked light data: writing it to a file and reading it back, refusing bad files and
 * inconsistent sizes, packing brightness into one byte, and blending probes by position.
 * smallLight supplies a tiny, fully known light for the file and probe tests. Both file functions
 * report trouble as text, and the writer returns an empty string on success.
 */
#include "platform/render/BakedLight.h"

#include "tests/support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

BakedLight smallLight() {
    BakedLight light;
    light.width = 4;
    light.height = 2;
    light.texelsPerMetre = 4.0f;
    // Four bytes for each of the 4 x 2 texels, 32 in all. The largest value written below is 31 *
    // 7 = 217, so nothing wraps and each byte is different, which exposes any that get swapped.
    light.map.resize(4 * 2 * 4);
    for (std::size_t i = 0; i < light.map.size(); ++i) {
        light.map[i] = static_cast<std::uint8_t>(i * 7);
    }
    light.probeOrigin = Vec3(0.5f, 0.5f, 0.5f);
    light.probeSpacing = 1.0f;
    light.probeCount = {2, 1, 1};
    // Has to match probeCount, 2 * 1 * 1. With the origin at 0.5 and a spacing of 1, the probes
    // stand at x = 0.5 and x = 1.5.
    light.probes.resize(2);
    light.probes[0].fromAxis.fill(Vec3(0.0f));
    light.probes[1].fromAxis.fill(Vec3(1.0f, 0.5f, 0.25f));
    light.probes[1].fromAxis[2] = Vec3(4.0f); // from above
    return light;
}

std::string contents(const std::filesystem::path& path) {
    // Binary mode here and in write() keeps the bytes and the length exactly as they are on every
    // platform.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(BakedLight, ComesBackFromItsFileAsItWasWritten) {
    TempDir dir;
    const BakedLight light = smallLight();
    ASSERT_EQ(writeBakedLight(dir.path() / "1.light", light), "");
    std::string error;
    const std::optional<BakedLight> read = readBakedLight(dir.path() / "1.light", error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->width, 4);
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->texelsPerMetre, 4.0f);
    EXPECT_EQ(read->map, light.map);
    EXPECT_EQ(read->probeCount, light.probeCount);
    EXPECT_EQ(read->probes[1].fromAxis[2], Vec3(4.0f));
}

TEST(BakedLight, RefusesFilesThatAreMissingCutShortOrNotItsOwn) {
    TempDir dir;
    ASSERT_EQ(writeBakedLight(dir.path() / "good.light", smallLight()), "");
    const std::string good = contents(dir.path() / "good.light");
    std::string huge = good;
    // The width of 4 becomes 0x7f00007f, over two billion, while the file keeps its length. The
    // reader has to refuse the size it claims.
    huge[8] = '\x7f'; // the width's lowest byte: far past any map's size
    huge[11] = '\x7f';
    const std::pair<const char*, std::string> cases[] = {
        {"short", good.substr(0, good.size() - 3)},
        {"long", good + "x"},
        {"foreign", "not light at all, just a text file that happens to be long enough"},
        {"empty", ""},
        {"huge", huge},
    };
    for (const auto& [name, bytes] : cases) {
        // The case's name is also its file name, so the error can be searched for it.
        write(dir.path() / name, bytes);
        std::string error;
        EXPECT_FALSE(readBakedLight(dir.path() / name, error).has_value()) << name;
        EXPECT_NE(error.find(name), std::string::npos) << "the error names the file: " << error;
    }
    std::string error;
    EXPECT_FALSE(readBakedLight(dir.path() / "absent.light", error).has_value());
    EXPECT_NE(error, "");
}

TEST(BakedLight, RefusesToWriteALightWhoseSizesDisagree) {
    TempDir dir;
    BakedLight light = smallLight();
    // Leaves 31 bytes where width and height call for 32.
    light.map.pop_back();
    EXPECT_NE(writeBakedLight(dir.path() / "bad.light", light), "");
}

TEST(BakedLight, StoresDarkLightInFineStepsAndKeepsItsOrder) {
    // The darkest step above black is far below what an 8-bit linear store could hold.
    EXPECT_LT(BakedLight::decode(1), BakedLight::kRange / 255.0f / 50.0f);
    EXPECT_EQ(BakedLight::encode(0.0f), 0);
    // Light beyond the range is held at the top value and does not wrap round.
    EXPECT_EQ(BakedLight::encode(BakedLight::kRange * 2.0f), 255);
    for (float light : {0.001f, 0.01f, 0.1f, 1.0f, 3.0f}) {
        // The error may grow with the light: about 0.00015 is allowed at 0.001, and about 0.15 at
        // 3.
        EXPECT_NEAR(BakedLight::decode(BakedLight::encode(light)), light, light * 0.05f + 1e-4f);
    }
}

TEST(BakedLight, ProbesBlendBetweenNeighboursAndHoldAtTheEdge) {
    const BakedLight light = smallLight();
    // x = 1 lies midway between the probes, so their light from above, 0 and 4, blends to 2.
    EXPECT_EQ(light.probeAt(Vec3(1.0f, 0.5f, 0.5f)).fromAxis[2], Vec3(2.0f)) << "half way";
    EXPECT_EQ(light.probeAt(Vec3(-5.0f, 0.5f, 0.5f)).fromAxis[2], Vec3(0.0f)) << "before the first";
    // This point is outside on all three axes. With a single probe along y and z, those two have
    // nothing to blend.
    EXPECT_EQ(light.probeAt(Vec3(9.0f, 3.0f, -2.0f)).fromAxis[2], Vec3(4.0f)) << "past the last";
    const LightProbe p = light.probes[1];
    EXPECT_EQ(p.facing(Vec3(0, 1, 0)), Vec3(4.0f))
        << "a face looking up sees what comes from above";
    EXPECT_EQ(p.facing(Vec3(1, 0, 0)), Vec3(1.0f, 0.5f, 0.25f));
}

} // namespace
} // namespace ah::test
