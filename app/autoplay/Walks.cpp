/*
 * Measures walks over the navigation mesh, moving both ends to nearby mesh points for the search
 * but judging arrival against the point first asked for.
 */
#include "app/autoplay/Walks.h"

#include "app/autoplay/Ground.h"
#include "platform/navigation/NavigationSystem.h"

#include <cmath>
#include <limits>

namespace app {

namespace {

constexpr float kEndsNear = 1.5f;
constexpr ah::Vec3 kBeside{0.5f, 1.0f, 0.5f};

} // namespace

// A path of one point or none gives 0, so a zero length does not prove there is a way; reaches()
// tells that.
float pathLength(const std::vector<ah::Vec3>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    return length;
}

bool reaches(const std::vector<ah::Vec3>& path, ah::Vec3 to) {
    return !path.empty() && sameFloor(path.back(), to) &&
           glm::length(ah::Vec2(path.back().x - to.x, path.back().z - to.z)) < kEndsNear;
}

std::vector<ah::Vec3> findPathBeside(const ah::NavigationSystem& navigation, ah::Vec3 from,
                                     ah::Vec3 to) {
    // With no mesh point in range, the point goes into the search unchanged.
    auto beside = [&](ah::Vec3 p) { return navigation.nearestPoint(p, kBeside).value_or(p); };
    return navigation.findPath(beside(from), beside(to));
}

float walkLength(const ah::NavigationSystem& navigation, ah::Vec3 from, ah::Vec3 to) {
    const std::vector<ah::Vec3> path = findPathBeside(navigation, from, to);
    return reaches(path, to) ? pathLength(path) : std::numeric_limits<float>::infinity();
}

} // namespace app
