// Bakes a floor plan (content/levels/<n>.txt) into the scene file the engine loads.
#include "app/Components.h"
#include "platform/engine/ComponentRegistry.h"
#include "tools/levelbake/ComponentCheck.h"
#include "tools/levelbake/FloorPlan.h"
#include "tools/levelbake/LevelBuilder.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: levelbake PLAN.txt OUT.json\n";
        // Wrong usage exits with 2, a failed bake with 1, so a build script can tell them apart.
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "levelbake: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    levelbake::FloorPlan plan;
    std::string error;
    if (!levelbake::parseFloorPlan(text.str(), argv[1], plan, error)) {
        std::cerr << "levelbake: " << error << "\n";
        return 1;
    }
    nlohmann::json scene;
    if (!levelbake::buildLevelScene(plan, scene, error)) {
        std::cerr << "levelbake: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    ah::ComponentRegistry registry;
    app::registerComponents(registry);
    // An empty string means the scene passed. The check runs before the output is opened, because
    // opening truncates the file: a rejected plan leaves the previous scene as it was.
    error = levelbake::checkComponents(scene, registry);
    if (!error.empty()) {
        std::cerr << "levelbake: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    // Written compact: the engine reads it at every load of the level.
    out << scene.dump() << "\n";
    // A stream that could not be opened ignores the write and stays failed, so this one test also
    // catches a path that cannot be created.
    if (!out) {
        std::cerr << "levelbake: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
