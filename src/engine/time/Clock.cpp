/*
 * Steps the frame's times, with the unscaled delta set first because the others build on it.
 */
#include "engine/time/Clock.h"

void Clock::SetTimeScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

void Clock::Reset() {
    unscaledDelta = smoothDelta = fixedStep;
    fixedStepsDelta = 0;
    timeScale = 1;
    unscaledTime = time = 0;
    frame = 0;
}

void Clock::Advance(float realSeconds) {
    constexpr float newestFrameWeight = 0.2f;
    unscaledDelta = std::clamp(realSeconds, 0.0f, longestStep);
    // From 1/60, one frame of 1/30 moves this only to 0.02.
    smoothDelta = Lerp(smoothDelta, unscaledDelta, newestFrameWeight);
    unscaledTime += unscaledDelta;
    time += Delta();
    ++frame;
}
