// Something that the player's probe touches, leaves and picks from, and that bullets damage. A contact holds the
// probe's transform, then the transform of the collider that it met: the listener's own or one below it.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/core/hub/Payload.h"

class IColliderListen {
public:
    virtual ~IColliderListen() = default;

    virtual void ColliderTouch(const Payload& contact) = 0;
    virtual void ColliderUnTouch(const Payload& contact) = 0;
    // The object that is handed over, if any.
    virtual Ref<SceneObject> ColliderCatch(const Payload& contact) = 0;
    virtual void ColliderDamage(float damage) = 0;
};
