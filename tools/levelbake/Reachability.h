#pragma once

#include "tools/levelbake/FloorPlan.h"

#include <string>

namespace levelbake {

// Refuses a plan that cannot be won. Walking from the player start over floor cells, through
// doors and up and down stairs, the key must be reached without passing a locked door, and
// then, with the locks open, every page; the enemy, which passes every door, must reach each
// point of its patrol from its start. Pages, the key and food stand on desks, so each needs a
// free cell beside it. Returns false with an error naming the storey and cell.
bool checkReachability(const FloorPlan& plan, std::string& error);

} // namespace levelbake
