/*
 * Launches one mine for each call, using the weapon's current bullet name in place of the path it
 * is given.
 */
#include "game/weapon/guns/DileiWeapon.h"

#include "engine/scene/Transform.h"
#include "game/bullet/BulletBase.h"

REGISTER_COMPONENT(DileiWeapon);

Ref<BulletBase> DileiWeapon::CreateBullet(const std::string&, const std::string& castTag, Vector3 dir, Vector3) {
    const Ref<BulletBase> bullet = TakeBullet(CurrentBulletName(), castTag, GetWeaponeFireWorldPos());
    // Leaves before the reserve is touched, so a failed take costs nothing.
    if (!bullet) return {};
    bullet->GetTransform()->SetLocalScale(Vector3(renderScale));
    bullet->Shoot(dir, bulletSpeed, bulletLifeDistance, damage);
    if (renderRotateByDir) bullet->RenderRotateByDir(dir);
    SetBulletCount(BulletCount() - 1);
    return bullet;
}
