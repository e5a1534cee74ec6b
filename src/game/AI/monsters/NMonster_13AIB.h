// The burrower. It travels under the floor to a spot near its target, surfaces, winds up while an arrow points at the
// target, lashes its weapon's whips, recovers and burrows off to the next spot. Its own actions are "WALKAROUND" (off
// to a spot) and "STOP_WALK_ATTACK" (surface, if it must, and attack).
#pragma once

#include "game/AI/AIBehaviour.h"
#include "game/core/time/Waits.h"

class NMonster_13AIB : public AIBehaviour {
public:
    static void Describe(Fields<NMonster_13AIB>& fields);

    void BeFoundTarget() override;
    void Die() override;
    // A lash on demand, wherever it is in its cycle. Nothing in the cycle calls it.
    void AttackTarget() override;
    void SetAngerLevel(AngerLevel level) override;

private:
    void OnFirstFrame() override;
    void BehaviourTreeInit() override;

    void OnArrival(const Payload& msg);
    void WalkAround();
    void StopWalkAttack();
    void CancelPending();

    // Each of these becomes the cycle, in place of the one before.
    void Run(Routine cycle);
    Routine Surface();
    Routine Burrow();
    Routine Strike(std::string runningClip);
    Routine Travel();

    // Plays the clip once; the wait is for its end.
    RoutineWait Play(std::string_view clip);
    void Lash(const std::string& type);

    Ref<Transform> shootTrans;
    RoutineId cycle, pendingHide;
    ClipWatch playing;  // The clip that the cycle started last.
};
