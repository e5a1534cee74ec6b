#include "game/core/time/Waits.h"

#include "game/core/ConstDefine.h"
#include "game/core/GameMgr.h"
#include "game/roles/action/RoleBody.h"
#include "game/roles/animation/GFrameAnimaController.h"

namespace {

float GameStep() {
    return ConstDefine::GetDeltaTime();
}

}  // namespace

RoutineWait GameSeconds(float seconds) {
    return SecondsOn(seconds, &GameStep);
}

// The pause holds the delayed calls that exist when it begins, and the resume frees them all. A condition may be asked
// twice a frame, so the count keeps the frame it last counted.
RoutineWait HeldSeconds(float seconds) {
    struct Count {
        float secondsLeft;
        bool begunInPause = GameMgr::GamePause();
        std::int64_t countedFrame = Clock::Frame();
    };
    return ConditionWait([count = Count{seconds}]() mutable {
        // Keeps a wait of a whole number of frames from lasting one more through rounding.
        constexpr float slack = 0.00001f;
        if (count.countedFrame != Clock::Frame()) {
            count.countedFrame = Clock::Frame();
            const bool paused = GameMgr::GamePause();
            count.begunInPause = count.begunInPause && paused;
            if (!paused || count.begunInPause) count.secondsLeft -= Clock::UnscaledDelta();
        }
        return count.secondsLeft <= slack;
    });
}

RoutineWait TimerSeconds(float seconds, bool unscaled) {
    return SecondsOn(seconds - ConstDefine::GetDeltaTime(unscaled), unscaled ? &Clock::UnscaledDelta : &GameStep);
}

struct HeldBeat::Count {
    float interval;
    float position = 0;
    bool begunInPause = GameMgr::GamePause();
    std::int64_t countedFrame = Clock::Frame() - 1;  // The frame of the start counts, as it does for a tween.
};

HeldBeat::HeldBeat(float interval) : count(std::make_shared<Count>(Count{interval})) {}

RoutineWait HeldBeat::Next() const& {
    return ConditionWait([count = count] {
        constexpr float slack = 0.00001f;
        if (count->countedFrame != Clock::Frame()) {
            count->countedFrame = Clock::Frame();
            const bool paused = GameMgr::GamePause();
            count->begunInPause = count->begunInPause && paused;
            if (!paused || count->begunInPause) count->position += Clock::UnscaledDelta();
        }
        if (count->position < count->interval - slack) return false;
        count->position -= count->interval;
        return true;
    });
}

struct TimerBeat::Count {
    float interval;
    bool unscaled;
    float position = ConstDefine::GetDeltaTime(unscaled);
    std::int64_t countedFrame = Clock::Frame();
};

TimerBeat::TimerBeat(float interval, bool unscaled)
    : count(std::make_shared<Count>(Count{.interval = interval, .unscaled = unscaled})) {}

RoutineWait TimerBeat::Next() const& {
    return ConditionWait([count = count] {
        constexpr float slack = 0.00001f;
        if (count->countedFrame != Clock::Frame()) {
            count->countedFrame = Clock::Frame();
            count->position += ConstDefine::GetDeltaTime(count->unscaled);
        }
        if (count->position < count->interval - slack) return false;
        count->position -= count->interval;
        return true;
    });
}

RoutineWait TweenEnd(Tween tween) {
    return ConditionWait([tween] { return !tween.IsActive(); });
}

RoutineWait ClipWatch::Frame() const& {
    return ConditionWait([state = state] { return state->frameReached; });
}

RoutineWait ClipWatch::End() const& {
    return ConditionWait([state = state] { return state->ended; });
}

// The callbacks only mark the watch; the routine that awaits it sees the mark when the routines are polled.
struct ClipCalls {
    explicit ClipCalls(ClipWatch& watch, bool hasFrame) : state(watch.state) { state->frameReached = !hasFrame; }

    AnimaCall OnFrame() const {
        return [state = state] { state->frameReached = true; };
    }
    AnimaCall OnEnd() const {
        return [state = state] { state->frameReached = state->ended = true; };
    }

    std::shared_ptr<ClipWatch::State> state;
};

// A watch whose clip `play` starts with the callbacks it is given.
template <class Play>
ClipWatch Watched(bool hasFrame, Play play) {
    ClipWatch watch;
    play(ClipCalls(watch, hasFrame));
    return watch;
}

ClipWatch PlayClipOnce(RoleBody& body, std::string_view clip) {
    return Watched(false, [&](const ClipCalls& calls) { body.PlayAnimationOnce(clip, calls.OnEnd()); });
}

ClipWatch PlayClipOnce(RoleBody& body, std::string_view clip, int frame) {
    return Watched(true, [&](const ClipCalls& calls) {
        body.PlayFrameCallAnimationOnce(clip, frame, calls.OnFrame(), calls.OnEnd());
    });
}

ClipWatch PlayClipTimes(RoleBody& body, std::string_view clip, int passes) {
    return Watched(false, [&](const ClipCalls& calls) { body.PlayAnimationOnce(clip, passes, calls.OnEnd()); });
}

ClipWatch PlayClipOnceByState(RoleBody& body, RoleState state) {
    return Watched(false, [&](const ClipCalls& calls) { body.PlayAnimationOnceByState(state, calls.OnEnd()); });
}

ClipWatch PlayClipOnceByState(RoleBody& body, RoleState state, int frame) {
    return Watched(true, [&](const ClipCalls& calls) {
        body.PlayFrameCallAnimationOnceByState(state, frame, calls.OnFrame(), calls.OnEnd());
    });
}

ClipWatch PlayClipOnce(GFrameAnimaController& clips, std::string_view type) {
    return Watched(false, [&](const ClipCalls& calls) { clips.PlayFrameAnimaByTypeOnce(type, calls.OnEnd()); });
}

ClipWatch PlayClipOnce(GFrameAnimaController& clips, std::string_view type, int frame) {
    return Watched(true, [&](const ClipCalls& calls) {
        clips.PlayFrameInCallAnimaByType(type, frame, calls.OnFrame(), calls.OnEnd());
    });
}

ClipWatch PlayClipByParam(GFrameAnimaController& clips, std::string_view type, FrameAnimaParamStu play) {
    return Watched(false, [&](const ClipCalls& calls) {
        play.finishCall = calls.OnEnd();
        clips.PlayAnimaByParam(type, std::move(play));
    });
}

ClipWatch PlayClipBackwardsByState(RoleBody& body, RoleState state) {
    return Watched(false, [&](const ClipCalls& calls) { body.PlayRewindAnimationByState(state, 1, calls.OnEnd()); });
}

ClipWatch TakeOverClip(RoleBody& body) {
    return Watched(false, [&](const ClipCalls& calls) { body.ReplaceFinishCallBack(calls.OnEnd()); });
}
