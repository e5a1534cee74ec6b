/*
 * Aims the held gun at the target's centre and turns the dead role into a corpse. Both death paths
 * hand the same closing step to the clip, so the role greys only once its clip is over.
 */
#include "game/roles/action/GunRoleAction.h"

#include "game/core/Core.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(GunRoleAction);

namespace {

// The frame of the DEAD clip at which the sound of the head is played; the plain clip has no such
// call.
constexpr int headHitsFloorFrame = 10;

}  // namespace

void GunRoleAction::Describe(Fields<GunRoleAction>& fields) {
    fields.Inherit<RoleAction>().Add("headHitFloorClip", &GunRoleAction::headHitFloorClip);
}

void GunRoleAction::AimAtTarget() {
    if (weaponBase && shootTarget) AimGun(*weaponBase, shootTarget->RoleCenterPos());
}

void GunRoleAction::ResumeShoot() {
    if (!weaponBase) return;
    weaponBase->SetEnabled(true);
    weaponBase->ShowGun();
}

void GunRoleAction::ReloadGun() {
    if (weaponBase) weaponBase->ReloadClip();
}

void GunRoleAction::DiedAnimaPlay() {
    const auto lieStill = [this] { BecomeCorpse(); };
    if (HasPlainDeathClip()) return PlayAnimationOnce(plainDeathClip, lieStill);
    PlayFrameCallAnimationOnceByState(
        RoleState::DEAD, headHitsFloorFrame, [this] { AudioMgr::PlayOneShoot(headHitFloorClip); }, lieStill);
}

void GunRoleAction::BecomeCorpse() {
    FadeToGrey();
    // Only the depth changes, so the corpse stays where it fell.
    GetTransform()->SetPosition(Util::SetPosZ(GetTransform()->Position(), ConstDefine::roleCorpseZ));
}
