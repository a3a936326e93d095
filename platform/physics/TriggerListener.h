#pragma once

namespace ah {

class Collider;

// Implemented by a component that wants to hear about trigger volumes. Both objects of a
// meeting are told, each with the other's collider, after the physics step.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerLeave(Collider& /*other*/) {}
};

} // namespace ah
