// The sniper rifle. It fires one bullet straight from its reserve, with no regard for the clip, and hands on none of
// its flags. Of the shot messages it sends only "WeaponShootBegin".
#pragma once

#include "game/weapon/IndWeaponBase.h"

class SniperWeapon : public IndWeaponBase {
public:
    using IndWeaponBase::ShootCast;

    void ShootCast(Vector3 pos, const std::string& castTag) override;

private:
    void PlayShot();
};
