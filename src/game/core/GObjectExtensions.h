// Operations on a scene object that may be missing.
#pragma once

#include "engine/scene/SceneMember.h"

class GObjectExtensions {
public:
    // `obj` is the object or any of its components.
    static void SetSelfActive(Ref<SceneMember> obj, bool value) {
        if (obj && obj->ActiveSelf() != value) obj->SetActive(value);
    }
};
