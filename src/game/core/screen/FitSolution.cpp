/*
 * Works out the screen ratios and world extents that the conversions in the header divide and
 * multiply by. FitSolutionInit must run before them, since the sizes start at zero. The canvas
 * size arrives separately through SetDeviceUIScreen.
 */
#include "game/core/screen/FitSolution.h"

#include "engine/base/Application.h"

namespace {

constexpr float halfWorldHeight = 2;

Vector2 HalfWorldSeenOn(Vector2 screen) {
    // The height is fixed and the width follows the aspect: 3840 by 2160 gives about 3.56 by 2.
    return {screen.x / screen.y * halfWorldHeight, halfWorldHeight};
}

}  // namespace

void FitSolution::FitSolutionInit() {
    deviceScreen = Application::ScreenSize();
    deviceHalfScreen = deviceScreen / 2.0f;
    screenXRadio = designScreen.x / deviceScreen.x;
    screenYRadio = designScreen.y / deviceScreen.y;

    deviceScreenWorldPos = HalfWorldSeenOn(deviceScreen);
    deviceWorldSize = deviceScreenWorldPos * 2.0f;
    designScreenWorldPos = HalfWorldSeenOn(designScreen);
    // A 4:3 screen gives 2.67 / 3.56 = 0.75.
    radio = deviceScreenWorldPos.x / designScreenWorldPos.x;
}

void FitSolution::SetDeviceUIScreen(Vector2 size) {
    deviceUIScreen = size;
    deviceUIHalfScreen = size / 2.0f;
}

float FitSolution::Vector2ToAngle(Vector2 target, Vector2 origin) {
    const Vector2 offset = target - origin;
    // A line and its reverse have one slope: (-1, 1) is turned into (1, -1), which is -45 degrees.
    return AngleOf(offset.x < 0 ? -offset : offset);
}

float FitSolution::Vector2ToDisginAngle(Vector2 target, Vector2 origin) {
    return Vector2ToAngle(ScreenToDisignScreen(target), ScreenToDisignScreen(origin));
}

Vector2 FitSolution::Vector2ToDisginDirection(Vector2 target, Vector2 origin) {
    return Vector2ToDirection(ScreenToDisignScreen(target), ScreenToDisignScreen(origin));
}
