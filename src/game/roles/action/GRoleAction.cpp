/*
 * Each frame picks the idle or walking clip, then moves the body by what is left of a knock-back.
 * The gun and its target are optional, so the shooting methods do nothing without them. Slow-downs
 * take speed at once and leave a tween to give it back.
 */
#include "game/roles/action/GRoleAction.h"

#include "game/roles/GameBehaviour.h"
#include "game/roles/animation/GDirectAnimaUtil.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(GRoleAction);

void GRoleAction::Describe(Fields<GRoleAction>& fields) {
    fields.Inherit<RoleBody>().Add("attackObj", &GRoleAction::attackObj).Add("friction", &GRoleAction::friction);
}

void GRoleAction::OnFrame() {
    AnimationUpdate();
    StepKnockBack();
}

void GRoleAction::SetDirByPos(Vector3 pos) {
    m_Dir = GDirectAnimaUtil::GetDirByPos(GetTransform()->Position(), pos);
}

void GRoleAction::AnimationUpdate() {
    // In any other state neither the direction nor the clip is touched here.
    if (!IdlesOrWalks()) return;
    if (attackObj) SetDirByPos(attackObj->Position());
    KeepWalkingClip();
}

void GRoleAction::PlayAnimationOnceByStateAndDir(RoleState state, Vector3 pos, AnimaCall call) {
    RoleBody::PlayAnimationOnceByStateAndDir(state, pos, std::move(call));
    Log::Info("{}", m_Dir);
    Log::Info("{}", m_AnimaType);
}

void GRoleAction::AimAtTarget() {
    if (gWeaponBase && shootTarget) AimGun(*gWeaponBase, shootTarget->Position());
}

void GRoleAction::AttackTargetCast(const std::string& castTag) {
    // A gun disabled by StopShoot casts nothing until ResumeShoot enables it again.
    if (gWeaponBase && gWeaponBase->Enabled() && shootTarget) gWeaponBase->ShootCast(shootTarget->Position(), castTag);
}

void GRoleAction::SetWeapon(Ref<GWeaponBase> weapon) {
    gWeaponBase = weapon;
    TakeInHand(weapon);
}

void GRoleAction::StopShoot() {
    if (gWeaponBase) {
        gWeaponBase->SetEnabled(false);
        gWeaponBase->HideGun();
    }
    if (m_WeaponAction) m_WeaponAction->StopShoot();
}

void GRoleAction::ResumeShoot() {
    if (!gWeaponBase) return;
    gWeaponBase->SetEnabled(true);
    gWeaponBase->ShowGun();
}

void GRoleAction::ReloadGun() {
    if (gWeaponBase) gWeaponBase->ReloadClip();
}

void GRoleAction::SetGunFront(bool value) {
    if (gWeaponBase) gWeaponBase->RecRoleFrontOrBehind(value);
}

// Its velocity is in units a frame.
void GRoleAction::StepKnockBack() {
    // Without a collider there is no knock-back, and a settled one ends the step here.
    if (!boxCollider2D || SettleKnockBack()) return;
    if (TouchesBarrier()) {
        // Cleared before the move below, so that the knock-back does not push the body on into the
        // barrier.
        velocity = {};
        Log::Error("!");
    }
    FadeKnockBack(friction);
    GetTransform()->Translate(velocity);
}

void GRoleAction::SlowDown(float sec, float value, const std::string& id) {
    // Must come before TakeSpeed: a refused call would otherwise take speed that no tween gives
    // back.
    if (Tweens::IsActive(id)) return;
    const Slowing taken = TakeSpeed(value);
    // The tween keeps its own copy of what was taken, so slow-downs under different ids each
    // return their own share.
    Tweens::DelayedCall(sec, [this, taken] { GiveSpeedBack(taken); }).Unscaled().SetId(id).BindTo(this);
}

void GRoleAction::DiedAction() {
    if (gWeaponBase) gWeaponBase->SetActive(false);
    // The behaviour is optional; disabling it and the collider comes before the clip, so the death
    // plays on a body that has stopped acting.
    if (const Ref<GameBehaviour> behaviour = GetComponent<GameBehaviour>()) behaviour->SetEnabled(false);
    DisableCollider();
    PlayDeathClip();
}
