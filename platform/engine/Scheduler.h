#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ah {

class Component;
class Log;
class Time;
struct Operation;

// Runs timed sequences and timed invocations on the main thread, between frames, on game
// time. Everything it holds belongs to a component and ends with it.
class Scheduler {
public:
    Scheduler(const Time& time, Log& log);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Registers the sequence and runs its first step now.
    SequenceId start(Component& owner, Sequence sequence);
    void stop(SequenceId id);
    void stopAll(const Component& owner);
    bool running(SequenceId id) const;

    // interval <= 0: once.
    void invoke(Component& owner, const Operation& operation, double delay, double interval);
    void cancelInvoke(const Component& owner, const std::string& operationName);
    void cancelAll(const Component& owner);

    // Frame stage "scheduler": resumes due sequences and calls due invocations.
    void runDue();
    // After rendering: resumes sequences waiting for the end of the frame.
    void runEndOfFrame();

    std::size_t sequenceCount() const;
    std::size_t invocationCount() const;

private:
    struct Entry;
    struct Invocation {
        Ref<Component> owner;
        const Operation* operation;
        double due;
        double interval;
        bool cancelled = false;
    };

    void resume(Entry& entry);
    void resumeIfOwned(Entry& entry);
    bool due(const Entry& entry, bool endOfFrame) const;
    void finish(Entry& entry);
    void cancel(Invocation& invocation);
    void sweep();

    const Time& time_;
    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Invocation> invocations_;
    SequenceId nextId_ = 1;
    int resumeDepth_ = 0;
    // Passes over every sequence are skipped when they have nothing to do: a sweep when
    // nothing ended, the end-of-frame pass when nothing waits for it.
    bool needsSweep_ = false;
    bool endOfFrameWaiting_ = false;
};

} // namespace ah
