/*
 * Keeps a list of the names it has started, so that one call can pause, resume or kill all of
 * them. The tweens themselves are found by an id made from this component and the name. Calls made
 * by target are not in the list, so the methods for all names pass them over and CancelTargetCall
 * ends them.
 */
#include "game/core/time/GTweenCom.h"

#include "engine/Scripting.h"
#include "game/core/GTransformExtensions.h"

REGISTER_COMPONENT(GTweenCom);

void GTweenCom::DelayedCallByID(std::string_view tweenName, float time, Call callback, int loop) {
    // A name stays listed after its call has come, until it is cancelled; the set holds it once
    // however often it is used.
    tweenNameList.emplace(tweenName);
    GTransformExtensions::DelayedCallName(this, tweenName, time, std::move(callback), loop);
}

void GTweenCom::Pause(std::string_view tweenName) {
    Tweens::Pause(GTransformExtensions::HashName(this, tweenName));
}

void GTweenCom::Play(std::string_view tweenName) {
    Tweens::Play(GTransformExtensions::HashName(this, tweenName));
}

void GTweenCom::Cancel(std::string_view tweenName) {
    GTransformExtensions::KillTweenName(this, tweenName);
    tweenNameList.erase(std::string(tweenName));
}

void GTweenCom::PauseAllDelayedCall() {
    for (const std::string& name : tweenNameList) Pause(name);
}

void GTweenCom::ResumeAllDelayedCall() {
    for (const std::string& name : tweenNameList) Play(name);
}

void GTweenCom::CancelAllDelayedCall() {
    // Cancel is not used here, because it would erase from the set while the loop walks it.
    for (const std::string& name : tweenNameList) GTransformExtensions::KillTweenName(this, name);
    tweenNameList.clear();
}

void GTweenCom::DelayedCallByTarget(float time, Call callback, int loop) {
    GTransformExtensions::DelayedCallTarget(this, time, std::move(callback), loop).SetRate(TweenRate::PerFrame);
}

void GTweenCom::TriggerCallRepeatByTarget(float time, Call callback, int loop) {
    if (!callback) return;
    callback();
    const int rest = loop == Tween::endless ? loop : loop - 1;
    // A `loop` of 3 leaves two delayed calls, and 1 leaves none. Endless is tested on `loop`, not
    // on `rest`, because a `loop` of 0 makes `rest` -1, the endless value.
    if (rest > 0 || loop == Tween::endless) DelayedCallByTarget(time, std::move(callback), rest);
}

void GTweenCom::CancelTargetCall() {
    GTransformExtensions::KillTweenTarget(this);
}
