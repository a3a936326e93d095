/*
 * Turns each shape into a signed distance, negative inside and positive outside, which paint()
 * evaluates at the pixel centres and blends into one coverage grid. Shapes take effect in call
 * order, so a Cut removes just what was painted before it. Distances stay in grid units until
 * paint() scales them to pixels.
 */
#include "platform/ui/SpritePainter.h"

#include <algorithm>
#include <cmath>

namespace ah {

SpritePainter::SpritePainter(int size)
    : size_(size), coverage_(static_cast<std::size_t>(size) * size, 0.0f) {}

template <class Distance> void SpritePainter::paint(Distance distance, Mode mode, float alpha) {
    const float n = static_cast<float>(size_);
    for (int y = 0; y < size_; ++y) {
        for (int x = 0; x < size_; ++x) {
            // With 128 pixels a side, a centre a quarter of a pixel inside the edge gives
            // distance(p) * n = -0.25, so `inside` is 0.75.
            const Vec2 p{(static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n};
            // Half a pixel either side of the edge ramps from in to out.
            const float inside = std::clamp(0.5f - distance(p) * n, 0.0f, 1.0f);
            float& c = coverage_[static_cast<std::size_t>(y) * size_ + x];
            switch (mode) {
            case Mode::Add:
                // The maximum keeps overlapping strokes from piling up: 0.6 over 0.6 stays 0.6.
                c = std::max(c, inside * alpha);
                break;
            case Mode::Cut:
                // `alpha` plays no part in a cut.
                c = std::min(c, 1.0f - inside);
                break;
            case Mode::Set:
                // Can lower coverage as well as raise it: from 1.0 towards alpha 0.4 with `inside`
                // 0.5 gives 0.7.
                c = c + (alpha - c) * inside;
                break;
            }
        }
    }
}

void SpritePainter::circle(Vec2 centre, float radius, Mode mode, float alpha) {
    paint([=](Vec2 p) { return glm::length(p - centre) - radius; }, mode, alpha);
}

// `radius` runs to the middle of the band: radius 0.4 and width 0.1 cover 0.35 to 0.45.
void SpritePainter::ring(Vec2 centre, float radius, float width, Mode mode, float alpha) {
    paint([=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; }, mode,
          alpha);
}

void SpritePainter::box(Vec2 min, Vec2 max, float cornerRadius, Mode mode, float alpha) {
    const Vec2 centre = (min + max) * 0.5f;
    // The box shrinks by the corner radius here and the distance grows by it again below, which
    // rounds the corners without changing the outer size.
    const Vec2 half = (max - min) * 0.5f - Vec2{cornerRadius};
    paint(
        [=](Vec2 p) {
            const Vec2 q = glm::abs(p - centre) - half;
            return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) -
                   cornerRadius;
        },
        mode, alpha);
}

namespace {
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // Clamping to the ends is what makes them round. When both ends coincide, h is 0 and the
    // segment becomes a dot.
    const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}
} // namespace

void SpritePainter::segment(Vec2 a, Vec2 b, float width, Mode mode, float alpha) {
    paint([=](Vec2 p) { return segmentDistance(p, a, b) - width * 0.5f; }, mode, alpha);
}

void SpritePainter::polyline(std::initializer_list<Vec2> points, float width, Mode mode,
                             float alpha) {
    const std::vector<Vec2> v(points);
    paint(
        [&](Vec2 p) {
            // With fewer than two points this stays huge, so nothing is painted.
            float d = 1e9f;
            for (std::size_t i = 1; i < v.size(); ++i) {
                d = std::min(d, segmentDistance(p, v[i - 1], v[i]));
            }
            return d - width * 0.5f;
        },
        mode, alpha);
}

void SpritePainter::polygon(std::initializer_list<Vec2> points, Mode mode, float alpha) {
    const std::vector<Vec2> v(points);
    paint(
        [&](Vec2 p) {
            float nearest = 1e9f;
            bool inside = false;
            // j starts at the last point, so the closing edge is included without repeating the
            // first point.
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                nearest = std::min(nearest, segmentDistance(p, v[j], v[i]));
                // Crossings of a ray to the right tell inside from outside.
                if ((v[i].y > p.y) != (v[j].y > p.y) &&
                    p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
                    inside = !inside;
                }
            }
            return inside ? -nearest : nearest;
        },
        mode, alpha);
}

void SpritePainter::lens(Vec2 centre, float halfWidth, float halfHeight, Mode mode, float alpha) {
    // Two circles through both tips and one of the top or bottom points each.
    const float r = (halfWidth * halfWidth + halfHeight * halfHeight) / (2.0f * halfHeight);
    // Half width 0.4 and half height 0.2 give r = 0.5 and a centre 0.3 lower, whose circle tops
    // out at +0.2 and passes through both tips.
    const Vec2 up = centre + Vec2{0.0f, halfHeight - r};
    const Vec2 down = centre - Vec2{0.0f, halfHeight - r};
    paint([=](Vec2 p) { return std::max(glm::length(p - up) - r, glm::length(p - down) - r); },
          mode, alpha);
}

} // namespace ah
