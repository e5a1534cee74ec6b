// What the weapons that lay a pattern out before they release it have in common.
#pragma once

#include "engine/Scripting.h"

namespace StagedShots {

// Where the shot of that place in the pattern is born: each a little nearer than the one before, so that a later one
// is drawn on top until the bullet takes its own depth.
inline Vector3 Birth(Vector3 point, int index) {
    constexpr float depth = -10, depthStep = 0.001f;
    return {point.x, point.y, depth - depthStep * static_cast<float>(index)};
}

}  // namespace StagedShots
