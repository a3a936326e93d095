#pragma once

#include <string>

namespace ah::bench {

// A school building of level size, made in code: two floors of a long corridor with
// classrooms either side, desks, corridor lamps, a door to every room and the enemy.
std::string levelSceneJson();

} // namespace ah::bench
