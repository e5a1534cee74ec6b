// The brain of an enemy, and the base of every kind: it finds a target, follows and attacks through the RoleAction body
// beside it, takes hits, dies and drops. A kind overrides what it needs, and adds its own named actions to the table.
//
// What a new kind overrides, in the order in which it runs (call the base first unless it says otherwise):
//   ScriptInit, BehaviourTreeInit, MessageRegister   in OnCreate, once in a life: find parts, add actions
//                                                    (BehaviourActions.h), listen to messages (Msg.h)
//   EntitySetup(param)                               a wave's parameter, before the enemy is shown; a gun's id for a
//   gun
//                                                    robot
//   SetupEquip, StartAction                          in OnFirstFrame; StartAction begins the search ("FindEnemy")
//   BeFoundTarget                                    a target is found. A spawned enemy hears it TWICE, from its
//   spawner
//                                                    and from its own search, so it must not start a second attack: the
//                                                    base calls AttackTarget each time
//   Attack, AttackTarget                             start the attack; write it as a routine (StartRoutine) that awaits
//                                                    the game's clocks and clips (Waits.h), and reads as one loop
//   EveryFrameUpdate                                 each frame, alive or not
//   DamageHeart, Hitted, Thrust                      a hit; DamageHeart may run many times in one frame
//   Die                                              once, at no heart. The base stops the routines, timers and delayed
//                                                    calls of the enemy (ClearSelf), so a routine needs no test of life
//                                                    after a wait; code after the base's Die still runs
// OnDisable and OnDestroy end its routines and delayed calls too; a pooled enemy comes back through OnEnable without a
// second OnCreate.
//
// Sends Msg::ShieldNumMinus and Msg::BruisingRevertHeartPercent, Msg::RoleHitted, Msg::RoleDie and Msg::EnemyDied.
#pragma once

#include <map>

#include "game/AI/GBehaviourTree.h"
#include "game/core/audio/AudioShotClipStu.h"
#include "game/core/time/GTweenCom.h"
#include "game/roles/EnemyRolePackage.h"
#include "game/roles/EnemyRoleProperty.h"
#include "game/roles/GameBehaviour.h"
#include "game/roles/IEntityListen.h"
#include "game/roles/IRoleActionListen.h"
#include "game/roles/action/RoleAction.h"

struct RoleDropCoinRangeStu {
    static void Describe(Fields<RoleDropCoinRangeStu>& fields);

    int minCoin = 0;
    int maxCoin = 0;  // Never drawn, unless it equals the other.
};

class AIBehaviour : public GameBehaviour, public IRoleActionListen, public IEntityListen {
public:
    static void Describe(Fields<AIBehaviour>& fields);

    // ---- The components beside it. All but the body are added when they are missing.

    virtual Ref<RoleAction> GetRoleAction();
    Ref<GMotionCom> MotionCom();
    Ref<GBehaviourTree> BehaviourTree();
    Ref<GTweenCom> TweenCom();
    Ref<EnemyRoleProperty> AIProperty();
    Ref<EnemyRolePackage> AIRolePackage();
    Ref<Collider> HitCol2D();

    // ---- What others ask of a role (AIBehaviour.cpp)

    Vector3 GetRoleCenterWorldPos() final { return Position(); }
    int GetRoleID() final { return GetTransform()->Id(); }
    RoleSkinType GetRoleSkinType() final { return AIProperty()->SkinType(); }
    Ref<Transform> GetLineTargetTransform() override { return {}; }
    RoleState GetRoleState() final { return GetRoleAction()->m_RoleState; }
    Ref<SceneObject> GetRoleGameObj() final { return GetSceneObject(); }
    Ref<RolePackage> GetRolePackage() final { return AIRolePackage(); }
    Ref<RoleProperty> GetRoleProperty() final { return AIProperty(); }
    Ref<Transform> GetAttackTarget() final;

    void EntitySetup(const std::string&) override {}
    void SetAngerLevel(AngerLevel level) override { angerLevel = level; }
    AngerLevel GetAngerLevel() const { return angerLevel; }
    void GainProthesis(Ref<GProsthesisAbs> pro) final;
    void DropGun(Ref<GWeaponBase>) final { NotImplemented("AIBehaviour::DropGun"); }
    void BeenCollider(Ref<SceneObject>) final {}
    void HideRole() final { SetActive(false); }
    void ShowRole() final { SetActive(true); }
    void SlowDown(float sec, float value, const std::string& id) final { GetRoleAction()->SlowDown(sec, value, id); }
    void ChangeEntitySpeed(float value) override;
    void ChangeRoleColor(Color color) override;

    // Holds the enemy where it stands for a few seconds: its clip, its walk, its routines and its delayed calls, and so
    // its attacks. A second freeze meanwhile changes nothing, so that the enemy is let go in the end.
    void Freeze();
    bool IsFrozen() const { return frozen; }

    // Takes a gun drawn from "data/RoleGunProb".
    void GetWeapon();

    // The child's position, or else the enemy's own.
    Vector3 GetShootPos(std::string_view childName);
    Ref<SceneObject> CreateChildEntity(std::string_view path);
    void ShowEmoji(std::string_view type, AnimaCall callback = {});
    void PositionZUpdate();

    // ---- Finding, following and attacking (AIBehaviourHunt.cpp). Without a target, what needs one does nothing.

    void SetAttackRoleTarget(Ref<RoleProperty> target) final;
    void SetFollowTarget(Ref<RoleProperty> target) { attackTarget = target; }
    void SetAttackTag(const std::string& tag) final { targetTagStr = tag; }
    void ChangeTargetTag(const std::string& tag);  // And searches anew.
    const std::string& TargetTag() const { return targetTagStr; }
    void ReCheckTarget();

    virtual void FindEnemy();
    virtual void CheckGameTarget(Vector2 pos, float distance);
    // A spawned enemy hears this twice: from its spawner, and from its own first search.
    void BeFoundTarget() override { AttackTarget(); }

    virtual void Follow();
    virtual void StopFollow();
    void PauseFollow() {}
    void ResumeFollow() {}
    void GotoPosition(Vector3 pos) { MotionCom()->GotoPosition(pos); }
    virtual void FollowMoveCall(Vector3 dir);
    virtual void SelfFollowFinish();
    virtual void PatrolAround();
    virtual void MotionByPlayer();
    virtual void FindProthesis();

    // Whether the line of fire is clear, and how many barriers it crosses. Both need `canShoot`.
    virtual bool ShootWithoutBarrier(Vector3 pos);
    virtual int ShootAcrossBarrier(Vector3 pos);

    virtual void Attack() { AttackTarget(); }
    virtual void AttackTarget();
    virtual void AttackTargetImme();  // Whatever is in the way.

    // ---- Hits, death and drops (AIBehaviourDamage.cpp)

    void Hitted(HitInfoStu hit) override;
    void Damage(HitInfoStu hit) final;
    void Thrust(Vector2 push) override;
    void Die() override;

    // Spaces out the hits of each type other than a bullet's; true when this one counts.
    bool DoHurtByType(HitType type);
    virtual void DamageHeart(float damage, Ref<GameEntityBase> attackEntity, BulletDamageType type);

    // Ends the enemy's routines, timers, registrations, delayed calls and tweens.
    void ClearSelf();

    // Lets the worn items and a pick-up gun fall; or only takes the items off.
    void DropProthesis();
    void RemoveProthesis();
    bool RemoveProWhenDead() const { return removeProWhenDead; }
    void SetRemoveProWhenDead(bool value) { removeProWhenDead = value; }

    float attackInterval = 0;
    float lookOverDistance = 1;  // The radius of the search for a target; with 0 there is none.
    float patrolDistance = 0;
    bool hasGun = false;
    bool isPatrol = false;
    bool dropProWhenDead = true;
    bool dropCoinWhenDead = false;
    RoleDropCoinRangeStu dropCoinRange;
    AudioShotClipStu deathClip;

    bool canBeHurt = true;

protected:
    // A speed of 1 on a property, in units a second.
    static constexpr float speedUnit = 0.1f;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override {
        Thaw();
        CancelDelayedCalls();
    }
    void OnDestroy() override { ClearSelf(); }

    virtual void ScriptInit();
    virtual void BehaviourTreeInit();
    virtual void MessageRegister();
    virtual void SetupEquip();
    virtual void StartAction();
    virtual void EveryFrameUpdate() {}

    Vector3 Position() const { return GetTransform()->Position(); }
    bool Alive() { return AIProperty()->Alive(); }
    void Act(const BehaviourAction<>& action) { BehaviourTree()->Action(action); }
    bool SeesTarget() { return attackTarget && ShootWithoutBarrier(attackTarget->RoleCenterPos()); }

    // Makes it the weapon in the enemy's package, firing for the enemy.
    void OwnWeapon(Ref<GWeaponBase> weapon);

    Ref<RoleProperty> attackTarget;
    std::string targetTagStr = "Player";
    AngerLevel angerLevel = AngerLevel::LOW;
    bool canFollow = false;
    bool canShoot = false;
    Vector3 oriWorldPosition{};        // The centre of its patrols.
    Ref<GProsthesisAbs> inProsthesis;  // The item that it is walking to.

private:
    void BecomeGreat();
    void Thaw();
    void CancelDelayedCalls();
    void OnFollowFinish(const Payload& msg);
    void WalkToNearbyItem();
    void BeginHurtGodTime();
    void TakeHit(const HitInfoStu& hit);
    void LetGunFall(Ref<GWeaponBase> gun);
    Vector3 GunFallStart() const;
    Routine CreateCoin();

    bool removeProWhenDead = true;
    bool frozen = false;
    float frozenSpeedRate = 0;  // Taken off the move speed rate while frozen.
    bool movedBeforeFreeze = false;
    std::map<HitType, double> hitTypeDic;  // When each type last counted.
    Ref<Transform> emojiPos;

    Ref<RoleAction> roleAction;
    Ref<GMotionCom> motionCom;
    Ref<GBehaviourTree> behaviourTree;
    Ref<GTweenCom> tweenCom;
    Ref<EnemyRoleProperty> property;
    Ref<EnemyRolePackage> rolePackage;
};
