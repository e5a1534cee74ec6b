/*
 * Turns a role's state and facing into a clip name for the frame controller, and relays attacks to
 * the weapon on the same object. The direction calls let the subclass set m_Dir through
 * SetDirByPos, then look up the clip for m_RoleState and m_Dir. m_AnimaType remembers the clip
 * chosen that way, so PlayAnimation can leave a running loop alone. Knock-back runs through
 * velocity: ThrustAction adds to it, FadeKnockBack shrinks it, and SettleKnockBack ends it and
 * runs the waiting callback. ScriptInit must come before any use of the weapon, the hands or the
 * box collider.
 */
#include "game/roles/action/RoleBody.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Core.h"
#include "game/roles/CachedComponent.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/animation/GDirectAnimaUtil.h"
#include "game/weapon/GWeaponBase.h"

namespace {

constexpr float restingSpeed = 0.001f;
constexpr Color corpseGrey = Color::FromHex(0xb4b4b4);
constexpr float corpseFadeSeconds = 2;

Ref<SpriteRenderer> SpriteOn(Ref<Transform> object) {
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

void RoleBody::Describe(Fields<RoleBody>& fields) {
    fields.Add("renderTrans", &RoleBody::renderTrans)
        .Add("massCenter", &RoleBody::massCenter)
        .Add("moveSpeed", &RoleBody::moveSpeed);
}

Ref<GFrameAnimaController> RoleBody::FrameAnimaController() {
    return CachedComponent(gFrameAnimaController, this);
}

Ref<GFollowCom> RoleBody::FollowCom() {
    return CachedComponent(followCom, this);
}

void RoleBody::ScriptInit() {
    if (!renderTrans) renderTrans = GetTransform()->Find("renderer");
    if (!massCenter) massCenter = GetTransform()->Find("massCenter");
    m_WeaponAction = GetComponent<IWeaponListen>();
    if (m_WeaponAction) m_WeaponAction->SetOwner(GetComponent<RoleProperty>());
    boxCollider2D = GetComponent<BoxCollider>();
    handsTran = GetTransform()->Find("hands");
    // Has to follow the lookup of handsTran, since it returns at once while that is null.
    IdleHandsHier();
}

// ---- Directional clips

void RoleBody::PlayAnimationByStateAndPos(RoleState state, Vector3 pos) {
    m_RoleState = state;
    DirForTarget(pos);
}

void RoleBody::PlayAnimationByPos(Vector3 pos) {
    DirForTarget(pos);
}

void RoleBody::DirForTarget(Vector3 pos) {
    SetDirByPos(pos);
    PlayAnimation();
}

void RoleBody::PlayAnimation() {
    // The comparison is with m_AnimaType, not with what the controller is playing. A clip started
    // by name leaves m_AnimaType alone, so while one plays over the idle loop, turning to the same
    // facing starts nothing.
    if (GDirectAnimaUtil::GetAnimaNameByState(m_RoleState, m_Dir) != m_AnimaType) PlayAnimationByState(m_RoleState);
}

void RoleBody::PlayAnimationByState(RoleState state) {
    PlayAnimation(EnterState(state));
}

void RoleBody::PlayAnimationOnceByState(RoleState state, AnimaCall call) {
    PlayAnimationOnce(EnterState(state), std::move(call));
}

void RoleBody::PlayAnimationOnceByStateAndDir(RoleState state, Vector3 pos, AnimaCall call) {
    SetDirByPos(pos);
    PlayAnimationOnceByState(state, std::move(call));
}

void RoleBody::PlayFrameCallAnimationByState(RoleState state, int index, AnimaCall frameCall, AnimaCall call) {
    // This plays a single pass too, exactly like the Once form.
    PlayFrameCallAnimationOnceByState(state, index, std::move(frameCall), std::move(call));
}

void RoleBody::PlayFrameCallAnimationOnceByState(RoleState state, int index, AnimaCall frameCall, AnimaCall call) {
    PlayFrameCallAnimationOnce(EnterState(state), index, std::move(frameCall), std::move(call));
}

void RoleBody::PlayPingPongAnimationByState(RoleState state, int count, AnimaCall call) {
    PlayPingPongAnimation(EnterState(state), count, std::move(call));
}

void RoleBody::PlayRewindAnimationByState(RoleState state, int count, AnimaCall call) {
    FrameAnimaController()->PlayRewindFrameAnimaByType(EnterState(state), count, false, std::move(call));
}

// The ByState plays go through here, so the state and m_AnimaType already match the clip when the
// controller starts it. The facing is taken as it stands; a role that should turn needs
// SetDirByPos first.
const std::string& RoleBody::EnterState(RoleState state) {
    const std::string& clip = GDirectAnimaUtil::GetAnimaNameByState(state, m_Dir);
    m_RoleState = state;
    m_AnimaType = clip;
    return clip;
}

// Picks the clip from the follow component and leaves m_RoleState as it was, so the state may say
// IDLE while the walking clip shows. Storing the name keeps repeated calls from starting the same
// clip again.
void RoleBody::KeepWalkingClip() {
    const RoleState shown = FollowCom()->IsFollowing() ? RoleState::WALK : RoleState::IDLE;
    const std::string& clip = GDirectAnimaUtil::GetAnimaNameByState(shown, m_Dir);
    if (clip == m_AnimaType) return;
    m_AnimaType = clip;
    FrameAnimaController()->PlayGoOnFrameAnimaByType(clip);
}

// ---- Clips by name

void RoleBody::PlayAnimation(std::string_view animaName) {
    FrameAnimaController()->PlayFrameAnimaByType(animaName);
}

void RoleBody::PlayAnimationOnce(std::string_view animaName, AnimaCall call) {
    PlayAnimationOnce(animaName, 1, std::move(call));
}

void RoleBody::PlayAnimationOnce(std::string_view animaName, int count, AnimaCall call) {
    FrameAnimaController()->PlayFrameAnimaByTypeOnce(animaName, count, std::move(call));
}

void RoleBody::PlayPingPongAnimation(std::string_view name, int count, AnimaCall call) {
    FrameAnimaController()->PlayPingPongFrameAnimaByType(name, count, std::move(call));
}

void RoleBody::PlayFrameCallAnimationOnce(std::string_view animaName, int index, AnimaCall frameCall, AnimaCall call) {
    PlayFrameCallAnimation(animaName, index, std::move(frameCall), std::move(call), 1);
}

void RoleBody::PlayFrameCallAnimation(std::string_view animaName, int index, AnimaCall frameCall, AnimaCall call,
                                      int count) {
    // With the name stored here, a later PlayAnimation() sees that the directional clip differs
    // and starts it.
    m_AnimaType = animaName;
    FrameAnimaController()->PlayFrameInCallAnimaByType(m_AnimaType, index, std::move(frameCall), std::move(call),
                                                       count);
}

void RoleBody::PlayFrameEveryCallAnimationOnce(std::string_view animaName, int count, AnimaFrameCall frameCall,
                                               AnimaCall call) {
    m_AnimaType = animaName;
    FrameAnimaController()->PlayEveryFrameCallAnimaByType(m_AnimaType, count, std::move(frameCall), std::move(call));
}

void RoleBody::ReplaceFinishCallBack(AnimaCall callBack) {
    FrameAnimaController()->ReplaceFinishCallBack(std::move(callBack));
}

const std::string& RoleBody::GetAnimatingName() {
    return FrameAnimaController()->PlayingType();
}

bool RoleBody::AnimationIsPlaying() {
    return FrameAnimaController()->IsPlaying();
}

void RoleBody::AnimationPause() {
    FrameAnimaController()->Pause();
}

void RoleBody::AnimationPlay() {
    FrameAnimaController()->Play();
}

// ---- Hands and hit flashes

void RoleBody::IdleHandsHier() {
    // Relies on the numeric order of the facings: those below DIR_B put the hands in front, DIR_B
    // up to DIR_BR put them behind, and higher ones leave the depth as it is.
    if (!handsTran || m_Dir > ConstDefine::DIR_BR) return;
    const float depth = m_Dir < ConstDefine::DIR_B ? ConstDefine::frontV3 : ConstDefine::behindV3;
    handsTran->SetLocalPosition(Util::SetPosZ(handsTran->LocalPosition(), depth));
}

void RoleBody::HideIdleHands() {
    GObjectExtensions::SetSelfActive(handsTran, false);
}

void RoleBody::HitEffect() {
    if (const Ref<SpriteRenderer> sprite = SpriteOn(renderTrans)) Util::HitRedEffect(sprite->GetMaterial());
}

void RoleBody::HitWhiteEffect() {
    if (const Ref<SpriteRenderer> sprite = SpriteOn(renderTrans)) Util::HitWhiteEffect(sprite->GetMaterial());
}

// ---- Weapons

void RoleBody::AttackTargetBySelfCast(const std::string& castTag, Vector3 pos) {
    if (m_WeaponAction) m_WeaponAction->ShootCast(pos, castTag);
}

void RoleBody::AttackTargetBySelfCast(const std::string& castTag, Vector3 startPos, Vector3 pos,
                                      const std::string& type) {
    // ShootCast takes the target before the start position, the reverse of the order here.
    if (m_WeaponAction) m_WeaponAction->ShootCast(pos, startPos, castTag, type);
}

void RoleBody::AttackTargetBySelfCast(const std::string& castTag, Vector3 startPos, Ref<Transform> target,
                                      const std::string& type) {
    if (m_WeaponAction) m_WeaponAction->ShootCast(target, startPos, castTag, type);
}

void RoleBody::CruelTargetBySelfCast(const std::string& castTag, Vector3 startPos, Ref<Transform> target) {
    if (m_WeaponAction) m_WeaponAction->CruelShootCast(target, startPos, castTag);
}

Vector3 RoleBody::GetWeaponeFirePos() {
    // Without a weapon on its own object the role fires from its own position.
    return m_WeaponAction ? m_WeaponAction->GetWeaponeFireWorldPos() : GetTransform()->Position();
}

// The weapon gets its listener and its place on the role before HandGun is called. A null weapon
// changes nothing.
void RoleBody::TakeInHand(Ref<GWeaponBase> weapon) {
    if (!weapon) return;
    weapon->SetRoleActionListen(GetComponent<IRoleActionListen>());
    weapon->SetPositionInPlayer(GetTransform());
    weapon->HandGun();
}

void RoleBody::AimGun(GWeaponBase& weapon, Vector3 point) {
    weapon.RecieveTargetV3(point);
    weapon.AutoFAB(point);
}

// ---- Knock-back, slow-down and death

void RoleBody::ThrustAction(Vector2 value) {
    // Thrusts add up: (1, 0) followed by (0.5, 0) gives (1.5, 0). The callback is replaced, not
    // added, so one combined push reports its rest once.
    velocity += Vector3(value, 0);
    animaFrameCallBack = [this] { previousPos = GetTransform()->Position(); };
    // An empty name matches no directional clip, so the next PlayAnimation() or KeepWalkingClip
    // starts one even if state and facing are unchanged.
    m_AnimaType.clear();
}

bool RoleBody::SettleKnockBack() {
    // Each axis is tested alone, so (0.0005, 0.002) still counts as moving because of y.
    if (std::abs(velocity.x) > restingSpeed || std::abs(velocity.y) > restingSpeed) return false;
    velocity = {};
    // The member is emptied before the call, so the callback runs once and may itself start a new
    // thrust without losing the callback that this sets.
    if (const AnimaCall atRest = std::exchange(animaFrameCallBack, {})) atRest();
    return true;
}

// Needs the box collider found by ScriptInit. The box is centred on the role's position plus the
// collider's offset.
bool RoleBody::TouchesBarrier() const {
    const Vector2 center = Vector2(GetTransform()->Position()) + boxCollider2D->Offset();
    return Physics::AnyInBox(center, boxCollider2D->Size(), ConstDefine::Barrier2xLayer);
}

void RoleBody::FadeKnockBack(float friction) {
    // With friction 5 and a frame of 0.02 seconds, 0.9 of the velocity is left. The clamp makes a
    // very long frame stop the push instead of reversing it.
    velocity *= 1 - Clamp01(friction * Clock::Delta());
}

RoleBody::Slowing RoleBody::TakeSpeed(float share) {
    // The amounts taken are kept, not the share, so overlapping slow-downs can end in any order.
    // From 0.3, a share of 0.5 takes 0.15 and a second one takes 0.075; adding both back gives 0.3
    // again, whichever comes first.
    const Slowing taken{moveSpeed * share, FrameAnimaController()->animaSpeed * share};
    moveSpeed -= taken.moveSpeed;
    FrameAnimaController()->animaSpeed -= taken.animaSpeed;
    return taken;
}

void RoleBody::GiveSpeedBack(Slowing taken) {
    moveSpeed += taken.moveSpeed;
    FrameAnimaController()->animaSpeed += taken.animaSpeed;
}

void RoleBody::DisableCollider() {
    if (const Ref<Collider> collider = GetComponent<Collider>()) collider->SetEnabled(false);
}

void RoleBody::PlayDeathClip() {
    const auto fade = [this] { FadeToGrey(); };
    // The plain clip is played by name and leaves m_RoleState and m_AnimaType alone, whereas the
    // directional one sets both. Either way the fade waits for the clip's finish callback.
    if (HasPlainDeathClip()) {
        PlayAnimationOnce(plainDeathClip, fade);
    } else {
        PlayAnimationOnceByState(RoleState::DEAD, fade);
    }
}

void RoleBody::FadeToGrey() {
    if (const Ref<SpriteRenderer> sprite = SpriteOn(renderTrans)) {
        // The tween colours the renderer's sprite but has the role's own transform as its target.
        sprite->TweenColor(corpseGrey, corpseFadeSeconds).SetTarget(GetTransform());
    }
}
