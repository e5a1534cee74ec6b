// Takes the short-lived pictures of weapons and bullets from their pools. Each gives nothing for an empty path or a
// missing template.
#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

class PooledEffects {
public:
    // Active, at that place. The caller returns it.
    static Ref<SceneObject> Show(std::string_view path, Vector3 position, float rotation = 0);

    // Plays the animation type once, and then goes back to its pool by itself.
    static void PlayOnce(std::string_view path, std::string_view type, Vector3 position, float rotation = 0);

    // Takes the effect off whatever it was put on, and returns it.
    static void Return(std::string_view path, Ref<SceneObject> effect);
};
