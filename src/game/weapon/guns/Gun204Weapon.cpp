/*
 * Fires one bullet object again and again, moving and aiming it anew with each cast instead of
 * creating more. The jet's animation runs beside it, from IDLE through BEGIN to PERSIST, and back
 * when StopShoot's closing clip ends.
 */
#include "game/weapon/guns/Gun204Weapon.h"

#include "game/bullet/BulletBase.h"
#include "game/roles/animation/GFrameAnimaController.h"

REGISTER_COMPONENT(Gun204Weapon);

void Gun204Weapon::Describe(Fields<Gun204Weapon>& fields) {
    fields.Inherit<GWeaponBase>()
        .Add("gunAnimaController", &Gun204Weapon::gunAnimaController)
        .Add("bullet", &Gun204Weapon::bullet);
}

void Gun204Weapon::ShootCast(Vector3 pos, const std::string& castTag) {
    if (!canShoot) return;
    if (gunAnimaController && gunState == JetState::IDLE) FlareUp();

    const Vector3 dir = DirectionTo(pos);
    bullet->SetWorldPosition(GetWeaponeFireWorldPos());
    bullet->SetCastTag(castTag);
    bullet->BulletRotateByDir(dir);
    bullet->Shoot(dir, bulletSpeed, bulletLifeDistance, damage);
}

void Gun204Weapon::FlareUp() {
    // Set at once, so that further casts do not restart the opening clip.
    gunState = JetState::BEGIN;
    gunAnimaController->PlayFrameAnimaByTypeOnce("fire-main-begin", [this] {
        gunState = JetState::PERSIST;
        gunAnimaController->PlayFrameAnimaByType("fire-main-persist");
    });
}

void Gun204Weapon::StopShoot() {
    // A jet that is not burning has no closing clip to play.
    if (!gunAnimaController || gunState == JetState::IDLE) return;
    gunAnimaController->PlayFrameAnimaByTypeOnce("fire-main-end", [this] {
        gunState = JetState::IDLE;
        gunAnimaController->ClearSpriteRender();
    });
}
