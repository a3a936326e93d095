#pragma once

// Private to platform/physics: the trigger meetings in progress and the events still to be
// told, so that every listener hears an enter before the matching leave, and exactly once.
#include "platform/engine/Ref.h"
#include "platform/physics/BodyTouchListener.h"
#include "platform/physics/PhysicsScene.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace ah {

class CharacterBody;
class Collider;
class SceneObject;

class PhysicsEvents {
public:
    // The meetings as the last step found them; what changed becomes events.
    void update(const std::vector<OverlapPair>& now);
    // A collider left the world: each meeting it was in ends with a leave.
    void colliderGone(std::uint64_t id);
    void queueTouch(CharacterBody& body, Collider& other, const BodyTouch& touch);
    // Tells the queued trigger events. A handler may cause more (by hiding an object); they
    // are told by the same call, in order.
    void deliverTriggers();
    void deliverTouches();
    // Forgets everything without telling anyone (a scene is being unloaded).
    void clear();

private:
    struct Meeting {
        std::uint64_t idA;
        std::uint64_t idB;
        Ref<Collider> a;
        Ref<Collider> b;
        bool announced; // its enter has been told
    };
    struct Event {
        bool enter;
        std::uint64_t idA;
        std::uint64_t idB;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    struct PendingTouch {
        Ref<CharacterBody> body;
        Ref<Collider> other;
        BodyTouch touch;
    };

    Meeting* find(std::uint64_t idA, std::uint64_t idB);
    static void tell(SceneObject& object, Collider& other, bool enter);

    std::vector<Meeting> meetings_; // sorted by (idA, idB)
    std::deque<Event> queue_;
    std::vector<PendingTouch> touches_;
    bool delivering_ = false;
};

} // namespace ah
