/*
 * Keeps coroutines and delayed calls in two lists and runs those that have come due. start runs a
 * sequence up to its first wait; resume copies that wait into the entry, and due tests it in later
 * passes. Ending a sequence or a call only sets a flag, because a loop or a running coroutine may
 * still be using it. sweep removes what is flagged at the end of a pass, once no coroutine is on
 * the stack.
 */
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
    // Only compared by address, never dereferenced, so stopAll can match entries without asking
    // the owner reference.
    const Component* ownerKey;
    Sequence::Handle handle;
    bool finished = false;
    // The wait, copied out of the coroutine frame when it suspends: the frame's check then
    // reads only this entry, not every coroutine frame.
    SequenceWait::Kind kind = SequenceWait::Kind::None;
    std::int64_t startFrame = 0;
    double wakeTime = 0.0; // Seconds: the game time at which it is due

    // The entry is the sole owner of the coroutine after release(); destroying the handle also
    // destroys the locals of a sequence stopped halfway.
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
    // The entry lives on the heap, so this reference holds even if the first step starts other
    // sequences and entries_ reallocates.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    resume(ref);
    return ref.id;
}

void Scheduler::resume(Entry& entry) {
    if (entry.finished || !entry.handle || entry.handle.done()) {
        finish(entry);
        return;
    }
    // Clears the previous wait, so a suspension that sets none counts as None and is due in the
    // next frame.
    entry.handle.promise().wait = {};
    // While this is above zero, sweep does nothing: destroying a coroutine that is still running
    // would be undefined behaviour.
    ++resumeDepth_;
    entry.handle.resume();
    --resumeDepth_;
    auto& promise = entry.handle.promise();
    // The promise stored the exception instead of letting it out of resume(). Rethrowing it here
    // gives access to its message, and only this sequence ends.
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& e) {
            log_.error(std::string("Timed sequence ended by an error: ") + e.what());
        } catch (...) {
            log_.error("Timed sequence ended by an unknown error");
        }
        finish(entry);
        return;
    }
    if (entry.handle.done()) {
        finish(entry);
        return;
    }
    entry.kind = promise.wait.kind;
    entry.startFrame = time_.frameCount();
    // The small allowance absorbs rounding in the summed time. Ten steps of 0.1 add up to
    // 0.9999999999999999, which would miss a wait of 1.0 by a frame but passes 0.999999999.
    entry.wakeTime = time_.gameTime() + promise.wait.seconds - 1e-9;
    if (entry.kind == SequenceWait::Kind::EndOfFrame) {
        endOfFrameWaiting_ = true;
    }
}

// The owner is checked only once a sequence is due: an owner's end stops its sequences
// (stopAll), so this catches only an owner that went some other way.
void Scheduler::resumeIfOwned(Entry& entry) {
    if (entry.owner) {
        resume(entry);
    } else {
        finish(entry);
    }
}

void Scheduler::finish(Entry& entry) {
    // The coroutine stays alive until sweep, so a sequence may stop itself: its current step runs
    // on to the next suspension, and due then refuses it.
    entry.finished = true;
    needsSweep_ = true;
}

void Scheduler::cancel(Invocation& invocation) {
    invocation.cancelled = true;
    needsSweep_ = true;
}

// Ids start at 1, so kNoSequence matches nothing, and the id of an ended sequence is ignored.
void Scheduler::stop(SequenceId id) {
    for (auto& entry : entries_) {
        if (entry->id == id) {
            finish(*entry);
        }
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& entry : entries_) {
        if (entry->ownerKey == &owner) {
            finish(*entry);
        }
    }
}

bool Scheduler::running(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == id && !e->finished; });
}

std::size_t Scheduler::sequenceCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->finished; }));
}

std::size_t Scheduler::invocationCount() const {
    return static_cast<std::size_t>(
        std::count_if(invocations_.begin(), invocations_.end(),
                      [](const Invocation& inv) { return !inv.cancelled && inv.owner; }));
}

void Scheduler::invoke(Component& owner, const Operation& operation, double delay,
                       double interval) {
    // Only the operation's address is kept, so it must outlive the invocation. A negative delay
    // counts as 0.
    invocations_.push_back({&owner, &operation, time_.gameTime() + std::max(0.0, delay), interval});
}

void Scheduler::cancelInvoke(const Component& owner, const std::string& operationName) {
    for (auto& inv : invocations_) {
        if (inv.owner.get() == &owner && inv.operation->name == operationName) {
            cancel(inv);
        }
    }
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto& inv : invocations_) {
        // Invocations whose owner is already gone are cleared along the way, whichever owner was
        // asked for.
        if (inv.owner.get() == &owner || !inv.owner) {
            cancel(inv);
        }
    }
}

bool Scheduler::due(const Entry& entry, bool endOfFrame) const {
    if (entry.finished) {
        return false;
    }
    // Comes before the frame test, so a sequence that began its wait in this frame can still
    // resume at the end of it.
    if (endOfFrame) {
        return entry.kind == SequenceWait::Kind::EndOfFrame;
    }
    // A sequence suspended in this frame waits for a later one even if its time is up, so
    // waitSeconds(0) acts like nextFrame.
    if (time_.frameCount() <= entry.startFrame) {
        return false;
    }
    switch (entry.kind) {
    case SequenceWait::Kind::None:
    case SequenceWait::Kind::NextFrame:
        return true;
    case SequenceWait::Kind::Seconds:
        return time_.gameTime() >= entry.wakeTime;
    case SequenceWait::Kind::Until: {
        // The condition stays in the coroutine frame, so this is the one wait that reads it. An
        // empty condition counts as met.
        const SequenceWait& wait = entry.handle.promise().wait;
        return !wait.condition || wait.condition();
    }
    case SequenceWait::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void Scheduler::runDue() {
    // Index loops: sequences and invocations may start others while they run.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (due(*entries_[i], false)) {
            resumeIfOwned(*entries_[i]);
        }
    }
    const double now = time_.gameTime();
    for (std::size_t i = 0; i < invocations_.size(); ++i) {
        if (invocations_[i].cancelled || !invocations_[i].owner) {
            cancel(invocations_[i]);
            continue;
        }
        if (invocations_[i].due > now + 1e-9) {
            continue;
        }
        // Copy out first: the call may add invocations and move the vector.
        Component* owner = invocations_[i].owner.get();
        const Operation* op = invocations_[i].operation;
        // The next time is counted from the planned one, not from now, so late frames cause no
        // drift: due at 1.0 with interval 0.5 and called at 1.3, it is next due at 1.5, not 1.8. A
        // pass calls each invocation at most once, so missed intervals are made up one per pass.
        // Updating before the call also lets the operation cancel its own repetition.
        if (invocations_[i].interval > 0.0) {
            invocations_[i].due += invocations_[i].interval;
        } else {
            cancel(invocations_[i]);
        }
        op->call(*owner);
    }
    sweep();
}

void Scheduler::runEndOfFrame() {
    if (!endOfFrameWaiting_) {
        return;
    }
    // Cleared before the loop; clearing it afterwards would lose the requests made by sequences
    // resumed in it.
    endOfFrameWaiting_ = false; // set again by any sequence that waits for the next one
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (due(*entries_[i], true)) {
            resumeIfOwned(*entries_[i]);
        }
    }
    sweep();
}

void Scheduler::sweep() {
    // needsSweep_ stays set when a running coroutine prevents the sweep, so a later pass does the
    // work.
    if (resumeDepth_ > 0 || !needsSweep_) {
        return;
    }
    needsSweep_ = false;
    std::erase_if(entries_, [](const auto& e) { return e->finished || !e->owner; });
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
}

} // namespace ah
