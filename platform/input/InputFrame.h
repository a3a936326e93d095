#pragma once

#include "platform/input/ButtonState.h"
#include "platform/input/InputSource.h"
#include "platform/input/Pointer.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ah {

using ButtonStates = std::map<std::string, ButtonState, std::less<>>;

// Everything the game reads from input in one frame: the virtual axes, buttons and keys,
// the pointers, the touch controls' axes, and the frame's time. A recording is a list of
// these, so replaying one gives the game exactly the frames it saw.
struct InputFrame {
    float frameTime = 0.0f;
    AxisValues axes;      // only the ones that are not 0
    ButtonStates buttons; // only the ones that are held or changed
    ButtonStates keys;
    std::vector<Pointer> pointers;
    AxisValues touchAxes;

    float axis(std::string_view name) const;
    ButtonState button(std::string_view name) const;
    ButtonState key(std::string_view name) const;

    // Sets the virtual axes, buttons and keys from the sources. An axis takes the value of
    // largest size among them; a button is held while any source holds it, goes down
    // when the first source presses it and up when the last lets go (both in one frame for a
    // tap shorter than a frame).
    void combine(const InputFrame& previous, std::initializer_list<const InputSource*> sources);

    friend bool operator==(const InputFrame&, const InputFrame&) = default;
};

} // namespace ah
