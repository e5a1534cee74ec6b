// Makes a gun robot of the tutorial fire in one direction at a steady beat, from when this component is enabled.
#pragma once

#include "engine/scene/Component.h"

class GWeaponBase;
class NormalGunAIB;
class RoleProperty;

class TeachEnemy : public Component {
public:
    static void Describe(Fields<TeachEnemy>& fields);

private:
    void OnFirstFrame() override;

    void Fire(Ref<GWeaponBase> gun);
    Vector3 AimPoint() const;

    Vector3 shootDir{};  // From the robot to the point that it aims at.
    float shootDeltaTime = 1;

    Ref<NormalGunAIB> teachEnemyAIB;
    Ref<RoleProperty> teachEnemyProperty;
};
