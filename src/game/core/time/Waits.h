// What the game's routines await, beside the engine's waits of Routine.h: the game's clocks, a clip, a tween.
//
//     Routine Attack() {
//         while (true) {
//             co_await GameSeconds(restTime);
//             ClipWatch windUp = PlayClipOnce(*body, "ATTACK", fireFrame);
//             co_await windUp.Frame();
//             Fire();
//             co_await windUp.End();
//         }
//     }
//
// A clip's wait ends when the clip's own finish callback runs, so a clip that another one cuts off, or one that is
// missing, never ends it: start the next clip from the routine, not from elsewhere. Clips run in the per-frame steps,
// before the routines, so the wait ends in the frame of the callback.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Scripting.h"
#include "game/core/GEnumCollections.h"

class RoleBody;
class GFrameAnimaController;
struct FrameAnimaParamStu;

// Seconds of the game's time step: the smoothed frame, times the pause and the bullet-time factor.
RoutineWait GameSeconds(float seconds);

// Seconds of unscaled time, held by the pause exactly as the game's delayed calls of that rate are: a wait that is
// under way when the game pauses stands still until it resumes, and one begun during the pause runs through it. It
// ends in the frame, and just after the phase, in which a delayed call of that rate begun with it would run: the
// fixed steps for a transform's delayed call (the default), the tweens for the per-frame delayed calls of a
// behaviour's tween component.
RoutineWait HeldSeconds(float seconds, TweenRate rate = TweenRate::Fixed);

// Seconds counted as a timer of the game's behaviours counts them (GBehaviourExtension): the frame in which the wait
// begins counts, where the other waits count from the next frame. On the game's time step, or unscaled and on through
// the pause.
RoutineWait TimerSeconds(float seconds, bool unscaled = false);

// The frames at which a delayed call of the game of that rate, begun now and repeated every `interval` seconds, would
// run; each Next() waits for the next of them. It keeps what one wait overran for the next, and is held by the pause
// as HeldSeconds is.
class HeldBeat {
public:
    explicit HeldBeat(float interval, TweenRate rate = TweenRate::Fixed);

    RoutineWait Next() const&;
    // A beat that is a temporary of a co_await would be destroyed twice (see Routine.h): keep it in a local.
    RoutineWait Next() const&& = delete;

private:
    struct Count;
    std::shared_ptr<Count> count;
};

// The frames at which a timer of the game's behaviours (GBehaviourExtension), begun now and repeated every `interval`
// seconds, would fire: the frame of the start counts, and what one wait overran is kept for the next. On the game's
// time step, or unscaled and on through the pause.
class TimerBeat {
public:
    explicit TimerBeat(float interval, bool unscaled = false);

    RoutineWait Next() const&;
    RoutineWait Next() const&& = delete;  // As for HeldBeat.

private:
    struct Count;
    std::shared_ptr<Count> count;
};

// Until the tween has ended: completed, killed, or gone with its target. Asked after the frame's tweens, so that it
// ends in the frame of the tween's own end call.
RoutineWait TweenEnd(Tween tween);

// A clip played once, as its callbacks report it. Copies share one clip.
class ClipWatch {
public:
    // Until the frame given at the start has been shown; at once if none was given.
    RoutineWait Frame() const&;

    // Until the clip's finish callback has run.
    RoutineWait End() const&;

    // A watch that is a temporary of a co_await would be destroyed twice (see Routine.h): keep it in a local, or use
    // ClipEnd.
    RoutineWait Frame() const&& = delete;
    RoutineWait End() const&& = delete;

    bool FrameReached() const { return state->frameReached; }
    bool Ended() const { return state->ended; }

private:
    friend struct ClipCalls;
    struct State {
        bool frameReached = false;
        bool ended = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

// Plays the clip once through the body's own play call, which keeps the body's clip type in step. With a frame, the
// watch also reports when that frame shows (counted from 0).
ClipWatch PlayClipOnce(RoleBody& body, std::string_view clip);
ClipWatch PlayClipOnce(RoleBody& body, std::string_view clip, int frame);
// Plays the clip `passes` times over, and reports the end of the last.
ClipWatch PlayClipTimes(RoleBody& body, std::string_view clip, int passes);
ClipWatch PlayClipOnceByState(RoleBody& body, RoleState state);
ClipWatch PlayClipOnceByState(RoleBody& body, RoleState state, int frame);
ClipWatch PlayClipOnce(GFrameAnimaController& clips, std::string_view type);
ClipWatch PlayClipOnce(GFrameAnimaController& clips, std::string_view type, int frame);

// Plays the clip with the settings given, their frame call kept, and reports the end of the play.
ClipWatch PlayClipByParam(GFrameAnimaController& clips, std::string_view type, FrameAnimaParamStu play);

// Plays the clip of the state and the body's facing once, from its last frame to its first.
ClipWatch PlayClipBackwardsByState(RoleBody& body, RoleState state);

// Takes over the finish callback of the clip that the body plays now, whoever started it.
ClipWatch TakeOverClip(RoleBody& body);

// Plays the clip once and waits for its end.
inline RoutineWait ClipEnd(RoleBody& body, std::string_view clip) {
    const ClipWatch watch = PlayClipOnce(body, clip);
    return watch.End();
}
inline RoutineWait ClipEnd(GFrameAnimaController& clips, std::string_view type) {
    const ClipWatch watch = PlayClipOnce(clips, type);
    return watch.End();
}
inline RoutineWait ClipEndByState(RoleBody& body, RoleState state) {
    const ClipWatch watch = PlayClipOnceByState(body, state);
    return watch.End();
}
