#pragma once

#include "platform/engine/Math.h"

#include <initializer_list>
#include <vector>

namespace ah {

// Paints anti-aliased coverage on a square grid from signed distances, for the interface's
// procedural sprites. Coordinates run 0 to 1 across the grid with y up.
class SpritePainter {
public:
    enum class Mode {
        Add, // coverage rises to the shape's
        Cut, // the shape is removed
        Set  // inside the shape coverage becomes `alpha`
    };

    explicit SpritePainter(int size);
    int size() const { return size_; }
    // Coverage 0 to 1 of pixel (x, y), y counted from the bottom.
    float at(int x, int y) const { return coverage_[static_cast<std::size_t>(y) * size_ + x]; }

    void circle(Vec2 centre, float radius, Mode mode = Mode::Add, float alpha = 1.0f);
    void ring(Vec2 centre, float radius, float width, Mode mode = Mode::Add, float alpha = 1.0f);
    void box(Vec2 min, Vec2 max, float cornerRadius, Mode mode = Mode::Add, float alpha = 1.0f);
    // A line with round ends.
    void segment(Vec2 a, Vec2 b, float width, Mode mode = Mode::Add, float alpha = 1.0f);
    // Joined segments with round joints.
    void polyline(std::initializer_list<Vec2> points, float width, Mode mode = Mode::Add,
                  float alpha = 1.0f);
    // A simple polygon, either winding.
    void polygon(std::initializer_list<Vec2> points, Mode mode = Mode::Add, float alpha = 1.0f);
    // The almond where two circles overlap: an eye's outline.
    void lens(Vec2 centre, float halfWidth, float halfHeight, Mode mode = Mode::Add,
              float alpha = 1.0f);

private:
    template <class Distance> void paint(Distance distance, Mode mode, float alpha);

    int size_;
    std::vector<float> coverage_;
};

} // namespace ah
