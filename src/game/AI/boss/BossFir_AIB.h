// The first boss. It never follows: it attacks, takes a few steps to one side, and attacks again, with a jump, a long
// spiral ("Skill2") or a slam ("Skill1"). Each attack is a routine that ends by rolling the walk; each step of the walk
// is one pass of the walk clip, whose end starts the next step or, after the last, the roll of the next attack.
//
// Sends "BossAppear", "BossHitted" [heart, most hearts] and "BossDie" [1].
#pragma once

#include "game/AI/AIBehaviour.h"

class FirBossAction;

class BossFir_AIB : public AIBehaviour {
public:
    // The argument of the action "AttackAction".
    enum AttackMode { walkOn = 0, rollAttack = 1, rollWalk = 2 };

    static void Describe(Fields<BossFir_AIB>& fields);

    // Angry, it walks less and attacks harder.
    bool IsAngry();

    void BeFoundTarget() override;
    void FollowMoveCall(Vector3 dir) override;
    void Follow() override;  // Steps aside.
    void DamageHeart(float damage, Ref<GameEntityBase> attackEntity, BulletDamageType type) override;
    void Die() override;

    // The shadow stays behind and shrinks; marks where the boss will land; and joins it again.
    void ShadowUpAnima();
    void ShadowDownAnima(Vector3 point, float delay);
    void ShadowReset();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void BehaviourTreeInit() override;
    void EveryFrameUpdate() override;
    void WalkStep();

    Routine FirstAttack();
    void Continue(AttackMode mode);
    void AttackAction(int mode);
    void Move(int steps);

    // One attack runs at a time: a new one ends the one under way, unless the boss is up in its jump, which an attack
    // that comes then leaves to land.
    void StartAttack(Routine attack);
    Routine JumpAttack();
    void Rise();
    Vector3 LandingPoint(Vector3 takeOff);
    void SetAirborne(bool up);
    void LandingFrame(int frame);

    // The clips' names are crossed: this plays "SKILL-1", and Skill1 plays "SKILL-2".
    Routine Skill2();
    void SpiralFrame(int frame);
    Routine Skill1();
    void SlamFrame(int frame);

    void Cast(const std::string& pattern, Ref<Transform> muzzle);

    Ref<Transform> shadowTran;
    Ref<Transform> shootCenter;

    Ref<Transform> skill1ShootPosUp, skill1ShootPosDown;
    Ref<FirBossAction> firBossAction;
    Vector3 moveDir{};
    int moveStepCount = 0;  // Steps still to go: positive to the right, negative to the left.
    std::int64_t updatedFrame = -1;
    bool canMove = false;
    bool airborne = false;
    RoutineId attack;
};
