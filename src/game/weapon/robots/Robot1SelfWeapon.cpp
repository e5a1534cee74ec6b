/*
 * Fires one shot from a muzzle that hangs on a turning pivot. Asking for the muzzle's position is
 * what turns the pivot, so ShootCast does that first and takes the direction, the flash and the
 * bullets from the result.
 */
#include "game/weapon/robots/Robot1SelfWeapon.h"

#include "game/bullet/PooledEffects.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"

REGISTER_COMPONENT(Robot1SelfWeapon);

void Robot1SelfWeapon::ShootCast(Vector3 pos, const std::string& castTag) {
    if (CurrentBulletName().empty()) return;
    ReloadClip();
    Msg::WeaponShootBegin.Send(this);

    const Vector3 fire = GetWeaponeFireWorldPos(pos);
    // Measured from the muzzle after the swing, and flattened so that a difference in z does not
    // tilt the shot.
    const Vector3 dir = Normalized(Vector3(Vector2(pos - fire), 0));
    AudioMgr::PlayOneShoot("Robot-1-Shoot", 1);
    OpenFireLight(fireLight, dir, fire);
    const Bullets bullets = GetBulletsByFire(castTag, dir, fire);
    SetBulletClipCount(BulletClipCount() - 1);
    Msg::WeaponShoot.Send(this, BulletClipCount(), BulletClipLimit(), bullets, dir);
}

Vector3 Robot1SelfWeapon::GetWeaponeFireWorldPos(Vector3 pos) {
    return SwingMuzzle(Util::GetAngleByPos(pos, ShootFirePos()->Position()));
}

Vector3 Robot1SelfWeapon::GetWeaponeFireWorldPosByDir(Vector3 dir) {
    return SwingMuzzle(AngleOf(Vector2(dir)));
}

Vector3 Robot1SelfWeapon::SwingMuzzle(float angle) {
    const Ref<Transform> pivot = ShootFirePos();
    const Ref<Transform> muzzle = pivot->Find("F");
    // Without the child the pivot is not turned, and is itself the muzzle.
    if (!muzzle) return pivot->Position();
    pivot->SetRotation(angle);
    // Read after the rotation, which carries the child round with the pivot.
    return muzzle->Position();
}

void Robot1SelfWeapon::OpenFireLight(const std::string& path, Vector3 dir, Vector3 pos) {
    PooledEffects::PlayOnce(path, "FIRE", Util::WorldPosTranslateZ(pos), AngleOf(Vector2(dir)));
}
