#pragma once

#include "tools/soundgen/Dsp.h"

#include <string>
#include <vector>

namespace soundgen {

struct Sound {
    std::string name; // the clip name the scenes use; the file is <name>.wav
    Signal (*make)();
    bool loops; // made to repeat without a seam
};

// Every sound of the game, in the order they are written.
const std::vector<Sound>& gameSounds();

} // namespace soundgen
