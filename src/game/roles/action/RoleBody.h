// What RoleAction and GRoleAction have in common: facing, directional and named clips, hit flashes, and the relay of
// attacks to the role's weapon.
#pragma once

#include "engine/physics/Collider.h"
#include "game/core/GEnumCollections.h"
#include "game/roles/RoleProperty.h"
#include "game/roles/animation/GFrameAnimaController.h"
#include "game/roles/motion/GFollowCom.h"

class GWeaponBase;
class IWeaponListen;

class RoleBody : public Component {
public:
    static void Describe(Fields<RoleBody>& fields);

    // Each is added to the object when it has none.
    Ref<GFrameAnimaController> FrameAnimaController();
    Ref<GFollowCom> FollowCom();

    virtual void ScriptInit();
    virtual void AimAtTarget() {}
    virtual void AnimationUpdate() = 0;
    virtual void DiedAction() = 0;

    virtual void SetDirByPos(Vector3 pos) = 0;
    void SetDir(std::uint8_t dir) { m_Dir = dir; }
    std::uint8_t GetDir() const { return m_Dir; }
    void SetRoleState(RoleState state) { m_RoleState = state; }
    RoleState GetRoleState() const { return m_RoleState; }

    // Loops of the clip for a state and facing, which restart only when that is another clip.
    virtual void PlayAnimationByStateAndPos(RoleState state, Vector3 pos);
    virtual void PlayAnimationByPos(Vector3 pos);
    void DirForTarget(Vector3 pos);
    void PlayAnimation();

    // These set the state, and always start its clip for the current facing.
    void PlayAnimationByState(RoleState state);
    void PlayAnimationOnceByState(RoleState state, AnimaCall call = {});
    void PlayAnimationOnceByStateAndDir(RoleState state, Vector3 pos, AnimaCall call = {});
    void PlayFrameCallAnimationByState(RoleState state, int index, AnimaCall frameCall, AnimaCall call = {});
    void PlayFrameCallAnimationOnceByState(RoleState state, int index, AnimaCall frameCall, AnimaCall call = {});
    void PlayPingPongAnimationByState(RoleState state, int count, AnimaCall call = {});
    void PlayRewindAnimationByState(RoleState state, int count, AnimaCall call = {});

    // Clips by name that leave `m_AnimaType` alone...
    void PlayAnimation(std::string_view animaName);
    void PlayAnimationOnce(std::string_view animaName, AnimaCall call = {});
    void PlayAnimationOnce(std::string_view animaName, int count, AnimaCall call);
    void PlayPingPongAnimation(std::string_view name, int count, AnimaCall call = {});

    // ...and those that set it.
    void PlayFrameCallAnimationOnce(std::string_view animaName, int index, AnimaCall frameCall, AnimaCall call = {});
    void PlayFrameCallAnimation(std::string_view animaName, int index, AnimaCall frameCall, AnimaCall call, int count);
    void PlayFrameEveryCallAnimationOnce(std::string_view animaName, int count, AnimaFrameCall frameCall,
                                         AnimaCall call = {});

    void ReplaceFinishCallBack(AnimaCall callBack);
    const std::string& GetAnimatingName();
    bool AnimationIsPlaying();
    void AnimationPause();
    void AnimationPlay();

    // Puts the child "hands" before or behind the body, by its facing.
    void IdleHandsHier();
    void HideIdleHands();
    void HitEffect();
    void HitWhiteEffect();

    // The weapon that sits on the role's own object, if any. `castTag` is the tag of what the shots may hit, and
    // `type` selects the weapon's pattern.
    Ref<IWeaponListen> WeaponAction() const { return m_WeaponAction; }
    void AttackTargetBySelfCast(const std::string& castTag, Vector3 pos);
    void AttackTargetBySelfCast(const std::string& castTag, Vector3 startPos, Vector3 pos, const std::string& type);
    void AttackTargetBySelfCast(const std::string& castTag, Vector3 startPos, Ref<Transform> target,
                                const std::string& type);
    void CruelTargetBySelfCast(const std::string& castTag, Vector3 startPos, Ref<Transform> target);
    Vector3 GetWeaponeFirePos();
    void DropGunAction(Ref<GWeaponBase>) {}

    void ThrustAction(Vector2 value);

    Ref<Transform> renderTrans;  // The child "renderer", unless the template names another.
    Ref<Transform> massCenter;
    Vector3 velocity{};      // Of the knock-back.
    float moveSpeed = 0.3f;  // For bodies with a movement of their own; following uses the property's speed.
    Vector3 standPos{};
    std::uint8_t m_Dir = 0;
    RoleState m_RoleState = RoleState::NONE;
    Vector3 previousPos{};    // Where the last knock-back came to rest.
    std::string m_AnimaType;  // The clip last started through the direction logic.

protected:
    static constexpr const char* plainDeathClip = "DEAD";

    // What a slow-down took, to be given back.
    struct Slowing {
        float moveSpeed = 0, animaSpeed = 0;
    };

    void OnFirstFrame() override { ScriptInit(); }

    // Sets the state, and stores and returns its clip for the current facing.
    const std::string& EnterState(RoleState state);
    bool IdlesOrWalks() const { return m_RoleState == RoleState::IDLE || m_RoleState == RoleState::WALK; }
    // Turns to the walking or the idle clip without losing the step.
    void KeepWalkingClip();

    // Ends a knock-back that has faded; true when none is left.
    bool SettleKnockBack();
    bool TouchesBarrier() const;
    void FadeKnockBack(float friction);

    Slowing TakeSpeed(float share);
    void GiveSpeedBack(Slowing taken);

    void TakeInHand(Ref<GWeaponBase> weapon);
    static void AimGun(GWeaponBase& weapon, Vector3 point);

    void DisableCollider();
    bool HasPlainDeathClip() { return FrameAnimaController()->AnimationTypeIsExist(plainDeathClip); }
    // Plays the plain death clip, or else the directional one, and then fades to grey.
    void PlayDeathClip();
    void FadeToGrey();

    Ref<Transform> handsTran;
    Ref<BoxCollider> boxCollider2D;
    AnimaCall animaFrameCallBack;  // Called once when a knock-back comes to rest.
    Ref<IWeaponListen> m_WeaponAction;

private:
    Ref<GFrameAnimaController> gFrameAnimaController;
    Ref<GFollowCom> followCom;
};
