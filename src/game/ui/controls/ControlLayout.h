// One entry of the stored control layout ("move", "shoot", "jump" or "reload") in the units of the canvas. A value is
// missing where the entry or its field is.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

struct ControlLayout {
    static ControlLayout Of(const std::string& key);

    std::optional<Vector2> position;  // From the middle of the canvas.
    std::optional<float> opacity;     // Never quite 0.
    std::optional<Vector3> scale;
    std::optional<bool> enable;
};
