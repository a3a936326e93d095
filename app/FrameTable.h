#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

namespace app {

// One system of the program in its place in the frame, and why it stands there. The phases it
// takes part in are written in its row in FrameTable.cpp, where the compiler checks them.
struct FrameRow {
    std::type_index system;
    // Only with --autoplay.
    bool autoplayOnly;
    std::string_view why;
};

// Every system the runtime adds, in the order it adds them, which is the order they run in
// within each phase.
const std::vector<FrameRow>& frameTable();

} // namespace app
