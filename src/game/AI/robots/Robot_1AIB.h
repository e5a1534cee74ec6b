// The popper: a turret that waits sunk in a floor hatch. Told it has found its target, it rises, fires a burst of one
// to three shots (by the room's anger), sinks, and a few seconds later rises again beside the target. Sunk, it cannot
// be hurt, is not aimed at, and is announced as gone.
//
// Sends "RoleAppear" [property] when it has opened a hatch somewhere else, and "RoleDisappear" [property] when it has
// sunk and shut it.
#pragma once

#include "game/AI/AIBehaviour.h"

class Robot1SelfWeapon;

class Robot_1AIB : public AIBehaviour {
public:
    // Its gun holds one, two or three shots a burst.
    void SetAngerLevel(AngerLevel level) override;
    void BeFoundTarget() override;
    // The first rises where it stands; each later one moves the popper first. Either takes over from a running one.
    void AttackTarget() override;
    void Hitted(HitInfoStu hit) override;
    void Thrust(Vector2) override {}
    // Marks the item nearby for the next rise to come up on.
    void FindProthesis() override;
    void Die() override;
    void FirstAttackTarget() {}

private:
    void OnEnable() override;

    Routine AttackLater(float seconds);
    Routine Attack(bool relocated);
    Routine FirstRise();
    Routine RiseElsewhere();
    Routine Rise(bool comeUp);
    Routine Burst();
    Routine Volley(int shots);
    Routine Flinch();

    void MoveToNextSpot();
    void SetUp(bool up);
    Robot1SelfWeapon& Weapon();

    bool isAttacked = false;
    Vector3 proPos{0, 0, noSpot};  // Where the next rise comes up; a z of `noSpot` is none.
    RoutineId attack;

    static constexpr float noSpot = 100;
};
