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
//   AfterFixedSteps(wait)    the wait, polled in a routines phase of its own just after the frame's fixed steps, or
//   AfterTweens(wait)        just after the frame's tweens: for one that must keep the frames of a delayed call or
//                            tween of that rate begun with it. Begun earlier in the frame than its phase, it is polled
//                            in that frame already; that phase's own routines, and a child started there, are polled
//                            again only in the next frame.
// A wait on time lasts at least until the next frame; a child that ends without waiting lets its parent go on at once.
// A routine ends silently, in mid-wait too, when its object is deactivated or destroyed, when its component stops its
// routines, or when its parent routine ends; its children end with it.
//
// g++ 12 destroys a temporary of a co_await expression twice, the awaited object itself aside. So what is passed to a
// wait in a co_await must have no destructor: Until takes only closures that capture `this`, references, Refs and
// plain values, and a wait built from values that own memory is made by a function that returns it (ConditionWait).
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/time/Clock.h"

// The length of the current frame on some clock, in seconds.
using ClockStep = float (*)();

class Routine {
public:
    // The routines phase in which a wait is polled: just after the fixed steps, after the per-frame steps (the one
    // most waits use), just after the tweens, or in each (the wait for a child).
    enum class Phase { afterFixedSteps, frame, afterTweens, each };

    struct Wait {
        float secondsLeft = 0;
        ClockStep step = &Clock::UnscaledDelta;
        std::function<bool()> until;  // When set, the wait is for this and not for time.
        Phase phase = Phase::frame;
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

// For a function that builds a wait and returns it, whose own temporaries are safe.
inline RoutineWait ConditionWait(std::function<bool()> condition) {
    return {{}, {0, &Clock::UnscaledDelta, std::move(condition)}};
}

inline RoutineWait AfterFixedSteps(RoutineWait wait) {
    wait.wait.phase = Routine::Phase::afterFixedSteps;
    return wait;
}

inline RoutineWait AfterTweens(RoutineWait wait) {
    wait.wait.phase = Routine::Phase::afterTweens;
    return wait;
}

template <class Condition>
RoutineWait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "a condition awaited in place must own nothing (see the top of Routine.h): use ConditionWait in a "
                  "function that returns the wait");
    return ConditionWait(condition);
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
