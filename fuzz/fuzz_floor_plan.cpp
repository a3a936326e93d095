// The floor-plan parser and the level baker on arbitrary text.
#include "fuzz/FuzzFiles.h"
#include "tools/levelbake/FloorPlan.h"
#include "tools/levelbake/LevelBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    levelbake::FloorPlan plan;
    std::string error;
    if (!levelbake::parseFloorPlan(std::string(ah::fuzz::bytesOf(data, size)), "fuzz", plan,
                                   error)) {
        return 0;
    }
    nlohmann::json scene;
    levelbake::buildLevelScene(plan, scene, error);
    return 0;
}
