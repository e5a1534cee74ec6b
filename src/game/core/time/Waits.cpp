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

namespace {

// Unscaled time held by the pause as the game's delayed calls are: the pause holds those that exist when it begins,
// and the resume frees them all, so one begun in the pause runs through it. Asked just after the fixed steps or the
// tweens, as a delayed call of that rate advances, it counts the same frames; once a frame, however often asked.
class HeldClock {
public:
    explicit HeldClock(TweenRate rate) : rate(rate) {}

    // The seconds that this frame adds.
    float Step() {
        if (countedFrame == Clock::Frame()) return 0;
        countedFrame = Clock::Frame();
        const bool paused = GameMgr::GamePause();
        begunInPause = begunInPause && paused;
        if (paused && !begunInPause) return 0;
        return rate == TweenRate::Fixed ? Clock::FixedStepsDelta() : Clock::UnscaledDelta();
    }

    RoutineWait Polled(RoutineWait wait) const {
        return rate == TweenRate::PerFrame ? AfterTweens(wait) : AfterFixedSteps(wait);
    }

private:
    TweenRate rate;
    bool begunInPause = GameMgr::GamePause();
    std::int64_t countedFrame = -1;
};

// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr float frameSlack = 0.00001f;

}  // namespace

RoutineWait HeldSeconds(float seconds, TweenRate rate) {
    HeldClock clock(rate);
    return clock.Polled(ConditionWait([clock, secondsLeft = seconds]() mutable {
        secondsLeft -= clock.Step();
        return secondsLeft <= frameSlack;
    }));
}

RoutineWait TimerSeconds(float seconds, bool unscaled) {
    return SecondsOn(seconds - ConstDefine::GetDeltaTime(unscaled), unscaled ? &Clock::UnscaledDelta : &GameStep);
}

struct HeldBeat::Count {
    float interval;
    HeldClock clock;
    float position = 0;
};

HeldBeat::HeldBeat(float interval, TweenRate rate) : count(std::make_shared<Count>(Count{interval, HeldClock(rate)})) {}

RoutineWait HeldBeat::Next() const& {
    return count->clock.Polled(ConditionWait([count = count] {
        count->position += count->clock.Step();
        if (count->position < count->interval - frameSlack) return false;
        count->position -= count->interval;
        return true;
    }));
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
        if (count->countedFrame != Clock::Frame()) {
            count->countedFrame = Clock::Frame();
            count->position += ConstDefine::GetDeltaTime(count->unscaled);
        }
        if (count->position < count->interval - frameSlack) return false;
        count->position -= count->interval;
        return true;
    });
}

RoutineWait TweenEnd(Tween tween) {
    return AfterTweens(ConditionWait([tween] { return !tween.IsActive(); }));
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
