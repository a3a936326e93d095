#pragma once

#include <string>
#include <vector>

namespace ah {

class Engine;

// What content/config says about scenes: the build list, the scene a run starts in, and the
// names and tags the game looks up one of.
struct SceneConfig {
    std::vector<std::string> buildList;
    std::string firstScene;
    // Pairs of layers (by index) whose bodies pass through each other.
    std::vector<std::pair<int, int>> layersThatDoNotCollide;
};

// Reads content/config/layers.json and content/config/scenes.json into the engine.
// Returns an error text naming the file, or empty on success.
std::string applyContentConfig(Engine& engine, SceneConfig& out);

} // namespace ah
