// A patch of fire that burns the roles in it for a few seconds, from Init on.
#pragma once

#include "game/roles/effects/SingleEffectEntity.h"

class Fire109EffectEntity : public SingleEffectEntity {
public:
    void Init() override;

private:
    void OnCreate() override;
    void TouchTargetAttack(Ref<Transform> target) override;
};
