// The answer of a platform service that comes later: a routine waits until it is settled, then reads a value or the
// platform's error code. The service keeps the other end and settles it once, on the main thread.
#pragma once

#include <memory>
#include <optional>
#include <utility>

template <class T>
class PlatformAnswer {
public:
    bool Settled() const { return state->settled; }
    bool Succeeded() const { return state->value.has_value(); }
    const std::optional<T>& Value() const { return state->value; }
    int ErrorCode() const { return state->errorCode; }

    // Only the first settling counts.
    void Succeed(T value) const {
        if (std::exchange(state->settled, true)) return;
        state->value = std::move(value);
    }
    void Fail(int errorCode) const {
        if (std::exchange(state->settled, true)) return;
        state->errorCode = errorCode;
    }

private:
    struct State {
        bool settled = false;
        std::optional<T> value;
        int errorCode = 0;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};
