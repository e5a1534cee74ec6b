// The sizes of the screen, the design screen, the visible world and the UI canvas, and conversions between them. World
// points here are relative to the camera.
#pragma once

#include "engine/base/Math.h"

class FitSolution {
public:
    static void FitSolutionInit();
    static void SetDeviceUIScreen(Vector2 size);

    static Vector2 ScreenToWorldPoint(Vector2 p) { return ViewPortToWorldPosition(p / deviceScreen); }
    static Vector2 WorldPointToScreen(Vector2 p) { return WorldPositionToViewPort(p) * deviceScreen; }
    static Vector2 WorldPointToUIScreen(Vector2 p) { return p / deviceScreenWorldPos * deviceUIHalfScreen; }
    static Vector2 WorldToViewportPoint(Vector2) { return {}; }
    static Vector2 ViewPortToWorldPosition(Vector2 p) { return (p - 0.5f) * deviceWorldSize; }
    static Vector2 WorldPositionToViewPort(Vector2 p) { return (p + deviceScreenWorldPos) / deviceWorldSize; }
    static Vector2 ScreenToDisignScreen(Vector2 p) { return {p.x * screenXRadio, p.y * screenYRadio}; }
    // From the canvas's centre.
    static Vector2 ScreenToUIPoint(Vector2 p) { return deviceUIScreen * (p / deviceScreen - 0.5f); }

    // The slope of the line between the two, from -90 to 90 degrees.
    static float Vector2ToAngle(Vector2 target, Vector2 origin);
    static Vector2 Vector2ToDirection(Vector2 target, Vector2 origin) { return Normalized(target - origin); }
    static float Vector2ToDisginAngle(Vector2 target, Vector2 origin);
    static Vector2 Vector2ToDisginDirection(Vector2 target, Vector2 origin);

    // In pixels.
    static constexpr Vector2 designScreen{3840, 2160}, designHalfScreen{1920, 1080};
    static inline Vector2 deviceScreen{}, deviceHalfScreen{};
    static inline float screenXRadio = 0, screenYRadio = 0;  // Design pixels to a device pixel.

    // In world units; the first two are half of what is seen.
    static inline Vector2 designScreenWorldPos{}, deviceScreenWorldPos{}, deviceWorldSize{};
    static inline float radio = 0;  // The width that is seen, as a share of the design screen's.

    // In canvas units; zero until the UI camera is created.
    static inline Vector2 deviceUIScreen{}, deviceUIHalfScreen{};
};
