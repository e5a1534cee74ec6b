/*
 * Sends one spread shot from the reserve, after ending any reload in progress. ShootCast shows and
 * sounds the shot before it takes the bullet, and PlayShot moves the hands along with the gun's
 * frames and ends in ReturnToRest.
 */
#include "game/weapon/guns/SniperWeapon.h"

#include "game/bullet/BulletBase.h"
#include "game/core/Core.h"
#include "game/core/hub/Msg.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/weapon/GGunHandAnimation.h"

REGISTER_COMPONENT(SniperWeapon);

void SniperWeapon::ShootCast(Vector3 pos, const std::string& castTag) {
    if (!canShoot || CurrentBulletName().empty()) return;

    // The shot's animation takes the place of the reload's, whose end would then never come.
    if (reloading) FinishReload();

    Msg::WeaponShootBegin.Send(this);
    PushHolderBack();
    const Vector3 dir = Spread(DirectionTo(pos), gunRandomMess);
    OpenFireLight(fireLight, dir);
    PlayShot();
    CloseFireGate();

    // The gate is already closed here, so a failed take still uses up the firing turn; it leaves
    // BulletCount as it was and skips WeaponState.
    const Ref<BulletBase> bullet = TakeBullet(CurrentBulletName(), castTag, GetWeaponeFireWorldPos());
    if (!bullet) return;
    bullet->ShootNoSmoke(dir, bulletSpeed, bulletLifeDistance, damage);
    SetBulletCount(BulletCount() - 1);
    WeaponState();
}

void SniperWeapon::PlayShot() {
    AudioMgr::PlayOneShoot(shootClip);
    GunAnimationPlay("FireClip");
    if (!animaController) return;
    const auto poseHands = [this](int frame) {
        if (gunHandAnimation) gunHandAnimation->PlayFireSmaple(frame);
    };
    animaController->PlayEveryFrameCallAnimaByType(ConstDefine::GunShot, 1, poseHands, [this] { ReturnToRest(); });
}
