/*
 * Turns the overlaps found by a step into enter and leave events and tells them to listeners on
 * both objects, and passes on the touches of character bodies. update merges the new pairs with
 * the meetings it holds and queues what changed, colliderGone queues leaves for a removed
 * collider, and deliverTriggers empties the queue. Whether an enter was told is kept in the
 * meeting, not in the event, so a leave is queued only after its enter went out. Meetings and
 * incoming pairs must be sorted by (idA, idB), since both the merge and the binary search rely on
 * it.
 */
#include "platform/physics/PhysicsEvents.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriggerListener.h"

#include <algorithm>

namespace ah {

namespace {
// The second ids decide only when the first ones tie: (2, 9) comes before (3, 1). This must stay
// the same order as operator< of OverlapPair.
bool before(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}
} // namespace

void PhysicsEvents::update(const std::vector<OverlapPair>& now) {
    std::vector<Meeting> next;
    std::vector<Event> leaves;
    std::vector<Event> enters;
    // A merge of two sorted lists: with meetings (1,2), (1,5) and new pairs (1,5), (3,4), it ends
    // (1,2), keeps (1,5) and starts (3,4).
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < meetings_.size() || j < now.size()) {
        const bool oldLeft = i < meetings_.size();
        const bool newLeft = j < now.size();
        if (oldLeft &&
            (!newLeft || before(meetings_[i].idA, meetings_[i].idB, now[j].idA, now[j].idB))) {
            const Meeting& m = meetings_[i++];
            // If the enter is still queued, no leave is needed: deliverTriggers will no longer
            // find the meeting and drops the enter.
            if (m.announced) {
                leaves.push_back({false, m.idA, m.idB, m.a, m.b});
            }
        } else if (newLeft && (!oldLeft || before(now[j].idA, now[j].idB, meetings_[i].idA,
                                                  meetings_[i].idB))) {
            const OverlapPair& p = now[j++];
            next.push_back({p.idA, p.idB, p.a, p.b, false});
            enters.push_back({true, p.idA, p.idB, p.a, p.b});
        } else {
            // The old meeting is carried over rather than rebuilt from the pair, because its
            // announced flag must survive.
            next.push_back(meetings_[i++]);
            ++j;
        }
    }
    meetings_ = std::move(next);
    // Leaving one volume is told before entering the next.
    queue_.insert(queue_.end(), leaves.begin(), leaves.end());
    queue_.insert(queue_.end(), enters.begin(), enters.end());
}

void PhysicsEvents::colliderGone(std::uint64_t id) {
    for (auto it = meetings_.begin(); it != meetings_.end();) {
        if (it->idA != id && it->idB != id) {
            ++it;
            continue;
        }
        if (it->announced) {
            queue_.push_back({false, it->idA, it->idB, it->a, it->b});
        }
        it = meetings_.erase(it);
    }
}

PhysicsEvents::Meeting* PhysicsEvents::find(std::uint64_t idA, std::uint64_t idB) {
    auto it =
        std::lower_bound(meetings_.begin(), meetings_.end(), std::make_pair(idA, idB),
                         [](const Meeting& m, const std::pair<std::uint64_t, std::uint64_t>& k) {
                             return before(m.idA, m.idB, k.first, k.second);
                         });
    return it != meetings_.end() && it->idA == idA && it->idB == idB ? &*it : nullptr;
}

void PhysicsEvents::tell(SceneObject& object, Collider& other, bool enter) {
    // Index loop: a handler may add components to the object.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (auto* listener = dynamic_cast<TriggerListener*>(component)) {
            if (enter) {
                listener->onTriggerEnter(other);
            } else {
                listener->onTriggerLeave(other);
            }
        }
    }
}

void PhysicsEvents::deliverTriggers() {
    // A handler that gets back here returns at once; the loop already running tells whatever was
    // queued meanwhile.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    while (!queue_.empty()) {
        const Event event = queue_.front();
        queue_.pop_front();
        if (event.enter) {
            // A meeting that ended before its enter was told is never told at all.
            Meeting* meeting = find(event.idA, event.idB);
            // A pair that ended and began again before delivery has two enters queued; the first
            // marks the new meeting and the second is dropped here.
            if (meeting == nullptr || meeting->announced) {
                continue;
            }
            // Marked before the handlers run, so that a handler that removes one of the colliders
            // makes colliderGone queue the leave. The pointer is not used after that, as handlers
            // may change meetings_.
            meeting->announced = true;
        }
        Collider* a = event.a.get();
        Collider* b = event.b.get();
        if (a == nullptr || b == nullptr) {
            continue;
        }
        tell(a->object(), *b, event.enter);
        tell(b->object(), *a, event.enter);
    }
    delivering_ = false;
}

void PhysicsEvents::queueTouch(CharacterBody& body, Collider& other, const BodyTouch& touch) {
    touches_.push_back({&body, &other, touch});
}

void PhysicsEvents::deliverTouches() {
    // The list is taken out first, so a touch queued by a handler waits for the next call and
    // cannot disturb this loop.
    const std::vector<PendingTouch> pending = std::exchange(touches_, {});
    for (const PendingTouch& p : pending) {
        CharacterBody* body = p.body.get();
        Collider* other = p.other.get();
        if (body == nullptr || other == nullptr) {
            continue;
        }
        BodyTouch touch = p.touch;
        touch.collider = other;
        const auto& components = body->object().components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (!component->isActiveAndEnabled()) {
                continue;
            }
            if (auto* listener = dynamic_cast<BodyTouchListener*>(component)) {
                listener->onBodyTouch(touch);
            }
        }
    }
}

void PhysicsEvents::clear() {
    meetings_.clear();
    queue_.clear();
    touches_.clear();
}

} // namespace ah
