#pragma once

#include <string>

namespace ah::test {

// A room for the player: a floor, the player from its template facing north (-z) at the
// origin, and an interface with every widget the player drives. `extra` adds objects
// (JSON objects, comma separated); `canvas` false leaves the interface out.
std::string playerRoom(const std::string& extra = "", bool canvas = true);

// The player built by hand, without its template: the body, the audio source, the controller
// and the camera whose only child is the hold point. One JSON object.
std::string barePlayer();

} // namespace ah::test
