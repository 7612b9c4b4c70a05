// Timed sequences, written from top to bottom as coroutines.
//
//     Routine Lamp::blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             co_await seconds(0.2F);
//             co_await flash();  // another routine, to its end
//         }
//     }
//     blinking_ = start(blink(3));
//
// Pass arguments by value and make no lambda a coroutine: the routine outlives its caller. g++ 12 destroys an aggregate
// temporary or a capturing lambda twice when it is written inside a co_await expression: name it first.
#pragma once

#include <coroutine>
#include <utility>

#include "platform/core/ref.h"

namespace crumb {

class RoutineRun;

/// Does nothing until it is started on a component or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

struct Wait {
    float seconds;
    bool realTime;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}
};

/// Game time. Even a wait of 0 lasts until the next frame.
inline Wait seconds(float duration) {
    return {duration, false};
}

/// Goes on while the game is paused.
inline Wait realSeconds(float duration) {
    return {duration, true};
}

inline Wait nextFrame() {
    return seconds(0);
}

class Job;

/// Dropping a handle leaves its routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Job> run) : run_(run) {}

    bool running() const { return static_cast<bool>(run_); }
    /// Its locals are destroyed at once, or, when it stops itself, at its next wait.
    void stop();

private:
    Ref<Job> run_;
};

}  // namespace crumb
