// Paints the game's procedural surfaces when the game is built, so that it starts without
// painting them: texturebake OUT_DIR writes OUT_DIR/<name>.png for each.
#include "platform/render/ImageFile.h"
#include "platform/render/ProceduralTextures.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: texturebake OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const std::string& name : ah::proceduralTextureNames()) {
        const std::string error =
            ah::savePng(dir / (name + ".png"), *ah::makeProceduralTexture(name));
        if (!error.empty()) {
            std::cerr << "texturebake: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
