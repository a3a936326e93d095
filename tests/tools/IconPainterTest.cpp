/*
 * Paints icons at four sizes through paintIcon() and checks a few points of each, given as
 * fractions of the picture so that the same points serve 16 pixels and 256.
 */
#include "tools/icongen/IconPainter.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace icongen {
namespace {

struct Pixel {
    int r, g, b, a;
};

// A coordinate of 1.0 would index one past the edge, so the clamp brings it back to the last
// pixel.
Pixel at(const Picture& p, double x, double y) {
    const int px = std::clamp(static_cast<int>(x * p.size), 0, p.size - 1);
    const int py = std::clamp(static_cast<int>(y * p.size), 0, p.size - 1);
    const std::uint8_t* c = &p.rgba[(static_cast<std::size_t>(py) * p.size + px) * 4];
    return {c[0], c[1], c[2], c[3]};
}

int brightness(Pixel p) {
    return p.r + p.g + p.b;
}

class IconSizes : public testing::TestWithParam<int> {};

TEST_P(IconSizes, IsARoundedSquareWithClearCorners) {
    const Picture icon = paintIcon(GetParam());
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(GetParam()) * GetParam() * 4);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.999, 0.0}, {0.0, 0.999}, {0.999, 0.999}}) {
        EXPECT_EQ(at(icon, x, y).a, 0) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{0.5, 0.5}, {0.2, 0.5}, {0.5, 0.1}, {0.8, 0.9}}) {
        EXPECT_EQ(at(icon, x, y).a, 255) << x << "," << y;
    }
}

TEST_P(IconSizes, TheLitDoorwayStandsOutOfTheDarkAroundIt) {
    const Picture icon = paintIcon(GetParam());
    // At 16 pixels this is column 5, spanning 0.3125 to 0.375, so the frame and the figure beside
    // the light blend into it.
    const Pixel light = at(icon, 0.35, 0.6);
    const Pixel wall = at(icon, 0.15, 0.4);
    const Pixel leaf = at(icon, 0.6, 0.5);
    EXPECT_GT(light.r, light.b) << "the light is warm";
    EXPECT_GT(brightness(light), 3 * brightness(wall));
    EXPECT_GT(brightness(light), 3 * brightness(leaf));
}

INSTANTIATE_TEST_SUITE_P(Icon, IconSizes, testing::Values(16, 32, 48, 256));

} // namespace
} // namespace icongen
