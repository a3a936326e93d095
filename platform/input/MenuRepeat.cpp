/*
 * Rewrites the four navigation buttons in place once a frame, with held_ carrying each one's timer
 * from frame to frame.
 */
#include "platform/input/MenuRepeat.h"

#include "platform/input/InputNames.h"

namespace ah {

void MenuRepeat::apply(InputSource& mapped, float dt) {
    for (std::string_view name :
         {input::kNavigateUp, input::kNavigateDown, input::kNavigateLeft, input::kNavigateRight}) {
        const auto it = mapped.buttons().find(name);
        const SourceButton state = it != mapped.buttons().end() ? it->second : SourceButton{};
        // A press and release between two frames still steps once.
        bool step = state.wentDown;
        if (state.held) {
            auto [entry, first] = held_.try_emplace(std::string(name), 0.0f);
            if (first) {
                step = true;
            } else {
                entry->second += dt;
                if (entry->second >= kFirstDelay) {
                    // Taking off only the interval keeps the leftover time: a count of 0.4 drops
                    // to 0.28, so the next tap is due 0.12 later.
                    entry->second -= kInterval;
                    step = true;
                }
            }
        } else {
            held_.erase(std::string(name));
        }
        if (step) {
            mapped.setButton(name, {false, true, true});
        } else if (it != mapped.buttons().end()) {
            // Between taps the button is cleared, or the menu would still see it held.
            mapped.setButton(name, {});
        }
    }
}

} // namespace ah
