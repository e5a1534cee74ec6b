// A clip played once with every frame reported, for an attack that does several things on its way through one clip:
//
//     const ClipFrames attack = PlayClipFrames(*body, "ATTACK");
//     co_await attack.Reached(windUpFrame);
//     Warn();
//     co_await attack.Reached(fireFrame);
//     if (attack.Shown(fireFrame)) Fire();
//     co_await attack.End();
//
// As with a ClipWatch, a clip that another one cuts off never ends, and the waits end in the frame of the callback.
#pragma once

#include <memory>
#include <string_view>

#include "engine/time/Routine.h"

class RoleBody;

class ClipFrames {
public:
    // Until that frame (counted from 0) has shown, or the clip has ended without it.
    RoutineWait Reached(int frame) const&;
    RoutineWait End() const&;
    // Not on a temporary of a co_await, which g++ 12 would destroy twice (see Routine.h).
    RoutineWait Reached(int frame) const&& = delete;
    RoutineWait End() const&& = delete;

    bool Shown(int frame) const { return state->lastShown >= frame; }
    bool Ended() const { return state->ended; }

private:
    friend ClipFrames PlayClipFrames(RoleBody& body, std::string_view clip, int count);
    struct State {
        int lastShown = -1;
        bool ended = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

// Plays the clip `count` times over, through the body's own play call.
ClipFrames PlayClipFrames(RoleBody& body, std::string_view clip, int count = 1);
