/*
 * Passes the pause factor to the engine's clock and scales each frame's step by pause and slow
 * motion together, unless unscaled time is asked for.
 */
#include "game/core/ConstDefine.h"

#include "engine/Scripting.h"

void ConstDefine::SetTimeScale(float scale) {
    timeScale = Clamp01(scale);
    Clock::SetTimeScale(timeScale);
}

float ConstDefine::GetDeltaTime(bool unScaleTime) {
    return unScaleTime ? Clock::UnscaledDelta() : Clock::SmoothDelta() * TimeScale();
}

float ConstDefine::GetRealDeltaTime(bool unScaleTime) {
    return unScaleTime ? Clock::UnscaledDelta() : Clock::Delta() * TimeScale();
}
