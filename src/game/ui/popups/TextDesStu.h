// A tip for UITextDesInfo: item 0 of "ShowTextDesInfo".
#pragma once

#include <string>

#include "engine/base/Math.h"

struct TextDesStu {
    Vector3 pos{};       // A world position on the screen canvas.
    std::string des;     // In the current language. An empty one leaves the old text.
    std::string align;   // "middle" centres the text, any other word sets it left, and none leaves it as it is.
    float showTime = 0;  // Unscaled seconds until it closes itself; 0 is never.
};
