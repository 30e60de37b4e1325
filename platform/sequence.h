// Timed sequences (C++20 coroutines) and delayed calls. Both belong to the
// component that starts them and end, never resumed, when its object is
// destroyed or deactivated. Waits count scaled time: time scale 0 freezes them.
//
//   Sequence LevelManager::buttonsActive() { co_await wait(5.5); ...; }
//   startSequence(buttonsActive());
#pragma once

#include "platform/coroutine.h"
#include <exception>
#include <utility>

namespace mm {

enum class Resume {
    Now,
    AfterTime,
    NextFrame,
    EndOfFrame
};

class Sequence {
public:
    struct promise_type {
        Resume resume = Resume::Now;
        double until = 0;  // scaled time to wake at, for AfterTime
        long frame = 0;    // frame the wait began, for NextFrame
        Sequence get_return_object() { return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    Resume kind;
    double seconds;
    bool await_ready() const noexcept { return kind == Resume::AfterTime && seconds <= 0; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled time.
inline WaitAwaiter wait(double seconds) { return {Resume::AfterTime, seconds}; }
// Waits until the next frame's timed-sequence pass.
inline WaitAwaiter nextFrame() { return {Resume::NextFrame, 0}; }
// Waits until the end of this frame (after tweens and physics).
inline WaitAwaiter endOfFrame() { return {Resume::EndOfFrame, 0}; }

}  // namespace mm
