// The rifle. It fires faster than its animations play, so a shot lets a running one finish.
#pragma once

#include "game/weapon/IndWeaponBase.h"

class RifleWeapon : public IndWeaponBase {
public:
    using IndWeaponBase::GunAnimationPlay;

    static void Describe(Fields<RifleWeapon>& fields);

    float ShootBulletSpeed() const override;
    float ShootDistance() const override;
    void ReloadGun() override;
    void GunAnimationPlay() override;
    void GunFrameAnimationPlay() override;

private:
    AudioShotClipStu reloadClip2;
};
