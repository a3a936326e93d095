/*
 * Gives components short ways to their object and the engine's services, and passes sequences and
 * timed invocations on to the scheduler with the component as their owner. Apart from setEnabled,
 * these methods need object_ to be set, as they reach the engine through it.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace ah {

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}
Time& Component::time() const {
    return engine().time();
}
Log& Component::log() const {
    return engine().log();
}
Random& Component::random() const {
    return engine().random();
}
SceneManager& Component::scenes() const {
    return engine().scenes();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Without an object only the flag is stored; with one, the object is told at once of the
    // change.
    if (object_ != nullptr) {
        object_->refreshComponent(*this);
    }
}

SequenceId Component::startSequence(Sequence sequence) {
    if (!enabled_ || !object_->activeInHierarchy()) {
        // As in the frame: an inactive component runs nothing.
        log().error("A timed sequence was started on an inactive component of " + object_->path());
        return kNoSequence;
    }
    // The sequence is moved into the scheduler; the returned id is what stopSequence takes.
    return engine().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequence(SequenceId id) {
    engine().scheduler().stop(id);
}

void Component::stopAllSequences() {
    engine().scheduler().stopAll(*this);
}

namespace {
// An unregistered type counts as having no operations, so invoking on it logs an error and returns
// false.
const Operation* findOperation(const Component& c, std::string_view name) {
    return c.type() != nullptr ? c.type()->findOperation(name) : nullptr;
}
} // namespace

bool Component::invoke(std::string_view operation, float delaySeconds) {
    // An interval of 0 stands for a single invocation.
    return invokeRepeating(operation, delaySeconds, 0.0f);
}

bool Component::invokeRepeating(std::string_view operation, float delaySeconds,
                                float intervalSeconds) {
    const Operation* op = findOperation(*this, operation);
    if (op == nullptr) {
        log().error("No operation '" + std::string(operation) + "' to invoke on " +
                    object_->path());
        return false;
    }
    engine().scheduler().invoke(*this, *op, delaySeconds, intervalSeconds);
    return true;
}

void Component::cancelInvoke(std::string_view operation) {
    if (operation.empty()) {
        engine().scheduler().cancelAll(*this);
    } else {
        engine().scheduler().cancelInvoke(*this, std::string(operation));
    }
}

} // namespace ah
