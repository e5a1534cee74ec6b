/*
 * Turns the callbacks of a playing clip into conditions that a routine can wait on, through a
 * state shared by both sides.
 */
#include "game/core/time/ClipFrames.h"

#include "game/roles/action/RoleBody.h"

RoutineWait ClipFrames::Reached(int frame) const& {
    // The state is captured by value, which keeps it alive for as long as the wait needs it.
    return ConditionWait([state = state, frame] { return state->ended || state->lastShown >= frame; });
}

RoutineWait ClipFrames::End() const& {
    return ConditionWait([state = state] { return state->ended; });
}

ClipFrames PlayClipFrames(RoleBody& body, std::string_view clip, int count) {
    ClipFrames frames;
    // The maximum keeps a repeated clip, which starts again at frame 0, from undoing a frame
    // already reached.
    const auto shown = [state = frames.state](int frame) { state->lastShown = std::max(state->lastShown, frame); };
    const auto ended = [state = frames.state] { state->ended = true; };
    body.PlayFrameEveryCallAnimationOnce(clip, count, shown, ended);
    return frames;
}
