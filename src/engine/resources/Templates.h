// Templates by resource path. Each is parsed once into objects that lie outside the scene, and then cloned.
// docs/engine.md describes the format.
#pragma once

#include "engine/scene/SceneObject.h"

class Templates {
public:
    // A resource that a loaded template names in a text field.
    struct Mention {
        Names kind;
        std::string name;
        std::string place;
    };

    static bool Exists(std::string_view path);

    // Empty, and reported to Faults, when the template is missing or broken.
    static Ref<SceneObject> Load(std::string_view path);

    // A clone of the template, or nothing.
    static Ref<SceneObject> Spawn(std::string_view path, Ref<Transform> parent = {});

    static const std::vector<Mention>& Mentions();
    static void NoteMention(Mention mention);

private:
    friend class Engine;
    static void Reset();
};
