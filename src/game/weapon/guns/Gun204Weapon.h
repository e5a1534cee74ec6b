// The beam gun. It keeps one bullet and launches it again at every shot, while its jet flares up, burns and dies down.
#pragma once

#include "game/weapon/GWeaponBase.h"

class GFrameAnimaController;

class Gun204Weapon : public GWeaponBase {
public:
    using GWeaponBase::ShootCast;

    enum class JetState { IDLE, BEGIN, PERSIST };

    static void Describe(Fields<Gun204Weapon>& fields);

    void ShootCast(Vector3 pos, const std::string& castTag) override;
    void StopShoot() override;
    JetState GunState() const { return gunState; }

private:
    void FlareUp();

    Ref<GFrameAnimaController> gunAnimaController;
    Ref<BulletBase> bullet;
    JetState gunState = JetState::IDLE;
};
