// Copies of a vector with some of its parts changed.
#pragma once

#include "engine/base/Math.h"

// Vectors are passed by value, so the caller's own is untouched and the result must be assigned.
class GMExtension {
public:
    static Vector2 ToVector2(Vector3 a) { return {a.x, a.y}; }
    // The depth becomes 0, so a round trip through ToVector2 loses z.
    static Vector3 ToVector3(Vector2 a) { return {a.x, a.y, 0}; }

    static Vector3 ModX(Vector3 a, float x) { return {x, a.y, a.z}; }
    static Vector3 ModY(Vector3 a, float y) { return {a.x, y, a.z}; }
    static Vector3 ModZ(Vector3 a, float z) { return {a.x, a.y, z}; }
    // The first argument is ignored, since all three parts are replaced.
    static Vector3 ModXYZ(Vector3, float x, float y, float z) { return {x, y, z}; }

    static Vector3 AddXY(Vector3 a, float x, float y) { return {a.x + x, a.y + y, a.z}; }
    static Vector3 AddXYZ(Vector3 a, float x, float y, float z) { return {a.x + x, a.y + y, a.z + z}; }
};
