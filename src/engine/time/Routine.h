// A coroutine that a component owns: `Routine Blink() { ...; co_await Seconds(1); ... }`, run by StartRoutine.
// Take its arguments by value, and make it a member function: a lambda's captures do not outlive the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        float secondsLeft = 0;
        bool unscaled = false;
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

// What a routine awaits. Every wait lasts at least until the next frame.
struct RoutineWait : std::suspend_always {
    void await_suspend(Routine::Handle routine) const {
        routine.promise().secondsLeft = seconds;
        routine.promise().unscaled = unscaled;
    }

    float seconds;
    bool unscaled;
};

inline RoutineWait NextFrame() {
    return {{}, 0, true};
}

inline RoutineWait Seconds(float seconds) {
    return {{}, seconds, false};
}

inline RoutineWait UnscaledSeconds(float seconds) {
    return {{}, seconds, true};
}

// Names one started routine. It tests false when none was started.
struct RoutineId {
    explicit operator bool() const { return serial != 0; }
    bool operator==(const RoutineId&) const = default;

    long serial = 0;
};
