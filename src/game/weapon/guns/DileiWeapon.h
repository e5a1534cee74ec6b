// The mine layer. Its bullets start at its muzzle wherever the cast puts them, take none of its flags, are not
// announced, and each cost one of the reserve.
#pragma once

#include "game/weapon/GWeaponBase.h"

class DileiWeapon : public GWeaponBase {
public:
    Ref<BulletBase> CreateBullet(const std::string& bulletPath, const std::string& castTag, Vector3 dir,
                                 Vector3 pos) override;
};
