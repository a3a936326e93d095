#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace ah {
class NavigationSystem;
}

namespace app {

float pathLength(const std::vector<ah::Vec3>& path);
// The path ends at the point, or beside it on its floor when the point lies off the mesh (on a
// desk, in a locker).
bool reaches(const std::vector<ah::Vec3>& path, ah::Vec3 to);
// The way between the mesh beside two points: a thing on a desk is reached from the floor in
// front of the desk, not from the far side of the wall behind it.
std::vector<ah::Vec3> findPathBeside(const ah::NavigationSystem& navigation, ah::Vec3 from,
                                     ah::Vec3 to);
// The length of the shortest walk on the navigation mesh between two points; infinity when
// the walk does not get there (another floor unreached, or a place off the mesh).
float walkLength(const ah::NavigationSystem& navigation, ah::Vec3 from, ah::Vec3 to);

} // namespace app
