// The linked robots. The first of them to find its target joins every linker within ten units into a chain, from
// left to right, each to the next by a beam of its weapon. When a middle link dies its neighbours join up.
#pragma once

#include "game/AI/AIBehaviour.h"

class Robot4SelfWeapon;

class Robot_4AIB : public AIBehaviour {
public:
    void BeFoundTarget() override;
    void Die() override;
    Ref<Transform> GetLineTargetTransform() override;

    // A second later, unless it is already in a chain.
    void FindSameBuddy();
    bool CanConnect(Ref<Robot_4AIB> robot) const { return !nextRobot && !previousRobot && robot; }
    bool TooCloseAway(Ref<Robot_4AIB> robot) const;

    bool connected = false;
    Ref<Robot_4AIB> nextRobot;      // To its right.
    Ref<Robot_4AIB> previousRobot;  // To its left.

protected:
    void ScriptInit() override;
    void BehaviourTreeInit() override;
    void StartAction() override { Act(Actions::FindEnemy); }

private:
    void OnFrame() override {}

    Routine GatherChain();
    // Joins the pair by a beam of the left one's weapon; false when it has none.
    static bool Join(Robot_4AIB& left, Robot_4AIB& right);
    Ref<Robot4SelfWeapon> LinkWeapon();
};
