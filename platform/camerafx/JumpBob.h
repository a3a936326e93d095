#pragma once

namespace ah {

// The camera's dip on landing: its offset goes from 0 down to `bobAmount` over `bobDuration`
// and back to 0 over the same time, advanced by the owner at every physics step.
class JumpBob {
public:
    float bobAmount = 0.1f;
    float bobDuration = 0.15f;

    template <class Builder> static void describe(Builder& b) {
        b.field("bobAmount", &JumpBob::bobAmount).field("bobDuration", &JumpBob::bobDuration);
    }

    // Starts a dip. A landing during a dip carries on from the current offset downwards.
    void start();
    // One physics step of `dt` seconds.
    void step(float dt);
    // How far the camera is lowered now (0 at rest).
    float offset() const;
    bool dipping() const { return phase_ != Phase::Idle; }

private:
    enum class Phase { Idle, Down, Up };
    Phase phase_ = Phase::Idle;
    float elapsed_ = 0.0f;
};

} // namespace ah
