#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace ah {

using SequenceId = std::uint64_t;
inline constexpr SequenceId kNoSequence = 0;

// What a suspended sequence is waiting for; the scheduler checks it each frame.
struct SequenceWait {
    enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0.0;            // Seconds: game time to wait
    std::function<bool()> condition; // Until: resumes once this returns true
};

// A timed sequence: a coroutine member of a component, started with
// Component::startSequence. It may co_await the waits below.
class Sequence {
public:
    struct promise_type {
        SequenceWait wait;
        std::exception_ptr failure;

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    // Hands the coroutine over to its new owner (the scheduler).
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes at the first frame after `seconds` of game time have passed (never in the same
// frame). Game time stands still while the time scale is 0.
inline detail::WaitAwaiter waitSeconds(double seconds) {
    return {{SequenceWait::Kind::Seconds, seconds, {}}};
}
// Resumes in the next frame.
inline detail::WaitAwaiter nextFrame() {
    return {{SequenceWait::Kind::NextFrame, 0.0, {}}};
}
// Resumes after this frame has been drawn.
inline detail::WaitAwaiter endOfFrame() {
    return {{SequenceWait::Kind::EndOfFrame, 0.0, {}}};
}
// Resumes in the first frame (from the next on) in which `condition` returns true; used for
// work finishing elsewhere, such as a web request.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
    return {{SequenceWait::Kind::Until, 0.0, std::move(condition)}};
}

} // namespace ah
