/*
 * Plays a tween along its own clock. Advance splits the time into finished loops and a position,
 * ShowLoop turns that into a time on the way there or back, and Seek shows it and hands it down to
 * the steps of a sequence. User code can end or pause the tween, so its state is asked again after
 * such calls.
 */
#include "engine/time/TweenState.h"

#include <ranges>

#include "engine/base/Faults.h"
#include "engine/scene/SceneMember.h"

namespace {

// Keeps a tween of a whole number of frames from lasting one more through rounding.
constexpr float slack = 0.00001f;

bool IsDestroyed(Ref<Object> object) {
    // An id of 0 marks a reference that was never set, which must not end the tween.
    return object.Id() != 0 && !object;
}

}  // namespace

bool TweenState::HasEnded() const {
    if (ended || IsDestroyed(target) || std::ranges::any_of(owners, IsDestroyed)) return true;
    return sequence.Id() != 0 && (!sequence || sequence->HasEnded());
}

void TweenState::Advance(float seconds) {
    if (seconds <= 0) return;
    // With 0.1 of delay left and 0.25 seconds passed, the other 0.15 already count as playing
    // time.
    const float waited = std::min(delay, seconds);
    delay -= waited;
    if (delay > 0) return;

    position += seconds - waited;
    // A long frame can finish several loops: 0.25 seconds at a duration of 0.1 finish two and
    // leave 0.05.
    while (position >= duration - slack) {
        ShowLoop(duration, Callbacks::Run);
        if (HasEnded()) return;
        position -= duration;
        // The count must also rise in an endless tween, since ShowLoop takes the yoyo's direction
        // from whether it is odd.
        const bool last = ++loopsDone >= loops && loops != Tween::endless;
        if (last) {
            ended = true;
            Call(onLoop);
            Call(onComplete);
            return;
        }
        Call(onLoop);
        if (HasEnded()) return;
        if (loopStyle == LoopStyle::Restart) RewindSteps(0);
        if (paused) return;
        // A tween of no length would never leave the while loop, so it gets one loop per call.
        if (duration <= slack) {
            position = 0;
            return;
        }
    }
    ShowLoop(std::max(position, 0.0f), Callbacks::Run);
}

void TweenState::Complete(Callbacks callbacks) {
    // An endless yoyo ends where it began.
    loopsDone = loops == Tween::endless ? 1 : loops - 1;
    ShowLoop(duration, callbacks);
    // Showing the end may have thrown or killed the tween, and then no further callbacks are due.
    if (HasEnded()) return;
    ended = true;
    if (callbacks == Callbacks::Skip) return;
    Call(onLoop);
    Call(onComplete);
}

void TweenState::Add(Ref<TweenState> step, float start) {
    step->sequence = this;
    // Steps are never advanced themselves, so their delay becomes part of their start.
    steps.push_back({step, start + step->delay});
    duration = std::max(duration, steps.back().start + step->duration);
}

void TweenState::ShowLoop(float time, Callbacks callbacks) {
    const bool backward = loopStyle == LoopStyle::Yoyo && loopsDone % 2 == 1;
    // Steps that end later go back to their start first; Seek then shows those still under way.
    if (backward) RewindSteps(duration - time);
    Seek(backward ? duration - time : time, callbacks);
}

void TweenState::Seek(float time, Callbacks callbacks) {
    try {
        if (!std::exchange(begun, true) && begin) begin();
        if (show) show(Eased(ease, duration > 0 ? time / duration : 1));
    } catch (const std::exception& error) {
        ended = true;
        Report(error);
        return;
    }
    SeekSteps(time, callbacks);
    if (callbacks == Callbacks::Run && onUpdate && !HasEnded()) Call(onUpdate);
}

void TweenState::SeekSteps(float time, Callbacks callbacks) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A copy and an index, because a callback may append steps and so move the vector's
        // contents.
        const Step step = steps[i];
        if (step.finished || time < step.start - slack || !step.tween || step.tween->HasEnded()) continue;
        TweenState& tween = *step.tween;
        const bool finishes = time >= step.start + tween.duration - slack;
        steps[i].finished = finishes;
        // A finishing step is shown at exactly its end, however far the time has passed it.
        tween.Seek(finishes ? tween.duration : time - step.start, callbacks);
        if (finishes && callbacks == Callbacks::Run) {
            tween.Call(tween.onLoop);
            tween.Call(tween.onComplete);
        }
    }
}

// Undoes the steps that end after `time`, the last first, so that the earliest start value is what stays.
void TweenState::RewindSteps(float time) {
    for (Step& step : std::views::reverse(steps)) {
        if (!step.tween || step.tween->HasEnded() || step.start + step.tween->duration < time) continue;
        step.finished = false;
        // Seeking a step that has not begun would read its start value too early.
        if (!step.tween->begun) continue;
        step.tween->RewindSteps(0);
        step.tween->Seek(0, Callbacks::Skip);
    }
}

// Takes a copy, since the callback may replace itself.
void TweenState::Call(std::function<void()> callback) const {
    try {
        if (callback) callback();
    } catch (const std::exception& error) {
        Report(error);
    }
}

void TweenState::Report(const std::exception& error) const {
    const auto member = (target || owners.empty() ? target : owners.front()).As<SceneMember>();
    Faults::Caught(member ? "tween of " + member->Path() : "tween", error);
}
