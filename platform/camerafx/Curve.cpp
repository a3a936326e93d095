/*
 * Builds and evaluates cubic curves through keys, and reads them from scene values. The codec
 * collects the keys, has them checked by `problem`, fills in missing slopes with smoothThrough and
 * only then writes the field. The constructor checks nothing, so keys from elsewhere need
 * `problem` first; evaluate relies on their order.
 */
#include "platform/camerafx/Curve.h"

#include <algorithm>
#include <cmath>

namespace ah {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}

std::string Curve::problem(const std::vector<CurveKey>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const CurveKey& k = keys[i];
        if (!std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inSlope) ||
            !std::isfinite(k.outSlope)) {
            return "key " + std::to_string(i) + " holds a number that is not finite";
        }
        // Equal times are refused as well, since evaluate divides by the distance between
        // neighbouring keys.
        if (i > 0 && !(k.time > keys[i - 1].time)) {
            return "key " + std::to_string(i) + " does not come after the key before it";
        }
    }
    return {};
}

Curve Curve::smoothThrough(const std::vector<Vec2>& points) {
    std::vector<CurveKey> keys;
    keys.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // At either end the point stands in for its missing neighbour. Through (0, 0), (0.5, 1),
        // (1, 0) the first slope is 1 / 0.5 = 2 and the middle one 0 / 1 = 0. A single point has
        // span 0 and gets slope 0.
        const Vec2 before = points[i == 0 ? i : i - 1];
        const Vec2 after = points[i + 1 < points.size() ? i + 1 : i];
        const float span = after.x - before.x;
        const float slope = span > 0.0f ? (after.y - before.y) / span : 0.0f;
        keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return Curve(std::move(keys));
}

float Curve::evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Written as a negation so that a NaN time also ends here and never reaches the search.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The time now lies strictly between the first and last key, so the search finds a key that
    // has another before it, and both dereferences are valid.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor span. From (0, 0)
    // with outSlope 2 to (0.5, 1) with inSlope 0, time 0.25 gives s = 0.5 and 0.125 * 0.5 * 2 +
    // 0.5 * 1 = 0.625.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * span * a.outSlope +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * span * b.inSlope;
}

namespace {

class CurveCodec final : public FieldCodec {
public:
    std::string expected() const override {
        return "array of keys, each [time, value] or [time, value, inSlope, outSlope]";
    }
    // `field` must point to a Curve. Each failure returns before the assignment at the end, so the
    // curve keeps its former value.
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        if (!v.isArray() || v.size() == 0) {
            ctx.fail("expected " + expected() + ", got " +
                     (v.isArray() ? "an empty array" : v.kind()));
            return;
        }
        std::vector<CurveKey> keys(v.size());
        std::vector<bool> smooth(v.size(), false);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const SceneValue key = v.at(i);
            const std::size_t n = key.isArray() ? key.size() : 0;
            if (n != 2 && n != 4) {
                ctx.fail("key " + std::to_string(i) +
                         ": expected [time, value] or [time, value, "
                         "inSlope, outSlope]");
                return;
            }
            float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            for (std::size_t j = 0; j < n; ++j) {
                const SceneValue e = key.at(j);
                if (!e.isNumber()) {
                    ctx.fail("key " + std::to_string(i) + ": expected numbers, got " + e.kind());
                    return;
                }
                numbers[j] = static_cast<float>(e.asNumber());
            }
            keys[i] = {numbers[0], numbers[1], numbers[2], numbers[3]};
            smooth[i] = n == 2;
        }
        const std::string why = Curve::problem(keys);
        if (!why.empty()) {
            ctx.fail(why);
            return;
        }
        // Keys written as plain points get the slopes a smooth curve through them would have.
        std::vector<Vec2> points;
        for (const CurveKey& k : keys) {
            points.emplace_back(k.time, k.value);
        }
        // Runs through all keys, including those with slopes of their own, so a plain point next
        // to such a key still takes it as a neighbour.
        const Curve through = Curve::smoothThrough(points);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (smooth[i]) {
                keys[i] = through.keys()[i];
            }
        }
        *static_cast<Curve*>(field) = Curve(std::move(keys));
    }
};

} // namespace

const FieldCodec& FieldTraits<Curve>::codec() {
    static const CurveCodec instance;
    return instance;
}

} // namespace ah
