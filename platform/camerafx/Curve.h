#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace ah {

// One point of a designer curve: the value at `time` and the slopes on either side of it.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inSlope = 0.0f;
    float outSlope = 0.0f;
};

// A smooth curve through keyframes (cubic Hermite between neighbours), held flat at its first
// and last value outside the keys. Camera bobs and other designer-shaped motions read it.
class Curve {
public:
    Curve() = default;
    // Keys must be in strictly increasing time; `problem` says why a set is refused.
    explicit Curve(std::vector<CurveKey> keys);
    // Through the points, with slopes from the neighbouring points (one-sided at the ends).
    static Curve smoothThrough(const std::vector<Vec2>& points);
    // Empty when the keys make a curve; otherwise what is wrong with them.
    static std::string problem(const std::vector<CurveKey>& keys);

    float evaluate(float time) const;
    bool empty() const { return keys_.empty(); }
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    float length() const { return endTime() - startTime(); }
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

// Scenes write a curve as an array of keys, each [time, value] (smooth slopes worked out
// from the neighbours) or [time, value, inSlope, outSlope].
template <> struct FieldTraits<Curve> { static const FieldCodec& codec(); };

} // namespace ah
