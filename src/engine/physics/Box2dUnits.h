// Box2D's tolerances suit bodies of about a metre, and the smallest things here are a hundredth of that. Queries
// therefore hand it lengths that are scaled up.
#pragma once

#include <box2d/b2_collision.h>

#include "engine/base/Math.h"

namespace query_units {

inline constexpr float perWorldUnit = 100;

inline b2Vec2 FromWorld(Vector2 v) {
    return {v.x * perWorldUnit, v.y * perWorldUnit};
}

inline b2AABB FromWorld(const Bounds& bounds) {
    return {FromWorld(bounds.min), FromWorld(bounds.max)};
}

inline Vector2 ToWorld(b2Vec2 v) {
    return Vector2(v.x, v.y) / perWorldUnit;
}

}  // namespace query_units
