// Bakes the navigation mesh of each baked level at build time and writes it beside the
// level's scene (<level>.navmesh), so that loading a level reads its mesh instead of baking
// it. The level is loaded in the headless game exactly as a player's run loads it, so the
// mesh is made from the same geometry and settings that the game checks it against.
#include "app/Runtime.h"
#include "platform/navigation/NavigationSystem.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: navbake CONTENT_DIR LEVELS_DIR SOUNDS_DIR LEVEL...\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path data =
        fs::temp_directory_path() / ("afterhours-navbake-" + std::to_string(getpid()));
    int status = 0;
    for (int i = 4; i < argc && status == 0; ++i) {
        app::Options options;
        options.contentDir = argv[1];
        options.levelsDir = argv[2];
        options.soundsDir = argv[3];
        options.headless = true;
        options.scene = argv[i];
        options.dataDir = data;
        // A closed loopback port: nothing of the bake leaves the machine.
        options.adSwitchUrl = "http://127.0.0.1:9/ads.txt";
        app::Runtime game(options);
        game.engine().log().setEcho(false);
        std::string error = game.start();
        auto& navigation = game.engine().system<ah::NavigationSystem>();
        if (error.empty() && !navigation.hasNavMesh()) {
            error = "the level has no navigation mesh";
        }
        if (error.empty()) {
            error = navigation.writePrepared();
        }
        if (!error.empty()) {
            std::cerr << "navbake: level " << argv[i] << ": " << error << "\n";
            status = 1;
        }
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);
    return status;
}
