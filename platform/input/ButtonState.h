#pragma once

namespace ah {

// A button or key as the game sees it in one frame.
struct ButtonState {
    bool held = false;
    bool down = false; // went down in this frame
    bool up = false;   // went up in this frame
    bool idle() const { return !held && !down && !up; }
    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

// A button as one input source reports it: held now, and whether it went down or up since
// the source's marks were last taken (both, for a tap shorter than a frame).
struct SourceButton {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    void press() {
        wentDown = wentDown || !held;
        held = true;
    }
    void release() {
        wentUp = wentUp || held;
        held = false;
    }
};

} // namespace ah
