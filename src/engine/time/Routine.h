// A coroutine that a component owns: `Routine Blink() { ...; co_await Seconds(1); ... }`, run by StartRoutine.
// Take its arguments by value, and make it a member function: a lambda's captures do not outlive the first wait.
//
// What it can await, each polled once a frame in the routines phase (nothing else ever resumes it):
//   NextFrame()              the next frame
//   Seconds(s)               seconds of the engine's scaled clock; UnscaledSeconds(s) of the real one
//   SecondsOn(s, step)       seconds of a clock of the caller's: `step` gives the length of this frame on it
//   Until(condition)         until the condition holds; it is asked again later in the same phase as well, so that a
//                            condition that another routine makes true is seen in the same frame
//   Child(routine)           another routine of the same component, started at once and awaited to its end
// A wait on time lasts at least until the next frame; a child that ends without waiting lets its parent go on at once.
// A routine ends silently, in mid-wait too, when its object is deactivated or destroyed, when its component stops its
// routines, or when its parent routine ends; its children end with it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/time/Clock.h"

// The length of the current frame on some clock, in seconds.
using ClockStep = float (*)();

class Routine {
public:
    struct Wait {
        float secondsLeft = 0;
        ClockStep step = &Clock::UnscaledDelta;
        std::function<bool()> until;  // When set, the wait is for this and not for time.
    };

    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait wait;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Routines;
    explicit Routine(Handle started) : handle(started) {}

    Handle handle;
};

// What a routine awaits.
struct RoutineWait : std::suspend_always {
    void await_suspend(Routine::Handle routine) const { routine.promise().wait = wait; }

    Routine::Wait wait;
};

inline RoutineWait NextFrame() {
    return {{}, {0, &Clock::UnscaledDelta, {}}};
}

inline RoutineWait Seconds(float seconds) {
    return {{}, {seconds, &Clock::Delta, {}}};
}

inline RoutineWait UnscaledSeconds(float seconds) {
    return {{}, {seconds, &Clock::UnscaledDelta, {}}};
}

inline RoutineWait SecondsOn(float seconds, ClockStep step) {
    return {{}, {seconds, step, {}}};
}

inline RoutineWait Until(std::function<bool()> condition) {
    return {{}, {0, &Clock::UnscaledDelta, std::move(condition)}};
}

// Names one started routine. It tests false when none was started.
struct RoutineId {
    explicit operator bool() const { return serial != 0; }
    bool operator==(const RoutineId&) const = default;

    long serial = 0;
};

// Awaits a child routine; see Child.
struct ChildWait {
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle parent);  // False when the child has ended already, so that the parent goes on.
    void await_resume() const {}

    Routine child;
};

inline ChildWait Child(Routine routine) {
    return {std::move(routine)};
}
