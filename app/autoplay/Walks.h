#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace ah {
class NavigationSystem;
}

namespace app {

float pathLength(const std::vector<ah::Vec3>& path);
// The length of the shortest walk on the navigation mesh between two points; infinity when
// the walk does not get there (another floor unreached, or a place off the mesh).
float walkLength(const ah::NavigationSystem& navigation, ah::Vec3 from, ah::Vec3 to);

} // namespace app
