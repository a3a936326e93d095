#include "app/autoplay/Walks.h"

#include "platform/navigation/NavigationSystem.h"

#include <cmath>
#include <limits>

namespace app {

namespace {

// The walk ends this near the point when the point lies beside the mesh (on a desk, in a
// locker), and on its floor.
constexpr float kEndsNear = 1.5f;
constexpr float kStoreyGap = 1.2f;

} // namespace

float pathLength(const std::vector<ah::Vec3>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    return length;
}

float walkLength(const ah::NavigationSystem& navigation, ah::Vec3 from, ah::Vec3 to) {
    const std::vector<ah::Vec3> path = navigation.findPath(from, to);
    const bool gets = !path.empty() && std::abs(path.back().y - to.y) < kStoreyGap &&
                      glm::length(ah::Vec2(path.back().x - to.x, path.back().z - to.z)) < kEndsNear;
    return gets ? pathLength(path) : std::numeric_limits<float>::infinity();
}

} // namespace app
