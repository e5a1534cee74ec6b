/*
 * Rolls a fresh random factor at each speed or range query and, when the gun is given to a holder,
 * slides it sideways to the holder's grip point.
 */
#include "game/weapon/guns/PistolWeapon.h"

#include "engine/Scripting.h"

REGISTER_COMPONENT(PistolWeapon);

namespace {

constexpr float jitter = 0.1f;

}  // namespace

void PistolWeapon::Describe(Fields<PistolWeapon>& fields) {
    fields.Inherit<IndWeaponBase>().Add("animaRender", &PistolWeapon::animaRender);
}

float PistolWeapon::ShootBulletSpeed() const {
    return Random::Float(1 - jitter, 1 + jitter) * IndWeaponBase::ShootBulletSpeed();
}

float PistolWeapon::ShootDistance() const {
    return Random::Float(1 - jitter, 1 + jitter) * IndWeaponBase::ShootDistance();
}

void PistolWeapon::SetPositionInPlayer(Ref<Transform> parent) {
    IndWeaponBase::SetPositionInPlayer(parent);
    const Ref<Transform> point = parent->Find("pistolPoint");
    if (!point || !animaRender) return;
    // Taken once, before the loop moves the picture, so both parts shift alike: from 0.2 to a
    // point at 0.5, each moves 0.3 along x.
    const Vector3 shift{point->LocalPosition().x - animaRender->LocalPosition().x, 0, 0};
    for (const Ref<Transform> part : {animaRender, gunShootPos}) {
        if (part) part->SetLocalPosition(part->LocalPosition() + shift);
    }
}
