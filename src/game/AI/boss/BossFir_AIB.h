// The first boss. It never follows: it attacks, takes a few steps to one side, and attacks again, with a jump, a long
// spiral ("Skill2") or a slam ("Skill1"). Each link of that chain is started by the end of a clip, a timer or a tween.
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

    void Continue(AttackMode mode);
    void AttackAction(int mode);
    void Move(int steps);

    void JumpAttack();
    void TakeOff();
    void Rise();
    void Dive();
    void Land();
    void SetAirborne(bool airborne);

    // The clips' names are crossed: this plays "SKILL-1", and Skill1 plays "SKILL-2".
    void Skill2();
    void Skill1();

    void PlayAttack(std::string_view clip, FrameAnimaParamStu play);
    void Cast(const std::string& pattern, Ref<Transform> muzzle);

    Ref<Transform> shadowTran;
    Ref<Transform> shootCenter;

    Ref<Transform> skill1ShootPosUp, skill1ShootPosDown;
    Ref<FirBossAction> firBossAction;
    Vector3 moveDir{};
    int moveStepCount = 0;  // Steps still to go: positive to the right, negative to the left.
    bool canMove = false;
    Vector3 takeOffPoint{};
};
