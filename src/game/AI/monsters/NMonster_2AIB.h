// The stomper: it comes after its target one heavy step at a time, each a burst of speed that dies away in a trail of
// dust, and near enough it warns, waits a second and lays its rings. The shots that hit it are turned back at the
// player; every 24 points of damage harden it to steel for three seconds; nothing pushes it; and it dies in a burst
// of a hundred shots.
#pragma once

#include "game/AI/AIBehaviour.h"

class NMonster_2AIB : public AIBehaviour {
public:
    static void Describe(Fields<NMonster_2AIB>& fields);

    float HittedTotal() const { return hittedTotal; }
    void SetHittedTotal(float value) { hittedTotal = value; }

    // Starts its round of steps and attacks; one at a time, however often it is told.
    void BeFoundTarget() override;
    void Follow() override;
    void Attack() override;
    void SelfFollowFinish() override {}
    void FollowMoveCall(Vector3 dir) override;

    void Hitted(HitInfoStu hit) override;
    void DamageHeart(float damage, Ref<GameEntityBase> attackEntity, BulletDamageType type) override;
    void Die() override;
    void Thrust(Vector2) override {}
    // The rings grow with it: 15, 20 or 30 shots.
    void SetAngerLevel(AngerLevel level) override;

    // Whether the target is near enough to attack, with no wall or cover between them.
    bool WillShoot();
    // Ten shots that pop up one after another between it and the target.
    void CreateBullet();

    Ref<Transform> smokePos;

private:
    void Hunt(bool restFirst);
    void StepOut();
    bool OnItsWay();
    void ShowHurt();

    Routine Round(bool restFirst);
    Routine RobotMove();
    Routine AttackOnce();
    Routine Harden();
    Routine ShowShot(Ref<SceneObject> shot, float delay);

    float hittedTotal = 0;
    bool isAngry = false;
    float moveSpeed = 0;  // Of the step under way.
    RoutineId round;
};

// A stomper's hatchling, which lives for five seconds.
class NMonster_2AIB_Child : public AIBehaviour {
protected:
    void StartAction() override { StartRoutine(Live()); }

private:
    Routine Live();
};
