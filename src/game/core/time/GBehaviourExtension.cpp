/*
 * Checks and adjusts the arguments of timers, then hands them to TimeCallCoroutine, which runs
 * them. Named timers pass through StartNamed, which may make the first call itself; unnamed ones
 * go straight on. In the overloads that take a TimeParam, a `loop` of 0 is first raised to 1.
 */
#include "game/core/time/GBehaviourExtension.h"

#include "game/core/time/TimeCallCoroutine.h"

namespace {

void StartNamed(Ref<Component> owner, std::string_view id, float delay, TimeParam timer) {
    if (!owner) return;
    // The immediate call is taken off the count: a `loop` of 3 leaves two for the timer.
    if (timer.triggerWhenStart && timer.timeCall) {
        timer.timeCall();
        --timer.loop;
    }
    // A `loop` of 1 used up by the immediate call starts no timer, and `finishCall` comes before
    // the starting call returns.
    if (timer.loop != 0) {
        TimeCallCoroutine::DelayCallByID(owner, id, delay, std::move(timer));
    } else if (timer.finishCall) {
        timer.finishCall();
    }
}

TimeParam AtLeastOnce(TimeParam timer) {
    // Only zero is changed, so an endless -1 passes through.
    if (timer.loop == 0) timer.loop = 1;
    return timer;
}

}  // namespace

void GBehaviourExtension::TimeCor(Ref<Component> owner, std::string_view id, float delayTime, Call call, int loop,
                                  Call finishCall, bool triggerWhenStart, bool unScaleTime) {
    // Without a call nothing starts, and `finishCall` does not come either. The other overload has
    // no such check, as a TimeParam may carry only a `frameCall` or `finishCall`.
    if (!call) return;
    StartNamed(owner, id, delayTime,
               {.loop = loop,
                .unScaleTime = unScaleTime,
                .timeCall = std::move(call),
                .finishCall = std::move(finishCall),
                .triggerWhenStart = triggerWhenStart});
}

void GBehaviourExtension::TimeCor(Ref<Component> owner, std::string_view id, float delayTime, TimeParam timeParam) {
    StartNamed(owner, id, delayTime, AtLeastOnce(std::move(timeParam)));
}

void GBehaviourExtension::TimeCorCall(Ref<Component> owner, float delayTime, Call call, int loop, bool unScaleTime) {
    TimeCallCoroutine::DelayCall(owner, delayTime,
                                 {.loop = loop, .unScaleTime = unScaleTime, .timeCall = std::move(call)});
}

void GBehaviourExtension::TimeCorCall(Ref<Component> owner, float delayTime, TimeParam timeParam) {
    TimeCallCoroutine::DelayCall(owner, delayTime, AtLeastOnce(std::move(timeParam)));
}

void GBehaviourExtension::TimeCorCallAbsolute(Ref<Component> owner, float delayTime, Call call, int loop) {
    TimeCorCall(owner, delayTime, std::move(call), loop, true);
}

void GBehaviourExtension::TimeCorStop(Ref<Component> owner, std::string_view id) {
    TimeCallCoroutine::CancelDelayCallByID(owner, id);
}

bool GBehaviourExtension::IsTimeCoring(Ref<Component> owner, std::string_view id) {
    return TimeCallCoroutine::IsCoroutinePlaying(owner, id);
}

void GBehaviourExtension::TimeCorRemoveAndStopAll(Ref<Component> owner) {
    TimeCallCoroutine::RemoveAndStopAllBav(owner);
}
