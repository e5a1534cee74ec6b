// The pistol. Each bullet's speed and range vary by a tenth, and a holder may have a "pistolPoint" to hold it at.
#pragma once

#include "game/weapon/IndWeaponBase.h"

class PistolWeapon : public IndWeaponBase {
public:
    static void Describe(Fields<PistolWeapon>& fields);

    float ShootBulletSpeed() const override;
    float ShootDistance() const override;
    void SetPositionInPlayer(Ref<Transform> parent) override;

private:
    Ref<Transform> animaRender;  // The picture.
};
