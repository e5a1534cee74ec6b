// A barrier that can be shot to pieces. It bursts into shrapnel that hurts enemies: a bullet for every small cell of
// the sprite on its first child, so that sprite is kept small.
#pragma once

#include "game/roles/IColliderListen.h"

class RemovableBarrierEntity : public Component, public IColliderListen {
public:
    static void Describe(Fields<RemovableBarrierEntity>& fields);

    void ColliderTouch(const Payload& contact) override;
    void ColliderTouch(Ref<SceneObject>) {}
    void ColliderUnTouch(const Payload& contact) override;
    Ref<SceneObject> ColliderCatch(const Payload&) override { return {}; }
    void ColliderDamage(float damage) override;

    void CreateDieBullet();

private:
    int heart = 10;
};
