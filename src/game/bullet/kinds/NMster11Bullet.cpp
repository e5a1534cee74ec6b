/*
 * Switches the part through which the bullet can be shot: off for copies and for a dying bullet,
 * on again in Reset.
 */
#include "game/bullet/kinds/NMster11Bullet.h"

#include "engine/scene/Transform.h"

REGISTER_COMPONENT(NMster11Bullet);

namespace {

void SetShootable(const BulletBase& bullet, bool shootable) {
    if (const Ref<Transform> rolePart = bullet.GetTransform()->Child(1)) rolePart->SetActive(shootable);
}

}  // namespace

Ref<BulletBase> NMster11Bullet::ReBuildBullet(Vector3 from, Vector3 dir) {
    const Ref<BulletBase> copy = RoleBullet::ReBuildBullet(from, dir);
    if (copy) SetShootable(*copy, false);
    return copy;
}

void NMster11Bullet::Die() {
    RoleBullet::Die();
    // The base may already have recycled the bullet, and switching the part off then would undo
    // Reset.
    const bool isDying = state == BulletState::NONE;
    if (isDying) SetShootable(*this, false);
}

void NMster11Bullet::Reset() {
    RoleBullet::Reset();
    SetShootable(*this, true);
}
