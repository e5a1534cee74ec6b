// The time of the current frame, in seconds: unscaled, scaled, and smoothed scaled.
#pragma once

#include <cstdint>

class Clock {
public:
    static constexpr float fixedStep = 1.0f / 60;

    // Nothing sweeps a move, so a longer frame slows the game down instead.
    static constexpr float longestStep = 1.0f / 30;

    static float UnscaledDelta() { return unscaledDelta; }
    static float Delta() { return unscaledDelta * timeScale; }
    static float SmoothDelta() { return smoothDelta * timeScale; }

    // The sums of the unscaled and of the scaled steps since start-up.
    static double UnscaledTime() { return unscaledTime; }
    static double Time() { return time; }

    static std::int64_t Frame() { return frame; }

    // The unscaled seconds of the fixed steps run in this frame: a whole number of fixed steps, often one.
    static float FixedStepsDelta() { return fixedStepsDelta; }

    // A change holds at once, for the rest of this frame too.
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale);

private:
    friend class Engine;
    static void Reset();
    static void Advance(float realSeconds);

    static inline float unscaledDelta = fixedStep;
    static inline float smoothDelta = fixedStep;
    static inline float fixedStepsDelta = 0;
    static inline float timeScale = 1;
    static inline double unscaledTime = 0;
    static inline double time = 0;
    static inline std::int64_t frame = 0;
};
