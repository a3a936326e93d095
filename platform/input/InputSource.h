#pragma once

#include "platform/input/ButtonState.h"

#include <map>
#include <string>
#include <string_view>

namespace ah {

using AxisValues = std::map<std::string, float, std::less<>>;
using SourceButtons = std::map<std::string, SourceButton, std::less<>>;

// Forgets the went-down and went-up marks and drops buttons no longer held.
void forgetEdges(SourceButtons& buttons);

// One producer of virtual axes, buttons and keys: the devices, the on-screen controls or a
// script. Values hold until changed; presses and releases are seen in the next frame the
// input system takes from its sources, even when both fall between two frames.
class InputSource {
public:
    void setAxis(std::string_view name, float value);
    void press(std::string_view button) { buttons_[std::string(button)].press(); }
    void release(std::string_view button);
    // Down and up again within the coming frame.
    void tap(std::string_view button);
    void pressKey(std::string_view key) { keys_[std::string(key)].press(); }
    void releaseKey(std::string_view key);
    void tapKey(std::string_view key);
    // The key is gone from this source, presses and releases alike.
    void forgetKey(std::string_view key);
    // Sets a button or key with its marks as another layer worked them out (the devices).
    void setButton(std::string_view button, SourceButton state) {
        buttons_[std::string(button)] = state;
    }
    void setKey(std::string_view key, SourceButton state) { keys_[std::string(key)] = state; }
    // Lets go of everything: axes to 0, held buttons and keys released.
    void releaseAll();

    float axis(std::string_view name) const;
    const AxisValues& axes() const { return axes_; }
    const SourceButtons& buttons() const { return buttons_; }
    const SourceButtons& keys() const { return keys_; }

    // Called once a frame has taken this source's presses and releases.
    void consumeEdges();
    void clear();

private:
    AxisValues axes_;
    SourceButtons buttons_;
    SourceButtons keys_;
};

} // namespace ah
