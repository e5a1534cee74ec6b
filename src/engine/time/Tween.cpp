/*
 * Forwards each call on a handle to the state behind it. Copies of a handle share that state, so
 * the chained settings return a plain copy and still change the same tween. They all pass through
 * With, which drops the change once the tween has ended.
 */
#include "engine/time/Tween.h"

#include "engine/time/TweenState.h"
#include "engine/time/Tweens.h"

template <class Change>
Tween Tween::With(Change change) const {
    if (IsActive()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // Set a step's delay before it is appended, since Add reads it just once.
    return With([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopStyle style) const {
    return With([&](TweenState& tween) {
        // A count of -5 loops endlessly, while 0 plays once.
        tween.loops = count < 0 ? endless : std::max(count, 1);
        tween.loopStyle = style;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::SetRate(TweenRate rate) const {
    return With([&](TweenState& tween) { tween.rate = rate; });
}

Tween Tween::SetId(TweenId id) const {
    return With([&](TweenState& tween) { tween.id = std::move(id); });
}

Tween Tween::SetTarget(Ref<Object> target) const {
    return With([&](TweenState& tween) {
        // What it moves is as a rule its first target, and it must still die with that.
        if (tween.target) tween.owners.push_back(tween.target);
        tween.target = target;
    });
}

Tween Tween::BindTo(Ref<Object> owner) const {
    return With([&](TweenState& tween) { tween.owners.push_back(owner); });
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(call); });
}

Tween Tween::Append(Tween step) const {
    return With([&](TweenState& sequence) {
        // The start is the present end: a step of 0.3 seconds with a delay of 0.2, appended at
        // 0.5, starts at 0.7 and makes the sequence 1.0 long.
        if (step.IsActive()) sequence.Add(step.state, sequence.duration);
    });
}

Tween Tween::Join(Tween step) const {
    return With([&](TweenState& sequence) {
        // The last step's start already contains its delay, and the joined step's own delay is
        // added to it.
        if (step.IsActive()) sequence.Add(step.state, sequence.steps.empty() ? 0 : sequence.steps.back().start);
    });
}

Tween Tween::AppendWait(float seconds) const {
    return With([&](TweenState& sequence) { sequence.duration += seconds; });
}

Tween Tween::AppendCall(std::function<void()> call) const {
    // Without this check, an ended sequence would refuse the new call, which would then run by
    // itself.
    return IsActive() ? Append(Tweens::DelayedCall(0, std::move(call))) : *this;
}

bool Tween::IsActive() const {
    return state && !state->HasEnded();
}

void Tween::Pause() const {
    if (state) state->paused = true;
}

void Tween::Play() const {
    if (state) state->paused = false;
}

void Tween::Kill() const {
    if (state) state->ended = true;
}

void Tween::Complete(Callbacks callbacks) const {
    if (IsActive()) state->Complete(callbacks);
}
