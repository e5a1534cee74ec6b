/*
 * Drives a role's body frame by frame: the clip first, then the aim, then the knock-back. Speed
 * and friction belong to the role's property, while slow-downs are kept by id until their timer,
 * or the disabling of the body, returns the speed. Subclasses change the look of a death through
 * DiedAnimaPlay, which DiedAction calls last.
 */
#include "game/roles/action/RoleAction.h"

#include "game/core/Core.h"
#include "game/roles/CachedComponent.h"
#include "game/roles/EnemyRoleProperty.h"
#include "game/roles/animation/GDirectAnimaUtil.h"
#include "game/weapon/GWeaponBase.h"

REGISTER_COMPONENT(RoleAction);

namespace {

// At 0.02 seconds a frame, a velocity of 1 moves the body 1 * 0.02 * 50 = 1 unit in that frame.
constexpr float knockBackScale = 50;  // Units a second for a velocity of 1.

}  // namespace

void RoleAction::Describe(Fields<RoleAction>& fields) {
    fields.Inherit<RoleBody>()
        .Add("autoWalkAnima", &RoleAction::autoWalkAnima)
        .Add("roleDirectionType", &RoleAction::roleDirectionType)
        .Add("property", &RoleAction::property);
}

Ref<RoleProperty> RoleAction::Property() {
    // The result is not stored in the field, so without an assigned property each call looks
    // again.
    return property ? property : GTransformExtensions::GetOrAddComponent<RoleProperty, EnemyRoleProperty>(this);
}

Ref<GWeaponBase> RoleAction::WeaponBase() {
    return CachedComponent(weaponBase, this);
}

void RoleAction::OnFrame() {
    if (autoWalkAnima) AnimationUpdate();
    AimAtTarget();
    StepKnockBack();
}

// A slow-down's timer ends with the object's activity, and so could never give back what it took.
void RoleAction::OnDisable() {
    // EndSlowDown removes the entry, so each pass shortens the map. The timer is stopped first,
    // since one left running could end a later slow-down of the same id too early.
    while (!slowings.empty()) {
        const std::string id = slowings.begin()->first;
        GBehaviourExtension::TimeCorStop(this, id);
        EndSlowDown(id);
    }
}

bool RoleAction::SetDirByPos(Vector3 pos, RoleDirectionType type) {
    const std::uint8_t dir = GDirectAnimaUtil::GetTargetDirByPos(type, GetTransform()->Position(), pos);
    // True when the direction stays the same: from 2 to 2 gives true, from 2 to 3 stores 3 and
    // gives false.
    return std::exchange(m_Dir, dir) == dir;
}

void RoleAction::SetDirByPos(Vector3 pos) {
    m_Dir = GDirectAnimaUtil::GetTargetDirByPos(roleDirectionType, GetTransform()->Position(), pos);
}

void RoleAction::AnimationUpdate() {
    if (!IdlesOrWalks()) return;
    // The qualified name calls this class's version even where a subclass overrides SetDirByPos.
    if (attackObj) RoleAction::SetDirByPos(attackObj->RoleWorldPos());
    KeepWalkingClip();
}

void RoleAction::ChangeSprite(int index) {
    FrameAnimaController()->ChangeSpriteAndPlayInIndex(EnterState(m_RoleState), index);
}

void RoleAction::PlayRewindAnimationByName(std::string_view name, int count, AnimaCall call) {
    m_AnimaType = name;
    FrameAnimaController()->PlayRewindFrameAnimaByType(m_AnimaType, count, false, std::move(call));
}

void RoleAction::PlayLimitPingPongAnimation(std::string_view name, int count, int min, int max, AnimaCall call) {
    PlayPingPongAnimation(name, count, std::move(call));
    FrameAnimaController()->SetFrameLimit(min, max);
}

void RoleAction::SetCurrentFrameIndex(int index) {
    FrameAnimaController()->SetCurrentFrameIndex(index);
}

void RoleAction::AttackTargetCast(const std::string& castTag) {
    if (weaponBase && weaponBase->Enabled() && shootTarget)
        weaponBase->ShootCast(shootTarget->RoleCenterPos(), castTag);
}

void RoleAction::AttackTip(Vector3 pos) {
    if (m_WeaponAction) m_WeaponAction->AttackTip(pos);
}

void RoleAction::SetWeapon(Ref<GWeaponBase> weapon) {
    weaponBase = weapon;
    TakeInHand(weapon);
}

void RoleAction::StopShoot() {
    if (weaponBase) weaponBase->HideGun();
    if (m_WeaponAction) m_WeaponAction->StopShoot();
}

void RoleAction::StepKnockBack() {
    if (!boxCollider2D) return;
    const float friction = Property()->Friction();
    // With no friction a knock-back would never fade, so the step is skipped and the velocity
    // stays as it is.
    if (friction <= 0 || SettleKnockBack()) return;
    if (TouchesBarrier()) velocity = {};
    FadeKnockBack(friction);
    GetTransform()->Translate(velocity * ConstDefine::GetDeltaTime() * knockBackScale);
}

// The drift is added even when the knock-back step returns early, as with zero friction. In a
// frame as long as fixedStep it moves the body by exactly the velocity.
void RoleAction::StepKnockBackAndDrift() {
    StepKnockBack();
    GetTransform()->Translate(velocity * ConstDefine::GetDeltaTime() / Clock::fixedStep);
}

void RoleAction::SlowDown(float sec, float value, const std::string& id) {
    // A repeated id neither stacks nor extends the running slow-down, and an inactive object is
    // refused because its timer could not run.
    if (slowings.contains(id) || !ActiveInHierarchy()) return;
    slowings[id] = TakeSpeed(value);
    // The id is captured by value, since the caller's string may be gone when the time is up.
    GBehaviourExtension::TimeCor(this, id, sec, [this, id] { EndSlowDown(id); });
}

void RoleAction::EndSlowDown(const std::string& id) {
    // Extracting finds nothing for an unknown or ended id, so the speed is given back only once.
    if (const auto slowing = slowings.extract(id)) GiveSpeedBack(slowing.mapped());
}

void RoleAction::DiedAction() {
    // A gun that was never handed over through SetWeapon may still sit on this object and has to
    // be closed too.
    if (!weaponBase) weaponBase = GetComponent<GWeaponBase>();
    if (weaponBase) weaponBase->CloseWeapon();
    DisableCollider();
    DiedAnimaPlay();
}
