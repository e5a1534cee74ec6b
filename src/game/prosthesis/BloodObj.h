// The heart that elite enemies drop and the vending machine sells: one more heart, and one more place for it.
// Sends "RoleHeartReturn" [role property, blood value].
#pragma once

#include "game/prosthesis/GGoodsBase.h"

class BloodObj : public GGoodsBase {
public:
    static constexpr const char* pool = "prefabs/common/item/BloodObj";

    static void Describe(Fields<BloodObj>& fields);

    Ref<SceneObject> ColliderCatch(const Payload& contact) override;

    int bloodValue = 1;

private:
    void OnFirstFrame() override;
};
