// The one box of text that stands in the world. Opening a tip replaces the one before.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

class WorldTip {
public:
    // `key` names a localised text.
    static void Open(std::string_view key, Vector3 pos);

    // A wider box with its text to the left, for longer explanations.
    static void OpenWide(std::string_view key, Vector3 pos);

    static void Close();

    // The point for a pop-up at an offset from something, in front of all that stands there.
    static Vector3 Beside(Vector3 pos, Vector2 offset) { return {Vector2(pos) + offset, -1}; }
};
