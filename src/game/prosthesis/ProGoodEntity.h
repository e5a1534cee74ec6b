// A heart that heals whoever touches it, and is gone after a few seconds.
#pragma once

#include "game/roles/IColliderListen.h"

class ProGoodEntity : public Component, public IColliderListen {
public:
    static constexpr const char* pool = "prefabs/common/BloodGood";

    static void Describe(Fields<ProGoodEntity>& fields);

    void ColliderTouch(const Payload& contact) override;
    void ColliderUnTouch(const Payload&) override {}
    Ref<SceneObject> ColliderCatch(const Payload&) override { return {}; }
    void ColliderDamage(float) override {}

    int heartNum = 0;
    int heartNumMax = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ReturnToPool();
};
