/*
 * Merges what several input sources hold into one picture of a frame, and looks values up in it by
 * name. combine first rebuilds the axes, then runs buttons and keys through the same merge, which
 * compares them with the previous frame to find the edges, so callers must pass the frame that
 * came just before. Names the frame does not hold read as 0 or as a default ButtonState.
 */
#include "platform/input/InputFrame.h"

#include <cmath>
#include <set>

namespace ah {

namespace {

template <class Map, class Value> Value lookup(const Map& map, std::string_view name, Value none) {
    auto it = map.find(name);
    return it == map.end() ? none : it->second;
}

ButtonStates combineButtons(const ButtonStates& previous,
                            const std::vector<const SourceButtons*>& sources) {
    std::set<std::string_view> names;
    // Names from the previous frame count too: a source may already have dropped a button that was
    // held, and its release then shows only in the comparison.
    for (const auto& [name, state] : previous) {
        names.insert(name);
    }
    for (const SourceButtons* source : sources) {
        for (const auto& [name, b] : *source) {
            names.insert(name);
        }
    }
    ButtonStates out;
    for (std::string_view name : names) {
        bool held = false;
        bool wentDown = false;
        bool wentUp = false;
        for (const SourceButtons* source : sources) {
            auto it = source->find(name);
            if (it != source->end()) {
                held = held || it->second.held;
                wentDown = wentDown || it->second.wentDown;
                wentUp = wentUp || it->second.wentUp;
            }
        }
        // Edges are the combined button's: letting go of one source while another holds the
        // button is no release. A press and release inside one frame is a tap: both edges.
        const bool wasHeld = lookup(previous, name, ButtonState{}).held;
        // With wasHeld and held both false, a press and a release give {false, true, true}. With
        // both true, a release and new press between frames give no edge.
        const bool tapped = !wasHeld && !held && wentDown && wentUp;
        const ButtonState state{held, (!wasHeld && held) || tapped, (wasHeld && !held) || tapped};
        if (!state.idle()) {
            out.emplace(std::string(name), state);
        }
    }
    return out;
}

} // namespace

float InputFrame::axis(std::string_view name) const {
    return lookup(axes, name, 0.0f);
}

ButtonState InputFrame::button(std::string_view name) const {
    return lookup(buttons, name, ButtonState{});
}

ButtonState InputFrame::key(std::string_view name) const {
    return lookup(keys, name, ButtonState{});
}

void InputFrame::combine(const InputFrame& previous,
                         std::initializer_list<const InputSource*> sources) {
    axes.clear();
    for (const InputSource* source : sources) {
        for (const auto& [name, value] : source->axes()) {
            // A new entry starts at 0, so -0.8 beats 0.5 and keeps its sign; on equal size the
            // earlier source wins.
            float& v = axes[name];
            if (std::fabs(value) > std::fabs(v)) {
                v = value;
            }
        }
    }
    std::vector<const SourceButtons*> buttonSources;
    std::vector<const SourceButtons*> keySources;
    for (const InputSource* source : sources) {
        buttonSources.push_back(&source->buttons());
        keySources.push_back(&source->keys());
    }
    buttons = combineButtons(previous.buttons, buttonSources);
    keys = combineButtons(previous.keys, keySources);
}

} // namespace ah
