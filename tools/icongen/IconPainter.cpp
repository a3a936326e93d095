/*
 * Draws an icon by arithmetic alone, with no source image. paintIcon() walks the pixels, asks
 * colourAt() for the colour at sixteen points in each and averages them into bytes. colourAt()
 * works in a unit square and paints from back to front, so a later shape covers an earlier one.
 * Shapes are given as fractions of the picture, so they keep their proportions at each size.
 */
#include "tools/icongen/IconPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace icongen {

namespace {

struct Point {
    double x;
    double y;
};

struct Colour {
    double r, g, b, a;
};

Colour mix(Colour from, Colour to, double t) {
    // Outside its span a gradient keeps its end colours, since t is held to 0..1.
    t = std::clamp(t, 0.0, 1.0);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

// Paints `top` over `under` (straight, not premultiplied, alpha).
Colour over(Colour top, Colour under) {
    const double a = top.a + under.a * (1.0 - top.a);
    // Two clear colours give an alpha of 0, by which the channels could not be divided. For 0.75
    // over an opaque colour a is 1, and a channel is 0.75 of the top plus 0.25 of the one under
    // it.
    if (a <= 0.0) {
        return {0.0, 0.0, 0.0, 0.0};
    }
    const auto channel = [&](double t, double u) {
        return (t * top.a + u * under.a * (1.0 - top.a)) / a;
    };
    return {channel(top.r, under.r), channel(top.g, under.g), channel(top.b, under.b), a};
}

Colour rgb(int hex, double alpha = 1.0) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

bool insideRoundedSquare(Point p, double margin, double radius) {
    // lo and hi are the centres of the corner circles, 0.23 and 0.77 for this icon. Between them
    // dx and dy are 0, so (0.05, 0.5) is inside, while (0.05, 0.05) is 0.18 off both ways, 0.0648
    // against a squared radius of 0.0361, and outside.
    const double lo = margin + radius;
    const double hi = 1.0 - margin - radius;
    const double dx = std::max({lo - p.x, 0.0, p.x - hi});
    const double dy = std::max({lo - p.y, 0.0, p.y - hi});
    return p.x >= margin && p.x <= 1.0 - margin && p.y >= margin && p.y <= 1.0 - margin &&
           dx * dx + dy * dy <= radius * radius;
}

template <std::size_t N> bool insidePolygon(Point p, const std::array<Point, N>& corners) {
    bool inside = false;
    // Counts the edges that a ray towards +x crosses; an odd count means inside. j trails i and
    // starts at the last corner, which closes the outline. The first condition also rules out
    // level edges, so the division by b.y - a.y does not meet 0.
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const Point a = corners[i];
        const Point b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

bool insideCircle(Point p, Point centre, double radius) {
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    return dx * dx + dy * dy <= radius * radius;
}

// The picture in unit coordinates, y down: the colour at one point.
Colour colourAt(Point p) {
    constexpr double kMargin = 0.04;
    if (!insideRoundedSquare(p, kMargin, 0.19)) {
        return {0.0, 0.0, 0.0, 0.0};
    }
    // Night in a corridor: darker towards the floor.
    Colour c = mix(rgb(0x1b2340), rgb(0x07080f), (p.y - kMargin) / (1.0 - 2.0 * kMargin));

    constexpr double kLeft = 0.33, kRight = 0.69, kTop = 0.15, kSill = 0.80;
    constexpr double kFrame = 0.03;
    const bool inFrame =
        p.x >= kLeft - kFrame && p.x <= kRight + kFrame && p.y >= kTop - kFrame && p.y <= kSill;
    // Fills the opening too, which is painted over further down; a rim 0.03 wide remains at the
    // left, right and top.
    if (inFrame) {
        c = rgb(0x323a5c);
    }
    // The light from the room beyond the door, spilling over the corridor floor.
    const std::array<Point, 4> spill = {Point{kLeft, kSill}, Point{0.47, kSill}, Point{0.66, 0.97},
                                        Point{0.10, 0.97}};
    if (insidePolygon(p, spill)) {
        // The spill is 0.97 - 0.80 = 0.17 deep, so its alpha falls from 0.75 at the sill to 0.15
        // at the far end.
        c = over(mix(rgb(0xffb347, 0.75), rgb(0xffb347, 0.15), (p.y - kSill) / 0.17), c);
    }
    const bool inOpening = p.x >= kLeft && p.x <= kRight && p.y >= kTop && p.y <= kSill;
    if (!inOpening) {
        return c;
    }
    c = mix(rgb(0xffe7a3), rgb(0xffa53a), (p.y - kTop) / (kSill - kTop));
    // Someone stands in the gap, back to the light.
    const std::array<Point, 8> body = {Point{0.39, 0.37},  Point{0.42, 0.37},  Point{0.445, 0.40},
                                       Point{0.455, 0.47}, Point{0.44, kSill}, Point{0.37, kSill},
                                       Point{0.355, 0.47}, Point{0.365, 0.40}};
    const bool inFigure = insideCircle(p, {0.405, 0.335}, 0.04) || insidePolygon(p, body);
    if (inFigure) {
        c = rgb(0x0d0b0a);
    }
    // The door leaf swung into the room, lit only at its edge.
    const std::array<Point, 4> leaf = {Point{0.47, kTop + 0.035}, Point{kRight, kTop},
                                       Point{kRight, kSill}, Point{0.47, kSill - 0.035}};
    if (insidePolygon(p, leaf)) {
        // 0.22 is the leaf's width, from 0.47 to 0.69, so the shading ends exactly at the hinge
        // side.
        c = p.x < 0.485 ? rgb(0x8a5a2b) : mix(rgb(0x2a1d14), rgb(0x140e0a), (p.x - 0.47) / 0.22);
    }
    return c;
}

std::uint8_t toByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

} // namespace

Picture paintIcon(int size) {
    // Enough samples a pixel that edges stay smooth at 16 pixels.
    constexpr int kSamples = 4;
    Picture picture{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Summed premultiplied, so the transparent outside does not darken the edges.
            double r = 0.0, g = 0.0, b = 0.0, a = 0.0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit in the middle of a 4 by 4 grid of cells, so at size 16 the first
                    // is at 0.125 / 16.
                    const Colour c = colourAt(
                        {(x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size});
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            std::uint8_t* out = &picture.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
            // Colour is divided by the summed alpha, but coverage by the sample count. With 4 of
            // 16 samples inside, alpha is 0.25 and becomes 64, while the colour is the mean of
            // those four alone.
            const double n = kSamples * kSamples;
            out[0] = toByte(a > 0.0 ? r / a : 0.0);
            out[1] = toByte(a > 0.0 ? g / a : 0.0);
            out[2] = toByte(a > 0.0 ? b / a : 0.0);
            out[3] = toByte(a / n);
        }
    }
    return picture;
}

} // namespace icongen
