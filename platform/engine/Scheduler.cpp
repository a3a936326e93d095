#include "platform/engine/Scheduler.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace ah {

struct Scheduler::Entry {
    SequenceId id;
    Ref<Component> owner;
    const Component* ownerKey;
    Sequence::Handle handle;
    bool finished = false;

    ~Entry() {
        if (handle) {
            handle.destroy();
        }
    }
};

Scheduler::Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}

Scheduler::~Scheduler() = default;

SequenceId Scheduler::start(Component& owner, Sequence sequence) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = &owner;
    entry->ownerKey = &owner;
    entry->handle = sequence.release();
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    resume(ref);
    return ref.id;
}

void Scheduler::resume(Entry& entry) {
    if (entry.finished || !entry.handle || entry.handle.done()) {
        entry.finished = true;
        return;
    }
    entry.handle.promise().wait = {};
    ++resumeDepth_;
    entry.handle.resume();
    --resumeDepth_;
    auto& promise = entry.handle.promise();
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& e) {
            log_.error(std::string("Timed sequence ended by an error: ") + e.what());
        } catch (...) {
            log_.error("Timed sequence ended by an unknown error");
        }
        entry.finished = true;
        return;
    }
    if (entry.handle.done()) {
        entry.finished = true;
        return;
    }
    promise.wait.startFrame = time_.frameCount();
    promise.wait.startGameTime = time_.gameTime();
}

void Scheduler::stop(SequenceId id) {
    for (auto& entry : entries_) {
        if (entry->id == id) {
            entry->finished = true;
        }
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->ownerKey == &owner) {
            entry->finished = true;
        }
    }
}

bool Scheduler::running(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == id && !e->finished; });
}

std::size_t Scheduler::sequenceCount() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

std::size_t Scheduler::invocationCount() const {
    return static_cast<std::size_t>(std::count_if(
        invocations_.begin(), invocations_.end(),
        [](const Invocation& inv) { return !inv.cancelled && inv.owner; }));
}

void Scheduler::invoke(Component& owner, const Operation& operation, double delay,
                       double interval) {
    invocations_.push_back({&owner, &operation, time_.gameTime() + std::max(0.0, delay),
                            interval});
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& operationName) {
    for (auto& inv : invocations_) {
        if (inv.owner.get() == &owner && inv.operation->name == operationName) {
            inv.cancelled = true;
        }
    }
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto& inv : invocations_) {
        if (inv.owner.get() == &owner || !inv.owner) {
            inv.cancelled = true;
        }
    }
}

bool Scheduler::due(const Entry& entry, bool endOfFrame) const {
    if (entry.finished || !entry.owner) {
        return false;
    }
    const SequenceWait& wait = entry.handle.promise().wait;
    if (endOfFrame) {
        return wait.kind == SequenceWait::Kind::EndOfFrame;
    }
    const bool laterFrame = time_.frameCount() > wait.startFrame;
    switch (wait.kind) {
    case SequenceWait::Kind::None:
    case SequenceWait::Kind::NextFrame:
        return laterFrame;
    case SequenceWait::Kind::Seconds:
        return laterFrame && time_.gameTime() - wait.startGameTime >= wait.seconds - 1e-9;
    case SequenceWait::Kind::Until:
        return laterFrame && (!wait.condition || wait.condition());
    case SequenceWait::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void Scheduler::runDue() {
    // Index loops: sequences and invocations may start others while they run.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->owner) {
            entries_[i]->finished = true;
        }
        if (due(*entries_[i], false)) {
            resume(*entries_[i]);
        }
    }
    const double now = time_.gameTime();
    for (std::size_t i = 0; i < invocations_.size(); ++i) {
        if (invocations_[i].cancelled || !invocations_[i].owner) {
            invocations_[i].cancelled = true;
            continue;
        }
        if (invocations_[i].due > now + 1e-9) {
            continue;
        }
        // Copy out first: the call may add invocations and move the vector.
        Component* owner = invocations_[i].owner.get();
        const Operation* op = invocations_[i].operation;
        if (invocations_[i].interval > 0.0) {
            invocations_[i].due += invocations_[i].interval;
        } else {
            invocations_[i].cancelled = true;
        }
        op->call(*owner);
    }
    sweep();
}

void Scheduler::runEndOfFrame() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (due(*entries_[i], true)) {
            resume(*entries_[i]);
        }
    }
    sweep();
}

void Scheduler::sweep() {
    if (resumeDepth_ > 0) {
        return;
    }
    std::erase_if(entries_, [](const auto& e) { return e->finished || !e->owner; });
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
}

} // namespace ah
