// The player character. It turns the input adapter's commands into walking, dashing, aiming and shooting, picks up what
// its probe catches, and takes hits through an invulnerability gate, shields and spare lives.
//
// Sends "PlayerIsWalk" [property, flag], "RoleJumpStart" [property, clip], "PlayerGetGun" and "PlayerHoldGun" [gun],
// "MachineProsthesisRemoved" [item], "ShieldNumMinus" and "BruisingRevertHeartPercent" [property], "RoleHitted" [hit,
// property], and "RoleDie" [property, attacking entity, attacking role].
#pragma once

#include "game/core/input/PlayerInputAdapter.h"
#include "game/roles/IEntityListen.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/PlayerRolePackage.h"
#include "game/roles/PlayerRoleProperty.h"

class GFrameAnimaController;
class GRaycastCollider;
class IndWeaponBase;

class RolePlayer : public Component, public IRoleActionListen, public IEntityListen {
public:
    static void Describe(Fields<RolePlayer>& fields);

    // ---- Wiring and pick-ups (RolePlayer.cpp)

    // Each is added to the object when it has none.
    Ref<PlayerRoleProperty> GetPlayerRoleProperty();
    Ref<PlayerRolePackage> Package();

    // Takes the gun in hand, and lets the old one fall.
    void GetWeapon(Ref<IndWeaponBase> weapon);
    void HideHandWeapons();
    void ClearSelf();
    void PlayerColliderAnlyze() {}
    void PlayerInputMove() {}

    // ---- Moving (RolePlayerMotion.cpp)

    // The facing towards a point, and along a direction.
    std::uint8_t MousePosRoleAnima(Vector3 pos) const;
    static std::uint8_t MousePosRoleAnima(Vector2 dir);

    void VelocityCal();
    void PlayRoleAnima();
    void CreateWalkSmoke();

    // ---- Shooting and being hit (RolePlayerCombat.cpp)

    // `pos` is the aim stick's offset: zero for automatic aim.
    void Shoot(Vector3 pos);
    void ShootBegin();
    void ShootStop(Vector3 pos);
    void StopShoot();

    // Comes back from death, and blinks for as long as nothing can hit.
    void Relive();

    // Throws a chain of bullets on springs.
    void createSuolian(Vector3 startPos);

    // ---- As a role and an entity

    void Hitted(HitInfoStu hitInfo) override;
    void Damage(HitInfoStu hitInfo) override;
    void Die() override;
    void Thrust(Vector2 value) override { velocity += value; }
    void HideRole() override;
    void ShowRole() override;
    void ChangeEntitySpeed(float value) override;

    Vector3 GetRoleCenterWorldPos() override { return (centerTrans ? centerTrans : GetTransform())->Position(); }
    int GetRoleID() override { return GetTransform()->Id(); }
    RoleSkinType GetRoleSkinType() override { return GetPlayerRoleProperty()->SkinType(); }
    Ref<SceneObject> GetRoleGameObj() override { return GetSceneObject(); }
    Ref<RolePackage> GetRolePackage() override { return Package(); }
    Ref<RoleProperty> GetRoleProperty() override { return GetPlayerRoleProperty(); }
    Ref<Transform> GetAttackTarget() override { return {}; }

    void DropGun(Ref<GWeaponBase>) override {}
    void SlowDown(float, float, const std::string&) override {}
    void SetAttackTag(const std::string&) override {}
    void EntitySetup(const std::string&) override {}

    void BeenCollider(Ref<SceneObject>) override { NotImplemented("RolePlayer::BeenCollider"); }
    void GainProthesis(Ref<GProsthesisAbs>) override { NotImplemented("RolePlayer::GainProthesis"); }
    void SetAttackRoleTarget(Ref<RoleProperty>) override { NotImplemented("RolePlayer::SetAttackRoleTarget"); }
    void ChangeRoleColor(Color) override { NotImplemented("RolePlayer::ChangeRoleColor"); }
    void BeFoundTarget() override { NotImplemented("RolePlayer::BeFoundTarget"); }
    void SetAngerLevel(AngerLevel) override { NotImplemented("RolePlayer::SetAngerLevel"); }
    Ref<Transform> GetLineTargetTransform() override { NotImplemented("RolePlayer::GetLineTargetTransform"); }
    RoleState GetRoleState() override { NotImplemented("RolePlayer::GetRoleState"); }

private:
    using AimMode = PlayerInputAdapter::JoyAutoShoot;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override { ClearSelf(); }

    void ListenToHub();
    void ListenToInput();
    void OnEnemyDied();
    void OnMachineDropsItem(const Payload& msg);
    void OnMachineTakesItem(const Payload& msg);
    void OnViewOpen(const Payload& msg);
    void OnBornPosition(const Payload& msg);
    void OnGoodsCaught(Ref<SceneObject> goods);
    void OnPickButton();
    bool TakeGun(Ref<SceneObject> goods);
    void TakeItem(Ref<SceneObject> goods);

    void Move();
    void Steer(Vector2 direction);
    void SetWalking(bool walking);
    void StandStill();
    void FaceFlick(Vector2 flick);
    void Dash();
    void EndDash();
    bool FacesFront() const;
    void RefreshCollider();

    void Aim(Vector2 offset, AimMode mode);
    void AimGunAlong(Vector2 offset);
    void AutoAim(TouchPhase phase, AimMode mode);
    void SeekAutoAimTarget();
    void Reload();
    void SetRecovering(bool value);
    bool WardOff();
    void LoseHeart(const HitInfoStu& hitInfo);

    std::string walkSmokePath;
    float stepInterval = 0.3f;  // Seconds between two puffs of smoke.
    Ref<Transform> centerTrans;
    Ref<GRaycastCollider> raycastCollider;
    Ref<GFrameAnimaController> gFrameAnimaController;

    Ref<PlayerRoleProperty> roleProperty;
    Ref<PlayerRolePackage> rolePackage;
    Ref<IndWeaponBase> gWeaponeBase;

    Vector2 velocity{};   // Of the knock-back, in units a second.
    Vector2 moveDelta{};  // This frame's direction; during a dash, a multiple of the walking speed.
    std::uint8_t m_DirType = 0;
    std::string m_AnimaType;
    float stepIntervalTime = 0;
    bool isWalk = false;
    bool canMove = true;
    bool canJump = true;
    bool canIdle = true;  // The body clip follows walking and facing.
    bool canShoot = true;
    bool jumping = false;
    bool recovering = false;  // In the invulnerable time after a hit.
    bool reliving = false;
    RoleState roleState = RoleState::IDLE;

    Ref<RoleProperty> autoShootTargetRole;
    float autoShootTime = 0;  // Since that target was chosen.
};
